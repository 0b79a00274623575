#include "data/ValueFormat.h"

#include <QDate>
#include <QDateTime>

#include <cctype>
#include <cmath>
#include <cstdio>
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

QString formatNumber(double v, const QString& pattern)
{
    const int dot = int(pattern.indexOf(u'.'));
    const int decimals = dot < 0 ? 0 : int(pattern.size()) - dot - 1;
    const bool group = pattern.left(dot < 0 ? pattern.size() : dot).contains(u',');
    const double scale = std::pow(10.0, decimals);
    // Half away from zero; the epsilon keeps 2.675 from becoming 2.67.
    // Beyond 2^53 a double has no fraction to round, and the nudge would
    // only add digits of its own.
    double r = std::fabs(v * scale) < 9007199254740992.0
                   ? std::round(v * scale * (1.0 + 4 * std::numeric_limits<double>::epsilon())) / scale
                   : v;
    if (r == 0)
        r = 0;   // no "-0"
    QString s = QString::number(std::fabs(r), 'f', decimals);
    if (group) {
        const int intEnd = decimals ? int(s.indexOf(u'.')) : int(s.size());
        for (int i = intEnd - 3; i > 0; i -= 3)
            s.insert(i, u',');
    }
    return r < 0 ? u'-' + s : s;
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
    QString s = QString::number(d, 'f', std::clamp(15 - magnitude, 0, 340));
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
