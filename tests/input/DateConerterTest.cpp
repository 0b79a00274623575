/*
 * Checks the solar-calendar helpers: month lengths, Gregorian dates turned into day, month and
 * year text fields, the three screen boxes turned into a stored SolarDate and back, and the SQL
 * date text. Fields are three QStrings in day, month, year order, and show joins them with slashes
 * so each failure prints one readable string. Several cases pin the converter's own rules as they
 * stand: one year with a one-day shift, no leap-day handling, and years below 1000 read as
 * two-digit years.
 */
#include "input/DateConerter.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::array<QString, 3>;

Fields fields(int day, int month, int year)
{
    // Numbers are written without leading zeros, so these fields match only when the converter
    // pads nothing.
    return {QString::number(day), QString::number(month), QString::number(year)};
}

std::string show(const Fields& f)
{
    return (f[0] + '/' + f[1] + '/' + f[2]).toStdString();
}

// The lengths every day check and day list uses, and the leap years that
// decide month 12.
TEST(DateConerter, MonthDaysOfTheSolarCalendar)
{
    // Index 0 is unused so that the index equals the month. Months 1–6 have 31 days, 7–11 have 30,
    // and month 12 has 29 in a common year.
    const std::array<int, 13> common{0, 31, 31, 31, 31, 31, 31, 30, 30, 30, 30, 30, 29};
    for (const int year : {1400, 1401, 1402, 1404, 1405, 0}) {
        std::array<int, 13> lengths{};
        for (int month = 1; month <= 12; ++month)
            lengths[size_t(month)] = MonthDays(month, year);
        EXPECT_EQ(lengths, common) << year;
    }
    // For these two years only month 12 changes, to 30 days; months 6 and 7 keep 31 and 30.
    for (const int year : {1399, 1403}) {
        EXPECT_EQ(MonthDays(12, year), 30) << year;
        EXPECT_EQ(MonthDays(7, year), 30) << year;
        EXPECT_EQ(MonthDays(6, year), 31) << year;
    }
    // A month outside 1–12 has 0 days, which the date-entry set shows as an empty day list.
    EXPECT_EQ(MonthDays(0, 1405), 0);
    EXPECT_EQ(MonthDays(13, 1405), 0);
}

struct SolarCase {
    QDate date;
    int day, month, year;
};

TEST(DateConerter, ConvertToSolarKnownDates)
{
    const SolarCase cases[] = {
        {{2025, 3, 21}, 1, 1, 1404},   {{2025, 3, 20}, 29, 12, 1403},
        {{2026, 1, 1}, 11, 10, 1404},  {{2026, 2, 19}, 30, 11, 1404},
        {{2026, 2, 20}, 1, 12, 1404},  {{2026, 12, 10}, 19, 9, 1405},
        {{2026, 9, 23}, 1, 7, 1405},   {{2026, 9, 22}, 31, 6, 1405},
        // 2000 alone is shifted one day from March on.
        {{2000, 3, 20}, 1, 1, 1379},   {{2000, 2, 28}, 9, 12, 1378},
        {{2000, 3, 1}, 11, 12, 1378},  {{2001, 3, 20}, 29, 12, 1379},
        // No leap-year handling: 29 February and 1 March meet on one day.
        {{2024, 2, 29}, 10, 12, 1402}, {{2024, 3, 1}, 10, 12, 1402},
        // Years below 1000 are read as two-digit years.
        {{99, 3, 21}, 1, 1, 1378},     {{5, 1, 1}, 11, 10, 1283},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(ConvertToSolar(c.date)), show(fields(c.day, c.month, c.year)))
            << c.date.toString(Qt::ISODate).toStdString();
}

TEST(DateConerter, ConvertToSolarYearZeroIsTwoThousand)
{
    // 21 March 2000, moved to the 22nd by the year-2000 shift.
    EXPECT_EQ(show(ConvertToSolar(0, 3, 21)), "2/1/1379");
    // An invalid QDate gives three empty fields, shown as "//".
    EXPECT_EQ(show(ConvertToSolar(QDate())), "//");
}

// Walking day by day through a solar year must give each solar date once, in
// order, with the month lengths of the calendar.
TEST(DateConerter, ConvertToSolarWalksAWholeYear)
{
    const QDate first(2025, 3, 21);
    const QDate last(2026, 3, 20);
    std::array<int, 13> lengths{};
    int expectedDay = 1;
    int expectedMonth = 1;
    // The loop walks one whole solar year. Whenever the month field changes, the expected month
    // goes up by one and the expected day starts again at 1. For example, after day 31 of month 1
    // the next date reports month 2, so the expectation becomes 1/2. lengths keeps the last day
    // seen in each month, and ASSERT stops at the first skipped or repeated day.
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        const Fields f = ConvertToSolar(date);
        if (f[1].toInt() != expectedMonth) {
            ++expectedMonth;
            expectedDay = 1;
        }
        ASSERT_EQ(show(f), show(fields(expectedDay, expectedMonth, 1404)))
            << date.toString(Qt::ISODate).toStdString();
        lengths[expectedMonth] = expectedDay++;
    }
    const std::array<int, 13> expected{0, 31, 31, 31, 31, 31, 31, 30, 30, 30, 30, 30, 29};
    EXPECT_EQ(lengths, expected);
}

