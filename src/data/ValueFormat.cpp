#include "ValueFormat.h"

#include <QRegularExpression>
#include <cmath>

namespace {

const char* const kMonthNames[] = {"January", "February", "March", "April", "May", "June", "July",
                                   "August", "September", "October", "November", "December"};

bool isDatePattern(const QString& p)
{
    for (QChar c : p) {
        const QChar l = c.toLower();
        if (l == u'd' || l == u'm' || l == u'y')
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

QString formatDate(const QDate& d, const QString& pattern)
{
    QString out;
    const int n = int(pattern.size());
    for (int i = 0; i < n;) {
        const QChar c = pattern[i];
        const QChar l = c.toLower();
        int run = 1;
        while (i + run < n && pattern[i + run].toLower() == l)
            ++run;
        if (l == u'd') {
            out += run >= 2 ? QString::asprintf("%02d", d.day()) : QString::number(d.day());
        } else if (l == u'm') {
            const QString name = QString::fromLatin1(kMonthNames[d.month() - 1]);
            if (run >= 4)
                out += name;
            else if (run == 3)
                out += name.left(3);
            else
                out += run == 2 ? QString::asprintf("%02d", d.month()) : QString::number(d.month());
        } else if (l == u'y') {
            out += run >= 3 ? QString::asprintf("%04d", d.year()) : QString::asprintf("%02d", d.year() % 100);
        } else {
            out += QString(run, c);
        }
        i += run;
    }
    return out;
}

QString formatNumber(double v, const QString& pattern)
{
    const int dot = int(pattern.indexOf(u'.'));
    const int decimals = dot < 0 ? 0 : int(pattern.size()) - dot - 1;
    const bool group = pattern.left(dot < 0 ? pattern.size() : dot).contains(u',');
    const double scale = std::pow(10.0, decimals);
    // Half away from zero; the epsilon keeps 2.675 from becoming 2.67.
    double r = std::round(v * scale * (1.0 + 4 * std::numeric_limits<double>::epsilon())) / scale;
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

QDate DateFromValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate();
    case QMetaType::QDateTime:
        return value.toDateTime().date();
    default:
        break;
    }
    static const QRegularExpression re(QStringLiteral(R"(^\s*(\d{1,4})-(\d{1,2})-(\d{1,2}))"));
    const auto m = re.match(value.toString());
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

QVariant FormatValue(const QVariant& value, const QString& pattern)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (isNumberPattern(pattern)) {
        bool ok = false;
        const double v = value.toDouble(&ok);
        return ok ? formatNumber(v, pattern) : value.toString();
    }
    if (isDatePattern(pattern)) {
        const QDate d = DateFromValue(value);
        return d.isValid() ? formatDate(d, pattern) : value.toString();
    }
    return value.toString();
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
    case QMetaType::Float: {
        const double d = value.toDouble();
        return QString::number(d, 'g', 15);
    }
    case QMetaType::QByteArray:
        return {};
    default:
        return value.toString();
    }
}
