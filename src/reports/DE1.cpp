/*
 * Reads the renters and the rooms/shops allotted to them with two commands, then groups each
 * renter's rooms/shops under it by matching RID.
 */
#include "reports/DE1.h"

#include "data/Database.h"

const QString DE1::RentalsM = QStringLiteral("SELECT DISTINCT RID, RName, Contact, Address FROM QMasterRentals ORDER BY RID");
const QString DE1::RoomsAlloted = QStringLiteral("Select RID,LID,LName,FDate,Monthly from QRoomAlloted order by LID");

void DE1::requery()
{
    ResultSet parents = db_.select(RentalsM);
    ResultSet children = db_.select(RoomsAlloted);
    rentals_ = ReportData::grouped(std::move(parents), std::move(children), QStringLiteral("RID"));
}
