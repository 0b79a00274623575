// The investors screen driven through its controls.
#include "ScreenTest.h"
#include "accounts/frmInvestors.h"
#include "data/AccessRoutines.h"
#include "reports/engine/PageModel.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Fixture for the investors screen. Each test seeds rows with raw SQL through t, works the form
// only by control names, and reads the results back from the Investors table.
class Investors : public ScreenTest<frmInvestors> {
protected:
    void open() { ScreenTest::open(reports); }
    void seed()
    {
        // Investors 1 and 3 are active (Act -1, no ToDate). Investor 2 has left (Act 0, ToDate
        // 1404-12-29) and has remarks with a comma and a percent sign, which the search cases use
        // to show that remarks are not searched.
        t.exec("insert into Investors values (1,'Karim Shah','Road 1','0300','1400-01-01',null,500000,-1,'.'),"
               "(2,'کریم احمدی','تهران','0912','1401-05-10','1404-12-29',200000,0,'Left, 50% paid'),"
               "(3,'Nadia','Road 3','0301','1402-02-02',null,100000,-1,'.')");
    }
    bool visible(const char* name) { return get<QWidget>(name)->isVisible(); }
};

}  // namespace

TEST_F(Investors, ANewInvestorIsSavedActiveWithTheDefaults)
{
    // The table is empty, so the number shown is 1, and the To-date frame stays hidden while the
    // box is checked.
    open();
    EXPECT_EQ(text("Text1"), "1");
    EXPECT_FALSE(visible("Frame3"));
    EXPECT_FALSE(visible("Text6"));
    auto* active = get<QCheckBox>("Check1");
    // Unchecking the box is what reveals Frame3 and its label, and the caption changes with it.
    active->setChecked(false);
    EXPECT_EQ(active->text(), "Active (No)");
    EXPECT_TRUE(visible("Frame3"));
    EXPECT_TRUE(visible("Label1_7"));
    set("Text2", " O'Neil ");
    // Only a name is typed. The save trims it and fills every other column with the defaults
    // checked below, and afterwards the form is back to a checked box with the frame hidden.
    click("Command111");
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(LookupText(t.db(), "Investors", "PName", "PID=1"), "O'Neil");
    EXPECT_EQ(LookupText(t.db(), "Investors", "Address", "PID=1"), "...");
    EXPECT_EQ(LookupText(t.db(), "Investors", "Contact", "PID=1"), "000");
    EXPECT_EQ(LookupValue(t.db(), "Investors", "Amount", "PID=1").toDouble(), 0);
    EXPECT_EQ(LookupValue(t.db(), "Investors", "Act", "PID=1").toInt(), -1);
    EXPECT_TRUE(LookupValue(t.db(), "Investors", "ToDate", "PID=1").isNull());
    EXPECT_EQ(LookupText(t.db(), "Investors", "Remarks", "PID=1"), ".");
    // The From date is the test's working date, 1405-09-19. The other tests read its day, 19, from
    // the date boxes.
    EXPECT_EQ(LookupText(t.db(), "Investors", "FromDate", "PID=1"), "1405-09-19");
    EXPECT_TRUE(active->isChecked());
    EXPECT_EQ(active->text(), "Active(Yes)");
    EXPECT_FALSE(visible("Frame3"));
    // Column 2 of the MSM grid holds names; column 1 holds the numbers.
    EXPECT_EQ(column("MSM", 2), QStringList({"O'Neil"}));
}

