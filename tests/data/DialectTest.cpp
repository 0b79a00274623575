// The statements of the screens, as written, run on SQLite through the dialect.
#include "data/AccessRoutines.h"
#include "data/DbError.h"
#include "data/FlexGrid.h"
#include "data/SqlDialect.h"
#include "TestApp.h"
#include "data/ValueFormat.h"

#include <gtest/gtest.h>

// A #m/d/yyyy# literal becomes a zero-padded quoted ISO text, for example #9/1/1405# becomes
// '1405-09-01'. Text inside single quotes, including doubled-quote escapes, is left alone. A #
// pair that holds no date is left alone as well.
TEST(SqlDialect, TranslatesDateLiteralsOnlyOutsideQuotedText)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"where TrDate>=#9/1/1405# and TrDate<=#9/30/1405# ", "where TrDate>='1405-09-01' and TrDate<='1405-09-30' "},
        {"Dat>=#12/5/2026#", "Dat>='2026-12-05'"},
        {"Details='#9/1/1405#' and x=#1/2/1405#", "Details='#9/1/1405#' and x='1405-01-02'"},
        {"Details='it''s #9/1/1405#' or d=#3/4/1400#", "Details='it''s #9/1/1405#' or d='1400-03-04'"},
        {"RName like '%#%'", "RName like '%#%'"},
        {"select 1 # not a date #", "select 1 # not a date #"},
        {"Select * from Types", "Select * from Types"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(TranslateSql(in), out) << in.toStdString();
}

TEST(SqlDialect, QuotesTextsAndWritesPlainNumbers)
{
    // SqlText doubles each quote inside the text, and an empty text still gets its two quotes.
    EXPECT_EQ(SqlText("O'Brien"), "'O''Brien'");
    EXPECT_EQ(SqlText(""), "''");
    EXPECT_EQ(SqlNumber(1500.0), "1500");
    EXPECT_EQ(SqlNumber(7.5), "7.5");
    EXPECT_EQ(SqlNumber(-20.25), "-20.25");
    EXPECT_EQ(SqlNumber(0.1), "0.1");
    EXPECT_EQ(SqlNumber(12345678901.0), "12345678901");
    // Numbers are written in plain decimal with no exponent and no trailing zeros, so 1e-7 becomes
    // 0.0000001 and 1500.0 becomes 1500.
    EXPECT_EQ(SqlNumber(1e-7), "0.0000001");
    EXPECT_EQ(SqlNumber(qint64(42)), "42");
}

