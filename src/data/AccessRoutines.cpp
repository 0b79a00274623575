/*
 * Provides query helpers shared by the screens: single values, counts, next ids, sums, filling
 * combos and lists, and filling grids in full or page by page. List entries are "number      name"
 * strings built by ListEntry and parsed back by ListEntryNumber and ListEntryName. Grid filling
 * reads SQLite statements directly, adds a serial column 0 and a heading row, and shows yes/no
 * columns according to their declared type. The paged variants ask for one row more than a page to
 * learn whether another page exists, and they fetch further pages as the widget scrolls.
 */
#include "data/AccessRoutines.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/FlexGrid.h"
#include "data/ValueFormat.h"

#include <QComboBox>
#include <QAbstractListModel>
#include <QListWidget>
#include <cmath>

#include <sqlite3.h>

namespace {

constexpr int kFillGridColWidthTwips = 1500;

// No row or a null maximum gives 1, so an empty table starts numbering at 1. Otherwise the value
// is rounded to an integer after adding 1: a maximum of 41 gives 42.
qint64 nextFromMax(const ResultSet& rs)
{
    const QVariant top = rs.value(0, 0);
    if (rs.isEmpty() || top.isNull())
        return 1;
    return qint64(std::llround(top.toDouble() + 1.0));
}

// Null and non-numeric values count as 0, so a sum skips them instead of failing.
double numberOf(const QVariant& v)
{
    if (v.isNull())
        return 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}

// An empty result yields an empty list even when a leading blank is asked for, so the widget ends
// up with no entries at all. Column 0 and column 1 are each shown as yes/no when the result marks
// them boolean.
QStringList listItems(Database& db, const QString& sql, bool twoColumns, bool leadingBlank)
{
    const ResultSet rs = db.select(sql);
    QStringList items;
    if (rs.isEmpty())
        return items;
    items.reserve(rs.rowCount() + 1);
    if (leadingBlank)
        items << QStringLiteral(" ");
    const bool yesNo0 = rs.columnCount() > 0 && rs.isBoolColumn(0);
    const bool yesNo1 = rs.columnCount() > 1 && rs.isBoolColumn(1);
    for (int r = 0; r < rs.rowCount(); ++r) {
        QString item = DisplayText(rs.value(r, 0), yesNo0);
        if (twoColumns)
            item = ListEntry(item, DisplayText(rs.value(r, 1), yesNo1));
        items << item;
    }
    return items;
}

} // namespace

// A database error gives an empty result instead of an exception. Callers cannot tell a failed
// query from one that matched nothing.
ResultSet OpenRecordset(Database& db, const QString& sql)
{
    try {
        return db.select(sql);
    } catch (const DbError&) {
        return {};
    }
}

// Returns 0 on a database error as well as when no row matches.
int CountRecords(Database& db, const QString& table, const QString& condition)
{
    try {
        const ResultSet rs = db.select(QStringLiteral("Select count(*) from ") + table + QStringLiteral(" where ") + condition);
        return rs.value(0, 0).toInt();
    } catch (const DbError&) {
        return 0;
    }
}

// Gives the first row's first column. A result with no row, or an error, gives a null value, which
// LookupText turns into its display form.
QVariant LookupValue(Database& db, const QString& table, const QString& field, const QString& condition)
{
    try {
        const ResultSet rs = db.select(QStringLiteral("Select ") + field + QStringLiteral(" from ") + table +
                                       QStringLiteral(" where ") + condition);
        return rs.value(0, 0);
    } catch (const DbError&) {
        return {};
    }
}

QString LookupText(Database& db, const QString& table, const QString& field, const QString& condition)
{
    return DisplayText(LookupValue(db, table, field, condition));
}

// Unlike the lookups above, NextId and NextIdWhere do not catch database errors, so those errors
// reach the caller.
qint64 NextId(Database& db, const QString& table, const QString& column)
{
    return nextFromMax(db.select(QStringLiteral("select max(") + column + QStringLiteral(") from ") + table));
}

