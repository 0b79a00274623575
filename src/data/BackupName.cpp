#include "data/BackupName.h"

#include <QLocale>

QString DatedBackupName(const QDate& day)
{
    // The month's short name in the user's language, the numbers in plain
    // digits whatever the language writes them with.
    return QStringLiteral("%1-%2-%3.accdb")
        .arg(day.day(), 2, 10, QLatin1Char('0'))
        .arg(QLocale().monthName(day.month(), QLocale::ShortFormat))
        .arg(day.year(), 4, 10, QLatin1Char('0'));
}
