#pragma once

#include "data/MonthDays.h"

#include <QString>
#include <QVariant>
#include <string>
#include <string_view>

// How stored values become text: one place for the grid, the lists, the
// statements' format() and the reports.

// A stored date ('YYYY-MM-DD' of the solar calendar, optionally with a
// time); no date when the value is none or names no day of that calendar.
// A date value's numbers are taken as they stand.
SolarDate DateFromValue(const QVariant& value);

// A date in a date pattern, as format() writes it; empty for no date.
QString FormatDate(const SolarDate& date, const QString& pattern);

// The same for a stored date text in UTF-8, appended to `out`; false when the
// text is no date. The statements' format() calls this once per row.
bool FormatDateText(const char* text, size_t length, std::string_view pattern, std::string& out);
bool IsDatePattern(std::string_view pattern);

// format(value, pattern) of the statements and the reports' formats:
// date patterns of d, M (or m), y and literal characters ("dd-MM-yyyy",
// "dd/MM/yyyy", "dd-MMM-yyyy"), number patterns of 0, #, ',' and '.'
// ("0", "0.00", "#,##0"), rounded half away from zero on the value's decimal
// digits (2.675 gives 2.68, 9876543210123.5 keeps its .50). A null value
// gives null; a value the pattern does not fit comes back as its plain text.
QVariant FormatValue(const QVariant& value, const QString& pattern);

// A number written out in plain decimals, never with an exponent: 15
// significant digits but never fewer than the cents, no needless zeros
// ("100000000000000000000", "0.25", "19999999999999.98").
QString PlainNumber(double value);

// A value as the grids and lists show it: numbers without needless
// decimals, yes/no as True/False, null as an empty text.
QString DisplayText(const QVariant& value, bool isYesNo = false);
// The number rule of DisplayText on its own.
QString DisplayNumber(double value);
