// The "Master Data" screen driven through its controls.
#include "data/AccessRoutines.h"
#include "data/FlexGrid.h"
#include "ScreenTest.h"
#include "input/WanButtonPNG.h"
#include "reports/ReportRegistry.h"
#include "reports/engine/PageModel.h"
#include "property/frmAdd.h"

#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Headers count from 0 in the list above, so Monthly sits at index 7 and Yearly at
// RoomMonthlyColumn + 1, as the fifteen-digit test reads them.
constexpr int RoomMonthlyColumn = 7;   // MST: S.NO, LID, LName, TID, TypeName, RID, RName, Monthly, Yearly

// Each test seeds tables through SQL before open(), since the screen reads its lists when it
// opens; results are read back both from the grids and from the database.
class MasterData : public ScreenTest<frmAdd> {
protected:
    // Types any characters, as a keyboard of another script does (QTest's
    // key clicks take only ASCII).
    void typeUnicode(const char* box, const QString& text)
    {
        auto* edit = get<QLineEdit>(box);
        // Clearing first makes the box hold exactly `text` instead of appending to what was there.
        edit->clear();
        // One key event per QChar, carrying the character as its text with Qt::Key_unknown, so the
        // box's own key handling decides what to keep, as it would for a real keyboard.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // Every test opens through this, after seeding, so reports printed by the screen can be
    // checked.
    void open() { ScreenTest::open(reports); }

    // Fills the room boxes and presses WanButton6, the room save; yearly defaults to "0" so
    // callers that only care about the monthly rent still pass a valid amount.
    void saveRoom(const QString& lid, const QString& typeEntry, const QString& name, const QString& monthly,
                  const QString& yearly = "0")
    {
        set("Text6", lid);
        // setEditText lets a test put any entry in the box, even one no longer listed; the save
        // goes by the number at its start, so "2     Room" saves type 2 although the list items
        // are spaced differently.
        get<QComboBox>("Combo1")->setEditText(typeEntry);
        set("Text4", name);
        set("Text2", monthly);
        set("Text5", yearly);
        click("WanButton6");
    }
    // Two types and five rooms, two of them let.
    void seed()
    {
        // Type numbers 1 and 2 are what the TID column of the locations below points at.
        t.exec("insert into Types values (1,'Shop'),(2,'Room')");
        // Columns are LID, LName, TID, RID, Monthly, Yearly; a non-zero RID means let, so room 1
        // (RID 7) and room 4 (RID 8) are let, Shop holds rooms 1, 2 and 5, Room holds 3 and 4, and
        // the next room number is 6.
        t.exec("insert into Locations values (1,'Shop 1',1,7,1000,12000),(2,'Shop 2',1,0,1100,0),"
               "(3,'Room 1',2,0,500,0),(4,'Flash room',2,8,600,0),(5,'Shop 3',1,0,900,0)");
    }

};

} // namespace

TEST_F(MasterData, OpensOnTheRoomsTabWithTheNextNumbersAndWithoutSentinels)
{
    seed();
    open();
    EXPECT_EQ(screen->windowTitle(), "Master Data");
    auto* tabs = get<QTabWidget>("SST");
    // Index 1 is the Rooms tab, going by the tab texts checked below.
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(tabs->tabText(0), "Room Type");
    EXPECT_EQ(tabs->tabText(1), "Rooms");
    EXPECT_EQ(tabs->tabText(2), "Vacant Positions");
    // Two types seeded, so the next type number offered is 3.
    EXPECT_EQ(text("Text1"), "3");
    // Five rooms seeded, so 6 is offered; the box stays read-only until double-clicked, as
    // RoomsLoadByNumberFromTheGridAndClear shows.
    EXPECT_EQ(text("Text6"), "6");
    EXPECT_TRUE(get<QLineEdit>("Text6")->isReadOnly());
    // Only 1 and 2 are listed: the number-0 rows the tables also hold, counted in
    // NothingIsDeletedOrLoadedWithoutAChosenRow, are kept out of the grids.
    EXPECT_EQ(column("MSM", 1), QStringList({"1", "2"}));
    EXPECT_EQ(column("MST", 1), QStringList({"1", "2", "5", "3", "4"}));   // by type, then number
    // MSSt lists each type once, in type-number order.
    EXPECT_EQ(column("MSSt", 2), QStringList({"Shop", "Room"}));
    auto* combo = get<QComboBox>("Combo1");
    ASSERT_EQ(combo->count(), 2);
    // Combo items are the type number, a run of spaces, then the name.
    EXPECT_EQ(combo->itemText(0), "1      Shop");
    EXPECT_EQ(get<FlexGrid>("MST")->colWidth(3), 0);   // the type number is not shown
}

