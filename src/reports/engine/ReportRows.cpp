#include "reports/engine/ReportRows.h"

#include "data/ResultSet.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstring>

namespace {
constexpr quint32 kBlock = 1 << 16;   // characters of a text block
}

ReportRows::ReportRows() = default;
ReportRows::~ReportRows() = default;
ReportRows::ReportRows(ReportRows&&) noexcept = default;
ReportRows& ReportRows::operator=(ReportRows&&) noexcept = default;

ReportRows::ReportRows(const ResultSet& rows) : columns_(rows.columns())
{
    for (int c = 0; c < rows.columnCount(); ++c)
        boolColumns_.push_back(rows.isBoolColumn(c));
    for (int r = 0; r < rows.rowCount(); ++r) {
        for (int c = 0; c < rows.columnCount(); ++c)
            append(rows.value(r, c));
        ++rows_;
    }
}

ReportRows ReportRows::read(QSqlQuery& q)
{
    ReportRows rows;
    const QSqlRecord rec = q.record();
    const int cols = rec.count();
    for (int i = 0; i < cols; ++i) {
        rows.columns_ << rec.fieldName(i);
        rows.boolColumns_.push_back(rec.field(i).metaType().id() == QMetaType::Bool);
    }
    while (q.next()) {
        for (int i = 0; i < cols; ++i)
            rows.append(q.value(i));
        ++rows.rows_;
    }
    return rows;
}

void ReportRows::append(const QVariant& v)
{
    Cell cell;
    if (!v.isValid() || v.isNull()) {
        cells_.push_back(cell);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        cell.kind = Kind::Integer;
        cell.integer = v.toLongLong();
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        cell.kind = Kind::Number;
        cell.number = v.toDouble();
        break;
    default: {
        const QString text = v.toString();
        const auto n = quint32(text.size());
        cell.kind = Kind::Text;
        cell.length = n;
        if (n > 0) {
            if (blocks_.empty() || used_ + n > kBlock) {
                blocks_.push_back(std::make_unique<char16_t[]>(std::max(n, kBlock)));
                used_ = 0;
            }
            std::memcpy(blocks_.back().get() + used_, text.utf16(), n * sizeof(char16_t));
            cell.at = (quint64(blocks_.size() - 1) << 32) | used_;
            used_ = n > kBlock ? kBlock : used_ + n;   // a text longer than a block has one of its own
        }
        break;
    }
    }
    cells_.push_back(cell);
}

int ReportRows::columnIndex(const QString& name) const
{
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant ReportRows::value(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= columnCount())
        return {};
    const Cell& cell = cells_[size_t(row) * size_t(columns_.size()) + size_t(col)];
    switch (cell.kind) {
    case Kind::Null: return {};
    case Kind::Integer: return QVariant(cell.integer);
    case Kind::Number: return QVariant(cell.number);
    case Kind::Text:
        if (cell.length == 0)
            return QVariant(QStringLiteral(""));
        return QString(reinterpret_cast<const QChar*>(blocks_[size_t(cell.at >> 32)].get() + (cell.at & 0xffffffffu)),
                       qsizetype(cell.length));
    }
    return {};
}