qint64 NextIdWhere(Database& db, const QString& table, const QString& column, const QString& condition)
{
    return nextFromMax(db.select(QStringLiteral("select max(") + column + QStringLiteral(") from ") + table +
                                 QStringLiteral(" where ") + condition));
}

// Sums column 0 over every row and formats it with two decimals: rows 100 and null give "100.00".
// No rows give "0.00".
QString SumColumn(Database& db, const QString& sql)
{
    const ResultSet rs = db.select(sql);
    double sum = 0.0;
    for (int r = 0; r < rs.rowCount(); ++r)
        sum += numberOf(rs.value(r, 0));
    return FormatValue(sum, QStringLiteral("0.00")).toString();
}

// The combo is cleared first, so an empty result leaves it without entries or a current item.
// Otherwise the first entry is selected, which fires the combo's change signals.
void FillList(Database& db, const QString& sql, QComboBox* list, bool twoColumns, bool leadingBlank)
{
    list->clear();
    const QStringList items = listItems(db, sql, twoColumns, leadingBlank);
    if (items.isEmpty())
        return;
    list->addItems(items);
    list->setCurrentIndex(0);
}

namespace {

// The entries of a paged list: read a page at a time as the list is scrolled.
class PagedList : public QAbstractListModel {
public:
    PagedList(Database& db, QObject* parent) : QAbstractListModel(parent), db_(db) {}

