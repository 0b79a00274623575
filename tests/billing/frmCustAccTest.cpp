// The renter ledger driven through its controls.
#include "ScreenTest.h"
#include "billing/frmCustAcc.h"
#include "data/AccessRoutines.h"
#include "data/FlexGrid.h"
#include "reports/engine/PageModel.h"
#include "screenkit/HouseLook.h"
#include "screenkit/Controls.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The Ledger fixture seeds the database, drives the frmCustAcc screen through its named controls,
// and reads MonthRec back. Each test can then compare what the screen shows with what was actually
// stored.
class Ledger : public ScreenTest<frmCustAcc> {
protected:
    // The fixture's reports are handed to the screen, so a report printed with Command2 can later
    // be inspected through printedPage.
    void open() { ScreenTest::open(reports); }

    // Two shops and a room; Akram holds Shop 1, Bashir Shop 2 and Room 3,
    // Amina and Anwar hold nothing, Ali's Store left his shop.
    void seed()
    {
        // Type 1 is the only type, and every location seeded below refers to it.
        t.exec("insert into Types values (1,'Shop')");
        // Going by the comment above, the fourth value is the holding renter: Shop 1 holds 1, and
        // Shop 2 and Room 3 hold 2. Shop 4 holds 0, so nobody has it; later tests use it as the
        // shop a departed renter still owes for.
        t.exec("insert into Locations values (1,'Shop 1',1,1,1000,0),(2,'Shop 2',1,2,900,0),(3,'Room 3',1,2,500,0),"
               "(4,'Shop 4',1,0,700,0)");
        // The doubled quote escapes the apostrophe inside the SQL literal. Renter 5 is the only
        // one with Act 0, the one who left. Renter 12 exists so a two-digit code can be looked up.
        t.exec("insert into Residents (RID,RName,Address,Contact,Act) values (1,'Akram','Street 1','0300',-1),"
               "(2,'Bashir','Bazaar 2','0301',-1),(3,'Amina','Lane 3','0302',-1),(4,'Anwar','Lane 4','0303',-1),"
               "(5,'Ali''s Store','Old road','0304',0),(12,'Zahid','Block 12','0305',-1)");
        // Renters 3, 4 and 12 get allotment rows with location 0 and amount 0, so they have no
        // room. Renter 5 gets no allotment row at all.
        t.exec("insert into RoomAllot values (1,1,'1405-01-01',1000),(2,2,'1405-01-01',900),(3,2,'1405-02-01',500),"
               "(0,3,'1405-03-01',0),(0,4,'1405-03-01',0),(0,12,'1405-03-01',0)");
    }
    // addRow stores one MonthRec row on a fixed day and leaves TrID to the database, so seeded
    // rows number 1, 2, 3 in the order they are added. Amounts are written with two decimals. In
    // the tests, LOC 1 marks rent, LOC 0 an electricity bill and LOC 2 other billing.
    void addRow(int rid, int lid, double due, double rec, int loc, const QString& type = "Rent")
    {
        t.exec(QString("insert into MonthRec (RID,LID,TrDate,Mont,Details,Due,Rec,LOC,TrType) values "
                       "(%1,%2,'1405-09-01','9-1405','seeded',%3,%4,%5,'%6')")
                   .arg(rid).arg(lid).arg(due, 0, 'f', 2).arg(rec, 0, 'f', 2).arg(loc).arg(type));
    }
    // A lookup is the code typed into Text7 followed by Return; the tests below treat Return as
    // what triggers the search.
    void lookUp(const QString& code)
    {
        type("Text7", code);
        key("Text7", Qt::Key_Return);
    }
    // The argument order is received (Text9) before due (Text11). This is the reverse of the
    // grid's Rent and Rec column order, so calls read as details, paid, owed.
    void entry(const QString& details, const QString& received, const QString& due)
    {
        set("Text10", details);
        type("Text9", received);
        type("Text11", due);
    }
    QString label(const char* name) { return get<QLabel>(name)->text(); }
    // The balance is asked of the database itself, not of the screen. The result is text with two
    // decimals, such as "0.00", so it can be compared directly with Label10.
    QString storedBalance(int rid)
    {
        return SumColumn(t.db(), QString("Select Sum(Due)-Sum(Rec) from MonthRec where RID=%1").arg(rid));
    }
    // The default condition TrID>0 matches every stored row.
    int rows(const QString& condition = "TrID>0") { return CountRecords(t.db(), "MonthRec", condition); }
};

} // namespace