TEST_F(Investors, AnInvestorWhoLeftKeepsTheToDateAndRemarks)
{
    seed();
    open();
    // With the default Active Only listing, the grid holds Karim in row 1 and Nadia in row 2, and
    // investor 2 is absent.
    doubleClickRow("MSM", 2);   // Nadia, active
    EXPECT_EQ(text("Text1"), "3");
    EXPECT_EQ(text("Text5"), "100000");
    // Dates come back zero-padded, so FromDate 1402-02-02 gives the day "02".
    EXPECT_EQ(text("tPDt1"), "02");
    EXPECT_EQ(text("tPDt2"), "19");   // no To date: the fields keep the working date
    get<QCheckBox>("Check1")->setChecked(false);
    set("tPDt2", "1");
    set("tPMnt2", "7");
    get<QPlainTextEdit>("Text6")->setPlainText("Sold her share");
    // Only the day and month are typed, so the year stays the working year and the saved ToDate is
    // 1405-07-01.
    click("Command111");
    EXPECT_EQ(LookupValue(t.db(), "Investors", "Act", "PID=3").toInt(), 0);
    EXPECT_EQ(LookupText(t.db(), "Investors", "ToDate", "PID=3"), "1405-07-01");
    EXPECT_EQ(LookupText(t.db(), "Investors", "Remarks", "PID=3"), "Sold her share");
    // Nadia is now inactive, so the Active Only listing that is still selected drops her.
    EXPECT_EQ(column("MSM", 1), QStringList({"1"}));   // still "Active Only"
}

TEST_F(Investors, LoadingAnActiveInvestorAndSavingStoresItAsItWas)
{
    seed();
    open();
    // The snapshot concatenates every column of every row. ifnull keeps a null ToDate from turning
    // the whole concatenation null.
    const QVariant before = t.scalar("select group_concat(PID||PName||Address||Contact||FromDate||ifnull(ToDate,'-')||"
                                     "Amount||Act||Remarks) from Investors");
    doubleClickRow("MSM", 1);   // Karim Shah
    click("Command111");
    EXPECT_EQ(t.scalar("select group_concat(PID||PName||Address||Contact||FromDate||ifnull(ToDate,'-')||"
                       "Amount||Act||Remarks) from Investors"),
              before);
    // Option3 lists only investors who left, so row 1 is investor 2, and its ToDate 1404-12-29
    // fills the To boxes with 29 and 12.
    click("Option3");
    doubleClickRow("MSM", 1);   // the one who left
    EXPECT_FALSE(get<QCheckBox>("Check1")->isChecked());
    EXPECT_TRUE(visible("Frame3"));
    EXPECT_EQ(text("tPDt2"), "29");
    EXPECT_EQ(text("tPMnt2"), "12");
    EXPECT_EQ(get<QPlainTextEdit>("Text6")->toPlainText(), "Left, 50% paid");
}