TEST_F(MasterData, ANewTypeSavedTwiceIsRenamedNotDuplicated)
{
    open();
    // With no types yet the first number offered is 1.
    EXPECT_EQ(text("Text1"), "1");
    type("Text3", "Shops");
    click("WanButton1");
    // Text1 still reads 1, so this second save rewrites type 1 instead of inserting; the
    // apostrophe checks the name is stored exactly as typed.
    type("Text3", "Shop's corner");
    click("WanButton1");
    // TID>0 leaves out the number-0 row, so 1 means no duplicate was made.
    EXPECT_EQ(CountRecords(t.db(), "Types", "TID>0"), 1);
    EXPECT_EQ(LookupText(t.db(), "Types", "TypeName", "TID=1"), "Shop's corner");
    EXPECT_EQ(column("MSM", 2), QStringList({"Shop's corner"}));
    EXPECT_EQ(get<QComboBox>("Combo1")->itemText(0), "1      Shop's corner");

    click("WanButton3");   // new type
    // One type saved, so the next number offered is 2 and the name box is emptied.
    EXPECT_EQ(text("Text1"), "2");
    EXPECT_EQ(text("Text3"), "");
}

TEST_F(MasterData, MissingNamesStopTheSaveWithTheirMessages)
{
    open();
    // An empty type name stops the save before any write, with exactly one Critical message.
    click("WanButton1");
    ASSERT_EQ(t.messages().shown.size(), 1u);
    EXPECT_EQ(t.messages().last().text, "Enter Type Name please.");
    EXPECT_EQ(t.messages().last().title, "Type");
    EXPECT_EQ(t.messages().last().icon, MsgIcon::Critical);
    EXPECT_EQ(CountRecords(t.db(), "Types", "TID>0"), 0);

    click("WanButton6");   // no type in the box yet
    EXPECT_EQ(t.messages().last().text, "Enter Room Type please.");
    EXPECT_EQ(t.messages().last().title, "Type");
    // A room save without a type switches to the Room Type tab (index 0), where a type can be
    // added.
    EXPECT_EQ(get<QTabWidget>("SST")->currentIndex(), 0);

    t.exec("insert into Types values (1,'Shop')");
    // A type inserted behind the screen only reaches its lists when it opens again, so the screen
    // is dropped and reopened.
    screen.reset();
    open();
    // Now a type is chosen but the room name is empty, so the name check is what stops this save.
    click("WanButton6");
    EXPECT_EQ(t.messages().last().text, "Enter Room Name please.");
    EXPECT_EQ(t.messages().last().title, "Room Name");
    EXPECT_EQ(CountRecords(t.db(), "Locations", "LID>0"), 0);
}

TEST_F(MasterData, RentsTakeDigitsOnlyAndEmptyRentsAreStoredAsZero)
{
    t.exec("insert into Types values (1,'Shop')");
    open();
    // The minus and the letter are dropped as typed: "-12a5" keeps 125.
    type("Text2", "-12a5");
    EXPECT_EQ(text("Text2"), "125");
    type("Text4", "Shop 1");
    // Emptying the monthly box after typing checks that an empty rent is saved as 0 rather than
    // refused.
    get<QLineEdit>("Text2")->clear();
    type("Text5", "24000");
    click("WanButton6");
    const ResultSet rs = t.db().select("select LID, TID, RID, LName, Monthly, Yearly from Locations where LID=1");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value(0, "TID").toInt(), 1);
    // No renter was given, so RID is stored as 0.
    EXPECT_EQ(rs.value(0, "RID").toInt(), 0);
    EXPECT_EQ(rs.value(0, "LName").toString(), "Shop 1");
    EXPECT_DOUBLE_EQ(rs.value(0, "Monthly").toDouble(), 0);
    EXPECT_DOUBLE_EQ(rs.value(0, "Yearly").toDouble(), 24000);
    // After the save the emptied box shows the 0 that was stored.
    EXPECT_EQ(text("Text2"), "0");
    EXPECT_EQ(text("Text4"), "Shop 1");   // the boxes keep their texts
}