TEST_F(Ledger, OpensEmptyOnTheWorkingDateWithRentChosen)
{
    // Nothing is seeded here, so the grid holds only its heading row and the balance reads 0.00.
    open();
    EXPECT_EQ(screen->windowTitle(), "Renter Accounts");
    EXPECT_EQ(text("tPDt"), "19");   // 10 December 2026 is 19-9-1405
    EXPECT_EQ(text("tPMnt"), "9");
    EXPECT_EQ(text("tPyr"), "1405");
    // Text1 is the billing month written as month-year, taken from the month and year of the
    // working date.
    EXPECT_EQ(text("Text1"), "9-1405");
    EXPECT_EQ(label("Label10"), "0.00");
    EXPECT_EQ(label("Label7"), "");
    EXPECT_TRUE(get<QRadioButton>("Option1")->isChecked());
    // The new balance is computed by the screen and cannot be typed into.
    EXPECT_TRUE(get<QLineEdit>("Text12")->isReadOnly());
    auto* grid = get<FlexGrid>("MSCD");
    // Row 0 of the grid is the heading row, so a count of one means no ledger rows are listed.
    EXPECT_EQ(grid->rows(), 1);
    QStringList headings;
    for (int c = 0; c < grid->cols(); ++c)
        headings << grid->textMatrix(0, c);
    EXPECT_EQ(headings, QStringList({"S.NO", "TrID", "Dated", "Mont", "LID", "LName", "Details", "Rent", "Rec", "Loc",
                                     "TrType"}));
    // Columns 0 (S.NO) and 9 (Loc) have zero width: they still hold values but are not seen.
    for (int hidden : {0, 9})
        EXPECT_EQ(grid->colWidth(hidden), 0) << hidden;
    // Frame6 holds the pick list of names; it stays hidden until a lookup matches several names.
    EXPECT_FALSE(get<QWidget>("Frame6")->isVisible());
}

// The renter and person ledgers share the house's amount colours; the
// read-only new balance is not greyed.
TEST_F(Ledger, TheAmountBoxesShowTheLedgerColoursOfTheHouse)
{
    open();
    // Received takes the debit colour and due takes the credit colour, the same scheme the person
    // ledger uses.
    EXPECT_EQ(get<QLineEdit>("Text9")->palette().color(QPalette::Base), House::ledgerDebit);
    EXPECT_EQ(get<QLineEdit>("Text11")->palette().color(QPalette::Base), House::ledgerCredit);
    EXPECT_EQ(get<QLineEdit>("Text12")->palette().color(QPalette::Base), House::ledgerNewBalance);
}

TEST_F(Ledger, AllThreeKindsOfRowListNewestFirstAndCountInTheBalance)
{
    seed();
    addRow(1, 1, 1000, 0, 1);              // the allotment's first rent
    addRow(1, 1, 1800, 0, 0, "Billing");   // an electricity bill
    addRow(1, 1, 0, 1300, 2, "Billing");   // a payment of other charges
    addRow(2, 2, 900, 0, 1);               // another renter's rent
    open();
    // Worked figures: due is 1000 + 1800 + 0 = 2800 and received is 1300, so the balance is 2800 −
    // 1300 = 1500. Renter 2's row must not count.
    lookUp("1");
    EXPECT_EQ(text("Text7"), "1");
    EXPECT_EQ(label("Label4"), "Akram");
    EXPECT_EQ(label("Label5"), "Street 1");
    // Column 1 is TrID. Only renter 1's rows are listed, newest first, so TrID 4 of renter 2 is
    // absent.
    EXPECT_EQ(column("MSCD", 1), QStringList({"3", "2", "1"}));
    EXPECT_EQ(column("MSCD", 10), QStringList({"Billing", "Billing", "Rent"}));
    // Grid row 3 is the oldest. Dated shows day-month-year, while MonthRec stores year-month-day.
    EXPECT_EQ(cell("MSCD", 3, 2), "01-09-1405");
    EXPECT_EQ(label("Label10"), "1500.00");
    EXPECT_EQ(text("Text12"), "1500");
    // After a lookup, received and due reset to 0, and the new balance equals the stored balance
    // written without decimals.
    EXPECT_EQ(text("Text9"), "0");
    EXPECT_EQ(text("Text11"), "0");
    // Four rows exist in total, so the next entry's number shown in Label7 is 5.
    EXPECT_EQ(label("Label7"), "5");
    auto* rooms = get<QComboBox>("Combo1");
    // The combo lists only the locations of the renter looked up: one for renter 1.
    ASSERT_EQ(rooms->count(), 1);
    EXPECT_EQ(rooms->currentText(), "1      Shop 1");
}

TEST_F(Ledger, RentersAreFoundByNumberByNameStartAndFromThePickList)
{
    seed();
    open();
    lookUp("Bash");   // one name begins so: chosen at once, whatever the case
    EXPECT_EQ(text("Text7"), "2");
    EXPECT_EQ(get<QComboBox>("Combo1")->count(), 2);   // Shop 2 and Room 3

    // Renter 5 has Act 0 and no allotment. The arrears row is what should bring him into name
    // searches.
    addRow(5, 4, 2100, 0, 1);   // Ali's Store still owes for the shop he left
    // Four names begin with A, so instead of choosing one the screen opens the pick list, sorted
    // by name.
    lookUp("A");   // Akram, Ali's Store, Amina, Anwar
    auto* list = get<QWidget>("Frame6");
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(column("MSH", 2), QStringList({"Akram", "Ali's Store", "Amina", "Anwar"}));
    auto* grid = get<FlexGrid>("MSH");
    // The pick list takes the focus so arrow keys and Return work on it at once.
    EXPECT_TRUE(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_Down);
    // Down moves from the first listed name to the second, which Return then loads.
    QTest::keyClick(grid, Qt::Key_Return);   // the second name
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(text("Text7"), "5");
    EXPECT_EQ(label("Label4"), "Ali's Store");

    lookUp("A");
    // Escape closes the list without choosing, and the typed text stays in Text7.
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(text("Text7"), "A");
    lookUp("A");
    // Escape pressed in the code box closes the list as well.
    key("Text7", Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());

    // "12" must load renter 12 whole, not renter 1.
    lookUp("12");   // a number of two digits
    EXPECT_EQ(label("Label4"), "Zahid");
    // An unknown name clears the renter's fields. The balance returns to 0.00 and received is left
    // empty rather than 0.
    lookUp("Nobody");
    EXPECT_EQ(label("Label4"), "");
    EXPECT_EQ(label("Label10"), "0.00");
    EXPECT_EQ(text("Text9"), "");
}

