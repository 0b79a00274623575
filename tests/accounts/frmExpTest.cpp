// The expenses screen driven through its controls.
#include "ScreenTest.h"
#include "accounts/frmExp.h"
#include "data/AccessRoutines.h"
#include "reports/engine/PageModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Fixture that opens frmExp with the fixture's report registry and reaches its controls by object
// name.
class Expenses : public ScreenTest<frmExp> {
protected:
    void open() { ScreenTest::open(reports); }
    // Two heads, one of them numbered beyond three digits, and five expenses.
    void seed()
    {
        // Heads 1 and 1000 test a four-digit number; the five expenses total 1200 + 300.5 + 1100 +
        // 700 + 1000 = 4300.50, of which head 1 has 3300 and head 1000 has 1000.50.
        t.exec("insert into ExpHead values (1,'Electricity'),(1000,'تعمیرات')");
        t.exec("insert into Expenses values (1,'1405-01-05',1,'Electricity','Bill of Farvardin',1200),"
               "(2,'1405-01-20',1000,'تعمیرات','Pump',300.5),"
               "(3,'1405-02-01',1,'Electricity','Bill of Ordibehesht',1100),"
               "(4,'1405-02-15',1000,'تعمیرات','Paint',700),"
               "(5,'1405-03-01',1,'Electricity','Bill of Khordad',1000)");
    }
    void setDetails(const QString& text) { get<QPlainTextEdit>("Text4")->setPlainText(text); }
    void chooseHead(const char* combo, int index) { get<QComboBox>(combo)->setCurrentIndex(index); }
    QString label(const char* name) { return get<QLabel>(name)->text(); }
    void range(int d1, int m1, int d2, int m2)
    {
        // Check1 is ticked first because the date boxes are enabled only while it is ticked.
        get<QCheckBox>("Check1")->setChecked(true);
        set("tPDt1", QString::number(d1));
        set("tPMnt1", QString::number(m1));
        set("tPyr1", "1405");
        set("tPDt2", QString::number(d2));
        set("tPMnt2", QString::number(m2));
        set("tPyr2", "1405");
    }
};

}  // namespace

// Next numbers are one past the highest stored: expense 5 gives 6, head 1000 gives 1001; the list
// runs newest first and the criteria total is 0.00 until a search.
TEST_F(Expenses, OpensWithTheListsTheTotalAndTheNextNumbers)
{
    seed();
    open();
    EXPECT_EQ(screen->windowTitle(), "Expenses Details");
    auto* tabs = get<QTabWidget>("SST");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(2), "Expense Head");
    EXPECT_EQ(text("Text1"), "6");
    EXPECT_EQ(text("Text2"), "1001");
    EXPECT_EQ(column("AsGrd", 1), QStringList({"5", "4", "3", "2", "1"}));
    EXPECT_EQ(label("Label3"), "4300.50");
    EXPECT_EQ(label("Label4"), "0.00");
    EXPECT_EQ(get<QComboBox>("Combo3")->itemText(1), "1000      تعمیرات");
    EXPECT_EQ(text("tPDt"), "19");
    EXPECT_FALSE(get<QWidget>("tPDt1")->isEnabled());
    EXPECT_FALSE(get<QWidget>("Combo1")->isEnabled());
    get<QCheckBox>("Check1")->setChecked(true);
    EXPECT_TRUE(get<QWidget>("tPyr2")->isEnabled());
    EXPECT_TRUE(get<QWidget>("Label2_0")->isEnabled());
}

// With no heads seeded, a save that has details and an amount still stops at the head, and the
// screen turns to the head tab.
TEST_F(Expenses, SavingWithoutAHeadBringsTheHeadTabForward)
{
    open();
    setDetails("x");
    set("Text5", "5");
    click("Command1");
    EXPECT_EQ(lastMessage(), "Enter expense head Please");
    EXPECT_EQ(shown().back().title, "Exp");
    EXPECT_EQ(get<QTabWidget>("SST")->currentIndex(), 2);
    EXPECT_EQ(CountRecords(t.db(), "Expenses", "SNO>0"), 0);
}

TEST_F(Expenses, MissingDetailsOrAmountStopTheSave)
{
    seed();
    open();
    struct Case {
        QString details, amount, message;
    } cases[] = {{" ", "5", "Enter Details Please"}, {"Water", " ", "Enter Amount Please"}};
    for (const Case& c : cases) {
        setDetails(c.details);
        set("Text5", c.amount);
        click("Command1");
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(CountRecords(t.db(), "Expenses", "SNO=6"), 0);
    }
}