    // The first page is read before the reset begins, so a query that throws leaves the previous
    // entries and settings in place.
    void start(const QString& sql, bool twoColumns, int pageRows)
    {
        bool more = false;
        QStringList first = page(sql, twoColumns, pageRows, 0, more);   // throws before anything changes
        beginResetModel();
        sql_ = sql;
        twoColumns_ = twoColumns;
        pageRows_ = pageRows;
        items_ = std::move(first);
        more_ = more;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(items_.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= items_.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return items_[index.row()];
    }
    bool canFetchMore(const QModelIndex& parent) const override { return !parent.isValid() && more_; }
    // The next page starts at the number of entries already held, so pages join without gaps while
    // the data stays unchanged.
    void fetchMore(const QModelIndex& parent) override
    {
        if (parent.isValid() || !more_)
            return;
        QStringList next;
        try {
            next = page(sql_, twoColumns_, pageRows_, int(items_.size()), more_);
        } catch (const DbError&) {
            more_ = false;   // the entries shown stay; paging stops
            return;
        }
        if (next.isEmpty())
            return;
        beginInsertRows({}, int(items_.size()), int(items_.size() + next.size()) - 1);
        items_ += next;
        endInsertRows();
    }

private:
    // Asks for one row more than a page to learn whether more exist. With rows 50, a limit of 51
    // that returns 51 items sets more and drops the extra one.
    QStringList page(const QString& sql, bool twoColumns, int rows, int offset, bool& more)
    {
        QStringList items = listItems(db_, sql + QStringLiteral(" limit ") + QString::number(rows + 1) +
                                               QStringLiteral(" offset ") + QString::number(offset),
                                      twoColumns, false);
        more = items.size() > rows;
        if (more)
            items.removeLast();
        return items;
    }

    Database& db_;
    QString sql_;
    bool twoColumns_ = false;
    int pageRows_ = 0;
    bool more_ = false;
    QStringList items_;
};

}  // namespace

// Reuses the combo's model when it is already a PagedList, and otherwise installs one owned by the
// combo. A list left empty gets index -1, so nothing is shown as chosen.
void FillListPaged(Database& db, const QString& sql, QComboBox* list, bool twoColumns, int pageRows)
{
    auto* model = dynamic_cast<PagedList*>(list->model());
    if (!model) {
        model = new PagedList(db, list);
        list->setModel(model);
    }
    model->start(sql, twoColumns, pageRows);
    list->setCurrentIndex(model->rowCount() ? 0 : -1);
}

void FillList(Database& db, const QString& sql, QListWidget* list, bool twoColumns, bool leadingBlank)
{
    list->clear();
    const QStringList items = listItems(db, sql, twoColumns, leadingBlank);
    if (items.isEmpty())
        return;
    list->addItems(items);
    list->setCurrentRow(0);
}

// Six spaces separate number and name. ListEntryNumber and ListEntryName split at the first
// whitespace, so any spacing parses back.
QString ListEntry(const QString& number, const QString& name)
{
    return number + QStringLiteral("      ") + name;
}

// Reads an optional sign and the digits that follow at the start: "12      Room A" gives 12 and
// "-3 x" gives -3. "abc", "" or a lone "+" fail the conversion and give 0.
qint64 ListEntryNumber(const QString& entry)
{
    const QString text = entry.trimmed();
    qsizetype end = 0;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
        ++end;
    bool ok = false;
    const qint64 n = text.left(end).toLongLong(&ok);
    return ok ? n : 0;
}

// Drops the first whitespace-delimited token: "12      Room A" gives "Room A", and an entry with
// no space gives "".
QString ListEntryName(const QString& entry)
{
    const QString text = entry.trimmed();
    qsizetype i = 0;
    while (i < text.size() && !text[i].isSpace())
        ++i;
    return text.mid(i).trimmed();
}

namespace {

// Only a declared type of boolean or bool, in any letter case, counts as yes/no. A column without
// a declared type, such as an expression, gets a null pointer and is not yes/no.
bool isYesNoDeclared(const char* declared)
{
    return declared && (qstricmp(declared, "boolean") == 0 || qstricmp(declared, "bool") == 0);
}

// A value straight from the statement, as DisplayText shows the same value
// read through the driver; null as "0" (yes/no: "False").
QString gridCell(sqlite3_stmt* s, int col, bool yesNo)
{
    switch (sqlite3_column_type(s, col)) {
    case SQLITE_NULL:
        return yesNo ? QStringLiteral("False") : QStringLiteral("0");
    case SQLITE_INTEGER: {
        const qint64 v = sqlite3_column_int64(s, col);
        return yesNo ? DisplayText(v, true) : QString::number(v);
    }
    case SQLITE_FLOAT: {
        const double d = sqlite3_column_double(s, col);
        return yesNo ? DisplayText(d, true) : DisplayNumber(d);
    }
    // A blob is shown only through the yes/no rendering, and otherwise as an empty cell.
    case SQLITE_BLOB:
        return yesNo ? DisplayText(QByteArray(static_cast<const char*>(sqlite3_column_blob(s, col)),
                                              sqlite3_column_bytes(s, col)),
                                   true)
                     : QString();
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
        const QString v = QString::fromUtf8(text, sqlite3_column_bytes(s, col));
        return yesNo ? DisplayText(v, true) : v;
    }
    }
}

// The grid's cells of a statement, row after row: "S.NO" and the column
// names first when `headings`, then each row with its serial number from
// `firstSerial`. Returns the number of rows read.
int readGridRows(Database& db, const QString& sql, bool headings, int firstSerial, int& cols,
                 std::vector<QString>& cells)
{
    std::vector<char> yesNo;
    int rows = 0;
    // The first callback fixes the column count, with one extra column for the serial number, and
    // notes which columns are yes/no. When headings are wanted, it also writes the heading row.
    // The second writes each row.
    db.eachRow(
        sql,
        [&](sqlite3_stmt* s) {
            const int n = sqlite3_column_count(s);
            cols = n + 1;
            yesNo.resize(size_t(n));
            for (int c = 0; c < n; ++c)
                yesNo[c] = isYesNoDeclared(sqlite3_column_decltype(s, c));
            if (!headings)
                return;
            cells.emplace_back(QStringLiteral("S.NO"));
            for (int c = 0; c < n; ++c)
                cells.emplace_back(QString::fromUtf8(sqlite3_column_name(s, c)));
        },
        [&](sqlite3_stmt* s) {
            cells.emplace_back(QString::number(firstSerial + rows));
            for (int c = 1; c < cols; ++c)
                cells.emplace_back(gridCell(s, c - 1, yesNo[c - 1]));
            ++rows;
        });
    return rows;
}

QString pageOf(const QString& sql, int rows, int offset)
{
    return sql + QStringLiteral(" limit ") + QString::number(rows) + QStringLiteral(" offset ") +
           QString::number(offset);
}

// The widths first, so the new content applies each column's width once.
void layOut(FlexGrid& grid, int rows, int cols, std::vector<QString>&& cells)
{
    for (int c = 1; c < cols; ++c)
        grid.setColWidth(c, kFillGridColWidthTwips);
    grid.setContent(rows, cols, std::move(cells), 0);
    grid.setCellBold(0, 0, false);
}

}  // namespace

