/*
 * Month lengths come from Qt's Jalali calendar. SolarDate checks every date through IsSolarDate,
 * so a rejected date stays at zeros, and it parses and prints the 'YYYY-MM-DD' form.
 */
#include "data/MonthDays.h"

#include <QCalendar>

int MonthDays(int month, int year)
{
    if (month < 1 || month > 12)
        return 0;
    // Built once, on first use, and shared by every later call.
    static const QCalendar solar(QCalendar::System::Jalali);
    // No year yet: the lengths of a common year, which 1404 is.
    const int known = year >= 1 ? year : 1404;
    return solar.daysInMonth(month, known);
}

bool IsSolarDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && day >= 1 && day <= MonthDays(month, year);
}

SolarDate::SolarDate(int year, int month, int day)
{
    // The fields stay 0 on a rejected date, and isValid reads that as no date.
    if (!IsSolarDate(year, month, day))
        return;
    year_ = year;
    month_ = month;
    day_ = day;
}

namespace {

// "Y-M-D", optionally followed by a time, with leading blanks allowed. Built
// on plain characters: the statements' format() reads stored bytes per row.
template <typename Char>
SolarDate parseText(const Char* s, size_t n)
{
    int parts[3] = {0, 0, 0};
    int part = 0, digits = 0;
    size_t i = 0;
    while (i < n && s[i] == Char(' '))
        ++i;
    for (; i < n && part < 3; ++i) {
        const auto c = s[i];
        if (c >= Char('0') && c <= Char('9')) {
            parts[part] = parts[part] * 10 + int(c - Char('0'));
            if (++digits > 4)
                return {};
        } else if (c == Char('-') && part < 2 && digits > 0) {
            ++part;
            digits = 0;
        } else {
            break;
        }
    }
    // Requires exactly three parts and a one- or two-digit day. '1403-1-5 08:30' stops at the
    // blank and gives 1403, 1 and 5, while '1403-01-005' is refused.
    if (part != 2 || digits == 0 || digits > 2)
        return {};
    return SolarDate(parts[0], parts[1], parts[2]);
}

}  // namespace

SolarDate SolarDate::fromText(QStringView text)
{
    // Reads the UTF-16 code units directly, with no conversion.
    return parseText(text.utf16(), size_t(text.size()));
}

SolarDate SolarDate::fromUtf8(const char* text, size_t length)
{
    return parseText(text, length);
}

QString SolarDate::toText() const
{
    if (!isValid())
        return {};
    return QString::asprintf("%04d-%02d-%02d", year_, month_, day_);
}

SolarDate SolarDate::firstOfNextMonth() const
{
    if (!isValid())
        return {};
    // Month 12 moves to month 1 of the next year; from year 9999 that year is out of range, so the
    // result is no date.
    return month_ == 12 ? SolarDate(year_ + 1, 1, 1) : SolarDate(year_, month_ + 1, 1);
}