TEST_F(Expenses, AnExpenseUnderAFourDigitHeadKeepsItsNumberAndName)
{
    seed();
    open();
    chooseHead("Combo3", 1);
    setDetails("Plumber's bill, 50% now");
    // Typed key by key, the letter is not accepted, so 250 is stored; the date is the working date
    // of the test's clock.
    type("Text5", "25x0");
    click("Command1");
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(LookupText(t.db(), "Expenses", "EHead", "SNO=6"), "1000");
    EXPECT_EQ(LookupText(t.db(), "Expenses", "HName", "SNO=6"), "تعمیرات");
    EXPECT_EQ(LookupText(t.db(), "Expenses", "Details", "SNO=6"), "Plumber's bill, 50% now");
    EXPECT_EQ(LookupText(t.db(), "Expenses", "Dat", "SNO=6"), "1405-09-19");
    EXPECT_EQ(LookupValue(t.db(), "Expenses", "Amount", "SNO=6").toDouble(), 250);
    // 4300.50 + 250 = 4550.50.
    EXPECT_EQ(label("Label3"), "4550.50");
    // A second save updates the same expense.
    set("Text5", "260");
    click("Command1");
    EXPECT_EQ(CountRecords(t.db(), "Expenses", "SNO>0"), 6);
}

TEST_F(Expenses, EditingUnderAnotherHeadCopiesThatHeadsName)
{
    seed();
    open();
    // The list runs newest first, so row 4 holds expense 2; its date reads back as day 20 and
    // month 01.
    doubleClickRow("AsGrd", 4);   // expense 2, "Pump"
    EXPECT_EQ(text("Text1"), "2");
    EXPECT_EQ(get<QComboBox>("Combo3")->currentText(), "1000    تعمیرات");
    EXPECT_EQ(get<QPlainTextEdit>("Text4")->toPlainText(), "Pump");
    EXPECT_EQ(text("Text5"), "300.5");
    EXPECT_EQ(text("tPDt"), "20");
    EXPECT_EQ(text("tPMnt"), "01");
    chooseHead("Combo3", 0);
    // Changing the head rewrites both EHead and HName but keeps the date, and no row is added.
    click("Command1");
    EXPECT_EQ(LookupText(t.db(), "Expenses", "EHead", "SNO=2"), "1");
    EXPECT_EQ(LookupText(t.db(), "Expenses", "HName", "SNO=2"), "Electricity");
    EXPECT_EQ(LookupText(t.db(), "Expenses", "Dat", "SNO=2"), "1405-01-20");
    EXPECT_EQ(CountRecords(t.db(), "Expenses", "SNO>0"), 5);
}

TEST_F(Expenses, DeleteAsksOnlyForAStoredExpense)
{
    seed();
    open();
    // Deleting an unstored number asks nothing.
    click("Command3");   // Text1 holds the next free number
    EXPECT_TRUE(shown().empty());
    doubleClickRow("AsGrd", 1);   // expense 5
    // The Yes answer is queued before the question is asked.
    answer(MsgAnswer::Yes);
    click("Command3");
    EXPECT_EQ(shown().back().text, "Are you sure to delete this record?");
    EXPECT_EQ(shown().back().title, "Exp");
    EXPECT_EQ(CountRecords(t.db(), "Expenses", "SNO=5"), 0);
    // With 5 gone the next free number is again 5, and the total drops by 1000 to 3300.50.
    EXPECT_EQ(text("Text1"), "5");
    EXPECT_EQ(label("Label3"), "3300.50");
}

TEST_F(Expenses, HeadsAreSavedRenamedAndDeletedOnlyWhenUnused)
{
    seed();
    open();
    get<QTabWidget>("SST")->setCurrentIndex(2);
    // An empty name is refused; typing a name then saves it as head 1001.
    click("WanButton1");
    EXPECT_EQ(lastMessage(), "Enter Exp Head name please.");
    EXPECT_EQ(shown().back().title, "Head Name");
    type("Text3", "Guard's wages");
    click("WanButton1");
    EXPECT_EQ(LookupText(t.db(), "ExpHead", "HName", "EHead=1001"), "Guard's wages");
    // The entry list offers it at once, the criteria list after reopening.
    EXPECT_EQ(get<QComboBox>("Combo3")->count(), 3);
    EXPECT_EQ(get<QComboBox>("Combo1")->count(), 2);

    struct Case {
        int row;   // of MSEH; 0 for "after Clear"
        QString message;
    } refusals[] = {{1, "The selected head is in use. Cannot delete it."}, {0, "Expense Head is not present."}};
    for (const Case& c : refusals) {
        if (c.row)
            doubleClickRow("MSEH", c.row);
        else
            click("WanButton3");
        click("WanButton2");
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(shown().back().title, "Delete");
        EXPECT_EQ(CountRecords(t.db(), "ExpHead", "EHead>0"), 3);
    }
    // Row 3 of MSEH is 1001, which no expense uses, so only this delete goes through.
    doubleClickRow("MSEH", 3);   // the unused 1001
    answer(MsgAnswer::Yes);
    click("WanButton2");
    EXPECT_EQ(lastMessage(), "Do you want to delete the selected record?");
    EXPECT_EQ(CountRecords(t.db(), "ExpHead", "EHead>0"), 2);
    EXPECT_EQ(column("MSEH", 1), QStringList({"1", "1000"}));
}

