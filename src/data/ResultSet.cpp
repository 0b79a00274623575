/*
 * Copies a query's whole result into memory, keeping the column names, which columns are Boolean,
 * and the cells in one row-major vector.
 */
#include "data/ResultSet.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

ResultSet ResultSet::read(QSqlQuery& q)
{
    ResultSet rs;
    rs.open_ = true;
    const QSqlRecord rec = q.record();
    const int cols = rec.count();
    rs.columns_.reserve(cols);
    rs.boolColumns_.reserve(cols);
    for (int i = 0; i < cols; ++i) {
        rs.columns_ << rec.fieldName(i);
        rs.boolColumns_.push_back(rec.field(i).metaType().id() == QMetaType::Bool);
    }
    while (q.next()) {
        for (int i = 0; i < cols; ++i)
            rs.cells_.push_back(q.value(i));
        ++rs.rows_;
    }
    return rs;
}

int ResultSet::columnIndex(const QString& name) const
{
    // The match ignores case, the first match wins, and no match gives -1, which value turns into
    // an empty QVariant.
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant ResultSet::value(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= columnCount())
        return {};
    // Row-major: with 3 columns, row 2 column 1 is cell 7.
    return cells_[size_t(row) * columns_.size() + col];
}

QVariant ResultSet::value(int row, const QString& column) const
{
    return value(row, columnIndex(column));
}
