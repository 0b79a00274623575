// The person ledger driven through its controls.
#include "ScreenTest.h"
#include "accounts/frmSuppAcc.h"
#include "data/AccessRoutines.h"
#include "data/PersonBalance.h"
#include "reports/engine/PageModel.h"
#include "screenkit/HouseLook.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// Fixture for the person ledger. SetUp adds three persons with zero balances, including a Persian
// name and one with an apostrophe stored through SQL's doubled quote, and then opens the screen.
class PersonLedger : public ScreenTest<frmSuppAcc> {
protected:
    void SetUp() override
    {
        t.exec("insert into Persons values (1,'Ali Raza','Supplier','Mall Road','0300','123',0),"
               "(2,'علی رضایی','Guard','خیابان ولیعصر','0912','456',0),"
               "(3,'Ali''s Cafe','Vendor','Main','0333','789',0)");
        ScreenTest::open(reports);
    }
    QString label(const char* name) { return get<QLabel>(name)->text(); }
    // Enter on Text7 runs the lookup: a number picks that person, and other text is matched inside
    // names.
    void lookUp(const QString& code)
    {
        set("Text7", code);
        key("Text7", Qt::Key_Return);
    }
    // A new entry for the person in Text7, looked up afresh.
    void enter(int day, const QString& details, const QString& due, const QString& paid)
    {
        // A fresh Enter on the code box starts a new entry and gives Label7 the next entry number,
        // so each call adds a row instead of editing the previous one.
        key("Text7", Qt::Key_Return);
        // Every entry is in month 1 of 1405; only the day varies.
        setDate(day, 1, 1405);
        set("Text10", details);
        set("Text9", due);
        set("Text11", paid);
        click("C1");
    }
    void setDate(int day, int month, int year)
    {
        set("tPDt", QString::number(day));
        set("tPMnt", QString::number(month));
        set("tPyr", QString::number(year));
    }
    // The person's rows as "SNO date details balance", by entry number.
    QStringList rows(qint64 person)
    {
        // The rows are read straight from PersonalAcc in entry-number order, so the strings show
        // the renumbering and the stored running balance of each entry.
        const ResultSet rs = OpenRecordset(
            t.db(), "select SNO, Dat, Details, Balance from PersonalAcc where SID=" + QString::number(person) +
                        " order by SNO");
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(rs.value(r, 0).toString(), rs.value(r, 1).toString(), rs.value(r, 2).toString(),
                            rs.value(r, 3).toString());
        return out;
    }
    // The person's balance as stored in Persons, kept apart from the ledger rows.
    double stored(qint64 person) { return t.scalar("select Balance from Persons where SID=" + QString::number(person)).toDouble(); }
};

}  // namespace

// A code past 2^31 is its own person, not the one it would wrap round to.
TEST_F(PersonLedger, APersonCodeOfTwoToTheThirtyTwoPlusOneKeepsItsOwnLedger)
{
    // 4294967297 is 2^32 + 1, which cut to 32 bits would be 1. The checks on person 1 below show
    // that nothing went there.
    t.exec("insert into Persons values (4294967297,'Far Code','Vendor','Main','0300','1',0)");
    lookUp("4294967297");
    EXPECT_EQ(label("Label4"), "Far Code");
    enter(5, "Goods on credit", "700", "0");
    EXPECT_EQ(rows(4294967297), QStringList{"1 1405-01-05 Goods on credit 700"});
    EXPECT_EQ(stored(4294967297), 700);
    EXPECT_EQ(stored(1), 0);
    EXPECT_TRUE(rows(1).isEmpty());
}

