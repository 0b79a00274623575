#include "data/DatabaseLock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

DatabaseLock::DatabaseLock() = default;

DatabaseLock::~DatabaseLock() = default;

QString DatabaseLock::lockFileOf(const QString& databasePath)
{
    return QFileInfo(databasePath).absoluteFilePath() + QStringLiteral(".lock");
}

bool DatabaseLock::acquire(const QString& databasePath)
{
    release();
    problem_.clear();
    const QString file = QDir::toNativeSeparators(QFileInfo(databasePath).absoluteFilePath());
    auto lock = std::make_unique<QLockFile>(lockFileOf(databasePath));
    // A lock is stale only when its process is gone, however long it was held.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        lock_ = std::move(lock);
        return true;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, program;
        lock->getLockInfo(&pid, &host, &program);
        problem_ = QStringLiteral("The database %1 is already open in another program (%2, process %3 on %4). "
                                  "Close that program first.")
                       .arg(file, program.isEmpty() ? QStringLiteral("Tenora") : program, QString::number(pid),
                            host.isEmpty() ? QStringLiteral("this computer") : host);
    } else {
        problem_ = QStringLiteral("The database %1 cannot be locked for this program: the lock file %2 cannot be "
                                  "made.")
                       .arg(file, QDir::toNativeSeparators(lockFileOf(databasePath)));
    }
    return false;
}

void DatabaseLock::release()
{
    if (lock_)
        lock_->unlock();
    lock_.reset();
}

bool DatabaseLock::held() const
{
    return lock_ && lock_->isLocked();
}
