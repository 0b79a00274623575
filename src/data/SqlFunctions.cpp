/*
 * Implements the SQL functions format(), day(), month(), year() and tenora_fail() against the
 * SQLite C API and registers them on a connection's raw handle. Arguments are turned into QVariant
 * through fromSqlite and handed to the value-formatting helpers. The exception is format() given a
 * text value and a date pattern, which works on the stored bytes directly.
 */
#include "data/SqlFunctions.h"

#include "data/ValueFormat.h"

#include <sqlite3.h>

namespace {

QVariant fromSqlite(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_TEXT:
        // The length comes from sqlite3_value_bytes, called after sqlite3_value_text so that it
        // counts the UTF-8 form just produced.
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    default:
        return {};
    }
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, needed because utf8 is freed when this
    // function returns.
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void formatFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // Dates in grids: straight from the stored bytes, without Qt types.
    if (argc > 1 && sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const std::string_view pattern(reinterpret_cast<const char*>(sqlite3_value_text(argv[1])),
                                       size_t(sqlite3_value_bytes(argv[1])));
        if (IsDatePattern(pattern)) {
            std::string out;
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
            // When the text is not a date, FormatDateText returns false and the call falls through
            // to the general path below, which gives the value's own text.
            if (FormatDateText(text, size_t(sqlite3_value_bytes(argv[0])), pattern, out)) {
                sqlite3_result_text(ctx, out.data(), int(out.size()), SQLITE_TRANSIENT);
                return;
            }
        }
    }
    const QVariant value = fromSqlite(argv[0]);
    const QString pattern = argc > 1 ? fromSqlite(argv[1]).toString() : QString();
    resultText(ctx, FormatValue(value, pattern).toString());
}

enum class Part { Day, Month, Year };

template <Part P>
void datePartFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const SolarDate d = DateFromValue(fromSqlite(argv[0]));
    if (!d.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    // A value that is no date, such as 'abc', gives NULL rather than 0.
    sqlite3_result_int(ctx, P == Part::Day ? d.day() : P == Part::Month ? d.month() : d.year());
}

void failFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const QByteArray msg = fromSqlite(argv[0]).toString().toUtf8();
    // sqlite3_result_error makes the running statement fail with this text as its message, which
    // is how the ALTER COLUMN rewrites report a refusal.
    sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
}

} // namespace

bool RegisterSqlFunctions(const QVariant& driverHandle, QString* error)
{
    if (!driverHandle.isValid() || qstrcmp(driverHandle.typeName(), "sqlite3*") != 0) {
        if (error)
            *error = QStringLiteral("The database driver is not SQLite.");
        return false;
    }
    sqlite3* h = *static_cast<sqlite3* const*>(driverHandle.constData());
    // Deterministic lets SQLite reuse a result for equal arguments; tenora_fail is registered
    // without the flag.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    int rc = SQLITE_OK;
    // Return codes are ORed so that every registration is attempted, and any failure leaves rc
    // non-zero, since SQLITE_OK is 0.
    rc |= sqlite3_create_function_v2(h, "format", 1, flags, nullptr, formatFn, nullptr, nullptr, nullptr);
    rc |= sqlite3_create_function_v2(h, "format", 2, flags, nullptr, formatFn, nullptr, nullptr, nullptr);
    rc |= sqlite3_create_function_v2(h, "day", 1, flags, nullptr, datePartFn<Part::Day>, nullptr, nullptr, nullptr);
    rc |= sqlite3_create_function_v2(h, "month", 1, flags, nullptr, datePartFn<Part::Month>, nullptr, nullptr, nullptr);
    rc |= sqlite3_create_function_v2(h, "year", 1, flags, nullptr, datePartFn<Part::Year>, nullptr, nullptr, nullptr);
    rc |= sqlite3_create_function_v2(h, "tenora_fail", 1, SQLITE_UTF8, nullptr, failFn, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(h));
        return false;
    }
    return true;
}