TEST_F(MasterData, SavingAnExistingRoomNumberUpdatesItAndKeepsItsRenter)
{
    seed();
    open();
    // Room 1 already exists, so the save updates it; its RID 7 from the seed must survive, as the
    // next checks require.
    saveRoom("1", "2     Room", "Big shop", "1500", "18000");
    const ResultSet rs = t.db().select("select TID, RID, LName, Monthly, Yearly from Locations where LID=1");
    EXPECT_EQ(rs.value(0, "TID").toInt(), 2);
    EXPECT_EQ(rs.value(0, "RID").toInt(), 7);
    EXPECT_EQ(rs.value(0, "LName").toString(), "Big shop");
    EXPECT_DOUBLE_EQ(rs.value(0, "Monthly").toDouble(), 1500);
    // Still five rooms: the update added no row.
    EXPECT_EQ(CountRecords(t.db(), "Locations", "LID>0"), 5);
    // Before the save Shop had room 1 let and Room had room 4; moving room 1 to Room leaves Shop 0
    // and Room 2 let rooms.
    EXPECT_EQ(column("MSSt", 4), QStringList({"0", "2"}));   // status refreshed: Room now has two let
}

TEST_F(MasterData, RoomsLoadByNumberFromTheGridAndClear)
{
    seed();
    open();
    auto* id = get<QLineEdit>("Text6");
    // A double click unlocks the number box so a room number can be typed.
    QTest::mouseDClick(id, Qt::LeftButton);
    EXPECT_FALSE(id->isReadOnly());
    type("Text6", "4");
    // Return loads room 4 into the boxes by its number.
    QTest::keyClick(id, Qt::Key_Return);
    EXPECT_EQ(get<QComboBox>("Combo1")->currentText(), "2     Room");
    EXPECT_EQ(text("Text4"), "Flash room");
    EXPECT_EQ(text("Text2"), "600");
    EXPECT_EQ(text("Text5"), "0");

    // An unknown number clears the boxes to their empty values, with the rent shown as 0.
    type("Text6", "99");
    QTest::keyClick(id, Qt::Key_Return);
    EXPECT_EQ(text("Text4"), "");
    EXPECT_EQ(text("Text2"), "0");

    // Row 1 of MST is room 1, since Shop rooms sort first.
    choose("MST", 1);
    // WanButton16 loads the chosen grid row into the boxes.
    click("WanButton16");
    EXPECT_EQ(text("Text6"), "1");
    EXPECT_EQ(get<QComboBox>("Combo1")->currentText(), "1     Shop");
    EXPECT_EQ(text("Text4"), "Shop 1");
    EXPECT_EQ(text("Text2"), "1000");
    EXPECT_EQ(text("Text5"), "12000");

    // WanButton8 clears the boxes and proposes the next room number again.
    click("WanButton8");
    EXPECT_EQ(text("Text6"), "6");
    EXPECT_EQ(text("Text2"), "0");
    EXPECT_EQ(text("Text5"), "0");
    EXPECT_EQ(text("Text4"), "");
}

TEST_F(MasterData, DeletingATypeAsksFirstAndLeavesItsRoomsWithTheOldNumber)
{
    seed();
    open();
    // Row 1 of MSM is type 1, Shop.
    choose("MSM", 1);
    // The queued No answers the delete question, so type 1 must still exist afterwards.
    t.messages().answers = {MsgAnswer::No};
    click("WanButton4");
    const Message& q = t.messages().last();
    EXPECT_EQ(q.text, "Do yu want to delete this record?");
    EXPECT_EQ(q.title, "Delete");
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(q.defaultButton, MsgAnswer::No);
    EXPECT_EQ(CountRecords(t.db(), "Types", "TID=1"), 1);

    t.messages().answers = {MsgAnswer::Yes};
    click("WanButton4");
    EXPECT_EQ(CountRecords(t.db(), "Types", "TID=1"), 0);
    // Rooms 1, 2 and 5 keep TID 1 although their type is gone.
    EXPECT_EQ(CountRecords(t.db(), "Locations", "TID=1"), 3);
    EXPECT_EQ(column("MSM", 2), QStringList({"Room"}));
}

TEST_F(MasterData, NothingIsDeletedOrLoadedWithoutAChosenRow)
{
    seed();
    open();
    // Two Yes answers wait in case a question is asked; the empty message list then proves none
    // was, because no grid row is chosen.
    t.messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    click("WanButton4");
    click("WanButton9");
    // WanButton15 with no chosen type row must load nothing into Text3.
    click("WanButton15");
    EXPECT_TRUE(t.messages().shown.empty());
    // 3 counts the two seeded types plus the number-0 row; 6 counts five rooms plus LID 0.
    EXPECT_EQ(CountRecords(t.db(), "Types", "TID>=0"), 3);
    EXPECT_EQ(CountRecords(t.db(), "Locations", "LID>=0"), 6);
    EXPECT_EQ(text("Text3"), "");
}

