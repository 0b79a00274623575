#pragma once

#include <QStringList>
#include <QVariant>
#include <deque>
#include <memory>
#include <vector>

class QSqlQuery;
class ResultSet;

// The rows a report prints, kept small: numbers as numbers and texts in
// shared blocks, so that a report of hundreds of thousands of rows holds
// little more than their characters. Read once, then only read.
class ReportRows {
public:
    ReportRows();
    explicit ReportRows(const ResultSet& rows);
    ~ReportRows();
    ReportRows(ReportRows&&) noexcept;
    ReportRows& operator=(ReportRows&&) noexcept;

    // Reads every row of an executed query, one at a time.
    static ReportRows read(QSqlQuery& query);

    int rowCount() const { return rows_; }
    int columnCount() const { return int(columns_.size()); }
    const QStringList& columns() const { return columns_; }
    int columnIndex(const QString& name) const;   // -1 when absent; case ignored
    bool isBoolColumn(int col) const { return boolColumns_.at(size_t(col)); }
    QVariant value(int row, int col) const;

private:
    enum class Kind : quint8 { Null, Integer, Number, Text };
    struct Cell {
        Kind kind = Kind::Null;
        quint32 length = 0;   // of a text
        union {
            qint64 integer;
            double number;
            quint64 at;   // of a text: its block (high half) and place in it (low half)
        };
        Cell() : integer(0) {}
    };
    void append(const QVariant& value);

    int rows_ = 0;
    QStringList columns_;
    std::vector<bool> boolColumns_;
    std::deque<Cell> cells_;   // row-major; grows without copying
    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    quint32 used_ = 0;   // characters used of the last block
};