void FillGrid(Database& db, const QString& sql, FlexGrid& grid)
{
    std::vector<QString> cells;
    int cols = 1;
    int rows = 0;
    try {
        rows = readGridRows(db, sql, true, 1, cols, cells);
    } catch (const DbError&) {
        // On a failed query the grid is reset to a small empty 2 by 2 grid before the error is
        // passed on, so old rows never stay shown under a failed query.
        grid.setContent(2, 2, {}, -1);
        throw;
    }
    // The row count adds 1 for the heading row. cols stays 1 when the statement gave no columns.
    layOut(grid, rows + 1, cols, std::move(cells));
}

void FillGridPaged(Database& db, const QString& sql, FlexGrid& grid, int pageRows)
{
    std::vector<QString> cells;
    int cols = 1;
    int rows = 0;
    try {
        rows = readGridRows(db, pageOf(sql, pageRows + 1, 0), true, 1, cols, cells);
    } catch (const DbError&) {
        grid.setContent(2, 2, {}, -1);
        throw;
    }
    // With pageRows 100 and 101 rows read, the last row's cols cells are dropped and scrolling is
    // enabled. With 100 or fewer, the grid is complete and no callback is set.
    const bool more = rows > pageRows;
    if (more)
        cells.resize(cells.size() - size_t(cols));
    layOut(grid, std::min(rows, pageRows) + 1, cols, std::move(cells));
    if (!more)
        return;
    // The next page when the user scrolls to the end of this one. A failure
    // (the database gone meanwhile) leaves the rows shown and stops paging.
    grid.setMoreRows([&db, &grid, sql, pageRows, cols] {
        // The heading row is excluded, so the offset equals the data rows shown, and serial
        // numbers continue at shown+1.
        const int shown = grid.rows() - 1;
        std::vector<QString> next;
        int nextCols = cols;
        int got = 0;
        try {
            got = readGridRows(db, pageOf(sql, pageRows + 1, shown), false, shown + 1, nextCols, next);
        } catch (const DbError&) {
            return false;
        }
        // A page whose column count differs from the grid's is not appended, and paging stops.
        if (nextCols != cols)
            return false;
        const bool again = got > pageRows;
        if (again)
            next.resize(next.size() - size_t(cols));
        grid.appendRows(std::move(next));
        return again;
    });
}

// Every slot starts as " ", so missing columns, nulls and an empty result all read as a single
// space. Only the first row is read, and at most the smallest of columns, the array size and the
// result's column count.
ValueArray ReadRowToArray(Database& db, const QString& sql, int columns)
{
    ValueArray values;
    values.fill(QStringLiteral(" "));
    const ResultSet rs = db.select(sql);
    if (rs.isEmpty())
        return values;
    const int n = std::min({columns, int(values.size()), rs.columnCount()});
    for (int i = 0; i < n; ++i) {
        const QVariant v = rs.value(0, i);
        values[i] = v.isNull() ? QVariant(QStringLiteral(" ")) : v;
    }
    return values;
}
