// Copies and compaction of the database file.
#include "data/Database.h"

#include "data/DbError.h"
#include "data/SqlDialect.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QUuid>

#include <sqlite3.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString sqliteError(sqlite3* db, const QString& fallback)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : fallback;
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

// An integrity check of a closed database file.
QString checkFile(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const QString why = sqliteError(db, QStringLiteral("cannot open the copy"));
        sqlite3_close(db);
        return why;
    }
    sqlite3_stmt* st = nullptr;
    QString result;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    else
        result = sqliteError(db, QStringLiteral("cannot check the copy"));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return result == u"ok" ? QString() : result;
}

}  // namespace

void Database::backupTo(const QString& target)
{
    requireOpen(QStringLiteral("backup"));
    sqlite3* source = *static_cast<sqlite3* const*>(db_.driver()->handle().constData());
    removeLeftoverTemporaries(QFileInfo(target).absoluteDir());
    const QString part = temporaryBeside(target);
    sqlite3* dest = nullptr;
    QString why;
    if (sqlite3_open_v2(QFile::encodeName(part).constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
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
    if (why.isEmpty() && !renameOver(part, target)) {
        const int err = errno;
        why = QStringLiteral("Cannot replace '%1': %2").arg(QDir::toNativeSeparators(target), qt_error_string(err));
    }
    if (!why.isEmpty()) {
        QFile::remove(part);
        QFile::remove(part + QStringLiteral("-journal"));
        throw DbError(why, QStringLiteral("backup"));
    }
    syncPath(QFileInfo(target).absolutePath());
}

void Database::compact(const QString& workFile)
{
    requireOpen(QStringLiteral("VACUUM"));
    QFile::remove(workFile + QStringLiteral("-journal"));   // of an attempt that was cut short
    if (QFileInfo::exists(workFile) && !QFile::remove(workFile))
        throw DbError(QStringLiteral("Cannot remove the leftover '%1'.").arg(QDir::toNativeSeparators(workFile)),
                      QStringLiteral("VACUUM"));
    const QString database = path_;
    QString why;
    try {
        exec(QStringLiteral("VACUUM INTO ") + SqlText(workFile));
        why = checkFile(workFile);
        if (why.isEmpty() && !syncPath(workFile))
            why = QStringLiteral("Cannot write '%1' to the disk.").arg(QDir::toNativeSeparators(workFile));
    } catch (const DbError& e) {
        why = e.description();
    }
    if (why.isEmpty()) {
        close();
        if (!renameOver(workFile, database)) {
            const int err = errno;
            why = QStringLiteral("Cannot replace '%1': %2").arg(QDir::toNativeSeparators(database),
                                                                 qt_error_string(err));
        } else {
            syncPath(QFileInfo(database).absolutePath());
        }
    }
    if (!why.isEmpty())
        QFile::remove(workFile);
    if (!isOpen() && !open(database))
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
    const QString database = path_;
    const QString why = checkFile(preparedFile);
    if (!why.isEmpty())
        throw DbError(why, QStringLiteral("replace"));
    close();
    QString failure;
    try {
        placeFile(preparedFile, database);
    } catch (const DbError& e) {
        failure = e.description();
    }
    if (!open(database))
        failure = failure.isEmpty() ? lastError_ : failure + QStringLiteral("; ") + lastError_;
    if (!failure.isEmpty())
        throw DbError(failure, QStringLiteral("replace"));
}
