#pragma once

#include <QString>



// Renters the ledger and the billing screens can choose: those holding a
// room/shop (the saved query QMasterRentals) and those who have ledger rows,
// so a renter who has left can still settle the account. `condition` is
// pasted after "where" (empty for all); columns RID, RName, Address, Contact.
QString LedgerRentersSql(const QString& condition, const QString& orderBy);