TEST(ValueFormat, FormatsDatesAndNumbersLikeTheStatementsExpect)
{
    struct Case {
        QVariant value;
        QString pattern;
        QString want;
    };
    // A stored date is read as year-month-day, with or without a time, and the pattern is applied
    // to its parts. Lower-case mm is still read as the month, so "1405-09-05 00:00:00" with
    // dd-mm-yyyy gives 05-09-1405. 1403-12-30 is formatted, but 1404-12-30 and 1405-07-31 come
    // back unchanged.
    const std::vector<Case> cases = {
        {"1405-09-05", "dd-MM-yyyy", "05-09-1405"},
        {"1405-09-05", "dd/MM/yyyy", "05/09/1405"},
        {"2026-12-10", "dd-MMM-yyyy", "10-Dec-2026"},
        {"1405-09-05 00:00:00", "dd-mm-yyyy", "05-09-1405"},
        {QDate(1405, 1, 2), "d-M-yy", "2-1-05"},
        {"1405-02-31", "dd-MM-yyyy", "31-02-1405"},
        {"1405-04-31", "dd/MM/yyyy", "31/04/1405"},
        {"1403-12-30", "dd-MM-yyyy", "30-12-1403"},
        {"1405-07-31", "dd-MM-yyyy", "1405-07-31"},   // no such day: shown as stored
        {"1404-12-30", "dd-MM-yyyy", "1404-12-30"},
        {1234.5, "0", "1235"},
        {-20.4, "0", "-20"},
        {-0.4, "0", "0"},
        {2.675, "0.00", "2.68"},
        {1234567.891, "#,##0", "1,234,568"},
        {-1234567.891, "#,##0.00", "-1,234,567.89"},
        {"12.5", "0.00", "12.50"},
        {"abc", "0", "abc"},
        {"not a date", "dd-MM-yyyy", "not a date"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatValue(c.value, c.pattern).toString(), c.want) << c.pattern.toStdString();
    // A null value stays null instead of becoming an empty text.
    EXPECT_TRUE(FormatValue(QVariant(), "dd-MM-yyyy").isNull());
}

// Stored days of the solar calendar that no other calendar has pass through
// the statement functions and the range conditions in calendar order.
TEST(SqlDialect, StatementFunctionsReadEverySolarDay)
{
    TestApp t;
    t.exec("insert into ExpHead values (1,'Repairs')");
    // The amounts are powers of two, so each sum below shows exactly which rows matched.
    t.exec("insert into Expenses values (1,'1405-02-30',1,'Repairs','a',1),(2,'1405-02-31',1,'Repairs','b',2),"
           "(3,'1405-03-01',1,'Repairs','c',4),(4,'1405-04-31',1,'Repairs','d',8),(5,'1403-12-30',1,'Repairs','e',16)");
    // The days are stored as zero-padded ISO text, so ordering the text also gives calendar order,
    // including the 30th and 31st of month 2.
    const ResultSet rs = t.db().select("select format(Dat,'dd-MM-yyyy'), Day(Dat), Month(Dat), Year(Dat) from Expenses "
                                       "order by Dat");
    QStringList shown;
    for (int r = 0; r < rs.rowCount(); ++r)
        shown << QString("%1 %2/%3/%4").arg(rs.value(r, 0).toString(), rs.value(r, 1).toString(),
                                            rs.value(r, 2).toString(), rs.value(r, 3).toString());
    // Day and Month come back without zero padding, while format pads them.
    EXPECT_EQ(shown, QStringList({"30-12-1403 30/12/1403", "30-02-1405 30/2/1405", "31-02-1405 31/2/1405",
                                  "01-03-1405 1/3/1405", "31-04-1405 31/4/1405"}));
    const auto amount = [&](const QString& where) {
        return SumColumn(t.db(), "select sum(Amount) from Expenses where " + where).toDouble();
    };
    // Both bounds are inclusive, so only row 2, the 31st of month 2, matches and the sum is 2.
    EXPECT_EQ(amount("Dat>=#2/31/1405# and Dat<=#2/31/1405#"), 2);
    // The 30th and the 31st of month 2 give 1 + 2 = 3.
    EXPECT_EQ(amount("Month(Dat)=2 and Year(Dat)=1405"), 3);
    // With strict bounds, only 2/31 and 3/1 lie between them, giving 2 + 4 = 6.
    EXPECT_EQ(amount("Dat>#2/30/1405# and Dat<#4/31/1405#"), 6);
}

namespace {

// A small building: two types, two rooms, three renters, a month of rent,
// bills and expenses in 9/1405, and rows outside that month.
void seedBuilding(TestApp& t)
{
    t.exec("insert into Types values (1,'Shop'),(2,'Room')");
    t.exec("insert into Locations values (1,'S1',1,1,1000,0),(2,'R1',2,2,500,0),(3,'S2',1,1,800,0)");
    t.exec("insert into Residents (RID,RName,Address,Contact,Act) values "
           "(1,'Ali','Street 1','0300',-1),(2,'Bano','Street 2','0301',-1),(3,'Asad','Street 3','0302',0)");
    t.exec("insert into RoomAllot values (1,1,'1405-01-01',1000),(2,2,'1405-02-01',500),(3,1,'1405-03-01',800)");
    // There are eight ledger rows. The water bill has LID 0. The month 10 rows and the 9-1404 row
    // lie outside the month being summarised.
    t.exec("insert into MonthRec (RID,LID,TrDate,Mont,Details,Due,Rec,LOC,TrType,PrevReading,NewReading,Units,KWPrice) values "
           "(1,1,'1405-09-05','9-1405','rent',1000,0,1,'Rent',null,null,null,null),"
           "(1,1,'1405-09-10','9-1405','paid',0,600,1,'Rent',null,null,null,null),"
           "(2,2,'1405-09-12','9-1405','rent',500,500,1,'Rent',null,null,null,null),"
           "(1,0,'1405-09-15','9-1405','water',200,0,2,'Billing',null,null,null,null),"
           "(1,1,'1405-09-20','9-1405','bill',1800,0,0,'Billing',0,120,120,15),"
           "(2,2,'1405-10-01','10-1405','rent',999,0,1,'Rent',null,null,null,null),"
           "(2,1,'1405-10-05','10-1405','bill',1200,0,0,'Billing',120,200,80,15),"
           "(1,1,'1404-09-05','9-1404','rent',777,0,1,'Rent',null,null,null,null)");
    t.exec("insert into ExpHead values (1,'Repairs'),(2,'Salary')");
    // The tap expense, dated 1405-10-01, falls outside month 9.
    t.exec("insert into Expenses values (1,'1405-09-01',1,'Repairs','roof',100),(2,'1405-09-30',1,'Repairs','door',50),"
           "(3,'1405-09-15',2,'Salary','guard',300),(4,'1405-10-01',1,'Repairs','tap',999)");
}

// This join is shared by the rent and bill inserts. A ledger row reaches a type only through its
// location.
QString monthlySummaryFrom()
{
    return " FROM Types INNER JOIN (Locations INNER JOIN MonthRec ON Locations.LID = MonthRec.LID) ON Types.TID = Locations.TID";
}

} // namespace

TEST(SqlDialect, MonthlySummaryInsertsGroupRentBillsAndExpenses)
{
    TestApp t;
    seedBuilding(t);
    const QString month = "9", year = "1405";
    // The table is emptied first, so that the three inserts below make up the whole summary.
    t.exec("Delete from HSummary");
    // Month 9 rent per type: Shop has due 1000 and received 600 from rows 1 and 2, and Room has
    // 500 and 500. The 9-1404 rent fails the year test.
    t.exec("INSERT INTO HSummary ( SNO, HName, AmountDue,Amountin,AmountOut, Details ) "
           " SELECT Types.TID, Types.TypeName, Sum(MonthRec.Due) AS SumOfDue,Sum(MonthRec.Rec),0, 'Rent' AS Expr1 " +
           monthlySummaryFrom() + " Where (((Month([trDate])) = " + month + ") And ((Year([trDate])) = " + year +
           ")) and TrType='Rent' " + " GROUP BY Types.TID, Types.TypeName,LOC");
    // The non-rent rows of month 9 are the Shop bill of 1800 and the LID 0 water bill of 200. The
    // LID 0 row still joins, under SNO 0.
    t.exec("INSERT INTO HSummary ( SNO, HName,AmountDue, Amountin,AmountOut, Details ) "
           " SELECT Types.TID, Types.TypeName, Sum(MonthRec.Due) AS SumOfDue,Sum(MonthRec.Rec),0, 'E Bill' AS Expr1 " +
           monthlySummaryFrom() + " Where (((Month([trDate])) = " + month + ") And ((Year([trDate])) = " + year +
           ")) and TrType<>'Rent' " + " GROUP BY Types.TID, Types.TypeName,LOC");
    // Repairs add up to 100 + 50 = 150, and Salary is 300.
    t.exec("INSERT INTO HSummary ( SNO, HName,AmountDue, Amountin,AmountOut, Details ) "
           " SELECT ExpHead.EHead, ExpHead.HName,0,0, Sum(Expenses.Amount) AS SumOfAmount, 'Expenses' AS DT "
           " FROM ExpHead INNER JOIN Expenses ON ExpHead.EHead = Expenses.EHead "
           " Where (((Month([Dat])) = " + month + ") And ((Year([Dat])) = " + year + "))" +
           " GROUP BY ExpHead.EHead, ExpHead.HName, 'Expenses'");

    // Sorting by Details, then SNO, puts the expected lines in a fixed order.
    const ResultSet rs = t.db().select(
        "select SNO, HName, AmountDue, Amountin, AmountOut, Details from HSummary order by Details, SNO");
    struct Line {
        int sno;
        QString name;
        double due, in, out;
        QString details;
    };
    const std::vector<Line> want = {
        {0, "Empty Record", 200, 0, 0, "E Bill"},   // a bill without a location keeps the sentinel type
        {1, "Shop", 1800, 0, 0, "E Bill"},
        {1, "Repairs", 0, 0, 150, "Expenses"},
        {2, "Salary", 0, 0, 300, "Expenses"},
        {1, "Shop", 1000, 600, 0, "Rent"},
        {2, "Room", 500, 500, 0, "Rent"},
    };
    ASSERT_EQ(rs.rowCount(), int(want.size()));
    for (int r = 0; r < rs.rowCount(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rs.value(r, 0).toInt(), want[r].sno);
        EXPECT_EQ(rs.value(r, 1).toString(), want[r].name);
        EXPECT_DOUBLE_EQ(rs.value(r, 2).toDouble(), want[r].due);
        EXPECT_DOUBLE_EQ(rs.value(r, 3).toDouble(), want[r].in);
        EXPECT_DOUBLE_EQ(rs.value(r, 4).toDouble(), want[r].out);
        EXPECT_EQ(rs.value(r, 5).toString(), want[r].details);
    }
}

TEST(SqlDialect, PreviousReadingComesFromTheLatestBillOfTheRoomWhoeverPaidIt)
{
    TestApp t;
    seedBuilding(t);
    // The subquery picks the highest TrID among LOC 0 rows for the room. For room 1 that is the
    // month 10 bill, paid by renter 2, whose reading is 200.
    auto previous = [&](int lid) {
        return LookupText(t.db(), "MonthRec", "NewReading",
                          "Trid=(Select Max(trid) from MonthRec where Loc=0 and LID=" + SqlNumber(lid) + ") and LID=" +
                              SqlNumber(lid));
    };
    EXPECT_EQ(previous(1), "200");
    // Room 2 has no LOC 0 row, so the subquery is null, nothing matches and the result is empty
    // text.
    EXPECT_EQ(previous(2), "");   // no bill yet: the screen shows 0
}

TEST(SqlDialect, DateRangeFiltersIncludeBothEnds)
{
    TestApp t;
    seedBuilding(t);
    // sno=sno holds for every row with a non-null SNO, so only the date bounds filter. The bounds
    // are inclusive, so the 1st and the 30th of the month are both kept.
    const ResultSet exp = t.db().select(
        "select SNO,fORMAT(Dat,'dd-MM-yyyy') as Dated,EHead as HD, HName as Name,Details,Amount from Expenses where sno=sno "
        " and Dat>=#9/1/1405#  and Dat<=#9/30/1405# "
        " order by SNO");
    ASSERT_EQ(exp.rowCount(), 3);
    EXPECT_EQ(exp.value(0, "Dated").toString(), "01-09-1405");
    // Rows come in SNO order, so the third row is the 15th, not the 30th.
    EXPECT_EQ(exp.value(2, "Dated").toString(), "15-09-1405");

    const ResultSet rent = t.db().select(
        "SELECT TrID, TrDate, RID, RName, LID, LName, Mont, Details, Due, Rec FROM QRentalAcc "
        " where TrID=TRID  and TrDate>=#9/10/1405# and TrDate<=#9/15/1405# order by TrID");
    // The rows dated 9/10, 9/12 and 9/15 are the payment, Room rent and water bill.
    ASSERT_EQ(rent.rowCount(), 3);
    EXPECT_EQ(rent.value(0, "Details").toString(), "paid");
    // The LID 0 water bill shows the name "No Location" through QRentalAcc.
    EXPECT_EQ(rent.value(2, "LName").toString(), "No Location");
}

TEST(SqlDialect, DistinctRentersByNamePrefixAppearOnce)
{
    TestApp t;
    seedBuilding(t);
    // Lower-case "a" matches "Ali" as well, so the like match ignores ASCII case.
    for (const QString prefix : {"A", "a"}) {
        const ResultSet rs = t.db().select(
            "SELECT DISTINCT RID, RName, Address, Contact FROM QMasterRentals  where  RName like '" + prefix +
            "%'     order by RName");
        ASSERT_EQ(rs.rowCount(), 1) << prefix.toStdString();   // Ali twice allotted; Asad has no allotment
        EXPECT_EQ(rs.value(0, "RName").toString(), "Ali");
    }
}

TEST(SqlDialect, BracketedAliasBecomesTheGridHeading)
{
    TestApp t;
    seedBuilding(t);
    FlexGrid grid;
    // The square brackets around the alias are removed in the heading. Row 0 of the grid holds the
    // headings.
    FillGrid(t.db(),
             "SELECT TrID, format(TRDate,'dd-MM-yyyy')  as Dated, LID, LName , Mont, PrevReading as Prev, NewReading as "
             "[New R], Units, KWPrice as Price, Due as Total,   Details FROM QRentalAcc where RID=1  and Loc=0 order by "
             "TrID Desc",
             grid);
    // Renter 1 has only one LOC 0 row, the bill of 1405-09-20, so there is one data row.
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.textMatrix(0, 7), "New R");
    EXPECT_EQ(grid.textMatrix(1, 2), "20-09-1405");
    EXPECT_EQ(grid.textMatrix(1, 7), "120");
    EXPECT_EQ(grid.textMatrix(1, 10), "1800");
}

