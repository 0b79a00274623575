/*
 * Finds where the database file lives and creates it on a first start. A "Database" folder beside
 * the program is used when it exists; otherwise a fixed folder under the generic data location is
 * used. MakeFirstDatabase copies the delivered empty database only when the target folder is not
 * the portable one and has no database yet. It stages the copy under a ".new" name and then
 * renames it into place.
 */
#include "data/DatabaseFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kFolderName = QStringLiteral("Database");
const QString kFileName = QStringLiteral("VezirAziv.accdb");

QString PortableFolderOf(const QString& programFolder)
{
    return QDir(programFolder).filePath(kFolderName);
}

}  // namespace

QString DatabaseFolderFor(const QString& programFolder)
{
    const QString portable = PortableFolderOf(programFolder);
    return QFileInfo(portable).isDir() ? portable : UserDatabaseFolder();
}

QString UserDatabaseFolder()
{
    // The program's AppDataLocation, named here so that tools and tests, whose
    // application names differ, find the same folder.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("Tenora/") + kFolderName);
}

QString DatabaseFileIn(const QString& databaseFolder)
{
    return QDir(databaseFolder).filePath(kFileName);
}

QString DeliveredDatabaseFor(const QString& programFolder)
{
    // Example: the program folder /usr/bin gives /usr/share/tenora/VezirAziv.accdb once cleanPath
    // removes "bin/..".
    return QDir::cleanPath(programFolder + QStringLiteral("/../share/tenora/") + kFileName);
}

QString MakeFirstDatabase(const QString& programFolder, const QString& folder)
{
    const QString target = DatabaseFileIn(folder);
    const QFileInfo portable(PortableFolderOf(programFolder));
    // An empty result here means there is nothing to do. The portable folder is never filled, and
    // an existing file is never touched.
    if ((portable.isDir() && portable == QFileInfo(folder)) || QFileInfo::exists(target))
        return {};
    const QString delivered = DeliveredDatabaseFor(programFolder);
    const auto native = [](const QString& path) { return QDir::toNativeSeparators(path); };
    if (!QFileInfo(delivered).isFile())
        return QStringLiteral("The empty database %1 that comes with the program is missing.").arg(native(delivered));
    if (!QDir().mkpath(folder))
        return QStringLiteral("The folder %1 cannot be made.").arg(native(folder));
    // Copied under another name, then renamed without replacing, so a second
    // program starting at the same moment never sees half a file nor loses one.
    const QString part = target + QStringLiteral(".new");
    // Removes a ".new" left by an interrupted earlier start, because QFile::copy does not
    // overwrite an existing file.
    QFile::remove(part);
    if (!QFile::copy(delivered, part))
        return QStringLiteral("The database %1 cannot be made.").arg(native(target));
    // Owner read and write only, whatever permissions the installed file carries.
    QFile::setPermissions(part, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // QFile::rename does not replace an existing target. If another program put the file in place
    // first, that file is accepted and only the staged copy is dropped.
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        if (!QFileInfo::exists(target))
            return QStringLiteral("The database %1 cannot be made.").arg(native(target));
    }
    return {};
}