TEST_F(PersonLedger, AnEarlierEntryIsRenumberedFirstAndEveryBalanceFollows)
{
    lookUp("1");
    EXPECT_EQ(label("Label4"), "Ali Raza");
    EXPECT_EQ(label("Label7"), "1");
    // 1000 due and then 400 paid leave running balances of 1000 and 600.
    enter(5, "Goods on credit", "1000", "0");
    enter(10, "Paid cash", "0", "400");
    EXPECT_EQ(rows(1), QStringList({"1 1405-01-05 Goods on credit 1000", "2 1405-01-10 Paid cash 600"}));
    // Dated day 1, this entry sorts before both and becomes entry 1. The others shift to 2 and 3,
    // and their balances rise by its 200 to 1200 and 800.
    enter(1, "Opening", "200", "0");
    EXPECT_EQ(rows(1), QStringList({"1 1405-01-01 Opening 200", "2 1405-01-05 Goods on credit 1200",
                                    "3 1405-01-10 Paid cash 800"}));
    EXPECT_EQ(stored(1), 800);
    // The grid shows the latest entry first, with the running balances.
    EXPECT_EQ(column("MSCD", 1), QStringList({"3", "2", "1"}));
    // Column 2 shows dates day first; column 6 shows the running balance.
    EXPECT_EQ(column("MSCD", 2), QStringList({"10-01-1405", "05-01-1405", "01-01-1405"}));
    EXPECT_EQ(column("MSCD", 6), QStringList({"800", "1200", "200"}));
    EXPECT_EQ(lastMessage(), "Record Saved.");
    // The entry just saved is entry 1 now.
    EXPECT_EQ(label("Label7"), "1");
}

// Amounts take cents: the running balance keeps them, as the New Bal box showed.
TEST_F(PersonLedger, CentsStayInEveryRunningBalance)
{
    lookUp("1");
    enter(5, "Goods on credit", "1500.5", "0");
    enter(6, "Paid cash", "0", "0.25");
    enter(7, "Small goods", "0.1", "0");
    // 1500.5 - 0.25 = 1500.25, and 1500.25 + 0.1 = 1500.35. The stored balance is compared
    // exactly, not within a tolerance.
    EXPECT_EQ(rows(1), QStringList({"1 1405-01-05 Goods on credit 1500.5", "2 1405-01-06 Paid cash 1500.25",
                                    "3 1405-01-07 Small goods 1500.35"}));
    EXPECT_EQ(stored(1), 1500.35);
    EXPECT_EQ(column("MSCD", 6), QStringList({"1500.35", "1500.25", "1500.5"}));
}

TEST_F(PersonLedger, EntriesOfOneDateKeepTheirOrder)
{
    lookUp("1");
    enter(7, "first", "100", "0");
    enter(7, "second", "0", "30");
    enter(7, "third", "50", "0");
    // The three day-7 entries keep the order they were entered in, while the day-2 entry moves
    // ahead of them as entry 1, giving balances 10, 110, 80 and 130.
    enter(2, "earlier", "10", "0");
    EXPECT_EQ(rows(1), QStringList({"1 1405-01-02 earlier 10", "2 1405-01-07 first 110", "3 1405-01-07 second 80",
                                    "4 1405-01-07 third 130"}));
    // Saving the middle one unchanged keeps it in the middle.
    doubleClickRow("MSCD", 2);   // entry 3, "second"
    ASSERT_EQ(text("Text10"), "second");
    // Saving it unchanged must not move it past its same-day neighbours.
    click("C1");
    EXPECT_EQ(rows(1), QStringList({"1 1405-01-02 earlier 10", "2 1405-01-07 first 110", "3 1405-01-07 second 80",
                                    "4 1405-01-07 third 130"}));
}

TEST_F(PersonLedger, ASecondSaveEditsTheEntryItFollowedThroughTheRenumbering)
{
    lookUp("1");
    enter(5, "Goods", "1000", "0");
    enter(10, "Paid", "0", "400");
    // Enter on the code starts entry 3.
    key("Text7", Qt::Key_Return);
    EXPECT_EQ(label("Label7"), "3");
    setDate(1, 1, 1405);
    set("Text10", "Opening");
    set("Text9", "200");
    // Dated day 1, the new entry is renumbered to 1 and Label7 follows it.
    click("C1");
    ASSERT_EQ(label("Label7"), "1");
    set("Text10", "Opening balance");
    set("Text9", "250");
    // With no Enter on the code box in between, this save edits the entry Label7 names. Its 250
    // lifts the later balances to 1250 and 850.
    click("C1");
    EXPECT_EQ(rows(1), QStringList({"1 1405-01-01 Opening balance 250", "2 1405-01-05 Goods 1250",
                                    "3 1405-01-10 Paid 850"}));
    EXPECT_EQ(stored(1), 850);
}