TEST_F(MasterData, ARoomWithLedgerRowsCannotBeDeleted)
{
    seed();
    // A ledger row for room 1 is what blocks its deletion.
    t.exec("insert into MonthRec (RID,LID,Due) values (7,1,1000)");
    open();
    choose("MST", 1);   // Shop 1, with a ledger row
    click("WanButton9");
    EXPECT_EQ(t.messages().last().text, "Some records are attached with this location. Cannot delete it.");
    EXPECT_EQ(t.messages().last().title, "Delete");
    EXPECT_EQ(t.messages().last().icon, MsgIcon::Critical);
    EXPECT_EQ(CountRecords(t.db(), "Locations", "LID=1"), 1);

    choose("MST", 2);   // Shop 2, free
    t.messages().answers = {MsgAnswer::Yes};
    click("WanButton9");
    EXPECT_EQ(t.messages().last().text, "Do yu want to delete this record?");
    EXPECT_EQ(CountRecords(t.db(), "Locations", "LID=2"), 0);
    // Room 2 is gone; the rest keep the type-then-number order.
    EXPECT_EQ(column("MST", 1), QStringList({"1", "5", "3", "4"}));
}

TEST_F(MasterData, SearchListsRoomsContainingTheTextInTypeAndNumberOrder)
{
    seed();
    // The doubled quote stores an apostrophe in the name; being type 2, this room sorts after
    // rooms 3 and 4.
    t.exec("insert into Locations values (6,'Ali''s shop',2,0,0,0)");
    open();
    // Matching ignores case and looks anywhere in the name, so "sh" also finds the Room-type names
    // containing it.
    type("Text7", "sh");
    EXPECT_EQ(column("MST", 2), QStringList({"Shop 1", "Shop 2", "Shop 3", "Flash room", "Ali's shop"}));
    // A quote in the search text is matched as a plain character.
    type("Text7", "'s");
    EXPECT_EQ(column("MST", 2), QStringList({"Ali's shop"}));
    // A search of spaces only lists every room: 7 rows are the header row plus six rooms.
    type("Text7", "  ");
    EXPECT_EQ(get<FlexGrid>("MST")->rows(), 7);
}

TEST_F(MasterData, VacantAndOccupiedListTheLocationsOfTheChosenType)
{
    seed();
    open();
    choose("MSSt", 1);   // Shop
    // With Option1 the list shows the vacant Shop rooms, those with RID 0: 2 and 5.
    EXPECT_EQ(column("MSVac", 2), QStringList({"Shop 2", "Shop 3"}));
    // Option2 switches to the let rooms of the same type.
    get<QRadioButton>("Option2")->click();
    EXPECT_EQ(column("MSVac", 2), QStringList({"Shop 1"}));
    choose("MSSt", 2);   // Room
    EXPECT_EQ(column("MSVac", 2), QStringList({"Flash room"}));
    get<QRadioButton>("Option1")->click();
    EXPECT_EQ(column("MSVac", 2), QStringList({"Room 1"}));
    // Shop has rooms 2 and 5 vacant, Room has only room 3.
    EXPECT_EQ(column("MSSt", 3), QStringList({"2", "1"}));   // vacant counts
}

TEST_F(MasterData, TheTypeBoxTakesNoTyping)
{
    seed();
    open();
    auto* combo = get<QComboBox>("Combo1");
    combo->setFocus();
    // Waits until the combo really holds focus so the keys reach it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->hasFocus(); }));
    // Keys go to whichever widget has focus, the combo or its editor; the text must stay on the
    // first item.
    QTest::keyClicks(QApplication::focusWidget(), "9x");
    EXPECT_EQ(combo->currentText(), "1      Shop");
}

TEST_F(MasterData, ReportPrintsEveryRoomInTypeAndNumberOrderUnderTheBusinessHeader)
{
    seed();
    // The Info row with NBR=1 holds the business header the report prints.
    t.exec("update Info set Vallu='City Plaza' where NBR=1");
    open();
    // WanButton2 prints the rooms report.
    click("WanButton2");
    const PageModel& printed = printedPage("rptRooms");
    EXPECT_TRUE(reportShown("rptRooms"));
    EXPECT_EQ(printed.withText("City Plaza").size(), 1u);
    // Shop rooms 1, 2, 5 then Room rooms 3, 4; LID 0 is not printed.
    EXPECT_EQ(printedColumn(printed, "txtLName"), QStringList({"Shop 1", "Shop 2", "Shop 3", "Room 1", "Flash room"}));
}

