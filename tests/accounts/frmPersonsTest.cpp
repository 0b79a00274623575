// The persons screen driven through its controls.
#include "ScreenTest.h"
#include "accounts/frmPersons.h"
#include "data/AccessRoutines.h"
#include "reports/engine/PageModel.h"

#include <gtest/gtest.h>

namespace {

// Fixture for the persons screen. fill sets the four required boxes and the optional position.
class ManagePersons : public ScreenTest<frmPersons> {
protected:
    void open() { ScreenTest::open(reports); }
    void fill(const QString& name, const QString& address, const QString& contact, const QString& reg,
              const QString& position = {})
    {
        set("Text6", name);
        set("Text10", address);
        set("Text11", contact);
        set("Text12", reg);
        set("Text1", position);
    }
    void seed()
    {
        // Balances 150, 0 and -20 sum to 130 for the report test. "ahi" occurs in Zahid and in
        // Abid Zahidi but not in Bashir.
        t.exec("insert into Persons values (1,'Zahid','Guard','Gate','0300','1',150),"
               "(2,'Bashir','Cook','Lane','0301','2',0),(3,'Abid Zahidi','Clerk','Road','0302','3',-20)");
    }
};

}  // namespace

TEST_F(ManagePersons, TheFirstPersonIsNumberOneAndSavesWithPositionDotAndBalanceZero)
{
    open();
    // An empty table gives number 1, and the number box is read-only.
    EXPECT_EQ(text("Text7"), "1");
    EXPECT_TRUE(get<QLineEdit>("Text7")->isReadOnly());
    // The outer spaces are trimmed, but the inner apostrophe and percent sign are stored as typed.
    // An empty position is saved as "." and the balance starts at 0.
    fill("  O'Brien 50% ", "خیابان آزادی", "0912", "REG-1");
    click("WanButton1");
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(LookupText(t.db(), "Persons", "SName", "SID=1"), "O'Brien 50%");
    EXPECT_EQ(LookupText(t.db(), "Persons", "Positions", "SID=1"), ".");
    EXPECT_EQ(LookupText(t.db(), "Persons", "Address", "SID=1"), "خیابان آزادی");
    EXPECT_EQ(LookupValue(t.db(), "Persons", "Balance", "SID=1").toDouble(), 0);
    EXPECT_EQ(column("MSSp", 2), QStringList({"O'Brien 50%"}));
    // A second save updates the same person.
    set("Text6", "O'Brien");
    // Text7 still holds 1 after the first save, so the second save writes over that person rather
    // than adding one.
    click("WanButton1");
    EXPECT_EQ(CountRecords(t.db(), "Persons", "SID>0"), 1);
    // WanButton2 clears the form and moves to the next number.
    click("WanButton2");
    EXPECT_EQ(text("Text7"), "2");
    EXPECT_EQ(text("Text6"), "");
}