// A name typed with % or _ finds names holding that sign, not every name.
TEST_F(Ledger, PercentAndUnderscoreInTheLookupAreSearchedForAsThemselves)
{
    seed();
    t.exec("update Residents set RName='50% Traders' where RID=1");
    open();
    // If these signs were passed to a LIKE pattern as wildcards, they would match every name. The
    // test requires neither a pick list nor a loaded renter for each of them.
    for (const char* typed : {"%", "_", "%a"}) {
        set("Text7", typed);
        key("Text7", Qt::Key_Return);
        EXPECT_FALSE(get<QWidget>("Frame6")->isVisible()) << typed;   // no name starts with it: no pick list
        EXPECT_EQ(label("Label4"), "") << typed;
    }
    set("Text7", "50%");
    key("Text7", Qt::Key_Return);
    EXPECT_EQ(text("Text7"), "1");
    EXPECT_EQ(label("Label4"), "50% Traders");
}

TEST_F(Ledger, PersianNamesAreFoundSavedAndShown)
{
    seed();
    // Renter 20 holds Shop 4 both in RoomAllot and in Locations, so a lookup finds a location for
    // him.
    t.exec("insert into Residents (RID,RName,Address,Act) values (20,'علی رضایی','خیابان ۱۲',-1)");
    t.exec("insert into RoomAllot values (4,20,'1405-01-01',700)");
    t.exec("update Locations set RID=20 where LID=4");
    open();
    set("Text7", "علی");   // typed through an input method, not key by key
    key("Text7", Qt::Key_Return);
    EXPECT_EQ(text("Text7"), "20");
    EXPECT_EQ(label("Label5"), "خیابان ۱۲");
    entry("اجاره آذر", "0", "700");
    // Saving and then reading back checks that the Persian details survive unchanged in the
    // database and in grid column 6, Details.
    click("C1");
    EXPECT_EQ(LookupText(t.db(), "MonthRec", "Details", "RID=20"), "اجاره آذر");
    EXPECT_EQ(cell("MSCD", 1, 6), "اجاره آذر");
    // The balance is the due of 700 minus a received amount of 0.
    EXPECT_EQ(label("Label10"), "700.00");
}

TEST_F(Ledger, ARenterWithoutRoomStoresLocationZeroAndZeroAmountsAreSaved)
{
    seed();
    open();
    // Renter 3 has only an allotment row with location 0, so the combo offers the "No Location"
    // entry built by ListEntry.
    lookUp("Amina");
    EXPECT_EQ(get<QComboBox>("Combo1")->currentText(), ListEntry("0", "No Location"));
    set("Text10", "Opening");
    click("C1");
    EXPECT_EQ(lastMessage(), "Record Saved.");
    EXPECT_EQ(t.messages().last().title, "Save");
    EXPECT_EQ(t.messages().last().icon, MsgIcon::Information);
    // The row must take LID 0, LOC 1 from Option1 (Rent, checked by default), Mont from Text1, and
    // TrDate from the working date.
    const ResultSet rs = t.db().select("select LID, Due, Rec, LOC, TrType, Mont, TrDate from MonthRec where RID=3");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value(0, "LID").toInt(), 0);
    EXPECT_DOUBLE_EQ(rs.value(0, "Due").toDouble(), 0);
    EXPECT_EQ(rs.value(0, "LOC").toInt(), 1);
    EXPECT_EQ(rs.value(0, "TrType").toString(), "Rent");
    EXPECT_EQ(rs.value(0, "Mont").toString(), "9-1405");
    EXPECT_EQ(rs.value(0, "TrDate").toString(), "1405-09-19");
    // Grid column 5, LName, shows "No Location" for LID 0.
    EXPECT_EQ(cell("MSCD", 1, 5), "No Location");
}

