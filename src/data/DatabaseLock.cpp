#include "data/DatabaseLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The lock of an open file, without waiting. -1 when the file cannot be
// opened; -2 when another holder has it.
int lockedDescriptor(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -2;
    }
    return fd;
}

// The process a lock file names, when it names one.
qint64 processNamedIn(const QString& lockFile)
{
    QFile f(lockFile);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const qint64 pid = f.readLine(32).trimmed().toLongLong(&ok);
    return ok && pid > 0 ? pid : 0;
}

}  // namespace

DatabaseLock::DatabaseLock() = default;

DatabaseLock::~DatabaseLock()
{
    release();
}

QString DatabaseLock::lockFileOf(const QString& databasePath)
{
    const QFileInfo info(databasePath);
    const QString real = info.canonicalFilePath();
    return (real.isEmpty() ? info.absoluteFilePath() : real) + QStringLiteral(".lock");
}

bool DatabaseLock::acquire(const QString& databasePath)
{
    release();
    problem_.clear();
    const int fd = lockedDescriptor(databasePath);
    if (fd == -1)
        return true;   // missing or unreadable: the open that follows tells the user
    if (fd == -2) {
        const QString hint = lockFileOf(databasePath);
        const qint64 pid = processNamedIn(hint);
        problem_ = QStringLiteral("The database %1 is already open in another program%2. Close that program first.")
                       .arg(QDir::toNativeSeparators(QFileInfo(databasePath).absoluteFilePath()),
                            pid ? QStringLiteral(" (in use by process %1, as %2 says)")
                                      .arg(QString::number(pid), QDir::toNativeSeparators(hint))
                                : QString());
        return false;
    }
    fd_ = fd;
    // Only a hint for the message of a second program: a failure to write it
    // changes nothing.
    hint_ = lockFileOf(databasePath);
    QFile f(hint_);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n');
    else
        hint_.clear();
    return true;
}

bool DatabaseLock::moveTo(const QString& newFile)
{
    if (fd_ < 0)
        return true;
    const int fd = lockedDescriptor(newFile);
    if (fd < 0)
        return false;
    ::close(fd_);
    fd_ = fd;
    return true;
}

void DatabaseLock::release()
{
    if (fd_ < 0)
        return;
    ::close(fd_);
    fd_ = -1;
    if (!hint_.isEmpty() && processNamedIn(hint_) == QCoreApplication::applicationPid())
        QFile::remove(hint_);
    hint_.clear();
}
