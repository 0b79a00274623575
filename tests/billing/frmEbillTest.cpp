// The electricity billing screen driven through its controls.
#include "ScreenTest.h"
#include "billing/frmEbill.h"
#include "data/AccessRoutines.h"
#include "data/FlexGrid.h"
#include "input/WanButtonPNG.h"
#include "reports/engine/PageModel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The Billing fixture drives frmEbill. Bills are the MonthRec rows with LOC 0, and bills counts
// them by default.
class Billing : public ScreenTest<frmEbill> {
protected:
    // The reports are passed in so rptEBilling pages can be inspected.
    void open() { ScreenTest::open(reports); }

    // Akram holds Shop 1; Bashir holds Shop 2 and Room 3; Amina holds nothing
    // but a ledger row; the unit price is 15.
    void seed()
    {
        // Vallu2 of Info row 1 is the unit price, which the screen shows in Text6.
        t.exec("update Info set Vallu2=15 where NBR=1");
        t.exec("insert into Types values (1,'Shop')");
        t.exec("insert into Locations values (1,'Shop 1',1,1,1000,0),(2,'Shop 2',1,2,900,0),(3,'Room 3',1,2,500,0)");
        t.exec("insert into Residents (RID,RName,Address,Act) values (1,'Akram','Street 1',-1),"
               "(2,'Bashir','Bazaar 2',-1),(3,'Amina','Lane 3',-1),(4,'Nobody','Lane 4',-1)");
        t.exec("insert into RoomAllot values (1,1,'1405-01-01',1000),(2,2,'1405-01-01',900),(3,2,'1405-02-01',500)");
        // This row takes TrID 1, so the first bill gets 2. It also lists renter 3, who has no
        // room; renter 4 has neither a room nor rows and stays unlisted.
        t.exec("insert into MonthRec (RID,LID,Due,Rec,LOC,TrType) values (3,0,100,0,1,'Rent')");
    }
    // Renters and rooms are chosen by index; renter index 0 is the lowest number.
    void chooseRenter(int index) { get<QComboBox>("Combo2")->setCurrentIndex(index); }
    void chooseRoom(int index) { get<QComboBox>("Combo1")->setCurrentIndex(index); }
    // bill types the new reading into Text4 and clicks Save, Command111.
    void bill(const QString& reading)
    {
        type("Text4", reading);
        click("Command111");
    }
    // The remarks live in a plain-text edit, Text9.
    QString remarks() { return get<QPlainTextEdit>("Text9")->toPlainText(); }
    int bills(const QString& condition = "LOC=0") { return CountRecords(t.db(), "MonthRec", condition); }
};

} // namespace

TEST_F(Billing, OpensOnANewBillWithTheFirstRenterAndTheUnitPrice)
{
    seed();
    open();
    EXPECT_EQ(screen->windowTitle(), "E Billing");
    EXPECT_EQ(get<QLabel>("LabelHeading")->text(), "Elictricty Billing ");
    // Text1 shows the next number, 2, because the seed row took 1.
    EXPECT_EQ(text("Text1"), "2");
    auto* renters = get<QComboBox>("Combo2");
    QStringList entries;
    for (int i = 0; i < renters->count(); ++i)
        entries << renters->itemText(i);
    // Renters with a room/shop or with ledger rows, by number.
    EXPECT_EQ(entries, QStringList({"1      Akram", "2      Bashir", "3      Amina"}));
    // The locations combo follows the first renter.
    EXPECT_EQ(get<QComboBox>("Combo1")->currentText(), "1      Shop 1");
    EXPECT_EQ(text("Text2"), "9-1405");
    // Shop 1 has no earlier bill, so the previous reading starts at 0.
    EXPECT_EQ(text("Text3"), "0");
    EXPECT_EQ(text("Text4"), "0");
    EXPECT_EQ(text("Text5"), "0");
    EXPECT_EQ(text("Text6"), "15");
    EXPECT_EQ(text("Text7"), "0");
    // The remarks start as "0", and a save stores them as the Details.
    EXPECT_EQ(remarks(), "0");
    EXPECT_EQ(get<QLabel>("Label2")->text(), "0.00");
    EXPECT_TRUE(get<QLineEdit>("Text1")->isReadOnly());
    EXPECT_TRUE(get<QLineEdit>("Text5")->isReadOnly());
    EXPECT_TRUE(get<QLineEdit>("Text7")->isReadOnly());
    EXPECT_TRUE(get<WanButtonPNG>("Command111")->isEnabled());
    EXPECT_EQ(get<FlexGrid>("MSM")->colWidth(3), 0);   // the room/shop number is not shown
}

