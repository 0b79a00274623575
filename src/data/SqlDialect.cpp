/*
 * Turns statements from the office dialect into SQLite's and builds the quoted texts, LIKE
 * patterns and numbers pasted into statements. TranslateSql first tries the ALTER COLUMN rewrite,
 * which replaces the whole statement with a SELECT. Only when a '#' occurs does it scan for date
 * literals, skipping quoted text. The LIKE builders escape their pattern characters and then pass
 * through SqlText, so they share its NUL refusal and surrogate handling.
 */
#include "data/SqlDialect.h"

#include "data/DbError.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// "#9/19/1405#" or "#1405-09-19#" -> "'1405-09-19'"; anything else is left alone.
bool translateDateLiteral(const QString& inner, QString& out)
{
    static const QRegularExpression mdy(QStringLiteral(R"(^\s*(\d{1,2})/(\d{1,2})/(\d{1,4})\s*$)"));
    static const QRegularExpression iso(QStringLiteral(R"(^\s*(\d{1,4})-(\d{1,2})-(\d{1,2})\s*$)"));
    int y = 0, m = 0, d = 0;
    // The M/D/Y form is tried first: #9/19/1405# gives m=9, d=19, y=1405 and so '1405-09-19'.
    if (auto mt = mdy.match(inner); mt.hasMatch()) {
        m = mt.captured(1).toInt();
        d = mt.captured(2).toInt();
        y = mt.captured(3).toInt();
    } else if (auto it = iso.match(inner); it.hasMatch()) {
        y = it.captured(1).toInt();
        m = it.captured(2).toInt();
        d = it.captured(3).toInt();
    } else {
        return false;
    }
    // Each field is zero-padded, so #1/2/5# becomes '0005-01-02'.
    out += QString::asprintf("'%04d-%02d-%02d'", y, m, d);
    return true;
}

QString translateDateLiterals(const QString& sql)
{
    QString out;
    out.reserve(sql.size() + 8);
    QChar quote;   // the quote we are inside, or null
    const int n = int(sql.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = sql[i];
        // Inside a quote every character is copied as it is, so the '#' signs in 'Lot #5#' are
        // never read as a date.
        if (!quote.isNull()) {
            out += c;
            if (c == quote) {
                if (i + 1 < n && sql[i + 1] == quote) {   // doubled quote stays inside
                    out += sql[++i];
                } else {
                    quote = QChar();
                }
            }
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            out += c;
            continue;
        }
        if (c == u'#') {
            const int close = int(sql.indexOf(u'#', i + 1));
            // A '#' opens a date only when its closing '#' lies at most 24 characters on and the
            // text between parses. Otherwise this '#' is copied and scanning resumes just after
            // it, so the closing one is looked at again later.
            if (close > i && close - i <= 24 && translateDateLiteral(sql.mid(i + 1, close - i - 1), out)) {
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString stripBrackets(QString name)
{
    if (name.startsWith(u'[') && name.endsWith(u']'))
        name = name.mid(1, name.size() - 2);
    return name;
}

// SQLite cannot change a column's type; a column already of text affinity
// holds any text, so widening it is nothing to do.
bool translateAlterColumn(const QString& sql, QString& out)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*alter\s+table\s+(\[[^\]]+\]|\w+)\s+alter\s+column\s+(\[[^\]]+\]|\w+)\s+(\w+)\s*(\(\s*\d+\s*\))?\s*;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    if (!m.hasMatch())
        return false;
    const QString table = stripBrackets(m.captured(1));
    const QString column = stripBrackets(m.captured(2));
    const QString type = m.captured(3).toLower();
    // Only these type names count as widening to text. For any other, the statement becomes a
    // SELECT calling tenora_fail, which fails with the message when run.
    const bool toText = type == u"text" || type == u"varchar" || type == u"char" || type == u"memo";
    const QString failure = SqlText(QStringLiteral("Cannot change the type of column '%1' of table '%2'.").arg(column, table));
    if (!toText) {
        out = QStringLiteral("SELECT tenora_fail(%1)").arg(failure);
        return true;
    }
    out = QStringLiteral(
              "SELECT CASE WHEN EXISTS (SELECT 1 FROM pragma_table_info(%1) "
              "WHERE name = %2 COLLATE NOCASE AND (type = '' OR upper(type) LIKE 'TEXT%' "
              "OR upper(type) LIKE '%CHAR%' OR upper(type) LIKE 'MEMO%')) "
              "THEN 0 ELSE tenora_fail(%3) END")
              .arg(SqlText(table), SqlText(column), failure);
    return true;
}

} // namespace

QString TranslateSql(const QString& sql)
{
    QString out;
    if (translateAlterColumn(sql, out))
        return out;
    // Without a '#' there is no date literal to find, so the text comes back unchanged without a
    // scan.
    if (!sql.contains(u'#'))
        return sql;
    return translateDateLiterals(sql);
}

void RefuseNul(const QString& text)
{
    if (text.contains(QChar(0)))
        throw DbError(QStringLiteral("The text \"%1\" holds an invisible character (NUL) that cannot be stored. "
                                     "Type the text again without it.")
                          .arg(QString(text).remove(QChar(0))));
}

QString SqlText(const QString& text)
{
    RefuseNul(text);
    QString s;
    s.reserve(text.size() + 2);
    s += u'\'';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A whole pair is copied together; a lone half, high or low, becomes U+FFFD.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            s += c;
            s += text[++i];
        } else if (c.isSurrogate()) {
            // Half of a pair: SQLite would take the next character (a closing
            // quote) as its other half.
            s += QChar(QChar::ReplacementCharacter);
        } else {
            if (c == u'\'')
                s += c;
            s += c;
        }
    }
    s += u'\'';
    return s;
}

namespace {

// A typed text inside a LIKE pattern, its own '%', '_' and '\' taken literally.
QString likeLiteral(const QString& text)
{
    QString s = text;
    s.replace(u'\\', QStringLiteral("\\\\"));
    s.replace(u'%', QStringLiteral("\\%"));
    s.replace(u'_', QStringLiteral("\\_"));
    return s;
}

}  // namespace

QString SqlLikeContaining(const QString& text)
{
    return SqlText(u'%' + likeLiteral(text) + u'%') + QStringLiteral(" escape '\\'");
}

QString SqlLikeStarting(const QString& text)
{
    return SqlText(likeLiteral(text) + u'%') + QStringLiteral(" escape '\\'");
}

QString SqlNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Whole values below 9e15, where a double still holds every integer exactly, print as
    // integers: 3.0 gives "3".
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15)
        return QString::number(qint64(value));
    // The shortest fixed-point text that reads back as the same value.
    for (int prec = 1; prec < 15; ++prec) {
        const QString t = QString::number(value, 'f', prec);
        if (t.toDouble() == value)
            return t;
    }
    // A value needing 15 places or more is written with 15, then trimmed of trailing zeros and a
    // bare point.
    QString s = QString::number(value, 'f', 15);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}

QString SqlNumber(qint64 value)
{
    return QString::number(value);
}
