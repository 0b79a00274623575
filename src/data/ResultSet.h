#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class QSqlQuery;

// The rows of a statement, read in one pass. An unopened set (a statement the
// database refused) has no columns and no rows.
class ResultSet {
public:
    bool isOpen() const { return open_; }
    int rowCount() const { return rows_; }
    int columnCount() const { return int(columns_.size()); }
    bool isEmpty() const { return rows_ == 0; }

    const QStringList& columns() const { return columns_; }
    int columnIndex(const QString& name) const;   // -1 when absent; case ignored
    bool isBoolColumn(int col) const { return boolColumns_.at(col); }

    QVariant value(int row, int col) const;
    QVariant value(int row, const QString& column) const;

    // Reads every row of an executed query.
    static ResultSet read(QSqlQuery& query);

private:
    bool open_ = false;
    int rows_ = 0;
    QStringList columns_;
    std::vector<bool> boolColumns_;
    std::vector<QVariant> cells_;   // row-major
};