// Each case starts from unticked boxes so no criterion carries over from the previous one.
TEST_F(Expenses, CriteriaCombineAndTotal)
{
    seed();
    open();
    struct Case {
        bool dates;
        int d1, m1, d2, m2;
        int head;   // index in Combo1, -1 for none
        QStringList numbers;
        QString total;
    } cases[] = {
        {false, 0, 0, 0, 0, -1, {"1", "2", "3", "4", "5"}, "4300.50"},
        {true, 5, 1, 1, 2, -1, {"1", "2", "3"}, "2600.50"},   // both ends included
        {false, 0, 0, 0, 0, 1, {"2", "4"}, "1000.50"},
        {true, 1, 2, 31, 3, 0, {"3", "5"}, "2100.00"},
        {true, 1, 3, 1, 1, -1, {}, "0.00"},                   // start after end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total.toStdString());
        get<QCheckBox>("Check1")->setChecked(false);
        if (c.dates)
            range(c.d1, c.m1, c.d2, c.m2);
        get<QCheckBox>("Check2")->setChecked(c.head >= 0);
        if (c.head >= 0)
            chooseHead("Combo1", c.head);
        click("Command6");
        EXPECT_EQ(column("MSS", 1), c.numbers);
        EXPECT_EQ(label("Label4"), c.total);
    }
}

TEST_F(Expenses, ARangeWithADateThatCannotBeStoredListsNothing)
{
    seed();
    open();
    // The first search, with no criteria, lists all five expenses so the refused range can be seen
    // to keep them.
    click("Command6");
    range(31, 7, 1, 8);   // month 7 has 30 days
    click("Command6");
    EXPECT_EQ(lastMessage(), "From Date 31-7-1405 does not exist. Correct its day, month or year.");
    EXPECT_EQ(column("MSS", 1).size(), 5);   // the earlier list stays
    EXPECT_EQ(label("Label4"), "4300.50");
    // A refused range also stops the report, so no rptExp is made.
    click("Command7");
    EXPECT_EQ(reports.made("rptExp"), nullptr);
}

TEST_F(Expenses, AnExpenseOnTheLastDayOfMonth6IsSavedListedAndFoundByItsDay)
{
    seed();
    // Rows dated 06-30 and 07-01 bracket the day, so a range of 31/6 alone must leave out both;
    // the new expense gets number 8.
    t.exec("insert into Expenses values (6,'1405-06-30',1,'Electricity','day before',10),"
           "(7,'1405-07-01',1,'Electricity','day after',20)");
    open();
    chooseHead("Combo3", 0);
    setDetails("Generator");
    set("tPDt", "31");
    set("tPMnt", "6");
    set("tPyr", "1405");
    type("Text5", "450");
    click("Command1");
    // An empty last message means the save showed nothing.
    EXPECT_EQ(lastMessage(), "");
    EXPECT_EQ(LookupText(t.db(), "Expenses", "Dat", "Details='Generator'"), "1405-06-31");

    click("Command6");
    range(31, 6, 31, 6);
    click("Command6");
    EXPECT_EQ(column("MSS", 1), QStringList({"8"}));
    EXPECT_EQ(column("MSS", 2), QStringList({"31-06-1405"}));
    EXPECT_EQ(label("Label4"), "450.00");
    // The row read back into the date boxes.
    EXPECT_TRUE(shown().empty());
}

TEST_F(Expenses, ReportCaptionsSayAllOrTheCriteria)
{
    seed();
    open();
    struct Case {
        bool dates, head;
        QString dateCaption, headCaption;
        int rows;
    } cases[] = {
        {false, false, "Date  : All", "Exp. Head  : All", 5},
        {true, true, "Date  : From : 01/02/1405   To : 31/03/1405", "Exp. Head  : 1      Electricity", 2},
    };
    for (const Case& c : cases) {
        get<QCheckBox>("Check1")->setChecked(false);
        if (c.dates)
            range(1, 2, 31, 3);
        get<QCheckBox>("Check2")->setChecked(c.head);
        click("Command7");
        const PageModel& printed = printedPage("rptExp");
        EXPECT_EQ(printed.withText(c.dateCaption).size(), 1u);
        EXPECT_EQ(printed.withText(c.headCaption).size(), 1u);
        EXPECT_EQ(printedColumn(printed, "txtDetails").size(), c.rows);
    }
}
