/*
 * Rewrites each delivered CREATE INDEX statement once into its IF NOT EXISTS form. It then
 * creates, on an existing database, those whose names sqlite_master does not list, all inside one
 * Transaction so they are committed together.
 */
#include "data/SchemaIndexes.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/Transaction.h"

#include <QRegularExpression>
#include <QSet>

#include "DeliveredIndexes.inc"   // kDeliveredIndexes

const QStringList& DeliveredIndexes()
{
    static const QStringList list = [] {
        QStringList out;
        for (const char* sql : kDeliveredIndexes)
            out << QString::fromLatin1(sql).replace(QRegularExpression(QStringLiteral("^CREATE\\s+INDEX\\s+")),
                                                    QStringLiteral("CREATE INDEX IF NOT EXISTS "));
        return out;
    }();
    return list;
}

QStringList AddMissingIndexes(Database& db)
{
    // The name is read from just after IF NOT EXISTS, which DeliveredIndexes() puts into each
    // statement it rewrites.
    static const QRegularExpression nameOf(QStringLiteral("IF NOT EXISTS\\s+(\\w+)"));
    QSet<QString> present;
    // Names are kept and compared in lower case, as SQLite index names ignore case: an existing
    // Idx_Date matches a delivered idx_date.
    const ResultSet rs = db.select(QStringLiteral("select name from sqlite_master where type='index'"));
    for (int r = 0; r < rs.rowCount(); ++r)
        present << rs.value(r, 0).toString().toLower();
    QStringList added;
    Transaction tx(db);
    for (const QString& sql : DeliveredIndexes()) {
        const QString name = nameOf.match(sql).captured(1);
        if (present.contains(name.toLower()))
            continue;
        try {
            db.exec(sql);
            added << name;
        } catch (const DbError&) {
            // The table lacks a column: the screens work without the index.
        }
    }
    tx.commit();
    return added;
}