TEST(SqlDialect, FormatZeroRoundsBalances)
{
    TestApp t;
    t.exec("insert into Persons (SID,SName,Contact,Balance) values (1,'Zia','1',1234.5),(2,'Zafar','2',-20.4)");
    const ResultSet rs = t.db().select(
        "Select SID, SName, Contact,format(Balance,'0') as Balance from Persons where SName like '%Z%' order by SName");
    ASSERT_EQ(rs.rowCount(), 2);
    // Ordering by name puts Zafar first. -20.4 rounds to -20 and 1234.5 rounds to 1235.
    EXPECT_EQ(rs.value(0, "Balance").toString(), "-20");
    EXPECT_EQ(rs.value(1, "Balance").toString(), "1235");
}

TEST(SqlDialect, SchemaUpdateSucceedsEveryTimeOnATextColumnAndFailsOtherwise)
{
    TestApp t;
    // Repeating the statement must not fail, so the update can run on every start.
    EXPECT_NO_THROW(t.exec("Alter Table Investors Alter  column Contact text(50)"));
    EXPECT_NO_THROW(t.exec("Alter Table Investors Alter  column Contact text(50)"));
    t.exec("insert into Investors (PID,PName,Contact) values (1,'Kamal','0300-1234567')");
    EXPECT_EQ(LookupText(t.db(), "Investors", "Contact", "PID=1"), "0300-1234567");
    try {
        // The error's description names the column that cannot be changed.
        t.exec("Alter Table Investors Alter column Amount text(50)");
        FAIL() << "altering a numeric column must fail";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.description().contains("Amount")) << e.description().toStdString();
    }
    EXPECT_THROW(t.exec("Alter Table NoSuchTable Alter column Contact text(50)"), DbError);
}

TEST(SqlDialect, AContainsSearchTakesPercentUnderscoreAndQuotesAsThemselves)
{
    TestApp t;
    // The stored names contain the like wildcards, a quote, a backslash and non-Latin text, so
    // each can be searched for as itself.
    t.exec("insert into Types values (1,'50% off'),(2,'5000 off'),(3,'a_b'),(4,'axb'),(5,'O''Brien'),(6,'c:\\d'),"
           "(7,'علی رضایی')");
    const std::vector<std::pair<QString, QList<int>>> cases = {
        {"0%", {1}}, {"_", {3}}, {"a_b", {3}}, {"'", {5}}, {"\\", {6}}, {"رضا", {7}}, {"OFF", {1, 2}}};
    for (const auto& [search, want] : cases) {
        const ResultSet rs =
            t.db().select("select TID from Types where TypeName like " + SqlLikeContaining(search) + " order by TID");
        QList<int> found;
        for (int r = 0; r < rs.rowCount(); ++r)
            found << rs.value(r, 0).toInt();
        EXPECT_EQ(found, want) << search.toStdString();
    }
}
