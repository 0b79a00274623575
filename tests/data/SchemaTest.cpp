// The delivered database: tables, saved queries, settings and sentinel rows.
#include "data/AccessRoutines.h"
#include "data/DbError.h"
#include "data/Recordset.h"
#include "TestApp.h"

#include <gtest/gtest.h>

TEST(DeliveredDatabase, HoldsTheTwelveTables)
{
    TestApp t;
    // Excludes SQLite's internal tables, such as sqlite_sequence.
    const ResultSet rs = t.db().select("select name from sqlite_master where type='table' and name not like 'sqlite_%' order by name");
    QStringList names;
    for (int r = 0; r < rs.rowCount(); ++r)
        names << rs.value(r, 0).toString();
    // Exactly these twelve tables, in name order.
    EXPECT_EQ(names, QStringList({"ExpHead", "Expenses", "HSummary", "Info", "Investors", "Locations", "MonthRec",
                                  "PersonalAcc", "Persons", "Residents", "RoomAllot", "Types"}));
}

TEST(DeliveredDatabase, SavedQueriesOfferTheirColumns)
{
    TestApp t;
    const std::vector<std::pair<QString, QString>> views = {
        {"QAllLocations", "LID, LName, Monthly, RID, TID"},
        {"QRoomsMain", "LID, LName, TID, TypeName, RID, RName, Monthly, Yearly"},
        {"QStatus", "TID, TypeName, Empty, Filled"},
        {"QRes", "RID, RName, Address, Contact, Contact2, Contact3, Fromdate, RegNo, Remarks, Balance, Act"},
        {"QRoomAlloted", "RID, LID, LName, FDate, Monthly"},
        {"QMasterRentals", "RID, RName, Address, Contact"},
        {"QRentalAcc", "TrID, TrDate, RID, RName, LID, LName, Mont, Details, Due, Rec, Loc, TrType, PrevReading, "
                       "NewReading, Units, KWPrice"},
        {"RenterBalance", "RID, RName, Address, Contact, DueAmt, RecAmt, Balance, RegNo, Act"},
    };
    for (const auto& [view, cols] : views) {
        // Each saved query must answer a select of exactly the listed columns. The column count is
        // one more than the number of commas.
        const ResultSet rs = t.db().select("select " + cols + " from " + view);
        EXPECT_EQ(rs.columnCount(), cols.count(',') + 1) << view.toStdString();
    }
}

TEST(DeliveredDatabase, SettingsAndSentinelRowsArePresentAndEmpty)
{
    TestApp t;
    // A fresh database holds five settings rows, NBR 1, 2, 3, 4 and 7, with both values null.
    const ResultSet info = t.db().select("select NBR, Vallu, Vallu2 from Info order by NBR");
    ASSERT_EQ(info.rowCount(), 5);
    const int expected[] = {1, 2, 3, 4, 7};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(info.value(r, 0).toInt(), expected[r]);
        EXPECT_TRUE(info.value(r, 1).isNull());
        EXPECT_TRUE(info.value(r, 2).isNull());
    }
    EXPECT_EQ(LookupText(t.db(), "Types", "TypeName", "TID=0"), "Empty Record");
    EXPECT_EQ(LookupText(t.db(), "Locations", "LName", "LID=0"), "No Location");
    // TID>=0 matches only the sentinel row, so a fresh database has no other types or locations.
    EXPECT_EQ(CountRecords(t.db(), "Types", "TID>=0"), 1);
    EXPECT_EQ(CountRecords(t.db(), "Locations", "LID>=0"), 1);
    // The saved queries leave out the sentinel location, so a fresh database lists no rooms at
    // all.
    EXPECT_EQ(CountRecords(t.db(), "QAllLocations", "RID=0"), 0);   // lists and reports of rooms never show it
    EXPECT_EQ(CountRecords(t.db(), "QRoomsMain", "1=1"), 0);
}

TEST(DeliveredDatabase, EmptySettingsAreFilledByTheLoadStatements)
{
    TestApp t;
    // These statements fill a setting only while it is null, and they leave Vallu of NBR 1
    // untouched.
    t.exec("Update info set vallu2=0 where NBr=4 and vallu2 is null");
    t.exec("Update Info set Vallu2='0' where Nbr=1 and Vallu2 is null");
    EXPECT_EQ(LookupText(t.db(), "Info", "Vallu2", "NBR=4"), "0");
    EXPECT_EQ(LookupText(t.db(), "Info", "Vallu2", "NBR=1"), "0");
    EXPECT_EQ(LookupText(t.db(), "Info", "Vallu", "NBR=1"), "");
}

TEST(DeliveredDatabase, StatusCountsVacantAndOccupiedPerTypeWithoutTheSentinel)
{
    TestApp t;
    t.exec("insert into Types values (1,'Shop'),(2,'Room'),(3,'Hall')");
    // The column order is LID, LName, TID, RID, Monthly, Yearly. Type 1 has one vacant room (RID
    // 0) and two occupied ones, giving 1 and 2; type 2 gives 1 and 0; type 3 has no rooms and
    // gives 0 and 0.
    t.exec("insert into Locations values (1,'S1',1,0,10,0),(2,'S2',1,5,10,0),(3,'S3',1,6,10,0),(4,'R1',2,0,5,0)");
    const ResultSet rs = t.db().select("Select TID,TypeName ,Empty,Filled from QStatus order by TID");
    // The sentinel type TID 0 is not among the three rows.
    ASSERT_EQ(rs.rowCount(), 3);
    const int want[3][3] = {{1, 1, 2}, {2, 1, 0}, {3, 0, 0}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(rs.value(r, "TID").toInt(), want[r][0]);
        EXPECT_EQ(rs.value(r, "Empty").toInt(), want[r][1]);
        EXPECT_EQ(rs.value(r, "Filled").toInt(), want[r][2]);
    }
}