TEST_F(PersonLedger, ALoadedRowShowsItsBalancesAndSavedUnchangedChangesNothing)
{
    lookUp("1");
    enter(1, "Opening", "1000", "0");
    enter(5, "Goods", "200", "0");
    enter(10, "Paid", "0", "400");
    const QStringList before = rows(1);
    doubleClickRow("MSCD", 2);   // entry 2: due 200, balance 1200
    EXPECT_EQ(label("Label7"), "2");
    EXPECT_EQ(text("Text10"), "Goods");
    EXPECT_EQ(text("Text9"), "200");
    EXPECT_EQ(text("Text11"), "0");
    // Text12 shows the entry's balance and Label6 the balance before it: 1200 - 200 = 1000.
    EXPECT_EQ(text("Text12"), "1200");
    EXPECT_EQ(label("Label6"), "1000");
    EXPECT_EQ(text("tPDt"), "05");
    EXPECT_EQ(text("tPMnt"), "01");
    EXPECT_EQ(text("tPyr"), "1405");
    EXPECT_EQ(label("Label4"), "Ali Raza");
    // Saving the loaded row as it is leaves all three rows and their balances unchanged.
    click("C1");
    EXPECT_EQ(rows(1), before);
    EXPECT_EQ(CountRecords(t.db(), "PersonalAcc", "SID=1"), 3);
}

TEST_F(PersonLedger, DeletingEntriesRebalancesAndTheLastLeavesZero)
{
    lookUp("1");
    enter(1, "Opening", "1000", "0");
    enter(5, "Paid", "0", "300");
    // The grid lists the newest entry first, so row 2 is entry 1.
    choose("MSCD", 2);   // entry 1
    answer(MsgAnswer::No);
    click("C3");
    EXPECT_EQ(shown().back().text, "Do you want to delete the selected record?");
    EXPECT_EQ(shown().back().defaultButton, MsgAnswer::No);
    EXPECT_EQ(CountRecords(t.db(), "PersonalAcc", "SID=1"), 2);

    choose("MSCD", 2);
    answer(MsgAnswer::Yes);
    // Removing the opening 1000 leaves the payment alone as entry 1 at -300, and the stored
    // balance and the New Bal box follow.
    click("C3");
    EXPECT_EQ(rows(1), QStringList({"1 1405-01-05 Paid -300"}));
    EXPECT_EQ(stored(1), -300);
    EXPECT_EQ(text("Text12"), "-300");

    choose("MSCD", 1);
    answer(MsgAnswer::Yes);
    // Deleting the last entry sets the stored balance back to 0 and leaves the grid with a single
    // row.
    click("C3");
    EXPECT_TRUE(rows(1).isEmpty());
    EXPECT_EQ(stored(1), 0);
    EXPECT_EQ(get<FlexGrid>("MSCD")->rows(), 1);
    EXPECT_EQ(text("Text12"), "0");
}

TEST_F(PersonLedger, DeletingAnotherRowKeepsTheEntryBeingEditedOnItsOwnRow)
{
    lookUp("1");
    enter(1, "Opening", "1000", "0");
    enter(5, "Goods", "200", "0");
    enter(10, "Paid", "0", "400");
    doubleClickRow("MSCD", 1);   // entry 3, "Paid"
    choose("MSCD", 3);                           // entry 1
    answer(MsgAnswer::Yes);
    // After the delete, the entry being edited is renumbered to 2 and Label7 follows it, so the
    // next save writes to that entry: paid 500 against Goods 200 gives -300.
    click("C3");
    EXPECT_EQ(label("Label7"), "2");             // "Paid" is entry 2 now
    set("Text11", "500");
    click("C1");
    EXPECT_EQ(rows(1), QStringList({"1 1405-01-05 Goods 200", "2 1405-01-10 Paid -300"}));
}