TEST_F(MasterData, RoomIdTakesWholeNumbersFromOneUp)
{
    seed();
    open();
    // Typed: the box keeps only digits.
    QTest::mouseDClick(get<QLineEdit>("Text6"), Qt::LeftButton);
    // Typing keeps only the digits: "-3" becomes 3.
    type("Text6", "-3");
    EXPECT_EQ(text("Text6"), "3");
    // Pasted: refused whole.
    auto* id = get<QLineEdit>("Text6");
    // Unlocked directly, as pasting into a read-only box would change nothing.
    id->setReadOnly(false);
    QApplication::clipboard()->setText("-3");
    id->selectAll();
    // The pasted "-3" replaces the selection only if all of it is accepted; it is refused whole,
    // so 3 remains.
    id->paste();
    EXPECT_EQ(text("Text6"), "3");
    QApplication::clipboard()->setText("5");
    id->selectAll();
    // A valid paste replaces the selection.
    id->paste();
    EXPECT_EQ(text("Text6"), "5");

    // Zero, a negative, a double zero, a fraction and an empty box must each give the same
    // Critical message.
    for (const char* id : {"0", "-3", "00", "2.5", ""}) {
        SCOPED_TRACE(id);
        // Cleared so the size check counts only this case's messages.
        t.messages().shown.clear();
        saveRoom(id, "1      Shop", "Kiosk", "100");
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(lastMessage(), "Room ID must be a whole number from 1 up.");
        EXPECT_EQ(shown().back().title, "Room ID");
        EXPECT_EQ(shown().back().icon, MsgIcon::Critical);
    }
    // The LID 0 row keeps its name, so saving "0" did not overwrite it.
    EXPECT_EQ(LookupText(t.db(), "Locations", "LName", "LID=0"), "No Location");
    // Five seeded rooms plus LID 0; no Kiosk row was added by any refused case.
    EXPECT_EQ(CountRecords(t.db(), "Locations", "LID>=0"), 6);
    EXPECT_EQ(CountRecords(t.db(), "Locations", "LName='Kiosk'"), 0);

    saveRoom(QString::fromUtf16(u"\u06F7"), "1      Shop", "Kiosk", "100");   // Persian 7
    // The non-ASCII digit is taken by its value, so the room is stored as 7.
    EXPECT_EQ(LookupText(t.db(), "Locations", "LName", "LID=7"), "Kiosk");
}

TEST_F(MasterData, TheTypeListTakesNoPaste)
{
    seed();
    open();
    auto* combo = get<QComboBox>("Combo1");
    combo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->hasFocus(); }));
    // The clipboard holds "0", a text the list does not offer.
    QApplication::clipboard()->setText("0");
    // Ctrl+V and Shift+Insert are both paste shortcuts, so both are tried.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(combo->currentText(), "1      Shop");
    // Drops are refused too, so no text can be dragged into the box.
    EXPECT_FALSE(combo->lineEdit()->acceptDrops());
}

TEST_F(MasterData, ALoadedRoomKeepsItsTypeWhenTheTypesChange)
{
    seed();
    open();
    choose("MST", 5);   // Flash room, type 2
    click("WanButton16");
    // ListEntryNumber reads the number at the start of the entry text.
    ASSERT_EQ(ListEntryNumber(get<QComboBox>("Combo1")->currentText()), 2);

    type("Text3", "Kiosk");   // a new type saved meanwhile
    click("WanButton1");
    // Saving a type refills the list; the loaded room must still show type 2 rather than the first
    // item.
    EXPECT_EQ(ListEntryNumber(get<QComboBox>("Combo1")->currentText()), 2);
    click("WanButton6");
    EXPECT_EQ(LookupValue(t.db(), "Locations", "TID", "LID=4").toInt(), 2);

    choose("MSM", 2);   // the room's own type deleted
    answer(MsgAnswer::Yes);
    click("WanButton4");
    // Type 2 is gone from the list, yet the entry still carries 2, so the save writes TID 2 back
    // unchanged.
    EXPECT_EQ(ListEntryNumber(get<QComboBox>("Combo1")->currentText()), 2);
    click("WanButton6");
    EXPECT_EQ(LookupValue(t.db(), "Locations", "TID", "LID=4").toInt(), 2);
}

