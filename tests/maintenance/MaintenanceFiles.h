#pragma once

#include "data/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QVariant>
#include <sys/stat.h>

// Looks into a database file with a connection of its own.
inline QVariant ScalarIn(const QString& file, const QString& sql)
{
    Database db;
    if (!db.open(file))
        return QStringLiteral("cannot open: ") + db.lastError();
    return db.select(sql).value(0, 0);
}

inline QString IntegrityOf(const QString& file)
{
    return ScalarIn(file, QStringLiteral("PRAGMA integrity_check")).toString();
}

// The file's identity: a compaction puts a new file in place.
inline ino_t InodeOf(const QString& file)
{
    struct stat st {};
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : 0;
}

// The permission bits of a file.
inline mode_t ModeOf(const QString& file)
{
    struct stat st {};
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(0);
}

// Every name in a folder, hidden ones too.
inline QStringList NamesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