TEST_F(PersonLedger, SaveRefusesWhatIsMissingAndWritesNothing)
{
    struct Case {
        QString code, details, due, paid;
        bool look;
        QString message, title;
    } cases[] = {
        {"", "x", "5", "0", false, "Enter ID Please.", "ID"},
        {"1", "x", "5", "0", false, "Enter ID Please.", "ID"},   // typed, never looked up
        {"1", "  ", "5", "0", true, "Enter Details", "Details"},
        {"1", "x", "0", "", true, "Enter Amount please.", "Amount"},
    };
    // A code typed without Enter counts as no person, details of spaces count as empty, and a due
    // of 0 with an empty paid counts as no amount. Each refusal uses a critical icon and writes no
    // row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // The screen is rebuilt for each case so that no lookup or entry number carries over from
        // the case before.
        screen.reset();
        ScreenTest::open(reports);
        set("Text7", c.code);
        if (c.look)
            key("Text7", Qt::Key_Return);
        set("Text10", c.details);
        set("Text9", c.due);
        set("Text11", c.paid);
        click("C1");
        EXPECT_EQ(shown().back().text, c.message);
        EXPECT_EQ(shown().back().title, c.title);
        EXPECT_EQ(shown().back().icon, MsgIcon::Critical);
        EXPECT_EQ(CountRecords(t.db(), "PersonalAcc", "SID>0"), 0);
    }
}

TEST_F(PersonLedger, ADateThatDoesNotExistIsRefused)
{
    lookUp("1");
    setDate(30, 12, 1404);   // 1404 is no leap year
    set("Text10", "x");
    set("Text9", "5");
    click("C1");
    // The message names the date as typed and asks for a correction, and nothing is written.
    EXPECT_EQ(shown().back().text, "Date 30-12-1404 does not exist. Correct its day, month or year.");
    EXPECT_EQ(CountRecords(t.db(), "PersonalAcc", "SID>0"), 0);

    setDate(30, 12, 1403);   // 1403 is
    // Day 30 of month 12 exists in 1403, so the same entry is saved.
    click("C1");
    EXPECT_EQ(shown().back().text, "Record Saved.");
    EXPECT_EQ(rows(1), QStringList({"1 1403-12-30 x 5"}));
}

TEST_F(PersonLedger, AnEntryOnDay31OfMonth2ComesBetweenDay30AndMonth3)
{
    lookUp("1");
    // Each call starts a fresh entry with Enter and checks that it saved, so the order below comes
    // only from renumbering by date.
    const auto entryOn = [&](int day, int month, const QString& details, const QString& due) {
        key("Text7", Qt::Key_Return);
        setDate(day, month, 1405);
        set("Text10", details);
        set("Text9", due);
        set("Text11", "0");
        click("C1");
        EXPECT_EQ(lastMessage(), "Record Saved.") << details.toStdString();
    };
    entryOn(1, 3, "first of 3", "100");
    entryOn(30, 2, "thirtieth", "10");
    entryOn(31, 2, "thirty-first", "1");
    // Entered out of order, the rows are renumbered by date: day 30 and day 31 of month 2, then
    // day 1 of month 3, with balances 10, 11 and 111.
    EXPECT_EQ(rows(1), QStringList({"1 1405-02-30 thirtieth 10", "2 1405-02-31 thirty-first 11",
                                    "3 1405-03-01 first of 3 111"}));
    EXPECT_EQ(column("MSCD", 2), QStringList({"01-03-1405", "31-02-1405", "30-02-1405"}));
    // Loading the row puts its own day back into the boxes.
    doubleClickRow("MSCD", 2);
    EXPECT_EQ(QStringList({text("tPDt"), text("tPMnt"), text("tPyr")}), QStringList({"31", "02", "1405"}));
}

TEST_F(PersonLedger, OnlyOneAmountIsKeptAndNewBalFollowsTheTyping)
{
    // A stored balance of 1000 becomes the Prev Bal for the entry.
    t.exec("update Persons set Balance=1000 where SID=1");
    lookUp("1");
    EXPECT_EQ(label("Label6"), "1000");
    auto* due = get<QLineEdit>("Text9");
    auto* paid = get<QLineEdit>("Text11");
    due->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return due->hasFocus(); }));
    due->clear();
    // Only digits get through, so "5x0-0" becomes 500, and New Bal shows 1000 + 500 as it is
    // typed.
    QTest::keyClicks(due, "5x0-0");
    EXPECT_EQ(due->text(), "500");
    EXPECT_EQ(text("Text12"), "1500");
    paid->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return paid->hasFocus(); }));
    // On entry the paid box holds 0.
    EXPECT_EQ(paid->text(), "0");
    paid->clear();
    QTest::keyClicks(paid, "300");
    get<QLineEdit>("Text10")->setFocus();
    // Leaving the paid box with 300 in it zeroes the due box, so New Bal is 1000 - 300 = 700.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !paid->hasFocus(); }));
    EXPECT_EQ(due->text(), "0");
    EXPECT_EQ(paid->text(), "300");
    EXPECT_EQ(text("Text12"), "700");
}