TEST_F(Ledger, AReceiptOnDay31OfMonth2IsSavedListedReadBackAndPrinted)
{
    seed();
    open();
    // Day 31 of month 2 is accepted for this year. The save-check test below refuses day 31 of
    // month 7.
    lookUp("1");
    set("tPDt", "31");
    set("tPMnt", "2");
    set("tPyr", "1405");
    set("Text1", "2-1405");
    entry("Rent received", "750", "0");
    // The date fields and Text1 are set to agree before saving, so the stored Mont and TrDate
    // describe the same month.
    click("C1");
    EXPECT_EQ(lastMessage(), "Record Saved.");
    // TrDate is stored as year-month-day, while the grid shows day-month-year.
    EXPECT_EQ(LookupText(t.db(), "MonthRec", "TrDate", "RID=1"), "1405-02-31");
    EXPECT_EQ(column("MSCD", 2), QStringList({"31-02-1405"}));
    set("tPDt", "1");
    doubleClickRow("MSCD", 1);
    // A loaded date fills its fields zero-padded, so month 2 reads "02".
    EXPECT_EQ(QStringList({text("tPDt"), text("tPMnt"), text("tPyr")}), QStringList({"31", "02", "1405"}));

    // Command2 prints the ledger; the unusual date must appear on the page exactly once.
    click("Command2");
    EXPECT_EQ(printedPage("AccDetail").withText("31-02-1405").size(), 1u);
}

TEST_F(Ledger, NewBalanceFollowsEveryChangeInBothModes)
{
    seed();
    addRow(1, 1, 1500, 0, 1);
    open();
    lookUp("1");
    ASSERT_EQ(label("Label10"), "1500.00");
    // Worked: 1500 − 500 received = 1000.
    type("Text9", "500");
    EXPECT_EQ(text("Text12"), "1000");
    // Worked: 1500 − 500 + 200 due = 1200.
    type("Text11", "200");
    EXPECT_EQ(text("Text12"), "1200");
    // Worked: 1500 − 2000 + 200 = −300. A negative balance is shown as it is.
    type("Text9", "2000");
    EXPECT_EQ(text("Text12"), "-300");

    // The stored due is changed directly, then C2 clears the entry and a fresh lookup reads the
    // new balance of 1000.
    t.exec("update MonthRec set Due=1000 where TrID=1");
    click("C2");
    lookUp("1");
    ASSERT_EQ(label("Label10"), "1000.00");
    // Loading row TrID 1 puts the screen in edit mode. The new balance becomes the stored balance
    // minus the row's own amounts plus the typed ones. Worked: 1000 − 1000 + 1000 = 1000, then
    // 1000 − 1000 + 800 = 800, then 800 − 100 = 700.
    doubleClickRow("MSCD", 1);
    EXPECT_EQ(label("Label7"), "1");
    EXPECT_EQ(text("Text11"), "1000");
    EXPECT_EQ(text("Text12"), "1000");
    type("Text11", "800");
    EXPECT_EQ(text("Text12"), "800");
    type("Text9", "100");
    EXPECT_EQ(text("Text12"), "700");
    // Saving in edit mode updates TrID 1 in place, so the row count stays at one.
    click("C1");
    EXPECT_EQ(rows(), 1);
    EXPECT_DOUBLE_EQ(t.scalar("select Due from MonthRec where TrID=1").toDouble(), 800);
    EXPECT_DOUBLE_EQ(t.scalar("select Rec from MonthRec where TrID=1").toDouble(), 100);
    EXPECT_EQ(label("Label10"), "700.00");

    // A new lookup starts a new entry: the loaded row's amounts leave the sum.
    lookUp("1");
    // After the new lookup, the stored balance of 700 plus the 50 typed as due gives 750.
    type("Text11", "50");
    EXPECT_EQ(text("Text12"), "750");
}

TEST_F(Ledger, ALoadedRowShowsItsFieldsAndAnElectricityBillIsNotLoaded)
{
    seed();
    // TrID 1 is a water bill on Room 3 with LOC 2 and type Billing. TrID 2 is an electricity bill
    // with LOC 0.
    t.exec("insert into MonthRec (RID,LID,TrDate,Mont,Details,Due,Rec,LOC,TrType) values "
           "(2,3,'1405-08-07','8-1405','Water',250,0,2,'Billing'),"
           "(2,2,'1405-09-01','9-1405','E bill',1800,0,0,'Billing')");
    open();
    lookUp("2");
    ASSERT_EQ(column("MSCD", 1), QStringList({"2", "1"}));
    set("Text10", "typed");
    // Loading a row with LOC 0 gives an empty entry, and Label7 keeps the next number, 3. An
    // electricity bill therefore cannot be edited from this screen.
    doubleClickRow("MSCD", 1);   // the electricity bill
    EXPECT_EQ(text("Text10"), "");
    EXPECT_EQ(text("Text9"), "0");
    EXPECT_EQ(text("Text11"), "0");
    // With no row loaded, the new balance box is left blank.
    EXPECT_EQ(text("Text12"), "");
    EXPECT_EQ(label("Label7"), "3");

    // Grid row 2 is the older water bill, TrID 1.
    doubleClickRow("MSCD", 2);
    EXPECT_EQ(label("Label7"), "1");
    EXPECT_EQ(text("Text10"), "Water");
    EXPECT_EQ(text("Text1"), "8-1405");
    EXPECT_EQ(text("tPDt"), "07");
    EXPECT_EQ(text("tPMnt"), "08");
    EXPECT_EQ(text("tPyr"), "1405");
    // Option2, Billing, is checked because the row's TrType is Billing.
    EXPECT_TRUE(get<QRadioButton>("Option2")->isChecked());
    // The combo moves to the row's own location, Room 3, rather than the renter's first one.
    EXPECT_EQ(get<QComboBox>("Combo1")->currentText(), "3     Room 3");
    EXPECT_EQ(label("Label4"), "Bashir");
    // Saving the loaded row unchanged must keep its location, LOC, type, date and due. No new row
    // is added.
    click("C1");   // stored as it was loaded
    EXPECT_EQ(rows(), 2);
    const ResultSet rs = t.db().select("select LID, LOC, TrType, TrDate, Due from MonthRec where TrID=1");
    EXPECT_EQ(rs.value(0, "LID").toInt(), 3);
    EXPECT_EQ(rs.value(0, "LOC").toInt(), 2);
    EXPECT_EQ(rs.value(0, "TrType").toString(), "Billing");
    EXPECT_EQ(rs.value(0, "TrDate").toString(), "1405-08-07");
    EXPECT_DOUBLE_EQ(rs.value(0, "Due").toDouble(), 250);
}