TEST_F(MasterData, ANewTypeNeverTakesANumberRoomsStillCarry)
{
    seed();
    open();
    choose("MSM", 2);   // "Room", used by rooms 3 and 4
    answer(MsgAnswer::Yes);
    click("WanButton4");
    ASSERT_EQ(CountRecords(t.db(), "Types", "TID=2"), 0);
    // TID 2 is free in Types but rooms 3 and 4 still carry it, so 3 is offered instead.
    click("WanButton3");
    EXPECT_EQ(text("Text1"), "3");
    type("Text3", "Kiosk");
    click("WanButton1");
    EXPECT_EQ(LookupText(t.db(), "Types", "TypeName", "TID=3"), "Kiosk");
    EXPECT_EQ(CountRecords(t.db(), "Types", "TID=2"), 0) << "the rooms of the deleted type are not renamed";
    // No room picks up the new type's name through the joined view.
    EXPECT_EQ(CountRecords(t.db(), "QRoomsMain", "TypeName='Kiosk'"), 0);
}

TEST_F(MasterData, RentsHoldAtMostFifteenDigitsAndShowWhole)
{
    t.exec("insert into Types values (1,'Shop')");
    open();
    // Sixteen monthly digits are refused before any write.
    saveRoom("1", "1      Shop", "Big shop", "1234567890123456");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(lastMessage(), "An amount has at most 15 digits.");
    EXPECT_EQ(shown().back().title, "Amount");
    EXPECT_EQ(CountRecords(t.db(), "Locations", "LID=1"), 0);

    // A yearly rent of 1e20 is refused by the same digit limit although its text is short.
    saveRoom("1", "1      Shop", "Big shop", "123456789012345", "1e20");
    EXPECT_EQ(lastMessage(), "An amount has at most 15 digits.");
    EXPECT_EQ(CountRecords(t.db(), "Locations", "LID=1"), 0);

    t.messages().shown.clear();
    // 99999999999999.5 has 14 + 1 = 15 digits, so both amounts are accepted.
    saveRoom("1", "1      Shop", "Big shop", "123456789012345", "99999999999999.5");
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(LookupValue(t.db(), "Locations", "Monthly", "LID=1").toDouble(), 123456789012345.0);
    // The grid shows all fifteen digits, not an exponent form.
    EXPECT_EQ(cell("MST", 1, RoomMonthlyColumn), "123456789012345");
    EXPECT_EQ(cell("MST", 1, RoomMonthlyColumn + 1), "99999999999999.5");
    auto* grid = get<FlexGrid>("MST");
    // The column is at least as wide as the fifteen-digit text, so nothing is cut.
    EXPECT_GE(grid->columnWidth(RoomMonthlyColumn), QFontMetrics(grid->font()).horizontalAdvance("123456789012345"));

    t.exec("update Locations set Yearly=1e20 where LID=1");   // written by another program
    set("Text6", "1");
    get<QLineEdit>("Text6")->setReadOnly(false);
    // Return reloads room 1 from the database.
    QTest::keyClick(get<QLineEdit>("Text6"), Qt::Key_Return);
    // A stored 1e20 is shown as all 21 of its digits.
    EXPECT_EQ(text("Text5"), "100000000000000000000");
}

TEST_F(MasterData, PersianDigitsTypedIntoRentsCount)
{
    t.exec("insert into Types values (1,'Shop')");
    open();
    typeUnicode("Text4", QString::fromUtf16(u"\u0645\u063A\u0627\u0632\u0647 \u06F1"));   // a Persian name
    // Digits of two non-ASCII scripts, one box each.
    typeUnicode("Text2", QString::fromUtf16(u"\u06F1\u06F2\u06F0\u06F0"));
    typeUnicode("Text5", QString::fromUtf16(u"\u0661\u0665\u0660\u0660\u0660"));
    // The box keeps the digits as typed, without converting them.
    EXPECT_EQ(text("Text2"), QString::fromUtf16(u"\u06F1\u06F2\u06F0\u06F0"));
    click("WanButton6");
    // The stored values show both scripts' digits were counted by value.
    EXPECT_DOUBLE_EQ(LookupValue(t.db(), "Locations", "Monthly", "LID=1").toDouble(), 1200);
    EXPECT_DOUBLE_EQ(LookupValue(t.db(), "Locations", "Yearly", "LID=1").toDouble(), 15000);
}
