/*
 * Decides whether an open database can serve the program. SchemaProblem reads the table and view
 * names from sqlite_master, lowercases them and compares them with name lists built once from the
 * compiled-in arrays. DatabaseProblem runs that check first, then checks write permission on the
 * file and its folder. Each returns an empty string when nothing is wrong, otherwise a clause that
 * UnusableDatabaseMessage places after the file's absolute path.
 */
#include "data/DatabaseCheck.h"

#include "data/Database.h"
#include "data/DbError.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "DeliveredSchema.inc"   // kDeliveredTables, kDeliveredViews

namespace {

QStringList listOf(const char* const* names, size_t count)
{
    QStringList list;
    for (size_t i = 0; i < count; ++i)
        list << QString::fromLatin1(names[i]);
    return list;
}

// Names from `wanted` keep their spelling in the result but are looked up lowercased, because
// `present` holds lowercased names, so a table still matches whatever case the file gives it.
QStringList missing(const QStringList& wanted, const QSet<QString>& present)
{
    QStringList out;
    for (const QString& name : wanted)
        if (!present.contains(name.toLower()))
            out << name;
    return out;
}

}  // namespace

const QStringList& DeliveredTables()
{
    // Built on the first call and kept for the rest of the run; initialisation of a function-local
    // static happens once, even with several threads.
    static const QStringList list = listOf(kDeliveredTables, std::size(kDeliveredTables));
    return list;
}

const QStringList& DeliveredViews()
{
    static const QStringList list = listOf(kDeliveredViews, std::size(kDeliveredViews));
    return list;
}

QString SchemaProblem(Database& db)
{
    QSet<QString> tables, views;
    try {
        // A failing query, such as on a file that is not a database, ends the check with the
        // engine's description instead of a list of missing names.
        const ResultSet rs = db.select(QStringLiteral("select type, name from sqlite_master where type in ('table','view')"));
        for (int r = 0; r < rs.rowCount(); ++r)
            (rs.value(r, 0).toString() == QLatin1String("view") ? views : tables) << rs.value(r, 1).toString().toLower();
    } catch (const DbError& e) {
        return e.description();
    }
    // A file with no tables or views gets this one message instead of a list naming every
    // delivered table.
    if (tables.isEmpty() && views.isEmpty())
        return QStringLiteral("it is empty: it holds none of the program's tables.");
    QStringList wrong;
    const QStringList lostTables = missing(DeliveredTables(), tables);
    if (!lostTables.isEmpty())
        wrong << (lostTables.size() == 1 ? QStringLiteral("the table %1 is missing") : QStringLiteral("the tables %1 are missing"))
                     .arg(lostTables.join(QStringLiteral(", ")));
    const QStringList lostViews = missing(DeliveredViews(), views);
    if (!lostViews.isEmpty())
        wrong << (lostViews.size() == 1 ? QStringLiteral("the saved query %1 is missing")
                                        : QStringLiteral("the saved queries %1 are missing"))
                     .arg(lostViews.join(QStringLiteral(", ")));
    if (!wrong.isEmpty())
        return wrong.join(QStringLiteral("; ")) + u'.';
    return {};
}

QString DatabaseProblem(Database& db)
{
    // The schema is checked before permissions, so a file that is both incomplete and read-only is
    // reported as incomplete.
    if (QString schema = SchemaProblem(db); !schema.isEmpty())
        return schema;
    // Marked read-only counts even for a user whom the system would let write.
    const QFileInfo file(db.path());
    if (db.isReadOnly() || !file.isWritable() || !(file.permissions() & QFileDevice::WriteOwner))
        return QStringLiteral("the file is read-only.");
    const QFileInfo folder(file.absolutePath());
    // A writable file is not enough: the compaction creates its work file in this folder and
    // renames it over the database.
    if (!folder.isWritable())
        return QStringLiteral("its folder %1 is read-only, so no change can be saved.")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    return {};
}

QString UnusableDatabaseMessage(const QString& databasePath, const QString& problem)
{
    return QStringLiteral("The database %1 cannot be used: %2")
        .arg(QDir::toNativeSeparators(QFileInfo(databasePath).absoluteFilePath()), problem);
}
