/*
 * Each setting lives in one numbered row of table Info, with its text in Vallu and its second
 * value in Vallu2. Readers look values up through LookupText by NBR, and writers either issue
 * updates or edit the row through Recordset.
 */
#include "data/InfoRows.h"

#include "data/AccessRoutines.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "data/SqlDialect.h"

#include <algorithm>

namespace InfoRows {

namespace {

QString first(Database& db, int row)
{
    return LookupText(db, QStringLiteral("Info"), QStringLiteral("Vallu"), QStringLiteral("NBR=") + SqlNumber(row));
}

QString second(Database& db, int row)
{
    return LookupText(db, QStringLiteral("Info"), QStringLiteral("Vallu2"), QStringLiteral("NBR=") + SqlNumber(row));
}

}  // namespace

QString businessName(Database& db) { return first(db, 1); }
QString address(Database& db) { return first(db, 2); }
QString contact(Database& db) { return first(db, 3); }

void saveBusinessText(Database& db, int row, const QString& text)
{
    db.execBound(QStringLiteral("Update info Set Vallu=? where Nbr=?"), {text, row});
}

QString unitPrice(Database& db) { return second(db, 1); }

// Only returns the statement text; the caller decides when to run it and how to treat a failure.
QString zeroEmptyUnitPrice()
{
    return QStringLiteral("Update Info set Vallu2='0' where Nbr=1 and Vallu2 is null");
}

void saveUnitPrice(Database& db, double price)
{
    // The number goes through SqlText, so Vallu2 of row 1 receives it quoted as text, unlike the
    // bare number that saveDayOffset writes.
    db.exec(QStringLiteral("Update Info set Vallu2=") + SqlText(SqlNumber(price)) + QStringLiteral(" where Nbr=1 "));
}

int dayOffsetInRange(qint64 days)
{
    // Clamps before narrowing to int, so a huge qint64 cannot wrap: 40000 becomes 36525 and -50000
    // becomes -36525.
    return int(std::clamp<qint64>(days, -kDayOffsetLimit, kDayOffsetLimit));
}

QString dayOffset(Database& db) { return second(db, 4); }

QString zeroEmptyDayOffset()
{
    return QStringLiteral("Update info set vallu2=0 where NBr=4 and vallu2 is null");
}

void saveDayOffset(Database& db, qint64 days)
{
    db.exec(QStringLiteral("Update Info set Vallu2=") + SqlNumber(qint64(dayOffsetInRange(days))) +
            QStringLiteral(" where NBR=4"));
}

void saveMonogram(Database& db, const QByteArray& picture)
{
    Recordset info(db, QStringLiteral("Info"), QStringLiteral("NBR=1"));
    // When there is no row 1 yet, a new row is added and only its two picture columns are set.
    if (info.eof())
        info.addNew();
    info.setValue(QStringLiteral("FileLength"), QString::number(picture.size()));
    info.setValue(QStringLiteral("Picture"), picture);
    info.update();
}

QString backupFolder(Database& db) { return first(db, 7); }

void saveBackupFolder(Database& db, const QString& folder)
{
    Recordset info(db, QStringLiteral("info"), QStringLiteral("nbr=7"));
    // A missing row 7 is created with NBR set, so the backup folder can be read back by its
    // number.
    if (info.eof()) {
        info.addNew();
        info.setValue(QStringLiteral("NBR"), 7);
    }
    info.setValue(QStringLiteral("vallu"), folder);
    info.update();
}

}  // namespace InfoRows