TEST_F(Ledger, ASecondSaveWithoutClearUpdatesTheRowJustAddedEvenAfterTheNewestWasDeleted)
{
    seed();
    addRow(1, 1, 1000, 0, 1);
    addRow(1, 1, 500, 0, 1);
    // The highest remaining TrID is 1, so Label7 shows 2, although the database will hand out 3.
    t.exec("delete from MonthRec where TrID=2");   // the next row will be 3, not the 2 shown
    open();
    lookUp("1");
    EXPECT_EQ(label("Label7"), "2");
    entry("Cash", "700", "0");
    click("C1");
    // After the insert, Label7 shows the number the database actually gave. This is why the next
    // save updates that row.
    EXPECT_EQ(label("Label7"), "3");
    type("Text9", "600");   // a typing error corrected
    click("C1");
    // The second save changed TrID 3 instead of adding one, so renter 1 keeps two rows: TrID 1 and
    // 3.
    EXPECT_EQ(rows("RID=1"), 2);
    EXPECT_DOUBLE_EQ(t.scalar("select Rec from MonthRec where TrID=3").toDouble(), 600);
    // Worked: 1000 due − 600 received = 400.
    EXPECT_EQ(label("Label10"), "400.00");
}

TEST_F(Ledger, ANewEntryNeverOverwritesARowAnotherScreenAddedMeanwhile)
{
    seed();
    addRow(1, 1, 1000, 0, 1);
    open();
    lookUp("1");
    // The screen expects its entry to become TrID 2.
    ASSERT_EQ(label("Label7"), "2");
    addRow(1, 1, 1800, 0, 0, "Billing");   // a bill saved on the billing screen takes number 2
    entry("Cash", "1000", "0");
    // The receipt is inserted as a new row. The bill that already took TrID 2 stays as it was, so
    // there are three rows.
    click("C1");
    EXPECT_EQ(rows("RID=1"), 3);
    EXPECT_EQ(rows("TrID=2 and LOC=0 and Due=1800"), 1);
    // Label7 now shows 3, the number the receipt actually got.
    EXPECT_EQ(label("Label7"), "3");
}

TEST_F(Ledger, AVacatedRenterWithArrearsIsFoundAndPays)
{
    seed();
    addRow(5, 4, 2100, 0, 1);   // Ali's Store left Shop 4 owing 2100; no allotment any more
    open();
    lookUp("5");
    EXPECT_EQ(label("Label4"), "Ali's Store");
    // The balance comes from the ledger rows alone, even though renter 5 has no allotment.
    EXPECT_EQ(label("Label10"), "2100.00");
    EXPECT_EQ(get<QComboBox>("Combo1")->currentText(), ListEntry("0", "No Location"));
    entry("Final payment", "2100", "0");
    // Worked: 2100 − 2100 = 0.
    EXPECT_EQ(text("Text12"), "0");
    click("C1");
    EXPECT_EQ(label("Label10"), "0.00");
    // The stored rows agree with the screen.
    EXPECT_EQ(storedBalance(5), "0.00");
    lookUp("Ali");
    EXPECT_EQ(text("Text7"), "5");   // by name too
}

