#pragma once

#include "reports/engine/ReportLayout.h"

class Database;

// The data source of the renters report: the renters (RentalsM) each with
// the rooms/shops allotted to them (RoomsAlloted), matched on RID by the
// program over the shared connection.
class DE1 {
public:
    static const QString RentalsM;       // parent command
    static const QString RoomsAlloted;   // child command

    explicit DE1(Database& db) : db_(db) {}

    // Reads both commands afresh; throws DbError when the database refuses one.
    void requery();
    // Renters in RID order, each group its rooms/shops in LID order.
    const ReportData& rentals() const { return rentals_; }

private:
    Database& db_;
    ReportData rentals_;
};
