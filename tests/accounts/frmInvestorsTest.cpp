// The investors screen driven through its controls.
#include "GridClicks.h"
#include "ScreenTest.h"
#include "accounts/frmInvestors.h"
#include "data/AccessRoutines.h"
#include "reports/engine/PageModel.h"
#include "reports/engine/ReportLayout.h"
#include "reports/engine/ReportPreview.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

class Investors : public ScreenTest<frmInvestors> {
protected:
    void open() { ScreenTest::open(reports); }
    void seed()
    {
        t.exec("insert into Investors values (1,'Karim Shah','Road 1','0300','1400-01-01',null,500000,-1,'.'),"
               "(2,'کریم احمدی','تهران','0912','1401-05-10','1404-12-29',200000,0,'Left, 50% paid'),"
               "(3,'Nadia','Road 3','0301','1402-02-02',null,100000,-1,'.')");
    }
    bool visible(const char* name) { return get<QWidget>(name)->isVisible(); }
};

}  // namespace

TEST_F(Investors, ANewInvestorIsSavedActiveWithTheDefaults)
{
    open();
    EXPECT_EQ(text("Text1"), "1");
    EXPECT_FALSE(visible("Frame3"));
    EXPECT_FALSE(visible("Text6"));
    auto* active = get<QCheckBox>("Check1");
    active->setChecked(false);
    EXPECT_EQ(active->text(), "Active (No)");
    EXPECT_TRUE(visible("Frame3"));
    EXPECT_TRUE(visible("Label1_7"));
    set("Text2", " O'Neil ");
    click("Command111");
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(LookupText(t.db(), "Investors", "PName", "PID=1"), "O'Neil");
    EXPECT_EQ(LookupText(t.db(), "Investors", "Address", "PID=1"), "...");
    EXPECT_EQ(LookupText(t.db(), "Investors", "Contact", "PID=1"), "000");
    EXPECT_EQ(LookupValue(t.db(), "Investors", "Amount", "PID=1").toDouble(), 0);
    EXPECT_EQ(LookupValue(t.db(), "Investors", "Act", "PID=1").toInt(), -1);
    EXPECT_TRUE(LookupValue(t.db(), "Investors", "ToDate", "PID=1").isNull());
    EXPECT_EQ(LookupText(t.db(), "Investors", "Remarks", "PID=1"), ".");
    EXPECT_EQ(LookupText(t.db(), "Investors", "FromDate", "PID=1"), "1405-09-19");
    EXPECT_TRUE(active->isChecked());
    EXPECT_EQ(active->text(), "Active(Yes)");
    EXPECT_FALSE(visible("Frame3"));
    EXPECT_EQ(column("MSM", 2), QStringList({"O'Neil"}));
}

TEST_F(Investors, AnInvestorWhoLeftKeepsTheToDateAndRemarks)
{
    seed();
    open();
    doubleClickRow(get<FlexGrid>("MSM"), 2);   // Nadia, active
    EXPECT_EQ(text("Text1"), "3");
    EXPECT_EQ(text("Text5"), "100000");
    EXPECT_EQ(text("tPDt1"), "02");
    EXPECT_EQ(text("tPDt2"), "19");   // no To date: the fields keep the working date
    get<QCheckBox>("Check1")->setChecked(false);
    set("tPDt2", "1");
    set("tPMnt2", "7");
    get<QPlainTextEdit>("Text6")->setPlainText("Sold her share");
    click("Command111");
    EXPECT_EQ(LookupValue(t.db(), "Investors", "Act", "PID=3").toInt(), 0);
    EXPECT_EQ(LookupText(t.db(), "Investors", "ToDate", "PID=3"), "1405-07-01");
    EXPECT_EQ(LookupText(t.db(), "Investors", "Remarks", "PID=3"), "Sold her share");
    EXPECT_EQ(column("MSM", 1), QStringList({"1"}));   // still "Active Only"
}

TEST_F(Investors, LoadingAnActiveInvestorAndSavingStoresItAsItWas)
{
    seed();
    open();
    const QVariant before = t.scalar("select group_concat(PID||PName||Address||Contact||FromDate||ifnull(ToDate,'-')||"
                                     "Amount||Act||Remarks) from Investors");
    doubleClickRow(get<FlexGrid>("MSM"), 1);   // Karim Shah
    click("Command111");
    EXPECT_EQ(t.scalar("select group_concat(PID||PName||Address||Contact||FromDate||ifnull(ToDate,'-')||"
                       "Amount||Act||Remarks) from Investors"),
              before);
    click("Option3");
    doubleClickRow(get<FlexGrid>("MSM"), 1);   // the one who left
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
    EXPECT_EQ(column("MSM", 1).size(), 3);
    key("Text7", Qt::Key_Return);
    EXPECT_EQ(column("MSM", 1), QStringList({"3"}));
}

TEST_F(Investors, DeleteAsksFirstAndRightAfterClearChangesNothing)
{
    seed();
    open();
    answer(MsgAnswer::Yes);
    click("Command222");   // Text1 holds 4
    EXPECT_EQ(lastMessage(), "Do you want to delete this record?");
    EXPECT_EQ(CountRecords(t.db(), "Investors", "PID>0"), 3);
    doubleClickRow(get<FlexGrid>("MSM"), 1);
    answer(MsgAnswer::No);
    click("Command222");
    EXPECT_EQ(CountRecords(t.db(), "Investors", "PID=1"), 1);
    answer(MsgAnswer::Yes);
    click("Command222");
    EXPECT_EQ(CountRecords(t.db(), "Investors", "PID=1"), 0);
    EXPECT_EQ(column("MSM", 1), QStringList({"3"}));
}

TEST_F(Investors, ReportListsActiveInvestorsOnlyWhateverTheOptions)
{
    seed();
    open();
    click("Option3");
    click("Command333");
    ReportLayout* layout = reports.made("rptInv");
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(reports.existingPreview(layout->name()), nullptr);
    const PageModel& printed = reports.existingPreview(layout->name())->pageModel();
    QStringList names;
    for (const PrintedText& text : printed.inSection("Section1"))
        if (text.box.x() == 612)
            names << text.text;
    EXPECT_EQ(names, QStringList({"Karim Shah", "Nadia"}));
    EXPECT_FALSE(printed.withText("600,000").empty());
}