TEST(DateConerter, GregorianToSolarMonthOutOfRangeChangesOnlyTheYear)
{
    int year = 2025, month = 13, day = 5;
    // With month 13 only the year moves, by 621 (2025 to 1404). With month 0 it moves by 622 (to
    // 1403). Month and day stay as given, even day 40.
    GregorianToSolar(year, month, day);
    EXPECT_EQ(std::tuple(year, month, day), std::tuple(1404, 13, 5));
    year = 2025, month = 0, day = 40;
    GregorianToSolar(year, month, day);
    EXPECT_EQ(std::tuple(year, month, day), std::tuple(1403, 0, 40));
}

struct FieldsCase {
    const char* day;
    const char* month;
    const char* year;
    const char* stored;  // null: no date
};

// What a screen stores for its three boxes: the solar numbers as typed, for
// every day the solar calendar has and for no other.
TEST(DateConerter, FieldsToDateStoresEverySolarDayAsTyped)
{
    // Spaces inside a box are dropped ("1 9" is day 19), and the stored text pads day and month to
    // two digits. Day 31 is accepted in months 1–6, at most 30 in months 7–11, and 30 in month 12
    // only in the years that allow it. Empty boxes, zero, decimals, letters, a sign or a
    // five-digit year all give no date.
    const FieldsCase cases[] = {
        {"5", "9", "1405", "1405-09-05"},
        {"07", "09", "1405", "1405-09-07"},
        {"1 9", " 2", "1405", "1405-02-19"},
        {"29", "2", "1405", "1405-02-29"},
        {"30", "2", "1405", "1405-02-30"},
        {"31", "2", "1405", "1405-02-31"},
        {"31", "4", "1405", "1405-04-31"},
        {"31", "6", "1405", "1405-06-31"},
        {"30", "7", "1405", "1405-07-30"},
        {"30", "11", "1405", "1405-11-30"},
        {"29", "12", "1404", "1404-12-29"},
        {"30", "12", "1403", "1403-12-30"},
        {"30", "12", "1399", "1399-12-30"},
        {"31", "7", "1405", nullptr},
        {"31", "9", "1405", nullptr},
        {"31", "11", "1405", nullptr},
        {"30", "12", "1404", nullptr},
        {"30", "12", "1405", nullptr},
        {"30", "12", "1402", nullptr},
        {"31", "12", "1403", nullptr},
        {"", "9", "1405", nullptr},
        {"0", "9", "1405", nullptr},
        {"32", "1", "1405", nullptr},
        {"5.5", "9", "1405", nullptr},
        {"5", "0", "1405", nullptr},
        {"5", "13", "1405", nullptr},
        {"5", "", "1405", nullptr},
        {"5", "9", "", nullptr},
        {"5", "9", "0", nullptr},
        {"5", "9", "14a5", nullptr},
        {"5", "9", "-1405", nullptr},
        {"5", "9", "10000", nullptr},
    };
    for (const auto& c : cases) {
        const auto date = FieldsToDate(c.day, c.month, c.year);
        const std::string at = std::string(c.day) + '/' + c.month + '/' + c.year;
        if (c.stored) {
            ASSERT_TRUE(date.has_value()) << at;
            EXPECT_EQ(date->toText(), c.stored) << at;
            // Reading the stored text back must give an equal SolarDate.
            EXPECT_EQ(SolarDate::fromText(date->toText()), *date) << at;
        } else {
            EXPECT_FALSE(date.has_value()) << at << " gave " << date->toText().toStdString();
        }
    }
}

TEST(DateConerter, TextToFieldsKeepsLeadingZeros)
{
    // Zeros stay as typed. Text that does not split into three parts at the dashes gives empty
    // fields.
    EXPECT_EQ(show(TextToFields("05-09-1405")), "05/09/1405");
    EXPECT_EQ(show(TextToFields("31-12-2025")), "31/12/2025");
    EXPECT_EQ(show(TextToFields("1405")), "//");
    EXPECT_EQ(show(TextToFields("")), "//");
}

TEST(DateConerter, SqlDateIsMonthDayYearBetweenHashes)
{
    // Month comes first, then day, then year, and the year is padded to four digits (99 becomes
    // "0099"). A day beyond the month's length, such as 31 in month 2, is written as given.
    EXPECT_EQ(SqlDate({1405, 9, 5}), "#9/5/1405#");
    EXPECT_EQ(SqlDate({1405, 2, 31}), "#2/31/1405#");
    EXPECT_EQ(SqlDate({99, 1, 2}), "#1/2/0099#");
}

}  // namespace