TEST_F(Investors, StatusOptionsAndTheNameSearchCombine)
{
    seed();
    open();
    // Each case sets the search text before clicking the option, since the click relists using
    // whatever Text7 holds. Option2 lists active investors, Option1 all and Option3 those who
    // left. "a" misses the Persian name, and "50%" finds nothing although investor 2's remarks
    // contain it.
    struct Case {
        const char* option;
        QString search;
        QStringList ids;
    } cases[] = {
        {"Option2", "", {"1", "3"}},
        {"Option1", "", {"1", "2", "3"}},
        {"Option3", "", {"2"}},
        {"Option1", "کریم", {"2"}},
        {"Option1", "a", {"1", "3"}},
        {"Option2", "rim", {"1"}},
        {"Option1", "50%", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        set("Text7", c.search);
        click(c.option);
        EXPECT_EQ(column("MSM", 1), c.ids);
    }
    // Typing alone does not list; Enter does.
    set("Text7", "");
    click("Option1");
    set("Text7", "Nadia");
    // set() alone leaves all three rows listed.
    EXPECT_EQ(column("MSM", 1).size(), 3);
    key("Text7", Qt::Key_Return);
    EXPECT_EQ(column("MSM", 1), QStringList({"3"}));
}

TEST_F(Investors, DeleteAsksFirstAndRightAfterClearChangesNothing)
{
    seed();
    open();
    // answer presets the reply to the next message box.
    answer(MsgAnswer::Yes);
    click("Command222");   // Text1 holds 4
    EXPECT_EQ(lastMessage(), "Do you want to delete this record?");
    // After the three seeded rows the form holds the unsaved number 4, so a confirmed delete still
    // asks but removes nothing.
    EXPECT_EQ(CountRecords(t.db(), "Investors", "PID>0"), 3);
    doubleClickRow("MSM", 1);
    answer(MsgAnswer::No);
    click("Command222");
    EXPECT_EQ(CountRecords(t.db(), "Investors", "PID=1"), 1);
    answer(MsgAnswer::Yes);
    click("Command222");
    EXPECT_EQ(CountRecords(t.db(), "Investors", "PID=1"), 0);
    // Karim is gone, so the Active Only listing shows only Nadia.
    EXPECT_EQ(column("MSM", 1), QStringList({"3"}));
}

TEST_F(Investors, ReportListsActiveInvestorsOnlyWhateverTheOptions)
{
    seed();
    open();
    // Option3 is chosen to show that the report ignores the listing options.
    click("Option3");
    click("Command333");
    const PageModel& printed = printedPage("rptInv");
    EXPECT_EQ(printedColumn(printed, "txtPName"), QStringList({"Karim Shah", "Nadia"}));
    // 600,000 is 500000 + 100000 from the two active investors, printed with thousands separators.
    EXPECT_FALSE(printed.withText("600,000").empty());
}

// The investment is stored as typed, the contact stops at 50 characters and
// a To Date before the From Date is refused naming both.
TEST_F(Investors, AmountContactAndDatesAreKeptWithinTheirRules)
{
    seed();
    open();
    doubleClickRow("MSM", 2);   // Nadia, from 02-02-1402
    get<QCheckBox>("Check1")->setChecked(false);
    set("tPDt2", "1");
    set("tPMnt2", "1");
    set("tPyr2", "1402");
    // 1-1-1402 falls before the From date, so the save is refused. The message shows the typed
    // date unpadded and the From date padded, and the row keeps Act -1 and a null ToDate.
    click("Command111");
    EXPECT_EQ(lastMessage(), "To Date 1-1-1402 is before From Date 02-02-1402.");
    EXPECT_EQ(LookupValue(t.db(), "Investors", "Act", "PID=3").toInt(), -1);
    EXPECT_TRUE(LookupValue(t.db(), "Investors", "ToDate", "PID=3").isNull());

    click("Command444");
    set("Text2", "Sara");
    // Sixty digits are typed and the box keeps the first 50, which is what reaches the Contact
    // column.
    type("Text4", QString(60, u'9'));
    EXPECT_EQ(text("Text4").size(), 50);
    // Sixteen digits are refused at save time and nothing is written.
    type("Text5", "9999999999999999");
    click("Command111");
    EXPECT_EQ(lastMessage(), "An amount has at most 15 digits.");
    EXPECT_EQ(CountRecords(t.db(), "Investors", "PName='Sara'"), 0);
    // Ten integer digits plus a fraction pass and are stored exactly as typed.
    type("Text5", "1200000000.5");
    click("Command111");
    EXPECT_DOUBLE_EQ(LookupValue(t.db(), "Investors", "Amount", "PName='Sara'").toDouble(), 1200000000.5);
    EXPECT_EQ(LookupText(t.db(), "Investors", "Contact", "PName='Sara'"), QString(50, u'9'));
}

// Its rows appearing do not move the check box under the mouse.
TEST_F(Investors, TheActiveBoxStaysWhereItIsWhenItsRowsAppear)
{
    openAsChild(reports);
    auto* active = get<QCheckBox>("Check1");
    // Events are processed before measuring so that the first layout has run. The position is
    // taken relative to the window, so a shift caused by Frame3 appearing would change it.
    QApplication::processEvents();
    const QPoint before = active->mapTo(active->window(), QPoint(0, 0));
    active->click();
    QApplication::processEvents();
    EXPECT_TRUE(get<QWidget>("Frame3")->isVisible());
    EXPECT_EQ(active->mapTo(active->window(), QPoint(0, 0)), before);
}