// A pop-up (the box's own menu, a message) taking the focus is not the user
// leaving the box: the other amount stays.
TEST_F(PersonLedger, APopUpOverAnAmountKeepsTheOtherAmount)
{
    lookUp("1");
    set("Text11", "300");
    set("Text9", "500");
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(get<QLineEdit>("Text9"), &popup);
    EXPECT_EQ(text("Text11"), "300");
    // A Tab focus-out from the due box is a real leave, so it zeroes the paid box.
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(get<QLineEdit>("Text9"), &tab);
    EXPECT_EQ(text("Text11"), "0");
}

// The renter and person ledgers share the house's amount colours; the
// read-only new balance is not greyed.
TEST_F(PersonLedger, TheAmountBoxesShowTheLedgerColoursOfTheHouse)
{
    EXPECT_EQ(get<QLineEdit>("Text9")->palette().color(QPalette::Base), House::ledgerDebit);
    EXPECT_EQ(get<QLineEdit>("Text11")->palette().color(QPalette::Base), House::ledgerCredit);
    // The read-only new balance box gets its own house colour rather than a disabled look.
    EXPECT_EQ(get<QLineEdit>("Text12")->palette().color(QPalette::Base), House::ledgerNewBalance);
}

TEST_F(PersonLedger, LookupByAnyPartOfTheNameOpensThePickListWhenSeveralMatch)
{
    lookUp("رضا");   // inside the Persian name only
    EXPECT_EQ(label("Label4"), "علی رضایی");
    EXPECT_EQ(text("Text7"), "2");
    // A single match is taken directly, with no pick list.
    EXPECT_FALSE(get<QWidget>("Frame6")->isVisible());

    // "Ali" occurs in the two Latin names but not in the Persian one, so the list opens with both.
    lookUp("Ali");
    auto* frame = get<QWidget>("Frame6");
    ASSERT_TRUE(frame->isVisible());
    EXPECT_EQ(column("MSH", 2), QStringList({"Ali Raza", "Ali's Cafe"}));
    // Row 2 is Ali's Cafe, and Enter on the list takes its code 3 and closes the list.
    choose("MSH", 2);
    key("MSH", Qt::Key_Return);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(text("Text7"), "3");
    EXPECT_EQ(label("Label4"), "Ali's Cafe");

    lookUp("");   // an empty code lists everyone
    ASSERT_TRUE(frame->isVisible());
    // Four rows: a header and the three persons.
    EXPECT_EQ(get<FlexGrid>("MSH")->rows(), 4);
    // Escape closes the list whether it is pressed on the list or on the code box.
    key("MSH", Qt::Key_Escape);
    EXPECT_FALSE(frame->isVisible());
    lookUp("");
    ASSERT_TRUE(frame->isVisible());
    key("Text7", Qt::Key_Escape);
    EXPECT_FALSE(frame->isVisible());

    lookUp("50%");   // a percent sign is a plain character
    // No name contains "50%", so nothing is filled and no list opens.
    EXPECT_EQ(label("Label4"), "");
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(PersonLedger, RenumberingHoldsAUniqueKeyAndAFailureLeavesEverythingAsItWas)
{
    // The unique index makes any renumbering that gives two rows the same (SID, SNO), even
    // briefly, fail.
    t.exec("create unique index PersonalAcc_Unique on PersonalAcc (SID, SNO)");
    // The rows go in with numbers against date order and zero balances. The recalculation swaps
    // their numbers and computes 100 and then 100 - 50 = 50.
    t.exec("insert into PersonalAcc values (1,1,'1405-01-09','b',0,50,0),(1,2,'1405-01-02','a',100,0,0)");
    RecalcPersonBalance(t.db(), 1, 1);
    EXPECT_EQ(rows(1), QStringList({"1 1405-01-02 a 100", "2 1405-01-09 b 50"}));
    EXPECT_EQ(stored(1), 50);

    // A trigger that fails the stored balance mid-way: the rows stay as they were.
    t.exec("insert into PersonalAcc values (1,3,'1405-01-01','c',7,0,0)");
    // The trigger makes any update of Persons.Balance abort.
    t.exec("create trigger NoBalance before update of Balance on Persons begin select raise(abort,'refused'); end");
    EXPECT_ANY_THROW(RecalcPersonBalance(t.db(), 1, 1));
    // Entry c, dated before both others, is still number 3 with balance 0, and the stored balance
    // is still 50, so no part of the failed recalculation remained.
    EXPECT_EQ(rows(1), QStringList({"1 1405-01-02 a 100", "2 1405-01-09 b 50", "3 1405-01-01 c 0"}));
    EXPECT_EQ(stored(1), 50);
}

TEST_F(PersonLedger, ReportPrintsThePersonsEntriesOldestFirstWithTheClosingBalance)
{
    lookUp("2");
    enter(3, "قرض", "1500", "0");
    enter(9, "پرداخت", "0", "500");
    click("Command2");
    const PageModel& printed = printedPage("rptPersonalAcc");
    // The header lines carry the person's Persian name and address.
    EXPECT_EQ(printed.withText("Persons Name : علی رضایی").size(), 1u);
    EXPECT_EQ(printed.withText("Address : خیابان ولیعصر").size(), 1u);
    EXPECT_EQ(printedColumn(printed, "txtDetails"), QStringList({"قرض", "پرداخت"}));
    // 1500 - 500 = 1000. The running balance column prints two decimals, while the closing balance
    // prints plain.
    EXPECT_EQ(printed.withText("1000.00").size(), 1u);   // the running balance after the payment
    EXPECT_FALSE(printed.withText("1000").empty());      // the closing balance
}

TEST_F(PersonLedger, EnterMovesThroughTheEntryToSave)
{
    lookUp("1");
    auto* details = get<QLineEdit>("Text10");
    details->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return details->hasFocus(); }));
    QTest::keyClicks(details, "Goods");
    // Enter moves the focus from Details to Due, then to Paid, then to the save button.
    QTest::keyClick(details, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return get<QLineEdit>("Text9")->hasFocus(); }));
    QTest::keyClick(get<QLineEdit>("Text9"), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return get<QLineEdit>("Text11")->hasFocus(); }));
    QTest::keyClick(get<QLineEdit>("Text11"), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return get<QWidget>("C1")->hasFocus(); }));
    answer(MsgAnswer::Ok);
    // Enter on the button saves, and with no amount typed the save is refused.
    QTest::keyClick(get<QWidget>("C1"), Qt::Key_Return);
    EXPECT_EQ(lastMessage(), "Enter Amount please.");
}

