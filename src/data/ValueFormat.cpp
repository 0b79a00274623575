#include "data/ValueFormat.h"

#include <QDate>
#include <QDateTime>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <limits>
#include <string>

namespace {

const char* const kMonthNames[] = {"January", "February", "March", "April", "May", "June", "July",
                                   "August", "September", "October", "November", "December"};

bool isDatePattern(std::string_view p)
{
    for (char c : p) {
        const char l = char(std::tolower(static_cast<unsigned char>(c)));
        if (l == 'd' || l == 'm' || l == 'y')
            return true;
    }
    return false;
}

bool isNumberPattern(const QString& p)
{
    if (p.isEmpty())
        return false;
    for (QChar c : p)
        if (c != u'0' && c != u'#' && c != u',' && c != u'.')
            return false;
    return true;
}

void appendPadded(std::string& out, int value, int width)
{
    char buf[16];
    const int n = std::snprintf(buf, sizeof buf, "%0*d", width, value);
    out.append(buf, size_t(std::max(n, 0)));
}

// The pattern's letters d, M (or m) and y, in runs; everything else literal.
// Built on plain bytes: format() runs once per row of a grid.
void formatDate(int year, int month, int day, std::string_view pattern, std::string& out)
{
    const size_t n = pattern.size();
    for (size_t i = 0; i < n;) {
        const char c = pattern[i];
        const char l = char(std::tolower(static_cast<unsigned char>(c)));
        size_t run = 1;
        while (i + run < n && std::tolower(static_cast<unsigned char>(pattern[i + run])) == l)
            ++run;
        if (l == 'd') {
            appendPadded(out, day, run >= 2 ? 2 : 1);
        } else if (l == 'm') {
            const std::string_view name = kMonthNames[month - 1];
            if (run >= 4)
                out += name;
            else if (run == 3)
                out += name.substr(0, 3);
            else
                appendPadded(out, month, run == 2 ? 2 : 1);
        } else if (l == 'y') {
            if (run >= 3)
                appendPadded(out, year, 4);
            else
                appendPadded(out, year % 100, 2);
        } else {
            out.append(run, c);
        }
        i += run;
    }
}

// The value's decimal digits: 15 significant digits, the most a stored
// amount has, so the binary fraction below them (2.675 is stored as
// 2.67499999...) never turns a cent; more where a large sum needs them to
// keep its cents and the digit that rounds them.
struct Decimal {
    bool negative = false;
    std::string digits;   // significant digits
    int point = 0;        // digits before the decimal point
};

Decimal decimalOf(double v, int decimals)
{
    Decimal d;
    for (int significant = 15;;) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "%.*e", significant - 1, v);   // "-d.ddde+XX"
        const char* s = buf;
        d.negative = *s == '-';
        if (d.negative)
            ++s;
        d.digits.clear();
        for (; *s && *s != 'e'; ++s)
            if (*s != '.')
                d.digits += *s;
        d.point = (*s == 'e' ? std::atoi(s + 1) : 0) + 1;
        const int wanted = std::min(17, d.point + decimals + 1);
        if (wanted <= significant)
            return d;
        significant = wanted;
    }
}

