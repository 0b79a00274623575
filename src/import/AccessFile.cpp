/*
 * Reads Access-format database files through libmdb and turns each stored value into an
 * AccessValue. The AccessFile constructor checks the file's header, size and catalog before
 * anything is read, and keeps the user table names. table() then looks a table up by name and
 * hands its libmdb definition to an AccessTable, which owns it from then on. AccessTable binds a
 * buffer for each OLE column and rewinds, and it expects next() before value(): next() fetches a
 * row and cracks its fields out of libmdb's page buffer, and value() decodes one field from that
 * buffer. Every kind of damage found throws DbError naming the file.
 */
#include "import/AccessFile.h"

#include "data/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <cstring>

extern "C" {
#include <mdbtools.h>
}

namespace {

// Large enough for the longest memo (65,535 characters) in UTF-8.
constexpr size_t kTextBuffer = 65536 * 3 + 16;
constexpr int kOffsetMask = 0x1fff;   // the row offset without its flags

// Every refusal goes through here, so each error message starts with the file's path in native
// separators, followed by the reason sentence.
[[noreturn]] void refuse(const QString& path, const QString& why)
{
    throw DbError(QStringLiteral("%1 %2").arg(QDir::toNativeSeparators(path), why));
}

// Currency is a whole number of ten-thousandths; its decimal text read
// back gives the double nearest to the exact amount.
double currencyValue(const unsigned char* p)
{
    qint64 raw = 0;
    std::memcpy(&raw, p, sizeof raw);   // little-endian, as the files are
    const bool negative = raw < 0;
    // The magnitude is taken in unsigned arithmetic so that the most negative amount still has a
    // positive counterpart; negating it as a signed value would overflow.
    const quint64 magnitude = negative ? quint64(0) - quint64(raw) : quint64(raw);
    char text[40];
    // Example: a raw value of -12345 gives magnitude 12345, written as "-1.2345" (1 whole, then
    // 2345 padded to four digits), which from_chars reads as -1.2345. Forty characters hold a
    // sign, a 20-digit quotient, the point and four digits.
    const int n = std::snprintf(text, sizeof text, "%s%llu.%04llu", negative ? "-" : "",
                                static_cast<unsigned long long>(magnitude / 10000),
                                static_cast<unsigned long long>(magnitude % 10000));
    double value = 0;
    // from_chars rounds to nearest, and that is what makes the result the double nearest the exact
    // decimal amount; if parsing fails, value keeps its 0.
    std::from_chars(text, text + n, value);
    return value;
}

double readDouble(const unsigned char* p)
{
    // memcpy rather than a pointer cast, because p points into the page buffer and need not be
    // aligned for a double.
    double v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

}  // namespace

// Owns the libmdb handle so that it is closed once, when the AccessFile goes. AccessTable keeps
// only the raw pointer, so a table must not outlive its file.
struct AccessFile::Handle {
    MdbHandle* mdb = nullptr;
    ~Handle()
    {
        if (mdb)
            mdb_close(mdb);
    }
};

// Reads only the first 20 bytes: a fixed four-byte signature, then the 15-character format name at
// offset 4, where either the Jet or the ACE name is accepted. A shorter or unreadable file answers
// false rather than throwing.
bool AccessFile::looksLikeAccess(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(20);
    return head.size() == 20 && head.startsWith(QByteArray("\x00\x01\x00\x00", 4)) &&
           (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB");
}

// The checks run from cheapest to costliest. A failure throws before the object exists, so the
// Handle already made is destroyed and closes any libmdb handle opened so far.
AccessFile::AccessFile(const QString& path) : path_(path), handle_(std::make_unique<Handle>())
{
    const QFileInfo info(path);
    if (!info.isFile())
        refuse(path, QStringLiteral("does not exist."));
    if (!looksLikeAccess(path))
        refuse(path, QStringLiteral("is not a database file of the Access format."));
    handle_->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!handle_->mdb)
        refuse(path, QStringLiteral("is damaged: it cannot be read as an Access-format file."));
    MdbHandle* mdb = handle_->mdb;
    // A cut-off file ends within a page; libmdb would read past its end.
    if (info.size() % mdb->fmt->pg_size != 0 || info.size() < 4 * mdb->fmt->pg_size)
        refuse(path, QStringLiteral("is damaged: it ends in the middle of a page."));
    // The bound buffers must hold the longest text (see kTextBuffer); this bind size is read back
    // as mdb->bind_size when AccessTable sizes its OLE head buffers.
    mdb_set_bind_size(mdb, kTextBuffer);
    if (!mdb_read_catalog(mdb, MDB_TABLE))
        refuse(path, QStringLiteral("is damaged: its list of tables cannot be read."));
    // Counts whole pages. A table whose first page number is at or beyond this count is refused: a
    // 40960-byte file of 4096-byte pages has pages 0 to 9, so table_pg 10 is refused.
    const qint64 pages = info.size() / mdb->fmt->pg_size;
    bool systemTables = false;
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type != MDB_TABLE)
            continue;
        if (qint64(entry->table_pg) >= pages)
            refuse(path, QStringLiteral("is damaged: the table %1 lies beyond its end.")
                             .arg(QString::fromUtf8(entry->object_name)));
        // System tables are only noted, not listed, so tables_ holds just the user tables, in
        // catalog order.
        if (mdb_is_system_table(entry))
            systemTables = true;
        else
            tables_ << QString::fromUtf8(entry->object_name);
    }
    // Every file of the format lists its own system tables, and its list of
    // objects reads whole; otherwise the file was cut short.
    if (!systemTables || !wholeTable(QStringLiteral("MSysObjects")))
        refuse(path, QStringLiteral("is damaged: its list of tables cannot be read."));
}

