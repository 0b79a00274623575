/*
 * Loads the matching rows with their rowid at once, then stages changes per column until update
 * writes them with bound parameters. It inserts when the row has no rowid and otherwise updates
 * the row by its rowid.
 */
#include "data/Recordset.h"

#include "data/Database.h"
#include "data/DbError.h"

Recordset::Recordset(Database& db, const QString& table, const QString& condition) : db_(db), table_(table)
{
    rows_ = db_.select(QStringLiteral("select rowid as tenora_rowid, * from ") + table + QStringLiteral(" where ") + condition);
    if (!rows_.isEmpty())
        rowId_ = rows_.value(0, 0).toLongLong();
}

QVariant Recordset::value(const QString& column) const
{
    const QString key = column.toLower();
    // Unsaved values win over saved ones; an added row has no loaded values to fall back to.
    if (pending_.contains(key))
        return pending_.value(key);
    if (adding_ || written_.contains(key))
        return written_.value(key);
    return rows_.value(current_, column);
}

void Recordset::addNew()
{
    adding_ = true;
    rowId_ = -1;
    pending_.clear();
    setOrder_.clear();
    written_.clear();
}

QString Recordset::quotedColumn(const QString& column) const
{
    const int i = rows_.columnIndex(column);
    // Index 0 is the rowid alias, so it is refused along with any name the table lacks.
    if (i <= 0)
        throw DbError(QStringLiteral("Item cannot be found: no column '%1' in table '%2'.").arg(column, table_));
    QString name = rows_.columns().at(i);
    // Uses the table's own spelling of the name and doubles any inner quotes, so any name can
    // stand as a quoted identifier.
    return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

void Recordset::setValue(const QString& column, const QVariant& value)
{
    quotedColumn(column);   // refuses an unknown column at once
    const QString key = column.toLower();
    // A column set twice keeps its first place in setOrder_; only its value is replaced.
    if (!pending_.contains(key))
        setOrder_ << column;
    pending_.insert(key, value);
}

void Recordset::update()
{
    if (setOrder_.isEmpty() && !adding_)
        return;
    QStringList names;
    QVariantList params;
    for (const QString& column : std::as_const(setOrder_)) {
        names << quotedColumn(column);
        params << pending_.value(column.toLower());
    }
    if (rowId_ < 0) {
        QString sql;
        if (names.isEmpty()) {
            sql = QStringLiteral("insert into %1 default values").arg(table_);
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("insert into %1 (%2) values (%3)").arg(table_, names.join(u','), marks.join(u','));
        }
        // The value execBound returns becomes the rowid, so the next update takes the other branch
        // and updates this row.
        rowId_ = db_.execBound(sql, params);
    } else {
        QStringList sets;
        for (const QString& n : std::as_const(names))
            sets << n + QStringLiteral("=?");
        params << rowId_;
        db_.execBound(QStringLiteral("update %1 set %2 where rowid=?").arg(table_, sets.join(u',')), params);
    }
    for (auto it = pending_.cbegin(); it != pending_.cend(); ++it)
        written_.insert(it.key(), it.value());
    pending_.clear();
    setOrder_.clear();
}