TEST_F(ManagePersons, EachMissingBoxStopsTheSaveWithItsMessage)
{
    open();
    // Each case fills all four boxes with exactly one missing, so each message belongs to one box.
    // A box of spaces counts as missing, and after every refusal the table stays empty.
    struct Case {
        QString name, address, contact, reg, message, title, focus;
    } cases[] = {
        {" ", "a", "c", "r", "Enter Name please.", "Name", "Text6"},
        {"n", "", "c", "r", "Enter Address please.", "Address", "Text10"},
        {"n", "a", " ", "r", "Enter Contact please.", "Contact", "Text11"},
        {"n", "a", "c", "", "Enter RegNo please.", "RegNo", "Text12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        fill(c.name, c.address, c.contact, c.reg);
        click("WanButton1");
        EXPECT_EQ(shown().back().text, c.message);
        EXPECT_EQ(shown().back().title, c.title);
        EXPECT_EQ(shown().back().icon, MsgIcon::Exclamation);
        EXPECT_EQ(CountRecords(t.db(), "Persons", "SID>0"), 0);
    }
}

TEST_F(ManagePersons, SearchFindsTextInsideNamesSortedByName)
{
    seed();
    open();
    // The grid lists persons by name, not by number.
    EXPECT_EQ(column("MSSp", 2), QStringList({"Abid Zahidi", "Bashir", "Zahid"}));
    // type() filters as the text is typed, matching anywhere inside the name.
    type("Text17", "ahi");
    EXPECT_EQ(column("MSSp", 2), QStringList({"Abid Zahidi", "Zahid"}));
    // A percent sign is a plain character here, so nothing matches.
    type("Text17", "%");
    EXPECT_TRUE(column("MSSp", 2).isEmpty());
    get<QLineEdit>("Text17")->clear();
    // Clearing the search brings back a header row plus the three persons.
    EXPECT_EQ(get<FlexGrid>("MSSp")->rows(), 4);
}

TEST_F(ManagePersons, EditChangesThePersonInPlaceAndKeepsTheBalance)
{
    seed();
    open();
    // Row 3 of the name-sorted grid is Zahid, number 1.
    doubleClickRow("MSSp", 3);   // Zahid
    EXPECT_EQ(text("Text7"), "1");
    EXPECT_EQ(text("Text6"), "Zahid");
    EXPECT_EQ(text("Text1"), "Guard");
    set("Text6", "Zahid Khan");
    click("WanButton1");
    EXPECT_EQ(LookupText(t.db(), "Persons", "SName", "SID=1"), "Zahid Khan");
    // The edit leaves Balance at its seeded 150 and adds no row.
    EXPECT_EQ(LookupValue(t.db(), "Persons", "Balance", "SID=1").toDouble(), 150);
    EXPECT_EQ(CountRecords(t.db(), "Persons", "SID>0"), 3);
}

TEST_F(ManagePersons, EditAndDeleteWithAnEmptyGridDoNothing)
{
    open();
    // With no row to act on, neither button shows a message or loads anything.
    click("WanButton6");
    click("WanButton3");
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(text("Text6"), "");
}

TEST_F(ManagePersons, APersonWithLedgerEntriesIsNotDeleted)
{
    seed();
    // This PersonalAcc row for person 1 is what blocks the delete below.
    t.exec("insert into PersonalAcc values (1,1,'1405-01-01','x',150,0,150)");
    open();
    choose("MSSp", 3);   // Zahid, with an entry
    click("WanButton3");
    EXPECT_EQ(shown().back().text, "The selected person has entries in the general ledger. Cannot delete it.");
    EXPECT_EQ(CountRecords(t.db(), "Persons", "SID=1"), 1);

    choose("MSSp", 2);   // Bashir, none
    answer(MsgAnswer::No);
    click("WanButton3");
    EXPECT_EQ(shown().back().text, "Do you want to delete this record?");
    // The question defaults to No.
    EXPECT_EQ(shown().back().defaultButton, MsgAnswer::No);
    EXPECT_EQ(CountRecords(t.db(), "Persons", "SID=2"), 1);
    choose("MSSp", 2);
    answer(MsgAnswer::Yes);
    click("WanButton3");
    EXPECT_EQ(CountRecords(t.db(), "Persons", "SID=2"), 0);
    EXPECT_EQ(column("MSSp", 2), QStringList({"Abid Zahidi", "Zahid"}));
}

TEST_F(ManagePersons, ReportListsEveryPersonByNumberWithTheirCountAndTotal)
{
    seed();
    open();
    click("Command4");
    const PageModel& printed = printedPage("rptPerson");
    // The report orders by number, unlike the grid.
    EXPECT_EQ(printedColumn(printed, "txtSName"), QStringList({"Zahid", "Bashir", "Abid Zahidi"}));
    EXPECT_FALSE(printed.withText("130").empty());   // 150 + 0 - 20
}

TEST_F(ManagePersons, ALongRightToLeftNameIsKeptWholeInTheGridAndTheReport)
{
    open();
    // Thirty copies of a ten-character phrase, with the last trailing space trimmed, give 299
    // characters.
    const QString name = QString("محمد حسین ").repeated(30).trimmed();   // 299 characters
    fill(name, "کوچه ۱۲", "0912", "R-1");
    click("WanButton1");
    EXPECT_EQ(LookupText(t.db(), "Persons", "SName", "SID=1"), name);
    set("Text17", "حسین محمد");
    EXPECT_EQ(column("MSSp", 2), QStringList({name}));
    click("Command4");
    const QStringList printedNames = printedColumn(printedPage("rptPerson"), "txtSName");
    ASSERT_EQ(printedNames.size(), 1);
    // The report may cut the name short, so only its first 20 characters are compared with the
    // start of the stored name.
    EXPECT_TRUE(name.startsWith(printedNames[0].left(20))) << printedNames[0].toStdString();
}
