#include "input/DateConerter.h"

#include "input/NumericText.h"

#include <cmath>

void GregorianToSolar(int& year, int& month, int& day)
{
    // The month starts below are one day off in 2000; the shift after
    // February corrects that year only.
    if (year == 2000 && month > 2) {
        const QDate next = QDate(year, month, day).addDays(1);
        if (next.isValid()) {
            year = next.year();
            month = next.month();
            day = next.day();
        }
    }

    if (month < 3 || (month == 3 && day < 21))
        year -= 622;
    else
        year -= 621;

    struct Boundary {
        int day;          // first Gregorian day of the later solar month
        int monthBefore;  // solar month before that day
        int addBefore;
        int monthFrom;    // solar month from that day on
        int subtractFrom;
    };
    static constexpr std::array<Boundary, 12> boundaries{{
        {21, 10, 10, 11, 20},
        {20, 11, 11, 12, 19},
        {21, 12, 9, 1, 20},
        {21, 1, 11, 2, 20},
        {22, 2, 10, 3, 21},
        {22, 3, 10, 4, 21},
        {23, 4, 9, 5, 22},
        {23, 5, 9, 6, 22},
        {23, 6, 9, 7, 22},
        {23, 7, 8, 8, 22},
        {22, 8, 9, 9, 21},
        {22, 9, 9, 10, 21},
    }};
    if (month < 1 || month > 12)
        return;
    const Boundary& b = boundaries[month - 1];
    if (day < b.day) {
        month = b.monthBefore;
        day += b.addBefore;
    } else {
        month = b.monthFrom;
        day -= b.subtractFrom;
    }
}

std::array<QString, 3> ConvertToSolar(int year, int month, int day)
{
    if (year == 0)
        year = 2000;
    else if (year < 1000)
        year += 1900;
    GregorianToSolar(year, month, day);
    return {QString::number(day), QString::number(month), QString::number(year)};
}

std::array<QString, 3> ConvertToSolar(const QDate& date)
{
    if (!date.isValid())
        return {};
    return ConvertToSolar(date.year(), date.month(), date.day());
}

std::optional<SolarDate> FieldsToDate(const QString& day, const QString& month, const QString& year)
{
    const double dayValue = Val(day);
    const double monthValue = Val(month);
    if (dayValue != std::floor(dayValue) || monthValue != std::floor(monthValue))
        return std::nullopt;
    if (dayValue < 1 || dayValue > 31 || monthValue < 1 || monthValue > 12)
        return std::nullopt;   // also keeps the casts below in range

    // The year is taken as typed: digits only, no conversion.
    const QString yearText = year.trimmed();
    if (yearText.isEmpty())
        return std::nullopt;
    for (const QChar c : yearText) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const int yearValue = yearText.toInt(&ok);
    // Stored dates keep a four-digit year.
    if (!ok || yearValue < 1 || yearValue > 9999)
        return std::nullopt;

    const SolarDate date(yearValue, static_cast<int>(monthValue), static_cast<int>(dayValue));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::array<QString, 3> TextToFields(const QString& ddMMyyyy)
{
    const qsizetype length = ddMMyyyy.size();
    if (length < 5)
        return {};
    // For texts of five or six characters the month's start lies before the
    // text; only the characters inside it are taken.
    const qsizetype monthStart = length - 7;
    const QString month = monthStart >= 0 ? ddMMyyyy.mid(monthStart, 2)
                                          : ddMMyyyy.left(std::max<qsizetype>(0, 2 + monthStart));
    return {ddMMyyyy.left(2), month, ddMMyyyy.right(4)};
}

QString SqlDate(const SolarDate& date)
{
    return QStringLiteral("#%1/%2/%3#")
        .arg(date.month())
        .arg(date.day())
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}