TEST_F(Ledger, TheBalanceShownIsTheSumOfTheStoredRowsAfterEveryStep)
{
    seed();
    open();
    lookUp("2");
    // A step names the action, performs it, and gives the balance expected on screen and in
    // storage afterwards.
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* balance;
    };
    // Each save clears the entry, looks renter 2 up again, picks Rent or Billing, fills the entry
    // and saves. Every step is therefore a new row.
    const auto save = [&](const QString& details, const QString& rec, const QString& due, bool billing = false) {
        return [=, this] {
            click("C2");
            lookUp("2");
            get<QRadioButton>(billing ? "Option2" : "Option1")->setChecked(true);
            entry(details, rec, due);
            click("C1");
        };
    };
    // edit loads a grid row, where row 1 is the newest, retypes both amounts and saves over that
    // row.
    const auto edit = [&](int gridRow, const QString& rec, const QString& due) {
        return [=, this] {
            doubleClickRow("MSCD", gridRow);
            type("Text9", rec);
            type("Text11", due);
            click("C1");
        };
    };
    // remove loads a grid row and answers Yes to the delete question before clicking Command222.
    const auto remove = [&](int gridRow) {
        return [=, this] {
            doubleClickRow("MSCD", gridRow);
            answer(MsgAnswer::Yes);
            click("Command222");
        };
    };
    // Worked: 900, then +500 = 1400, then −1000 = 400, then +250 = 650. Grid row 2 is now the
    // payment; 1100 received gives 550. Row 4 is the Shop 2 rent; 950 gives 600. Deleting row 1,
    // the water bill, gives 350. Row 3 is then the Shop 2 rent again; saving it twice changes
    // nothing. The arrears give 350 + 1234567 = 1234917.
    const Step steps[] = {
        {"rent of Shop 2", save("Rent 9-1405", "0", "900"), "900.00"},
        {"rent of Room 3", save("Rent 9-1405", "0", "500"), "1400.00"},
        {"part payment", save("Cash", "1000", "0"), "400.00"},
        {"water bill", save("Water", "0", "250", true), "650.00"},
        {"payment corrected", edit(2, "1100", "0"), "550.00"},
        {"rent raised", edit(4, "0", "950"), "600.00"},
        {"water bill deleted", remove(1), "350.00"},
        {"an edit saved twice", [&] { edit(3, "0", "950")(); click("C1"); }, "350.00"},
        {"a million owed", save("Arrears", "0", "1234567"), "1234917.00"},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(label("Label10"), s.balance) << s.what;
        EXPECT_EQ(storedBalance(2), s.balance) << s.what;
    }
    // Four rows remain: two rents, the payment and the arrears.
    EXPECT_EQ(rows("RID=2"), 4);
}

TEST_F(Ledger, SaveRefusesAMissingCodeDetailsOrDateAndStoresNothing)
{
    seed();
    open();
    struct Case {
        const char* code;
        const char* details;
        const char* day;
        const char* month;
        const char* message;
        const char* title;
        const char* focus;
    };
    // The first three cases are an empty code, a blank code and an unknown code, all refused
    // alike. Then come blank details and two impossible dates. Focus is not checked for the date
    // cases.
    const Case cases[] = {
        {"", "Rent", "1", "9", "Enter Code Please.", "Code", "Text7"},
        {"  ", "Rent", "1", "9", "Enter Code Please.", "Code", "Text7"},
        {"77", "Rent", "1", "9", "Enter Code Please.", "Code", "Text7"},   // no renter 77
        {"1", " ", "1", "9", "Enter Details", "Details", "Text10"},
        {"1", "Rent", "31", "7", "Date 31-7-1405 does not exist. Correct its day, month or year.", "Date", nullptr},
        {"1", "Rent", "1", "0", "Date 1-0-1405 does not exist. Correct its day, month or year.", "Date", nullptr},
    };
    // Each case overwrites the same four fields; the year stays as opened.
    for (const Case& c : cases) {
        set("Text7", c.code);
        set("Text10", c.details);
        set("tPDt", c.day);
        set("tPMnt", c.month);
        click("C1");
        EXPECT_EQ(lastMessage(), c.message) << c.message;
        EXPECT_EQ(t.messages().last().title, c.title);
        EXPECT_EQ(t.messages().last().icon, MsgIcon::Critical);
        // The focus is waited for, not read at once, so a focus change that lands after the click
        // returns is still seen.
        if (c.focus)
            EXPECT_TRUE(QTest::qWaitFor([&] { return get<QWidget>(c.focus)->hasFocus(); })) << c.focus;
    }
    // None of the refused saves stored anything.
    EXPECT_EQ(rows(), 0);
}

TEST_F(Ledger, DeleteAsksFirstAndOnlyTheChosenRowGoes)
{
    seed();
    addRow(1, 1, 1000, 0, 1);
    addRow(1, 1, 0, 400, 1);
    open();
    lookUp("1");
    // Label7 holds 3, a number not yet saved, so Command222 asks nothing and deletes nothing.
    click("Command222");   // the number of a row not yet saved: nothing happens
    EXPECT_TRUE(shown().empty());

    // Grid row 1 is the newest row, the payment with TrID 2.
    doubleClickRow("MSCD", 1);   // the payment, TrID 2
    // The answer is queued before the click, so the question box gets it when it appears. No keeps
    // both rows.
    answer(MsgAnswer::No);
    click("Command222");
    const Message& q = t.messages().last();
    EXPECT_EQ(q.text, "do you want to delete the seleted record?");
    EXPECT_EQ(q.title, "Delete");
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(q.defaultButton, MsgAnswer::No);
    EXPECT_EQ(rows(), 2);

    // Yes deletes TrID 2 and only that row.
    answer(MsgAnswer::Yes);
    click("Command222");
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(rows("TrID=1"), 1);
    EXPECT_EQ(column("MSCD", 1), QStringList({"1"}));
    // Worked: the remaining 1000 due minus 0 received.
    EXPECT_EQ(label("Label10"), "1000.00");
    // Nothing of the deleted row stays to be saved back.
    EXPECT_EQ(text("Text10"), "");
    EXPECT_EQ(text("Text9"), "0");
    EXPECT_EQ(label("Label4"), "Akram");   // the renter stays
    // The cleared entry has no details, so saving is refused and no row is added.
    click("C1");
    EXPECT_EQ(lastMessage(), "Enter Details");
    EXPECT_EQ(rows(), 1);
}

