#pragma once

#include <QString>
#include <QtGlobal>

class Database;
class QByteArray;

// The settings rows of table Info, read and written in one place: row 1
// business centre name (Vallu) and electricity price per unit (Vallu2), row 2
// address, row 3 contact, row 4 day offset of the working date (Vallu2), row 7
// backup folder. Readers give the stored text (empty for no row or a null
// value, failures swallowed as LookupValue does); the callers read numbers out
// of it with Val. Writers throw DbError.
namespace InfoRows {

QString businessName(Database& db);
QString address(Database& db);
QString contact(Database& db);
// Saves one of the texts of rows 1 to 3.
void saveBusinessText(Database& db, int row, const QString& text);

QString unitPrice(Database& db);
// The statement that makes an empty unit price '0' (screens run it passing
// over a failure).
QString zeroEmptyUnitPrice();
void saveUnitPrice(Database& db, double price);

// The day offset is kept within about a hundred years either way, so stepping
// or saving can never overflow the working date.
inline constexpr int kDayOffsetLimit = 36525;
int dayOffsetInRange(qint64 days);
QString dayOffset(Database& db);
// The statement that makes an empty day offset 0.
QString zeroEmptyDayOffset();
// Stores the offset, held to its range.
void saveDayOffset(Database& db, qint64 days);

// The monogram's picture and its length, kept in row 1.
void saveMonogram(Database& db, const QByteArray& picture);

QString backupFolder(Database& db);
void saveBackupFolder(Database& db, const QString& folder);

}  // namespace InfoRows