// Rounded half away from zero to `decimals` places, in decimal: no binary
// nudge, so a large amount keeps its last cent.
QString formatNumber(double v, const QString& pattern)
{
    if (!std::isfinite(v))
        return QString::number(v);
    const int dot = int(pattern.indexOf(u'.'));
    const int decimals = dot < 0 ? 0 : int(pattern.size()) - dot - 1;
    const bool group = pattern.left(dot < 0 ? pattern.size() : dot).contains(u',');

    const Decimal d = decimalOf(v, decimals);
    // Digits from the units' place leftwards padded with zeros: value = all * 10^-decimals.
    std::string all;   // integer digits then `decimals` fraction digits
    const int fromPoint = d.point;   // may be <= 0 for values below 1
    if (fromPoint <= 0)
        all = "0";
    for (int i = 0; i < fromPoint; ++i)
        all += i < int(d.digits.size()) ? d.digits[size_t(i)] : '0';
    for (int i = 0; i < decimals; ++i) {
        const int at = fromPoint + i;
        all += at >= 0 && at < int(d.digits.size()) ? d.digits[size_t(at)] : '0';
    }
    const int next = fromPoint + decimals;   // the first digit dropped
    if (next >= 0 && next < int(d.digits.size()) && d.digits[size_t(next)] >= '5') {
        int i = int(all.size()) - 1;
        for (; i >= 0 && all[size_t(i)] == '9'; --i)
            all[size_t(i)] = '0';
        if (i >= 0)
            ++all[size_t(i)];
        else
            all.insert(all.begin(), '1');
    }
    std::string whole = all.substr(0, all.size() - size_t(decimals));
    const std::string fraction = all.substr(all.size() - size_t(decimals));
    const size_t nonZero = whole.find_first_not_of('0');
    whole = nonZero == std::string::npos ? "0" : whole.substr(nonZero);
    const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;

    QString s = QString::fromLatin1(whole.data(), qsizetype(whole.size()));
    if (group)
        for (int i = int(s.size()) - 3; i > 0; i -= 3)
            s.insert(i, u',');
    if (decimals)
        s += u'.' + QString::fromLatin1(fraction.data(), qsizetype(fraction.size()));
    return d.negative && !zero ? u'-' + s : s;   // no "-0"
}

} // namespace

SolarDate DateFromValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        return {d.year(), d.month(), d.day()};
    }
    case QMetaType::QDateTime: {
        const QDate d = value.toDateTime().date();
        return {d.year(), d.month(), d.day()};
    }
    default:
        break;
    }
    return SolarDate::fromText(value.toString());
}

QString FormatDate(const SolarDate& date, const QString& pattern)
{
    if (!date.isValid())
        return {};
    const QByteArray bytes = pattern.toUtf8();
    std::string out;
    formatDate(date.year(), date.month(), date.day(), std::string_view(bytes.constData(), size_t(bytes.size())), out);
    return QString::fromStdString(out);
}

bool IsDatePattern(std::string_view pattern)
{
    return isDatePattern(pattern);
}

bool FormatDateText(const char* text, size_t length, std::string_view pattern, std::string& out)
{
    const SolarDate d = SolarDate::fromUtf8(text, length);
    if (!d.isValid())
        return false;
    formatDate(d.year(), d.month(), d.day(), pattern, out);
    return true;
}

// A value the pattern does not fit: its plain text, numbers without exponent.
static QString asText(const QVariant& value)
{
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return DisplayText(value);
    return value.toString();
}

QVariant FormatValue(const QVariant& value, const QString& pattern)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (isNumberPattern(pattern)) {
        bool ok = false;
        const double v = value.toDouble(&ok);
        return ok ? formatNumber(v, pattern) : asText(value);
    }
    const QByteArray bytes = pattern.toUtf8();
    const std::string_view p(bytes.constData(), size_t(bytes.size()));
    if (isDatePattern(p)) {
        const SolarDate d = DateFromValue(value);
        if (!d.isValid())
            return asText(value);
        std::string out;
        formatDate(d.year(), d.month(), d.day(), p, out);
        return QString::fromStdString(out);
    }
    return asText(value);
}

QString PlainNumber(double d)
{
    if (!std::isfinite(d))
        return QString::number(d);
    if (d == 0)
        return QStringLiteral("0");
    // 15 significant digits, as a double holds them, written out in full.
    const int magnitude = int(std::floor(std::log10(std::fabs(d)))) + 1;
    // Cents stay whatever the size: a large sum keeps them.
    QString s = QString::number(d, 'f', std::clamp(15 - magnitude, 2, 340));
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QString DisplayText(const QVariant& value, bool isYesNo)
{
    if (isYesNo || value.typeId() == QMetaType::Bool) {
        if (!value.isValid() || value.isNull())
            return QStringLiteral("False");
        return value.toLongLong() != 0 || value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    }
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return DisplayNumber(value.toDouble());
    case QMetaType::QByteArray:
        return {};
    default:
        return value.toString();
    }
}

QString DisplayNumber(double d)
{
    if (d == std::trunc(d) && std::fabs(d) < 1e15)
        return QString::number(qint64(d));   // the common case, and far cheaper
    return PlainNumber(d);
}