TEST_F(Ledger, AFailingSaveOrDeleteShowsWhyAndChangesNothing)
{
    seed();
    addRow(1, 1, 1000, 0, 1);
    open();
    lookUp("1");
    // The trigger aborts every insert with its own text, which the screen has to pass on in its
    // message.
    t.exec("create trigger refuse_insert before insert on MonthRec begin select raise(abort, 'disk is full'); end");
    entry("Cash", "300", "0");
    click("C1");
    EXPECT_TRUE(lastMessage().contains("disk is full")) << lastMessage().toStdString();
    EXPECT_EQ(rows(), 1);
    // Label7 stays at 2, since the failed insert assigned nothing.
    EXPECT_EQ(label("Label7"), "2");
    EXPECT_EQ(text("Text9"), "300");   // nothing typed is lost

    // A second trigger makes every delete fail in the same way.
    t.exec("create trigger refuse_delete before delete on MonthRec begin select raise(abort, 'locked'); end");
    doubleClickRow("MSCD", 1);
    answer(MsgAnswer::Yes);
    click("Command222");
    EXPECT_TRUE(lastMessage().contains("locked"));
    EXPECT_EQ(rows(), 1);
    // The row and the balance are unchanged after the failed delete.
    EXPECT_EQ(label("Label10"), "1000.00");
}

TEST_F(Ledger, KeysFollowTheHouseRules)
{
    seed();
    addRow(1, 1, 1000, 0, 1);
    open();
    lookUp("1");
    // Letters and the minus sign are dropped, and only the first point is kept: "1a-2.5.7" becomes
    // "12.57".
    type("Text9", "1a-2.5.7");
    EXPECT_EQ(text("Text9"), "12.57");
    auto* due = get<QLineEdit>("Text11");
    due->setFocus();
    // Return on Due moves the focus to Save (C1) without saving.
    QTest::keyClick(due, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return get<QWidget>("C1")->hasFocus(); }));
    EXPECT_EQ(rows(), 1);   // Enter on Due does not save
    // Return on details moves to received, and Return on received moves to due.
    for (const auto& [from, to] : {std::pair{"Text10", "Text9"}, std::pair{"Text9", "Text11"}}) {
        get<QWidget>(from)->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return get<QWidget>(from)->hasFocus(); }));
        key(from, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return get<QWidget>(to)->hasFocus(); })) << from;
    }
    auto* rooms = get<QComboBox>("Combo1");
    rooms->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rooms->hasFocus(); }));
    // Typing into the locations combo leaves its choice unchanged.
    QTest::keyClicks(QApplication::focusWidget(), "9x");
    EXPECT_EQ(rooms->currentText(), "1      Shop 1");
    set("Text10", "Cash");
    // Space on the Save button saves as a click does.
    QTest::keyClick(get<QWidget>("C1"), Qt::Key_Space);
    EXPECT_EQ(lastMessage(), "Record Saved.");
}

TEST_F(Ledger, ClearEmptiesTheEntryAndKeepsTheRoomList)
{
    seed();
    addRow(2, 2, 900, 0, 1);
    open();
    // Clear with no renter loaded shows no message.
    click("C2");   // before any renter: nothing fails
    EXPECT_TRUE(shown().empty());
    lookUp("2");
    // A row is loaded first, so Clear also has to drop the edit state.
    doubleClickRow("MSCD", 1);
    click("C2");
    EXPECT_EQ(text("Text7"), "");
    EXPECT_EQ(text("Text10"), "");
    EXPECT_EQ(label("Label7"), "");
    EXPECT_EQ(label("Label4"), "");
    EXPECT_EQ(label("Label10"), "0.00");
    // The grid is back to its heading row alone.
    EXPECT_EQ(get<FlexGrid>("MSCD")->rows(), 1);
    EXPECT_EQ(text("Text1"), "9-1405");
    EXPECT_EQ(text("tPDt"), "19");
    // The month and day return to the working date, and the combo keeps the last renter's location
    // list.
    EXPECT_EQ(get<QComboBox>("Combo1")->currentText(), "2      Shop 2");
}

TEST_F(Ledger, ReportPrintsTheLedgerOldestFirstWithItsCaptionsAndBalance)
{
    seed();
    addRow(1, 1, 1000, 0, 1);
    addRow(1, 1, 1234567, 0, 2, "Billing");
    addRow(1, 1, 0, 500, 1);
    // Info row 1's Vallu is the heading expected on the printed page.
    t.exec("update Info set Vallu='City Plaza' where NBR=1");
    open();
    lookUp("1");
    click("Command2");
    const PageModel& printed = printedPage("AccDetail");
    EXPECT_EQ(printed.withText("City Plaza").size(), 1u);
    EXPECT_EQ(printed.withText("Name: Akram").size(), 1u);
    EXPECT_EQ(printed.withText("Address : Street 1  (1      Shop 1 )").size(), 1u);
    // Worked: 1000 + 1234567 − 500 = 1235067. Total due is 1000 + 1234567 = 1235567. Every digit
    // must survive printing.
    EXPECT_EQ(printed.withText("1235067.00").size(), 1u);   // the balance, every digit
    EXPECT_EQ(printed.withText("1235567.00").size(), 1u);   // total due
    // The report lists TrIDs oldest first, the reverse of the grid.
    EXPECT_EQ(printedColumn(printed, "txtTrID"), QStringList({"1", "2", "3"}));
}

