#include "data/AccessRoutines.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/FlexGrid.h"
#include "data/ValueFormat.h"

#include <QComboBox>
#include <QListWidget>
#include <cmath>

namespace {

constexpr int kFillGridColWidthTwips = 1500;

qint64 nextFromMax(const ResultSet& rs)
{
    const QVariant top = rs.value(0, 0);
    if (rs.isEmpty() || top.isNull())
        return 1;
    return qint64(std::llround(top.toDouble() + 1.0));
}

double numberOf(const QVariant& v)
{
    if (v.isNull())
        return 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}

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

ResultSet OpenRecordset(Database& db, const QString& sql)
{
    try {
        return db.select(sql);
    } catch (const DbError&) {
        return {};
    }
}

int CountRecords(Database& db, const QString& table, const QString& condition)
{
    try {
        const ResultSet rs = db.select(QStringLiteral("Select count(*) from ") + table + QStringLiteral(" where ") + condition);
        return rs.value(0, 0).toInt();
    } catch (const DbError&) {
        return 0;
    }
}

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

qint64 NextId(Database& db, const QString& table, const QString& column)
{
    return nextFromMax(db.select(QStringLiteral("select max(") + column + QStringLiteral(") from ") + table));
}

qint64 NextIdWhere(Database& db, const QString& table, const QString& column, const QString& condition)
{
    return nextFromMax(db.select(QStringLiteral("select max(") + column + QStringLiteral(") from ") + table +
                                 QStringLiteral(" where ") + condition));
}

QString SumColumn(Database& db, const QString& sql)
{
    const ResultSet rs = db.select(sql);
    double sum = 0.0;
    for (int r = 0; r < rs.rowCount(); ++r)
        sum += numberOf(rs.value(r, 0));
    return FormatValue(sum, QStringLiteral("0.00")).toString();
}

void FillList(Database& db, const QString& sql, QComboBox* list, bool twoColumns, bool leadingBlank)
{
    list->clear();
    const QStringList items = listItems(db, sql, twoColumns, leadingBlank);
    if (items.isEmpty())
        return;
    list->addItems(items);
    list->setCurrentIndex(0);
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

QString ListEntry(const QString& number, const QString& name)
{
    return number + QStringLiteral("      ") + name;
}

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

QString ListEntryName(const QString& entry)
{
    const QString text = entry.trimmed();
    qsizetype i = 0;
    while (i < text.size() && !text[i].isSpace())
        ++i;
    return text.mid(i).trimmed();
}

void FillGrid(Database& db, const QString& sql, FlexGrid& grid)
{
    ResultSet rs;
    try {
        rs = db.select(sql);
    } catch (const DbError&) {
        grid.setContent(2, 2, {}, -1);
        throw;
    }
    const int cols = rs.columnCount() + 1;
    const int rows = rs.rowCount() + 1;
    std::vector<QString> cells(size_t(rows) * cols);
    cells[0] = QStringLiteral("S.NO");
    for (int c = 1; c < cols; ++c)
        cells[c] = rs.columns()[c - 1];
    for (int r = 1; r < rows; ++r) {
        const size_t base = size_t(r) * cols;
        cells[base] = QString::number(r);
        for (int c = 1; c < cols; ++c) {
            const QVariant v = rs.value(r - 1, c - 1);
            const bool yesNo = rs.isBoolColumn(c - 1);
            cells[base + c] = (v.isNull() && !yesNo) ? QStringLiteral("0") : DisplayText(v, yesNo);
        }
    }
    grid.setContent(rows, cols, std::move(cells), 0);
    grid.setCellBold(0, 0, false);
    for (int c = 1; c < cols; ++c)
        grid.setColWidth(c, kFillGridColWidthTwips);
}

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