TEST_F(Billing, AnEmptyUnitPriceBecomesZero)
{
    t.exec("update Info set Vallu2=null where NBR=1");
    open();
    EXPECT_EQ(text("Text6"), "0");
    // Opening writes 0 back into Info when the price was empty.
    EXPECT_EQ(t.scalar("select Vallu2 from Info where NBR=1").toString(), "0");
}

TEST_F(Billing, FirstBillIsUnitsTimesPriceAndTheNextBillOfTheRoomStartsFromIt)
{
    seed();
    open();
    // Worked: units 120 − 0 = 120, and 120 × 15 = 1800.
    type("Text4", "120");
    EXPECT_EQ(text("Text5"), "120");
    EXPECT_EQ(text("Text7"), "1800");
    click("Command111");
    EXPECT_EQ(lastMessage(), "Record saved.");
    EXPECT_EQ(t.messages().last().title, "Saved");
    EXPECT_EQ(t.messages().last().icon, MsgIcon::Information);
    // Save is disabled after saving, so the same bill cannot be inserted twice.
    EXPECT_FALSE(get<WanButtonPNG>("Command111")->isEnabled());
    const ResultSet rs = t.db().select("select * from MonthRec where LOC=0");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value(0, "TrID").toInt(), 2);
    EXPECT_EQ(rs.value(0, "RID").toInt(), 1);
    EXPECT_EQ(rs.value(0, "LID").toInt(), 1);
    EXPECT_EQ(rs.value(0, "TrDate").toString(), "1405-09-19");
    EXPECT_EQ(rs.value(0, "Mont").toString(), "9-1405");
    EXPECT_DOUBLE_EQ(rs.value(0, "PrevReading").toDouble(), 0);
    EXPECT_DOUBLE_EQ(rs.value(0, "NewReading").toDouble(), 120);
    EXPECT_DOUBLE_EQ(rs.value(0, "Units").toDouble(), 120);
    EXPECT_DOUBLE_EQ(rs.value(0, "KWPrice").toDouble(), 15);
    EXPECT_DOUBLE_EQ(rs.value(0, "Due").toDouble(), 1800);
    EXPECT_DOUBLE_EQ(rs.value(0, "Rec").toDouble(), 0);
    EXPECT_EQ(rs.value(0, "TrType").toString(), "Billing");
    EXPECT_EQ(rs.value(0, "Details").toString(), "0");   // the remarks Clear left
    EXPECT_EQ(column("MSM", 10), QStringList({"1800"}));
    EXPECT_EQ(get<QLabel>("Label2")->text(), "1800.00");

    // Clear, Command444, enables Save again. The previous reading becomes 120, the last reading
    // for Shop 1.
    click("Command444");   // a second Save without Clear is refused by the disabled button
    EXPECT_TRUE(get<WanButtonPNG>("Command111")->isEnabled());
    EXPECT_EQ(text("Text3"), "120");

    // Shop 1 passes to Bashir: his first bill there continues the meter.
    t.exec("update Locations set RID=2 where LID=1");
    click("Command444");
    chooseRenter(1);
    EXPECT_EQ(get<QComboBox>("Combo1")->currentText(), "1      Shop 1");
    EXPECT_EQ(text("Text3"), "120");
    // Shop 2 has no bill yet, so its previous reading is 0.
    chooseRoom(1);   // Shop 2 has no bill yet
    EXPECT_EQ(text("Text3"), "0");
    chooseRoom(0);
    // The remarks are emptied; the stored Details then reads "..", as the last check shows.
    get<QPlainTextEdit>("Text9")->clear();
    bill("200");
    EXPECT_EQ(bills(), 2);
    EXPECT_DOUBLE_EQ(t.scalar("select PrevReading from MonthRec where RID=2 and LOC=0").toDouble(), 120);
    // Worked: (200 − 120) × 15 = 1200.
    EXPECT_DOUBLE_EQ(t.scalar("select Due from MonthRec where RID=2 and LOC=0").toDouble(), 1200);
    EXPECT_EQ(t.scalar("select Details from MonthRec where RID=2 and LOC=0").toString(), "..");
}

