/*
 * Deletes a stale target picture, after making it writable, then renames files by substring; every
 * failure turns the result false.
 */
#include "data/FolderFiles.h"

#include <QDir>
#include <QFile>

bool RenameFilesInFolder(const QString& folder, const QString& find, const QString& replacement)
{
    const QDir dir(QDir::fromNativeSeparators(folder));
    bool ok = true;
    const QString stale = dir.filePath(replacement + QStringLiteral(".jpg"));
    if (QFile::exists(stale)) {
        QFile::setPermissions(stale, QFile::permissions(stale) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
        ok = QFile::remove(stale) && ok;
    }
    // An empty `find` would match every name, so only the deletion runs.
    if (find.isEmpty())
        return ok;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!name.contains(find, Qt::CaseSensitive))
            continue;
        QString renamed = name;
        renamed.replace(find, replacement, Qt::CaseSensitive);
        if (renamed != name)
            ok = QFile::rename(dir.filePath(name), dir.filePath(renamed)) && ok;
    }
    return ok;
}
