/*
 * Runs one statement typed by the user inside its own Transaction and judges it before and after.
 * Before it runs, VACUUM is refused by its first word and other kinds by an SQLite authorizer set
 * only for this exec. Afterwards, the schema check and a comparison of table and view definitions
 * decide whether it stands. Any refusal throws from the constructor, so the member Transaction
 * rolls the statement back; only keep() commits.
 */
#include "data/TypedStatement.h"

#include "data/Database.h"
#include "data/DatabaseCheck.h"
#include "data/DbError.h"

#include <QHash>

#include <sqlite3.h>

namespace {

const QString kTransactionControl = QStringLiteral(
    "BEGIN, COMMIT, ROLLBACK, SAVEPOINT, RELEASE and END cannot be run here: each statement is kept or undone "
    "on its own.");
const QString kAttach =
    QStringLiteral("ATTACH and DETACH cannot be run here: only the program's own database can be changed.");
const QString kVacuum = QStringLiteral("VACUUM cannot be run here: \"Data Deletion\" compacts the database.");
const QString kPragma =
    QStringLiteral("PRAGMA statements cannot be run here: they change how the database keeps the books.");
const QString kTrigger =
    QStringLiteral("Triggers cannot be made here: a trigger would change what every later save does.");
const QString kTemporary = QStringLiteral(
    "Temporary tables, views and indexes cannot be made here: they would stand in for the program's own.");

// Asked by SQLite while it prepares the statement, before anything of it
// acts (some pragmas take effect while being prepared).
int authorize(void* refusal, int action, const char*, const char*, const char*, const char*)
{
    const QString* why = nullptr;
    switch (action) {
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
        why = &kTransactionControl;
        break;
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
        why = &kAttach;
        break;
    case SQLITE_PRAGMA:
        why = &kPragma;
        break;
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_TEMP_TRIGGER:
        why = &kTrigger;
        break;
    case SQLITE_CREATE_TEMP_TABLE:
    case SQLITE_CREATE_TEMP_VIEW:
    case SQLITE_CREATE_TEMP_INDEX:
        why = &kTemporary;
        break;
    default:
        return SQLITE_OK;
    }
    *static_cast<QString*>(refusal) = *why;
    return SQLITE_DENY;
}

// The statement's first word, past blanks and comments, in upper case.
QString firstWord(const QString& sql)
{
    int i = 0;
    const int n = int(sql.size());
    while (i < n) {
        if (sql[i].isSpace()) {
            ++i;
        } else if (sql.mid(i, 2) == u"--") {
            while (i < n && sql[i] != u'\n')
                ++i;
        } else if (sql.mid(i, 2) == u"/*") {
            const int end = int(sql.indexOf(QStringLiteral("*/"), i + 2));
            i = end < 0 ? n : end + 2;
        } else {
            break;
        }
    }
    int j = i;
    while (j < n && (sql[j].isLetter() || sql[j] == u'_'))
        ++j;
    return sql.mid(i, j - i).toUpper();
}

// The definitions of the delivered tables and views, by lower-case name.
QHash<QString, QString> definitions(Database& db)
{
    QHash<QString, QString> out;
    const ResultSet rs = db.select(QStringLiteral("select type, name, sql from sqlite_master where type in ('table','view')"));
    for (int r = 0; r < rs.rowCount(); ++r)
        out.insert(rs.value(r, 1).toString().toLower(), rs.value(r, 2).toString());
    return out;
}

// The delivered table or view whose definition differs, as the user reads it.
QString alteredObject(const QHash<QString, QString>& before, const QHash<QString, QString>& after)
{
    // A name absent from one side reads as an empty string, so a dropped delivered object also
    // counts as differing.
    for (const QString& name : DeliveredTables())
        if (before.value(name.toLower()) != after.value(name.toLower()))
            return QStringLiteral("the table ") + name;
    for (const QString& name : DeliveredViews())
        if (before.value(name.toLower()) != after.value(name.toLower()))
            return QStringLiteral("the saved query ") + name;
    return {};
}

}  // namespace

TypedStatement::TypedStatement(Database& db, const QString& sql) : db_(db), tx_(db)
{
    // Thrown from the constructor, this makes the already built guard's destructor undo its
    // savepoint.
    if (firstWord(sql) == u"VACUUM")
        throw DbError(kVacuum, sql);
    sqlite3* h = db_.handle();
    const QHash<QString, QString> before = definitions(db_);
    // The total counts every row change on the connection, trigger rows included, so the
    // difference is this statement's own count.
    const sqlite3_int64 changesBefore = sqlite3_total_changes64(h);
    QString refusal;
    sqlite3_set_authorizer(h, &authorize, &refusal);
    try {
        db_.exec(sql);
    } catch (const DbError& e) {
        sqlite3_set_authorizer(h, nullptr, nullptr);
        // A non-empty refusal means the authorizer denied the statement, so its plain-words reason
        // replaces the driver's error. The authorizer is cleared on both paths, so later
        // statements run unchecked.
        throw refusal.isEmpty() ? e : DbError(refusal, sql);
    }
    sqlite3_set_authorizer(h, nullptr, nullptr);
    changed_ = qint64(sqlite3_total_changes64(h) - changesBefore);

    // DDL is part of the transaction in SQLite, so what it removed comes back
    // with the rollback when the guard is left.
    if (const QString missing = SchemaProblem(db_); !missing.isEmpty())
        throw DbError(QStringLiteral("The statement was undone, because the program needs what it removes: ") + missing,
                      sql);
    // Definitions are compared as their stored SQL text, so even a column added to a delivered
    // table makes it differ.
    if (const QString altered = alteredObject(before, definitions(db_)); !altered.isEmpty())
        throw DbError(QStringLiteral("The statement was undone, because the program needs %1 as it was.").arg(altered),
                      sql);
}

void TypedStatement::keep()
{
    // A commit that fails throws DbError from Transaction with its changes given up.
    tx_.commit();
}
