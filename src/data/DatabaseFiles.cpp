// Copies and compaction of the database file.
#include "data/Database.h"

#include "data/DatabaseLock.h"
#include "data/DbError.h"
#include "data/SqlDialect.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QUuid>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kMovedAway = QStringLiteral("the database file was moved or deleted while the program ran");

QString sqliteError(sqlite3* db, const QString& fallback)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : fallback;
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Why a new file could not be made in `folder`, in the user's words.
QString cannotWriteIn(const QString& folder, const QString& what, int err)
{
    switch (err) {
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("the %1 %2 is read-only").arg(what, native(folder));
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("the disk of the %1 %2 is full").arg(what, native(folder));
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("the %1 %2 does not exist").arg(what, native(folder));
    default:
        return QStringLiteral("nothing can be written in the %1 %2: %3").arg(what, native(folder), qt_error_string(err));
    }
}

// Replaces `to` by `from` in one step (no moment without a file at `to`).
bool renameOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Flushes a file (or a folder's entries) to the disk, so that a rename made
// after it never points at data still in memory when the power fails.
bool syncPath(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The permission bits of a file (0600 when it cannot be read: the safer guess).
mode_t modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(0600);
}

// Makes the empty file `path` with exactly `mode`, so that no moment exists
// when a copy of the books is readable by more people than the database.
// Returns errno, 0 on success.
int createWithMode(const QString& path, mode_t mode)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return errno;
    const int err = ::fchmod(fd, mode) == 0 ? 0 : errno;   // past the umask
    ::close(fd);
    return err;
}

void removeWithJournal(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// Hidden, and named so that no dated copy can ever match it.
QString temporaryBeside(const QString& target)
{
    const QFileInfo info(target);
    return info.absoluteDir().filePath(QStringLiteral(".") + info.fileName() + QLatin1Char('.') +
                                       QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".part"));
}

// Temporaries (and their journals) of earlier copies into this folder that a
// crash or a killed program left behind.
void removeLeftoverTemporaries(const QDir& folder)
{
    const QStringList leftovers = folder.entryList({QStringLiteral(".*.accdb.????????.part"),
                                                    QStringLiteral(".*.accdb.????????.part-journal")},
                                                   QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : leftovers)
        QFile::remove(folder.filePath(name));
}

// `PRAGMA quick_check` of a closed database file: every page and record well
// formed. Empty when it is sound. (The full integrity check also compares
// indexes with their tables, which a fresh copy inherits unchanged from its
// source; it costs four times as much and finds nothing more in a copy.)
QString checkFile(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const QString why = sqliteError(db, QStringLiteral("cannot open the copy"));
        sqlite3_close(db);
        return why;
    }
    sqlite3_stmt* st = nullptr;
    QStringList found;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check(5)", -1, &st, nullptr) == SQLITE_OK) {
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            found << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        if (rc != SQLITE_DONE)
            found << sqliteError(db, QStringLiteral("cannot check the copy"));
    } else {
        found << sqliteError(db, QStringLiteral("cannot check the copy"));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return found == QStringList{QStringLiteral("ok")} ? QString() : found.join(QStringLiteral("; "));
}

}  // namespace

void Database::backupTo(const QString& target)
{
    requireOpen(QStringLiteral("backup"));
    sqlite3* source = handle();
    const QString folder = QFileInfo(target).absolutePath();
    removeLeftoverTemporaries(QFileInfo(target).absoluteDir());
    const QString part = temporaryBeside(target);
    QString why;
    if (const int err = createWithMode(part, modeOf(path_)); err != 0)
        throw DbError(cannotWriteIn(folder, QStringLiteral("backup folder"), err), QStringLiteral("backup"));
    sqlite3* dest = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(part).constData(), &dest, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        why = sqliteError(dest, QStringLiteral("cannot create the copy"));
    } else if (sqlite3_backup* b = sqlite3_backup_init(dest, "main", source, "main")) {
        const int rc = sqlite3_backup_step(b, -1);
        sqlite3_backup_finish(b);
        if (rc != SQLITE_DONE)
            why = sqliteError(dest, QStringLiteral("the copy failed"));
    } else {
        why = sqliteError(dest, QStringLiteral("the copy failed"));
    }
    if (sqlite3_close(dest) != SQLITE_OK && why.isEmpty())
        why = QStringLiteral("cannot close the copy");
    if (why.isEmpty()) {
        if (const QString damage = checkFile(part); !damage.isEmpty())
            why = QStringLiteral("the database is damaged (%1). The backups already in the folder were kept.")
                      .arg(damage);
    }
    if (why.isEmpty() && !syncPath(part))
        why = QStringLiteral("the copy cannot be written to the disk of the backup folder %1").arg(native(folder));
    if (why.isEmpty() && !renameOver(part, target)) {
        const int err = errno;
        why = QStringLiteral("Cannot replace '%1': %2").arg(native(target), qt_error_string(err));
    }
    if (!why.isEmpty()) {
        removeWithJournal(part);
        throw DbError(why, QStringLiteral("backup"));
    }
    syncPath(folder);
}

