#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <cstddef>

// The solar calendar whose year begins on 21 March. Its month lengths and
// leap years are those of Qt's Jalali calendar.

// Days in a month: 31 for months 1 to 6, 30 for 7 to 11, 29 for 12 and 30 in
// a leap year. A year below 1 (an empty year box) counts as a common year;
// a month outside 1 to 12 has no days.
int MonthDays(int month, int year);

// Whether the three numbers name a day of the solar calendar, years 1 to 9999.
bool IsSolarDate(int year, int month, int day);

// A day of the solar calendar held as its own three numbers, never as a date
// of another calendar. Stored as the text 'YYYY-MM-DD', whose text order is
// calendar order.
class SolarDate {
public:
    SolarDate() = default;                     // no date
    SolarDate(int year, int month, int day);   // no date unless IsSolarDate

    // 'YYYY-MM-DD' (one- or two-digit month and day), optionally followed by
    // a time; no date for any other text or a day that does not exist.
    static SolarDate fromText(QStringView text);
    static SolarDate fromUtf8(const char* text, size_t length);

    bool isValid() const { return year_ > 0; }
    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }

    // 'YYYY-MM-DD'; empty for no date.
    QString toText() const;
    // Day 1 of the month after this date's month.
    SolarDate firstOfNextMonth() const;

    friend auto operator<=>(const SolarDate&, const SolarDate&) = default;

private:
    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
};