// A screen reader reads the person's values, not their captions.
TEST_F(PersonLedger, ScreenReadersReadTheValuesShown)
{
    t.exec("update Persons set Balance=1200000000 where SID=2");
    lookUp("2");
    // Label7's expected name is read from the label itself, since only its accessible text is
    // under test.
    const std::pair<const char*, QString> read[] = {{"Label7", label("Label7")},
                                                    {"Label4", QString::fromUtf8("علی رضایی")},
                                                    {"Label5", "0912"},
                                                    {"Label6", "1200000000"}};
    const QStringList captions = {"S.No", "Name", "Contact", "Prev Bal"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(read[i].first);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(get<QLabel>(read[i].first));
        ASSERT_NE(face, nullptr);
        // The accessible name is the value shown and the description is the caption, so 1200000000
        // is read as shown.
        EXPECT_EQ(face->text(QAccessible::Name), read[i].second);
        EXPECT_EQ(face->text(QAccessible::Description), captions[i]);
    }
}

// The list of several matches opens over the form and leaves it its width.
TEST_F(PersonLedger, ThePickListOpensOverTheForm)
{
    screen->resize(1000, 700);
    // Processing events applies the resize before Text7's width is measured.
    QApplication::processEvents();
    const int before = get<QWidget>("Text7")->width();
    lookUp("Ali");
    auto* list = get<QWidget>("Frame6");
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(get<QWidget>("Text7")->width(), before);
    // The list overlaps Text10, so it lies over the form instead of pushing boxes aside, and it is
    // at least as wide as the code box.
    EXPECT_TRUE(list->geometry().intersects(get<QWidget>("Text10")->geometry()));
    EXPECT_GE(list->width(), before);
}