void Database::compact(const QString& workFile)
{
    requireOpen(QStringLiteral("VACUUM"));
    // Beside the real file, so that the rename replaces it and a link to it
    // stays a link.
    QString database = QFileInfo(path_).canonicalFilePath();
    if (database.isEmpty())
        database = QFileInfo(path_).absoluteFilePath();   // gone: the copy still saves what is open
    const QString folder = QFileInfo(database).absolutePath();
    const QString work = QDir(folder).filePath(QFileInfo(workFile).fileName());
    QFile::remove(work + QStringLiteral("-journal"));   // of an attempt that was cut short
    if (QFileInfo::exists(work) && !QFile::remove(work))
        throw DbError(QStringLiteral("Cannot remove the leftover '%1'.").arg(native(work)), QStringLiteral("VACUUM"));
    if (const int err = createWithMode(work, modeOf(database)); err != 0)
        throw DbError(cannotWriteIn(folder, QStringLiteral("database folder"), err), QStringLiteral("VACUUM"));

    QString why;
    bool keepWork = false;
    try {
        exec(QStringLiteral("VACUUM INTO ") + SqlText(work));
        why = checkFile(work);
        if (why.isEmpty() && !syncPath(work))
            why = QStringLiteral("the compacted copy cannot be written to the disk of %1").arg(native(folder));
    } catch (const DbError& e) {
        why = e.description();
    }
    if (why.isEmpty()) {
        close();
        if (!sameFileAsOpened(database)) {
            // Another file took its place (a backup put back by hand): both stay.
            keepWork = true;
            why = kMovedAway + QStringLiteral(". The file now at its place, if any, was left as it is, and the data "
                                              "the program had open was kept as %1.")
                                   .arg(native(work));
        } else if (lock_ && !lock_->moveTo(work)) {
            why = QStringLiteral("the compacted copy %1 cannot be locked for this program").arg(native(work));
        } else if (!renameOver(work, database)) {
            const int err = errno;
            why = QStringLiteral("Cannot replace '%1': %2").arg(native(database), qt_error_string(err));
            if (lock_)
                lock_->moveTo(database);
        } else {
            syncPath(folder);
        }
    }
    if (!why.isEmpty() && !keepWork)
        removeWithJournal(work);
    if (!isOpen() && !open(path_))
        why = why.isEmpty() ? lastError_ : why + QStringLiteral("; ") + lastError_;
    if (!why.isEmpty())
        throw DbError(why, QStringLiteral("VACUUM"));
}

void Database::placeFile(const QString& preparedFile, const QString& target)
{
    QString why = checkFile(preparedFile);
    if (why.isEmpty() && !syncPath(preparedFile))
        why = QStringLiteral("Cannot write '%1' to the disk.").arg(QDir::toNativeSeparators(preparedFile));
    if (why.isEmpty() && !renameOver(preparedFile, target)) {
        const int err = errno;
        why = QStringLiteral("Cannot replace '%1': %2").arg(QDir::toNativeSeparators(target), qt_error_string(err));
    }
    if (!why.isEmpty())
        throw DbError(why, QStringLiteral("replace"));
    syncPath(QFileInfo(target).absolutePath());
}

void Database::replaceWith(const QString& preparedFile)
{
    requireOpen(QStringLiteral("replace"));
    // The real file, so that a link to it stays a link; the lock goes with the new file.
    QString database = QFileInfo(path_).canonicalFilePath();
    if (database.isEmpty())
        database = QFileInfo(path_).absoluteFilePath();
    const QString why = checkFile(preparedFile);
    if (!why.isEmpty())
        throw DbError(why, QStringLiteral("replace"));
    close();
    QString failure;
    if (lock_ && !lock_->moveTo(preparedFile)) {
        failure = QStringLiteral("the new database %1 cannot be locked for this program").arg(native(preparedFile));
    } else {
        try {
            placeFile(preparedFile, database);
        } catch (const DbError& e) {
            failure = e.description();
            if (lock_)
                lock_->moveTo(database);
        }
    }
    if (!open(path_))
        failure = failure.isEmpty() ? lastError_ : failure + QStringLiteral("; ") + lastError_;
    if (!failure.isEmpty())
        throw DbError(failure, QStringLiteral("replace"));
}