// Counts the rows libmdb can actually fetch and compares them with the row count the definition
// states. A table whose columns cannot be read counts zero rows, so it is whole only when it
// claims none. The definition is freed on both paths.
bool AccessFile::wholeTable(const QString& name)
{
    MdbTableDef* def = mdb_read_table_by_name(handle_->mdb, QFile::encodeName(name).data(), MDB_TABLE);
    if (!def)
        return false;
    qint64 rows = 0;
    if (mdb_read_columns(def)) {
        mdb_rewind_table(def);
        while (mdb_fetch_row(def))
            ++rows;
    }
    const bool whole = rows == qint64(def->num_rows);
    mdb_free_tabledef(def);
    return whole;
}

AccessFile::~AccessFile() = default;

// Finds a user table by a case-insensitive name match in the catalog; system tables are never
// returned, even when named. The definition, with its columns read, passes to AccessTable, which
// frees it; when the columns fail, it is freed here before throwing.
std::unique_ptr<AccessTable> AccessFile::table(const QString& name)
{
    MdbHandle* mdb = handle_->mdb;
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry) ||
            QString::fromUtf8(entry->object_name).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        MdbTableDef* def = mdb_read_table(entry);
        if (!def)
            refuse(path_, QStringLiteral("is damaged: the table %1 cannot be read.").arg(name));
        if (!mdb_read_columns(def)) {
            mdb_free_tabledef(def);
            refuse(path_, QStringLiteral("is damaged: the columns of the table %1 cannot be read.").arg(name));
        }
        // new rather than make_unique, because the AccessTable constructor is private and only
        // this friend may call it.
        return std::unique_ptr<AccessTable>(new AccessTable(*this, def));
    }
    return nullptr;
}

// fields holds one cracked field per column of the current row and is refilled by next(); read
// counts the rows fetched so far, so that a table ending early can be told apart.
struct AccessTable::Impl {
    MdbHandle* mdb = nullptr;
    MdbTableDef* def = nullptr;
    std::vector<MdbField> fields;
    qint64 read = 0;
    std::vector<std::vector<char>> oleHeads;   // libmdb keeps an OLE value's head in the bound buffer
    QString file;
};

// The field and OLE-head vectors are sized to the column count before binding and never resized
// afterwards, so the bound pointers stay valid while rows are fetched. Only OLE columns are bound,
// numbered from 1 as libmdb counts them. The rewind places the table before its first row.
AccessTable::AccessTable(AccessFile& file, void* table) : d(std::make_unique<Impl>())
{
    d->def = static_cast<MdbTableDef*>(table);
    d->mdb = file.handle_->mdb;
    d->file = file.path();
    name_ = QString::fromUtf8(d->def->name);
    d->fields.resize(d->def->num_cols);
    d->oleHeads.resize(d->def->num_cols);
    for (unsigned int i = 0; i < d->def->num_cols; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(d->def->columns, i));
        columns_ << QString::fromUtf8(col->name);
        if (col->col_type == MDB_OLE) {
            d->oleHeads[i].resize(d->mdb->bind_size);
            mdb_bind_column(d->def, int(i) + 1, d->oleHeads[i].data(), nullptr);
        }
    }
    mdb_rewind_table(d->def);
}

AccessTable::~AccessTable()
{
    if (d->def)
        mdb_free_tabledef(d->def);
}

qint64 AccessTable::rowCount() const
{
    return d->def->num_rows;
}