TEST_F(Billing, SaveChecksComeInOrderAndStoreNothing)
{
    seed();
    open();
    struct Case {
        const char* room;
        const char* month;
        const char* previous;
        const char* reading;
        const char* message;
        const char* title;
        const char* focus;
    };
    // Each case breaks only the first unmet rule, so the messages show the order of the checks:
    // location, month, reading, reading not below previous, and a zero reading.
    const Case cases[] = {
        {"", "", "100", "", "Select a location Please.", "Loaction", "Combo1"},
        {"1      Shop 1", " ", "100", "", "Enter Billing Month Please.", "Month", "Text2"},
        {"1      Shop 1", "9-1405", "100", " ", "Enter New reading Please.", "Reading", "Text4"},
        {"1      Shop 1", "9-1405", "100", "90", "New reading must not be less than previous reading", "Invalid",
         "Text4"},
        {"1      Shop 1", "9-1405", "0", "0", "Enter some reading., please.", "Invalid", "Text4"},
    };
    for (const Case& c : cases) {
        // setCombo with an empty text leaves no location chosen.
        setCombo("Combo1", c.room);
        set("Text2", c.month);
        set("Text3", c.previous);
        set("Text4", c.reading);
        click("Command111");
        EXPECT_EQ(lastMessage(), c.message) << c.message;
        EXPECT_EQ(t.messages().last().title, c.title);
        EXPECT_EQ(t.messages().last().icon, MsgIcon::Critical);
        EXPECT_TRUE(QTest::qWaitFor([&] { return get<QWidget>(c.focus)->hasFocus(); })) << c.focus;
    }
    // With every field valid but the date, the impossible day 31 of month 7 is still refused.
    setCombo("Combo1", "1      Shop 1");
    set("Text4", "50");
    set("tPDt", "31");
    set("tPMnt", "7");
    click("Command111");
    EXPECT_EQ(lastMessage(), "Date 31-7-1405 does not exist. Correct its day, month or year.");
    EXPECT_EQ(bills(), 0);
    // A refused save leaves Save enabled.
    EXPECT_TRUE(get<WanButtonPNG>("Command111")->isEnabled());
}

TEST_F(Billing, ARenterIsRequiredAndARenterWithoutRoomBillsLocationZero)
{
    // With no renters at all, the renter check fires.
    open();   // no renters at all
    bill("10");
    EXPECT_EQ(lastMessage(), "Select a Renter Please.");
    EXPECT_EQ(t.messages().last().title, "Renter");

    seed();
    // Clear follows the seeding; choosing index 2 needs the renters added after opening to be
    // listed.
    click("Command444");
    chooseRenter(2);   // Amina: ledger rows, no room/shop
    EXPECT_EQ(get<QComboBox>("Combo1")->currentText(), ListEntry("0", "No Location"));
    bill("10");
    // Worked: 10 × 15 = 150, stored with LID 0 for a renter without a room.
    EXPECT_EQ(bills("RID=3 and LID=0 and LOC=0 and Due=150"), 1);
}

TEST_F(Billing, ALoadedBillIsUpdatedInPlaceAndDeletingTheNewestBringsBackTheEarlierReading)
{
    seed();
    open();
    // Worked: the first bill is 100 × 15 = 1500, the second is (250 − 100) × 15 = 2250.
    bill("100");   // TrID 2
    click("Command444");
    bill("250");   // TrID 3
    click("Command444");
    ASSERT_EQ(text("Text3"), "250");
    ASSERT_EQ(column("MSM", 1), QStringList({"3", "2"}));

    // Grid row 1 is the newest bill, TrID 3.
    doubleClickRow("MSM", 1);
    EXPECT_EQ(text("Text1"), "3");
    // Loading shows the bill's own stored previous reading, not the latest reading for the room.
    EXPECT_EQ(text("Text3"), "100");   // the bill's own previous reading
    EXPECT_EQ(text("Text4"), "250");
    EXPECT_EQ(text("Text5"), "150");
    EXPECT_EQ(text("Text7"), "2250");
    EXPECT_EQ(get<QComboBox>("Combo1")->currentText(), "1     Shop 1");
    // Worked: (260 − 100) × 15 = 2400. The bill is updated in place, so there are still two bills.
    bill("260");   // a misread meter corrected
    EXPECT_EQ(bills(), 2);
    EXPECT_DOUBLE_EQ(t.scalar("select Due from MonthRec where TrID=3").toDouble(), 2400);
    EXPECT_FALSE(get<WanButtonPNG>("Command111")->isEnabled());

    // After loading, Save stays disabled as the test shows, yet the corrections above still saved.
    doubleClickRow("MSM", 1);   // loading leaves Save disabled
    EXPECT_FALSE(get<WanButtonPNG>("Command111")->isEnabled());
    answer(MsgAnswer::No);
    click("Command222");
    EXPECT_EQ(t.messages().last().text, "do you want to delete the seleted record?");
    EXPECT_EQ(t.messages().last().defaultButton, MsgAnswer::No);
    EXPECT_EQ(bills(), 2);
    answer(MsgAnswer::Yes);
    click("Command222");
    EXPECT_EQ(bills(), 1);
    EXPECT_EQ(column("MSM", 1), QStringList({"2"}));
    // The remaining bill, TrID 2, totals 1500.
    EXPECT_EQ(get<QLabel>("Label2")->text(), "1500.00");
    click("Command444");
    // After the newest bill is deleted, the next bill of Shop 1 starts again from 100.
    EXPECT_EQ(text("Text3"), "100");
}

