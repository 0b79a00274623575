#pragma once

#include <QDate>
#include <QString>

#include <optional>

class AppContext;
class DateEntrySet;

// Renters the ledger and the billing screens can choose: those holding a
// room/shop (the saved query QMasterRentals) and those who have ledger rows,
// so a renter who has left can still settle the account. `condition` is
// pasted after "where" (empty for all); columns RID, RName, Address, Contact.
QString LedgerRentersSql(const QString& condition, const QString& orderBy);

// The date of a date-entry set, or a message naming the field and the date
// typed when the three boxes make no date (then nothing may be stored).
std::optional<QDate> EntryDate(AppContext& app, const DateEntrySet& set, const QString& field);
