#include "reports/engine/ReportRows.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/ResultSet.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstring>
#include <sqlite3.h>

namespace {
constexpr quint32 kBlock = 1 << 16;   // characters of a text block
constexpr int kWindow = 1024;         // rows of a streamed window: more than a page holds
}

// The two windows last read (a page laid out across their seam is painted
// without reading again) and the statement, open while a Reading lives.
// The rows are read from a copy in a temporary table of the connection,
// numbered by their rowid, so a window anywhere in the report costs what a
// window at its start does; without the copy, from the statement run again.
struct ReportRows::Stream {
    Database* db = nullptr;
    QString sql;
    QString copy;   // the temporary table, empty when there is none
    std::unique_ptr<Database::Cursor> cursor;
    int cursorRow = 0;   // the row the cursor's next step reads
    int readings = 0;
    ReportRows window[2];
    int windowStart[2] = {0, 0};
    int latest = 0;   // the window read last

    ~Stream()
    {
        cursor.reset();   // a table being read cannot be dropped
        dropCopy();
    }
    void dropCopy()
    {
        if (copy.isEmpty())
            return;
        try {
            if (db->isOpen())
                db->exec(QStringLiteral("DROP TABLE IF EXISTS temp.") + copy);
        } catch (const DbError&) {
            // Goes with the connection.
        }
        copy.clear();
    }
    // Copies the statement's rows in their order, rowid 1 the first; the number of rows.
    qint64 copyRows(int columns)
    {
        static int made = 0;
        copy = QStringLiteral("report_rows_%1").arg(++made);
        QStringList names;
        for (int c = 0; c < columns; ++c)
            names << QStringLiteral("c%1").arg(c);
        // Columns without a type keep each value as the statement gave it.
        db->exec(QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(copy, names.join(u',')));
        const qint64 rows = db->execTemporary(QStringLiteral("INSERT INTO temp.%1 %2").arg(copy, sql));
        const ResultSet last = db->select(QStringLiteral("SELECT max(rowid) FROM temp.") + copy);
        if (last.value(0, 0).toLongLong() != rows)
            throw DbError(QStringLiteral("The rows were not copied in order."), sql);
        return rows;
    }
};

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

ReportRows ReportRows::streamed(Database& db, const QString& sql, const QStringList& columns,
                                const std::vector<bool>& boolColumns)
{
    ReportRows rows;
    rows.columns_ = columns;
    rows.boolColumns_ = boolColumns;
    rows.stream_ = std::make_unique<Stream>();
    rows.stream_->db = &db;
    rows.stream_->sql = sql;
    for (ReportRows& w : rows.stream_->window) {
        w.columns_ = columns;
        w.boolColumns_ = boolColumns;
    }
    Stream& s = *rows.stream_;
    try {
        rows.rows_ = int(s.copyRows(int(columns.size())));
        return rows;
    } catch (const DbError&) {
        // A statement that cannot be copied (or no room for the copy) is run again for each window.
        s.dropCopy();
    }
    const auto cursor = db.cursor(sql);
    while (cursor->next())
        ++rows.rows_;
    return rows;
}

ReportRows::Reading::Reading(const ReportRows& rows) : rows_(rows)
{
    if (rows_.stream_)
        ++rows_.stream_->readings;
}

ReportRows::Reading::~Reading()
{
    if (rows_.stream_ && --rows_.stream_->readings == 0)
        rows_.stream_->cursor.reset();
}

// The window that holds `row`, read when neither does: on from the open
// statement when it has not passed the row, else from the statement run again.
const ReportRows& ReportRows::windowOf(int row) const
{
    Stream& s = *stream_;
    for (int i : {s.latest, 1 - s.latest})
        if (row >= s.windowStart[i] && row < s.windowStart[i] + s.window[i].rows_)
            return s.window[i];
    const int into = 1 - s.latest;
    ReportRows& w = s.window[into];
    w.rows_ = 0;
    w.cells_.clear();
    w.blocks_.clear();
    w.used_ = 0;
    s.windowStart[into] = row;
    s.latest = into;
    try {
        if (!s.copy.isEmpty() && (!s.cursor || s.cursorRow > row || s.cursorRow + kWindow < row)) {
            s.cursor.reset();
            try {
                s.cursor = s.db->cursor(QStringLiteral("SELECT * FROM temp.%1 WHERE rowid > %2 ORDER BY rowid")
                                            .arg(s.copy)
                                            .arg(row));
                s.cursorRow = row;
            } catch (const DbError&) {
                s.copy.clear();   // gone with a connection opened again: the statement still reads the rows
            }
        }
        if (!s.cursor || s.cursorRow > row) {
            s.cursor.reset();
            s.cursor = s.db->cursor(s.sql);
            s.cursorRow = 0;
        }
        for (; s.cursorRow < row; ++s.cursorRow)
            if (!s.cursor->next())
                break;
        const int cols = columnCount();
        while (w.rows_ < kWindow && s.cursor->next()) {
            sqlite3_stmt* stmt = s.cursor->statement();
            for (int c = 0; c < cols; ++c)
                w.appendColumn(stmt, c);
            ++w.rows_;
            ++s.cursorRow;
        }
    } catch (const DbError&) {
        // Rows that cannot be read again print empty; the page still prints.
        s.cursor.reset();
    }
    if (s.readings == 0)
        s.cursor.reset();
    return w;
}

// As the SQL driver reads a column, then kept as append() keeps it.
void ReportRows::appendColumn(sqlite3_stmt* stmt, int col)
{
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_NULL:
        cells_.push_back(Cell());
        return;
    case SQLITE_INTEGER:
        append(QVariant(qint64(sqlite3_column_int64(stmt, col))));
        return;
    case SQLITE_FLOAT:
        append(QVariant(sqlite3_column_double(stmt, col)));
        return;
    case SQLITE_BLOB:
        append(QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, col)),
                                   sqlite3_column_bytes(stmt, col))));
        return;
    default: {
        const auto* text = static_cast<const QChar*>(sqlite3_column_text16(stmt, col));
        append(QVariant(QString(text, sqlite3_column_bytes16(stmt, col) / 2)));
        return;
    }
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
    if (stream_) {
        const ReportRows& w = windowOf(row);
        const int at = row - stream_->windowStart[&w == &stream_->window[0] ? 0 : 1];
        return at < w.rows_ ? w.value(at, col) : QVariant();
    }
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