// An amount is stored as typed, decimals and Persian digits included; one of
// more than 15 digits is refused and nothing is stored.
TEST_F(Ledger, AmountsAreStoredAsTypedAndTooLongOnesRefused)
{
    seed();
    open();
    // Each pair is a typed text and the number expected in Rec. The Persian digits with a point
    // must store 1200.75.
    const std::pair<QString, double> fits[] = {
        {"12.5", 12.5}, {"1200000000", 1200000000.0}, {QString::fromUtf8("۱۲۰۰.۷۵"), 1200.75}};
    for (const auto& [typed, stored] : fits) {
        // Each round looks renter 1 up again, so each amount is saved as a new row with its own
        // details.
        lookUp("1");
        entry("Paid " + typed, "0", "0");
        // Persian digits come from the keyboard of their script, as text.
        if (typed.front().unicode() < 128)
            type("Text9", typed);
        else
            get<QLineEdit>("Text9")->insert(typed);
        // The details carry the typed text, so each row can be found again below.
        click("C1");
        EXPECT_EQ(lastMessage(), "Record Saved.") << typed.toStdString();
        EXPECT_DOUBLE_EQ(t.scalar("select Rec from MonthRec where Details='Paid " + typed + "'").toDouble(), stored);
    }
    // Both amount boxes are tried: 17 digits is over the 15-digit limit.
    for (const char* box : {"Text9", "Text11"}) {
        lookUp("1");
        set("Text10", "Too long");
        type(box, "12345678901234567");
        click("C1");
        EXPECT_EQ(lastMessage(), "An amount has at most 15 digits.") << box;
        // The refused save stored nothing under its details.
        EXPECT_EQ(rows("Details='Too long'"), 0) << box;
    }
}

// A screen reader reads each value shown, with its caption as its label.
TEST_F(Ledger, ScreenReadersReadTheValuesWithTheirCaptions)
{
    seed();
    // The Persian name checks that accessible names carry non-Latin text.
    t.exec("update Residents set RName='" + QString::fromUtf8("کریم زارعی") + "' where RID=1");
    // The large due makes the balance label long and non-empty.
    addRow(1, 1, 1200000000, 0, 1);
    open();
    lookUp("1");
    // Each value label is paired with the caption label that should name it.
    const std::pair<const char*, const char*> fields[] = {
        {"Label4", "LabelName"}, {"Label5", "LabelAddress"}, {"Label7", "LabelTr"}, {"Label10", "Label9"}};
    for (const auto& [value, caption] : fields) {
        SCOPED_TRACE(value);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(get<QLabel>(value));
        ASSERT_NE(face, nullptr);
        // The accessible name is the shown text. It is checked as non-empty so the match cannot
        // pass on two empty strings.
        EXPECT_EQ(face->text(QAccessible::Name), label(value));
        EXPECT_FALSE(label(value).isEmpty());
        const QString captionText = get<QLabel>(caption)->text();
        // The description is the caption text passed through accessibleCaption.
        EXPECT_EQ(face->text(QAccessible::Description), accessibleCaption(captionText));
        bool labelled = false;
        // The Label relation must point at the caption widget itself.
        for (const auto& [other, relation] : face->relations(QAccessible::Label))
            labelled = labelled || other->object() == get<QLabel>(caption);
        EXPECT_TRUE(labelled);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(get<QLabel>("Label4"))->text(QAccessible::Name),
              QString::fromUtf8("کریم زارعی"));
}

// Tab goes down the form and reaches every control: the date and the
// Rent/Billing options before the amounts, the buttons after them.
TEST_F(Ledger, TabFollowsTheFormFromTopToBottom)
{
    seed();
    open();
    lookUp("1");
    QStringList order;
    get<QWidget>("Text7")->setFocus();
    // Seventeen presses cover the controls in form order, each Tab sent from whatever holds the
    // focus.
    for (int i = 0; i < 17; ++i) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        // A combo's focus can rest on a child widget inside it, so the combo's own name is
        // recorded in its place.
        if (qobject_cast<QComboBox*>(w->parentWidget()))
            w = w->parentWidget();
        order << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
    }
    // Only Option1, the checked option, appears. Qt tabs into a group of auto-exclusive radio
    // buttons at its checked button.
    EXPECT_EQ(order, QStringList({"Text7", "Combo1", "Text1", "tPDt", "tPMnt", "tPyr", "Option1", "Text10", "Text9",
                                  "Text11", "Text12", "C1", "C2", "Command2", "Command222", "Command1", "MSCD"}));
}