TEST(DeliveredDatabase, RenterBalancesAreZeroWithoutRowsAndDueLessReceivedOtherwise)
{
    TestApp t;
    t.exec("insert into Residents (RID,RName,Act) values (1,'Ali',-1),(2,'Bano',0)");
    // RID 1 is due 500 + 0 + 120.5 = 620.5 and has received 0 + 200 = 200 (the null adds nothing),
    // leaving 420.5. RID 2 has no rows, and its balance must be 0 rather than null.
    t.exec("insert into MonthRec (RID,LID,Due,Rec,LOC,TrType) values (1,0,500,0,1,'Rent'),(1,0,0,200,1,'Rent'),"
           "(1,0,120.5,null,0,'Billing')");
    for (const QString view : {"QRes", "RenterBalance"}) {
        const ResultSet rs = t.db().select("select RID, Balance from " + view + " order by RID");
        ASSERT_EQ(rs.rowCount(), 2);
        EXPECT_DOUBLE_EQ(rs.value(0, 1).toDouble(), 420.5) << view.toStdString();
        EXPECT_FALSE(rs.value(1, 1).isNull()) << view.toStdString();
        EXPECT_DOUBLE_EQ(rs.value(1, 1).toDouble(), 0.0);
    }
    const ResultSet rb = t.db().select("select DueAmt, RecAmt from RenterBalance where RID=1");
    EXPECT_DOUBLE_EQ(rb.value(0, 0).toDouble(), 620.5);
    EXPECT_DOUBLE_EQ(rb.value(0, 1).toDouble(), 200.0);
}

TEST(DeliveredDatabase, RoomsMainKeepsVacantRoomsAndMasterRentalsOnlyRentersWithAllotments)
{
    TestApp t;
    t.exec("insert into Types values (1,'Shop')");
    t.exec("insert into Residents (RID,RName) values (1,'Ali'),(2,'Bano')");
    // Location 1 is rented to RID 1, and location 2 (RID 0) is vacant.
    t.exec("insert into Locations values (1,'S1',1,1,10,0),(2,'S2',1,0,10,0)");
    t.exec("insert into RoomAllot values (1,1,'1405-01-01',10)");
    const ResultSet rooms = t.db().select("Select LID,RName from QRoomsMain where LID>0 order by LID");
    ASSERT_EQ(rooms.rowCount(), 2);
    EXPECT_EQ(rooms.value(0, 1).toString(), "Ali");
    // The vacant room stays in QRoomsMain with an empty renter name.
    EXPECT_EQ(rooms.value(1, 1).toString(), "");
    // Only the renter with a RoomAllot row appears in QMasterRentals.
    const ResultSet rent = t.db().select("SELECT DISTINCT RID FROM QMasterRentals");
    ASSERT_EQ(rent.rowCount(), 1);
    EXPECT_EQ(rent.value(0, 0).toInt(), 1);
}

TEST(DeliveredDatabase, MonthRecNumbersRowsItselfAndNextIdMayDiffer)
{
    TestApp t;
    t.exec("insert into MonthRec (RID,Due) values (1,1),(1,2),(1,3)");
    // The database numbered the rows 1 to 3, so NextId gives 3 + 1 = 4.
    EXPECT_EQ(NextId(t.db(), "MonthRec", "TrID"), 4);
    t.exec("delete from MonthRec where TrID=3");
    EXPECT_EQ(NextId(t.db(), "MonthRec", "TrID"), 3);   // shown on screen
    // The database numbers the new row 4 and does not reuse 3. The number NextId gave beforehand
    // can therefore differ from the one stored.
    t.exec("insert into MonthRec (RID,Due) values (1,4)");
    EXPECT_EQ(t.scalar("select max(TrID) from MonthRec").toInt(), 4);   // the database's own counter
}

TEST(DeliveredDatabase, DeletingAllTypesAndLocationsThenRestoringLeavesTheSentinels)
{
    TestApp t;
    t.exec("insert into Types values (1,'Shop')");
    t.exec("insert into Locations values (1,'S1',1,0,10,0)");
    t.exec("delete from Types");
    t.exec("delete from Locations");
    // These restore statements put back the sentinel rows after everything was deleted.
    t.exec("Insert Into Types values(0,'Empty Record')");
    t.exec("Insert Into Locations (LID,LName,TID,RID,Monthly,Yearly) values(0,'No Location',0,0,0,0)");
    EXPECT_EQ(CountRecords(t.db(), "Types", "1=1"), 1);
    EXPECT_EQ(CountRecords(t.db(), "Locations", "1=1"), 1);
}

TEST(DeliveredDatabase, ATickedBoxIsFoundWithActMinusOne)
{
    TestApp t;
    Recordset rs(t.db(), "Residents", "RID=1");
    rs.addNew();
    rs.setValue("RID", 1);
    // true is stored as -1 and false as 0, which are the values that queries filtering on Act look
    // for.
    rs.setValue("Act", true);
    rs.update();
    Recordset rs2(t.db(), "Residents", "RID=2");
    rs2.addNew();
    rs2.setValue("RID", 2);
    rs2.setValue("Act", false);
    rs2.update();
    EXPECT_EQ(CountRecords(t.db(), "Residents", "Act=-1"), 1);
    EXPECT_EQ(CountRecords(t.db(), "Residents", "Act=0"), 1);
}