// mdb_fetch_row advances libmdb's current row. The row is then located again, with cur_row - 1
// naming the row just fetched, and cracked into fields, so that value() works from raw bytes.
bool AccessTable::next()
{
    if (!mdb_fetch_row(d->def)) {
        // Pages that cannot be read end the rows early: never bring part of a table.
        if (d->read != qint64(d->def->num_rows))
            refuse(d->file, QStringLiteral("is damaged: of the %1 rows of the table %2 only %3 can be read.")
                                .arg(d->def->num_rows)
                                .arg(name_)
                                .arg(d->read));
        return false;
    }
    ++d->read;
    // The fields of the row just read: its raw values, with their null flags.
    int start = 0;
    size_t size = 0;
    if (mdb_find_row(d->mdb, int(d->def->cur_row) - 1, &start, &size) != 0 ||
        mdb_crack_row(d->def, start & kOffsetMask, size, d->fields.data()) < 0)
        refuse(d->file, QStringLiteral("is damaged: a row of the table %1 cannot be read.").arg(name_));
    return true;
}

// Valid only after next() returned true, and column must lie within the table's columns. The value
// is decoded from the field that next() cracked.
AccessValue AccessTable::value(int column)
{
    AccessValue v;
    const MdbField& f = d->fields[column];
    auto* col = static_cast<MdbColumn*>(g_ptr_array_index(d->def->columns, column));
    MdbHandle* mdb = d->mdb;
    if (col->col_type == MDB_BOOL) {
        // A yes/no value lives in the row's null mask: set means yes.
        v.kind = AccessValue::Kind::Integer;
        // Example: a set yes/no gives -1 and a clear one gives 0. This test comes before the null
        // test because the mask bit is itself the value, so a yes/no value is never Null.
        v.integer = f.is_null ? 0 : -1;
        return v;
    }
    if (f.is_null)
        return v;
    // p points into the page buffer that libmdb refills as it reads pages.
    const unsigned char* p = mdb->pg_buf + f.start;
    // needs() throws when the field holds fewer bytes than its type takes, or when they would run
    // past the page buffer, so each fixed-size read below stays inside it.
    const auto needs = [&](int bytes) {
        if (f.siz < bytes || f.start + bytes > int(sizeof mdb->pg_buf))
            refuse(d->file, QStringLiteral("is damaged: a value of %1.%2 is cut short.").arg(name_, columns_[column]));
    };
    switch (col->col_type) {
    case MDB_BYTE:
        needs(1);
        v.kind = AccessValue::Kind::Integer;
        v.integer = p[0];
        break;
    case MDB_INT:
        needs(2);
        v.kind = AccessValue::Kind::Integer;
        // The little-endian bytes are assembled by hand, and the cast to qint16 restores the sign:
        // the bytes 0xFF 0xFF give -1.
        v.integer = qint16(p[0] | (p[1] << 8));
        break;
    case MDB_LONGINT:
        needs(4);
        v.kind = AccessValue::Kind::Integer;
        // The same for four bytes; the quint32 shifts keep the top byte from being shifted into a
        // signed int.
        v.integer = qint32(quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
        break;
    case MDB_MONEY:
        needs(8);
        v.kind = AccessValue::Kind::Real;
        v.real = currencyValue(p);
        break;
    case MDB_FLOAT: {
        needs(4);
        float x;
        std::memcpy(&x, p, sizeof x);
        v.kind = AccessValue::Kind::Real;
        // A float widens to double exactly, so the stored binary value is kept: 0.1f becomes
        // 0.100000001490116119384765625.
        v.real = x;
        break;
    }
    case MDB_DOUBLE:
        needs(8);
        v.kind = AccessValue::Kind::Real;
        v.real = readDouble(p);
        break;
    case MDB_DATETIME:
        // Whole days: the fraction is the time of day, on either side of day 0.
        needs(8);
        v.kind = AccessValue::Kind::DayCount;
        // trunc moves toward zero, so 1.75 gives day 1 and -1.25 gives day -1; the time of day is
        // dropped.
        v.integer = qint64(std::trunc(readDouble(p)));
        break;
    case MDB_OLE: {
        size_t size = 0;
        // A zero-size field reads nothing and stays Null, and so does an OLE value that libmdb
        // does not return in full. The bytes are copied into the QByteArray before they are freed,
        // so the value owns them.
        void* bytes = f.siz > 0 ? mdb_ole_read_full(mdb, col, &size) : nullptr;
        if (bytes) {
            v.kind = AccessValue::Kind::Blob;
            v.bytes = QByteArray(static_cast<const char*>(bytes), qsizetype(size));
            free(bytes);
        }
        break;
    }
    default: {
        // Text, memo and the rest in the library's text form, UTF-8.
        char* text = mdb_col_to_string(mdb, mdb->pg_buf, f.start, col->col_type, f.siz);
        v.kind = AccessValue::Kind::Text;
        v.bytes = QByteArray(text ? text : "");
        g_free(text);
        break;
    }
    }
    return v;
}