TEST_F(Billing, ANewBillNeverOverwritesARowAnotherScreenAddedMeanwhile)
{
    seed();
    open();
    ASSERT_EQ(text("Text1"), "2");
    // Another screen's receipt takes TrID 2 while Text1 still shows 2.
    t.exec("insert into MonthRec (RID,LID,Due,Rec,LOC,TrType,Details) values (1,1,0,5000,1,'Rent','receipt')");
    // The shown number is not a bill loaded here, so Delete asks nothing.
    click("Command222");   // the shown number is not this screen's bill: nothing happens
    EXPECT_TRUE(shown().empty());
    bill("40");
    // The bill is inserted as a new row, and the receipt is untouched.
    EXPECT_EQ(CountRecords(t.db(), "MonthRec", "TrID=2 and Details='receipt' and Rec=5000"), 1);
    EXPECT_EQ(bills(), 1);
    // Text1 moves to 3, the number the bill actually got.
    EXPECT_EQ(text("Text1"), "3");
}

TEST_F(Billing, AFailingSaveShowsWhyAndKeepsTheEntry)
{
    seed();
    open();
    t.exec("create trigger refuse_insert before insert on MonthRec begin select raise(abort, 'disk is full'); end");
    bill("120");
    EXPECT_TRUE(lastMessage().contains("disk is full"));
    EXPECT_EQ(bills(), 0);
    EXPECT_TRUE(get<WanButtonPNG>("Command111")->isEnabled());
    // The computed amount and the enabled Save stay, so the bill can be saved again.
    EXPECT_EQ(text("Text7"), "1800");
}

TEST_F(Billing, ReadingsAndPriceTakeAmountsAndTheRentersListTakesNoTyping)
{
    seed();
    open();
    type("Text4", "1a2-0.5.7");
    // The same filtering as the ledger's: "1a2-0.5.7" becomes "120.57".
    EXPECT_EQ(text("Text4"), "120.57");
    type("Text4", "120");
    type("Text6", "2x0.5");
    EXPECT_EQ(text("Text6"), "20.5");
    // Worked: 120 × 20.5 = 2460.
    EXPECT_EQ(text("Text7"), "2460");
    auto* renters = get<QComboBox>("Combo2");
    renters->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return renters->hasFocus(); }));
    // Typing into the renters list changes nothing.
    QTest::keyClicks(QApplication::focusWidget(), "zz");
    EXPECT_EQ(renters->currentText(), "1      Akram");
}

TEST_F(Billing, ReportPrintsTheRentersBillsOldestFirstWithTheirTotal)
{
    seed();
    open();
    // Index 1 is renter 2. Each bill is followed by Clear, so the renter is chosen again.
    chooseRenter(1);   // Bashir
    bill("100");
    click("Command444");
    chooseRenter(1);
    chooseRoom(1);     // Room 3
    bill("30");
    click("Command444");
    chooseRenter(1);
    click("Command333");
    const PageModel& printed = printedPage("rptEBilling");
    EXPECT_EQ(printed.withText("Renter : 2      Bashir").size(), 1u);
    // Worked: 100 × 15 for Shop 2 plus 30 × 15 for Room 3.
    EXPECT_EQ(printed.withText("1950.00").size(), 1u);   // 1500 + 450
    EXPECT_EQ(printedColumn(printed, "txtTrID"), QStringList({"2", "3"}));
}

TEST_F(Billing, FiveDigitNumbersAreReadWholeFromTheEntries)
{
    t.exec("update Info set Vallu2=15 where NBR=1");
    // Five-digit location and renter numbers check that the numbers in the combo entries are read
    // whole.
    t.exec("insert into Locations values (12345,'Tower shop',1,10234,0,0)");
    t.exec("insert into Residents (RID,RName,Act) values (10234,'Farid',-1)");
    t.exec("insert into RoomAllot values (12345,10234,'1405-01-01',0)");
    open();
    EXPECT_EQ(get<QComboBox>("Combo2")->currentText(), "10234      Farid");
    EXPECT_EQ(get<QComboBox>("Combo1")->currentText(), "12345      Tower shop");
    bill("10");
    // The bill is stored under both five-digit numbers.
    EXPECT_EQ(bills("RID=10234 and LID=12345"), 1);
    click("Command444");
    // The next bill for location 12345 starts from 10, so the location was matched whole.
    EXPECT_EQ(text("Text3"), "10");
}
