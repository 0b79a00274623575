#pragma once

#include <QStringList>
#include <QVariant>
#include <deque>
#include <memory>
#include <vector>

class Database;
class QSqlQuery;
class ResultSet;
struct sqlite3_stmt;

// The rows a report prints, kept small: numbers as numbers and texts in
// shared blocks. Either held whole, read once, or streamed: read again from
// the database a window at a time as they are asked for, so that a report
// of millions of rows holds only the rows near the page being laid out.
class ReportRows {
public:
    ReportRows();
    explicit ReportRows(const ResultSet& rows);
    ~ReportRows();
    ReportRows(ReportRows&&) noexcept;
    ReportRows& operator=(ReportRows&&) noexcept;

    // Reads every row of an executed query, one at a time.
    static ReportRows read(QSqlQuery& query);
    // The rows of `sql` in its own order, copied now into a temporary table
    // of the connection (dropped with the rows) and read from it by their
    // number when asked for. When the copy cannot be made or is gone, the
    // statement is run again to read them: its order must not depend on
    // chance (ties in its ORDER BY). Throws DbError.
    static ReportRows streamed(Database& db, const QString& sql, const QStringList& columns,
                               const std::vector<bool>& boolColumns);
    bool isStreamed() const { return stream_ != nullptr; }

    // While one lives, the statement of streamed rows stays open between
    // reads, so reading on in order runs it once; without one every window
    // runs it again. Live only for one action, never across the event loop.
    class Reading {
    public:
        explicit Reading(const ReportRows& rows);
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

    private:
        const ReportRows& rows_;
    };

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
    void appendColumn(sqlite3_stmt* stmt, int col);
    struct Stream;
    const ReportRows& windowOf(int row) const;

    int rows_ = 0;
    QStringList columns_;
    std::vector<bool> boolColumns_;
    std::deque<Cell> cells_;   // row-major; grows without copying
    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    quint32 used_ = 0;   // characters used of the last block
    std::unique_ptr<Stream> stream_;
};
