// The "Reporting" screen driven through its controls, its reports checked on
// the printed page.
#include "ScreenTest.h"
#include "billing/frmCustAcc.h"
#include "data/AccessRoutines.h"
#include "data/ValueFormat.h"
#include "input/NumericText.h"
#include "input/WanButtonPNG.h"
#include "reporting/frmReport.h"
#include "reports/engine/PageModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// Fixture around the report screen: `t` holds the database and the shown messages, `screen` the
// open frmReport, and the helpers below drive its controls by object name the way a user would.
class Reporting : public ScreenTest<frmReport> {
protected:
    // Tests insert their rows before calling this, because the screen reads its lists and the
    // share-holder count from the tables as it opens.
    void open() { ScreenTest::open(reports); }

    // Two types, three rooms/shops and the sentinel location; five renters
    // (one Persian, one inactive, one even); rent, hand-entered and computed
    // bills in months 1 and 2 of 1405; expenses under two heads in months 2
    // and 3; three active investors and one gone.
    void seed()
    {
        // Two type names; the summary groups rent and bill lines under them, so the Shop type
        // collects locations 1 and 3.
        t.exec("insert into Types values (1,'Shop'),(2,'Room')");
        // The third location has a Persian name and type 1. It is sorted after the Latin names in
        // Combo1, and the report cases use it for right-to-left text.
        t.exec("insert into Locations values (1,'Shop A1',1,1,5000,0),(2,'Room B2',2,2,2500,0),"
               "(3,'دکان سه',1,4,1500,0)");
        // Act is -1 for active renters and 0 for Omar, the one inactive renter that the balance
        // options separate out.
        t.exec("insert into Residents (RID,RName,Address,Contact,RegNo,Act) values "
               "(1,'Karim Zai','Street 1','0300-111','R-1',-1),(2,'Laila Noor','Street 2','0300-222','R-2',-1),"
               "(3,'Omar Daud','Street 3','0300-333','R-3',0),(4,'زهرا احمدی','کوچه ۴','0300-444','R-4',-1),"
               "(5,'Even Steven','Street 5','0300-555','R-5',-1)");
        // LOC 1 marks rent rows, LOC 2 hand-entered bills and LOC 0 computed bills, where Due
        // equals Units times KWPrice: 100 × 8.2 = 820, 50 × 8 = 400, 80 × 8.00625 = 640.5. TrID 8
        // has LID 0, so it prints as "No Location". TrID 11 and 12 are receipts with no amount
        // due, which make Omar's and Zahra's balances negative.
        t.exec("insert into MonthRec (TrID,RID,LID,TrDate,Mont,Details,Due,Rec,LOC,TrType,PrevReading,NewReading,"
               "Units,KWPrice) values "
               "(1,1,1,'1405-01-05','1-1405','Rent While adding room/shop',5000,0,1,'Rent',null,null,null,null),"
               "(2,2,2,'1405-01-10','1-1405','Rent received',2500,2500,1,'Rent',null,null,null,null),"
               "(3,1,1,'1405-01-20','1-1405','Water bill',300,0,2,'Billing',null,null,null,null),"
               "(4,1,1,'1405-01-25','1-1405','Electricity',820,0,0,'Billing',100,200,100,8.2),"
               "(5,4,3,'1405-01-25','1-1405','Electricity',400,0,0,'Billing',10,60,50,8),"
               "(6,1,1,'1405-02-05','2-1405','Rent received',0,4000,1,'Rent',null,null,null,null),"
               "(7,1,1,'1405-02-06','2-1405','Bill paid',0,820,2,'Billing',null,null,null,null),"
               "(8,2,0,'1405-02-07','2-1405','Fine',100,50,1,'Rent',null,null,null,null),"
               "(9,2,2,'1405-02-15','2-1405','Electricity',640.5,0,0,'Billing',40,120,80,8.00625),"
               "(10,5,1,'1405-02-28','2-1405','Rent',1000,1000,1,'Rent',null,null,null,null),"
               "(11,3,2,'1405-02-10','2-1405','Paid ahead',0,700,1,'Rent',null,null,null,null),"
               "(12,4,3,'1405-02-20','2-1405','Advance',0,1000,1,'Rent',null,null,null,null)");
        t.exec("insert into ExpHead values (1,'Repairs'),(2,'حقوق')");
        // Month 2 spends 1500.75 + 12000 = 13500.75 under Repairs and 3000 under the Persian head.
        // Month 3 spends 2000, which gives the one-line summary of month 3.
        t.exec("insert into Expenses values (1,'1405-02-03',1,'Repairs','Pipe',1500.75),"
               "(2,'1405-02-10',1,'Repairs','Paint',12000),(3,'1405-02-25',2,'حقوق','Guard',3000),"
               "(4,'1405-03-01',2,'حقوق','Guard',2000)");
        // Three investors have Act -1. The fourth has 0 and an end date, so the count of active
        // investors is 3.
        t.exec("insert into Investors values (1,'Hamid','Road','0333','1400-01-01',null,250000,-1,'.'),"
               "(2,'Sara','Road','0334','1400-01-01',null,1000,-1,'.'),(3,'Nabi','Road','0335','1400-01-01',null,"
               "1000,-1,'.'),(4,'Gone','Far','0399','1399-01-01','1404-01-01',1000,0,'left')");
    }

    // Takes each end of the range as "day-month-year". Both strings must split into three parts on
    // '-', because indexes 0 to 2 are read without a check.
    void setRange(const QString& from, const QString& to)
    {
        const QStringList a = from.split('-');
        const QStringList b = to.split('-');
        set("tPDt1", a[0]);
        set("tPMnt1", a[1]);
        set("tPyr1", a[2]);
        set("tPDt2", b[0]);
        set("tPMnt2", b[1]);
        set("tPyr2", b[2]);
    }
    // Types any text, Persian too, one key event per character.
    void typeText(const char* box, const QString& text)
    {
        // Clearing first means each case starts from an empty box. For an empty text nothing is
        // typed after the clear.
        auto* edit = get<QLineEdit>(box);
        edit->clear();
        for (QChar ch : text) {
            // Key_unknown with the character as the event's text makes the line edit insert that
            // text. Persian characters, which have no key code, go in through the same path as a
            // real keyboard.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &release);
        }
    }
    // setChecked emits no signal when the box already has that state, so callers that test
    // enabling must also pass the opposite state.
    void tick(const char* box, bool on) { get<QCheckBox>(box)->setChecked(on); }
    void pick(const char* option) { get<QRadioButton>(option)->setChecked(true); }
    // Looks up the exact entry text, id and name as the list shows them. A fatal assertion inside
    // a void helper returns only from the helper, so a missing entry fails the test but leaves the
    // selection unchanged.
    void chooseEntry(const char* combo, const QString& entry)
    {
        auto* c = get<QComboBox>(combo);
        const int i = c->findText(entry);
        ASSERT_GE(i, 0) << entry.toStdString();
        c->setCurrentIndex(i);
    }
    // The renter list narrows once typing in the search box pauses.
    void waitForSearch()
    {
        // The screen's debounce timer is looked up by its object name, so renaming it breaks every
        // search test.
        auto* pause = screen->findChild<QTimer*>("searchPause");
        ASSERT_NE(pause, nullptr);
        // Polls every 20 ms for at most 5000 ms. qWait processes events, which lets the timer fire
        // and the screen refill the list.
        for (int waited = 0; pause->isActive() && waited < 5000; waited += 20)
            QTest::qWait(20);
        EXPECT_FALSE(pause->isActive());
    }
    QStringList entries(const char* combo) const
    {
        QStringList list;
        auto* c = get<QComboBox>(combo);
        for (int i = 0; i < c->count(); ++i)
            list << c->itemText(i);
        return list;
    }

    // Runs a query that returns one value through SumColumn. Its text carries two decimals, which
    // is what lets the tests compare it directly with printed totals such as "10760.50".
    QString sum(const QString& sql) { return SumColumn(t.db(), sql); }
};

}  // namespace

// ---- opening ----

TEST_F(Reporting, OpensOnTheSummaryWithItsListsAndDefaults)
{
    seed();
    open();
    EXPECT_EQ(screen->windowTitle(), "Reporting");
    auto* tabs = get<QTabWidget>("SST");
    // Index 0 is the rent and billing tab and index 1 is the Summary, where the screen opens.
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Summary");

    // Starting choices.
    EXPECT_FALSE(get<QCheckBox>("Check1")->isChecked());
    EXPECT_FALSE(get<QCheckBox>("Check2")->isChecked());
    // Only the date criterion starts ticked, so by default the rent report is limited to a range
    // of dates.
    EXPECT_TRUE(get<QCheckBox>("Check3")->isChecked());
    EXPECT_TRUE(get<QComboBox>("Combo1")->isEnabled());
    EXPECT_TRUE(get<QComboBox>("Combo2")->isEnabled());
    // The defaults are the rent report (Option4), active renters only (Option2) and positive
    // balances only (Option7).
    for (const char* on : {"Option4", "Option2", "Option7"})
        EXPECT_TRUE(get<QRadioButton>(on)->isChecked()) << on;

    // Rooms/shops by name with the sentinel; renters by name.
    EXPECT_EQ(entries("Combo1"), QStringList({ListEntry("0", "No Location"), ListEntry("2", "Room B2"),
                                              ListEntry("1", "Shop A1"), ListEntry("3", "دکان سه")}));
    // Names sort by their code points, so "Even Steven" comes first and the Persian name comes
    // after every Latin one.
    EXPECT_EQ(entries("Combo2"), QStringList({ListEntry("5", "Even Steven"), ListEntry("1", "Karim Zai"),
                                              ListEntry("2", "Laila Noor"), ListEntry("3", "Omar Daud"),
                                              ListEntry("4", "زهرا احمدی")}));
    // The working date of the fixed clock is 19-9-1405.
    EXPECT_EQ(text("tPMnt"), "9");
    // The month and year boxes on the Summary tab start from the working date, and so do both ends
    // of the range.
    EXPECT_EQ(text("tPyr"), "1405");
    for (const char* box : {"tPDt1", "tPDt2"})
        EXPECT_EQ(text(box), "19");
    for (const char* box : {"tPMnt1", "tPMnt2"})
        EXPECT_EQ(text(box), "9");
    EXPECT_EQ(text("Text2"), "3");   // active investors
}

// A count of zero active investors would leave nothing to divide by, so the holder count never
// starts below one.
TEST_F(Reporting, ShareHoldersStartAtOneWithoutActiveInvestors)
{
    // The only investor has Act 0, so the count of active investors is zero here.
    t.exec("insert into Investors values (4,'Gone','Far','0399','1399-01-01','1404-01-01',1000,0,'left')");
    open();
    EXPECT_EQ(text("Text2"), "1");
}

TEST_F(Reporting, SelectTabBringsTheAskedTabAndCloseClosesTheScreen)
{
    open();
    // Moves forward, back and then into the middle, so that a selectTab that ignored its argument
    // would fail on at least one step.
    for (int tab : {0, 2, 1}) {
        screen->selectTab(tab);
        EXPECT_EQ(get<QTabWidget>("SST")->currentIndex(), tab);
    }
    // Command555 is the screen's own close button.
    click("Command555");
    EXPECT_FALSE(screen->isVisible());
}

// ---- rent and billing: criteria ----

TEST_F(Reporting, TheCheckBoxesEnableTheirControls)
{
    open();
    struct Case {
        const char* box;
        std::vector<const char*> controls;
    };
    // Each box must switch all of its controls; Check3 governs the six fields of the date range.
    const std::vector<Case> cases = {
        {"Check1", {"Combo1"}},
        {"Check2", {"Combo2"}},
        {"Check3", {"tPDt1", "tPMnt1", "tPyr1", "tPDt2", "tPMnt2", "tPyr2"}},
    };
    for (const Case& c : cases) {
        // The sequence on, off, on checks both transitions for every box, whichever state the box
        // starts in, since Check3 starts ticked and the other two unticked.
        for (bool on : {true, false, true}) {
            tick(c.box, on);
            for (const char* control : c.controls)
                EXPECT_EQ(get(control)->isEnabled(), on) << c.box << ' ' << control;
        }
    }
}

TEST_F(Reporting, TheSearchNarrowsTheRenterListWhenTypingPauses)
{
    seed();
    // The doubled quote is SQL escaping, so the stored name contains one apostrophe; the "O'Hara"
    // case then checks that the search itself handles quotes.
    t.exec("insert into Residents (RID,RName,Act) values (6,'Pat O''Hara',-1)");
    open();
    struct Case {
        const char* typed;
        QStringList expected;
    };
    // Matching is case-insensitive and ignores spaces at either end, and % and _ match only
    // themselves. The empty case takes its expected list from entries() while the cases are being
    // built, before any typing, so it is the full starting list.
    const std::vector<Case> cases = {
        {"zai", {ListEntry("1", "Karim Zai")}},
        {"  Noor ", {ListEntry("2", "Laila Noor")}},
        {"زهرا", {ListEntry("4", "زهرا احمدی")}},
        {"O'Hara", {ListEntry("6", "Pat O'Hara")}},
        {"%", {}},   // searched for as itself, as everywhere else
        {"_", {}},
        {"nobody", {}},
        {"", entries("Combo2")},
    };
    for (const Case& c : cases) {
        const QStringList before = entries("Combo2");
        // When a name was typed, the list must still be the old one until the pause timer has run
        // out.
        typeText("Text1", QString::fromUtf8(c.typed));
        // each key only restarts the wait; the list narrows once, after it
        if (!QString::fromUtf8(c.typed).isEmpty())
            EXPECT_EQ(entries("Combo2"), before) << c.typed;
        waitForSearch();
        // Each case starts from the list left by the previous case; the empty text at the end must
        // bring the whole list back.
        EXPECT_EQ(entries("Combo2"), c.expected) << c.typed;
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(Reporting, AVeryLongRenterListIsReadAsItIsScrolled)
{
    seed();
    // Adds renters 100 to 549, 450 more, for 455 in all. Every added number has three digits, so
    // name order matches number order.
    t.exec("with recursive n(i) as (select 100 union all select i+1 from n where i<549) "
           "insert into Residents (RID,RName,Act) select i, 'Renter ' || i, -1 from n");
    open();
    auto* combo = get<QComboBox>("Combo2");
    // The list model fetches rows lazily, so after opening only a first batch is loaded.
    ASSERT_LT(combo->count(), 455);   // a first page, not every renter
    EXPECT_EQ(combo->itemText(0), ListEntry("5", "Even Steven"));
    // Fetches until the model reports that no rows remain, as scrolling to the end would.
    while (combo->model()->canFetchMore({}))
        combo->model()->fetchMore({});
    ASSERT_EQ(combo->count(), 455);
    EXPECT_EQ(combo->itemText(1), ListEntry("1", "Karim Zai"));
    // Even, Karim, Laila and Omar fill indexes 0 to 3, so "Renter 100" is at index 4 and "Renter
    // 549" at 4 + 449 = 453. The Persian name comes last, at 454.
    EXPECT_EQ(combo->itemText(4), ListEntry("100", "Renter 100"));
    EXPECT_EQ(combo->itemText(453), ListEntry("549", "Renter 549"));
    EXPECT_EQ(combo->itemText(454), ListEntry("4", "زهرا احمدی"));
    // "Renter 54" matches only 540 to 549 among the three-digit numbers. The search result is
    // exactly those ten, even though they lie far beyond the first batch.
    typeText("Text1", "Renter 54");
    waitForSearch();
    EXPECT_EQ(entries("Combo2"), QStringList({ListEntry("540", "Renter 540"), ListEntry("541", "Renter 541"),
                                              ListEntry("542", "Renter 542"), ListEntry("543", "Renter 543"),
                                              ListEntry("544", "Renter 544"), ListEntry("545", "Renter 545"),
                                              ListEntry("546", "Renter 546"), ListEntry("547", "Renter 547"),
                                              ListEntry("548", "Renter 548"), ListEntry("549", "Renter 549")}));
}

TEST_F(Reporting, TheListsTakeNoTyping)
{
    seed();
    open();
    screen->selectTab(0);
    for (const char* combo : {"Combo1", "Combo2"}) {
        auto* c = get<QComboBox>(combo);
        const QString before = c->currentText();
        // The combos are not editable, and no entry begins with x, y or z, so even keyboard search
        // inside the list cannot change the selection.
        QTest::keyClicks(c, "xyz");
        EXPECT_EQ(c->currentText(), before) << combo;
        EXPECT_FALSE(c->isEditable());
    }
}

// ---- rent and billing: the reports ----

TEST_F(Reporting, RentReportRowsAndCaptionsFollowTheCriteria)
{
    seed();
    open();
    struct Case {
        const char* name;
        bool date;
        const char* from;
        const char* to;
        const char* property;   // entry of Combo1 when ticked
        const char* renter;     // entry of Combo2 when ticked
        QStringList trids;
        const char* label11;
        const char* label15;
    };
    // The first case takes month 1's rows 1 to 5. The unticked case prints all twelve rows in TrID
    // order. Location 1 with renter 1 up to 28-2 gives 1, 3, 4, 6 and 7; row 10 is at the same
    // location but belongs to renter 5. Captions pad the dates to two digits and add the range
    // only when Check3 is ticked.
    const std::vector<Case> cases = {
        {"default, Date only", true, "1-1-1405", "31-1-1405", nullptr, nullptr, {"1", "2", "3", "4", "5"},
         "Room/Shop: All", "Renters : All   (01-01-1405  To : 31-01-1405)"},
        {"Date unticked", false, "1-1-1405", "1-1-1405", nullptr, nullptr,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, "Room/Shop: All", "Renters : All"},
        {"one day", true, "25-1-1405", "25-1-1405", nullptr, nullptr, {"4", "5"}, "Room/Shop: All",
         "Renters : All   (25-01-1405  To : 25-01-1405)"},
        {"room and renter", true, "1-1-1405", "28-2-1405", "1      Shop A1", "1      Karim Zai",
         {"1", "3", "4", "6", "7"}, "Room/Shop: 1      Shop A1",
         "Renter : 1      Karim Zai   (01-01-1405  To : 28-02-1405)"},
        {"no location", false, "1-1-1405", "1-1-1405", "0      No Location", nullptr, {"8"},
         "Room/Shop: 0      No Location", "Renters : All"},
        {"Persian room", false, "1-1-1405", "1-1-1405", "3      دکان سه", "4      زهرا احمدی", {"5", "12"},
         "Room/Shop: 3      دکان سه", "Renter : 4      زهرا احمدی"},
        // The name is isolated so the range after it prints left to right.
        {"Persian renter and range", true, "1-1-1405", "28-2-1405", nullptr, "4      زهرا احمدی", {"5", "12"},
         "Room/Shop: All", "Renter : 4      زهرا احمدی   (01-01-1405  To : 28-02-1405)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every criterion is set on each pass, because the screen keeps what the previous case
        // left.
        tick("Check3", c.date);
        setRange(c.from, c.to);
        tick("Check1", c.property != nullptr);
        if (c.property)
            chooseEntry("Combo1", QString::fromUtf8(c.property));
        tick("Check2", c.renter != nullptr);
        if (c.renter)
            chooseEntry("Combo2", QString::fromUtf8(c.renter));
        // Command333 prints whichever of the rent or billing reports the radio option chooses.
        click("Command333");
        ASSERT_TRUE(reportShown("rptRentRep"));
        const PageModel& page = printedPage("rptRentRep");
        EXPECT_EQ(printedColumn(page, "txtTrID"), c.trids);
        EXPECT_EQ(printedOnce(page, "Label11"), QString::fromUtf8(c.label11));
        EXPECT_EQ(printedOnce(page, "Label15"), QString::fromUtf8(c.label15));
        // Totals as plain SQL adds the same rows.
        const QString rows = "TrID in (" + c.trids.join(',') + ")";
        // Comparing against SQL over the printed TrIDs checks that the footer totals come from
        // exactly the rows listed.
        EXPECT_EQ(printedOnce(page, "fnDue"), sum("select sum(Due) from MonthRec where " + rows));
        EXPECT_EQ(printedOnce(page, "fnRec"), sum("select sum(Rec) from MonthRec where " + rows));
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(Reporting, ALongRenterNameIsShortenedAndTheRangeStillPrints)
{
    seed();
    // A name far longer than the caption allows, with a Persian start and a Latin remainder,
    // pushes the range text toward being cut off.
    const QString name = QString::fromUtf8("زهرا احمدی ") + QString("Karimzada Noorzai Daudzai ").repeated(6).trimmed();
    // The name is spliced into SQL; it holds no quote, so it needs no escaping.
    t.exec("update Residents set RName='" + name + "' where RID=4");
    open();
    for (const char* option : {"Option4", "Option5"}) {
        SCOPED_TRACE(option);
        pick(option);
        setRange("1-1-1405", "28-2-1405");
        tick("Check2", true);
        chooseEntry("Combo2", "4      " + name);
        click("Command333");
        // Option4 prints the rent report and Option5 the billing report; both must shorten the
        // caption the same way.
        const PageModel& page = printedPage(QString(option) == "Option4" ? "rptRentRep" : "rptBillingRep");
        const QString caption = printedOnce(page, "Label15");
        EXPECT_TRUE(caption.startsWith(QString::fromUtf8("Renter : 4      زهرا احمدی"))) << caption.toStdString();
        // The name ends in an ellipsis, U+2026, while the range after it is kept whole.
        EXPECT_TRUE(caption.endsWith(QString(QChar(0x2026)) + "   (01-01-1405  To : 28-02-1405)"))
            << caption.toStdString();
        // The isolation is the engine's own, paired; no stray marks of the screen's.
        for (const PrintedText& p : page.texts)
            if (p.control == "Label15") {
                // U+2066 is LEFT-TO-RIGHT ISOLATE. The caption may hold only the engine's FIRST
                // STRONG ISOLATE (U+2068) marks, each closed by a POP DIRECTIONAL ISOLATE
                // (U+2069).
                EXPECT_FALSE(p.drawn.contains(QChar(0x2066)));
                EXPECT_EQ(p.drawn.count(QChar(0x2068)), p.drawn.count(QChar(0x2069)));
            }
    }
}

TEST_F(Reporting, RentReportHoldsEveryKindOfRowWithItsColumns)
{
    seed();
    open();
    // With no date limit, all twelve rows print in TrID order, so list index i is TrID i + 1.
    tick("Check3", false);
    click("Command333");
    const PageModel& page = printedPage("rptRentRep");
    // Indexes 2 to 4 are TrIDs 3 to 5, one hand-entered bill and two computed ones.
    EXPECT_EQ(printedColumn(page, "txtDetails").mid(2, 3), QStringList({"Water bill", "Electricity", "Electricity"}));
    EXPECT_EQ(printedColumn(page, "txtTrDate").front(), "05-01-1405");
    EXPECT_EQ(printedColumn(page, "txtRName")[4], "زهرا احمدی");
    EXPECT_EQ(printedColumn(page, "txtLName")[7], "No Location");
    EXPECT_EQ(printedColumn(page, "txtDue")[8], "640.50");
    // 5000 + 2500 + 300 + 820 + 400 + 100 + 640.5 + 1000 = 10760.5, printed with two decimals.
    EXPECT_EQ(printedOnce(page, "fnDue"), "10760.50");
    EXPECT_EQ(printedOnce(page, "fnDue"), sum("select sum(Due) from MonthRec"));
    EXPECT_EQ(printedOnce(page, "fnRec"), sum("select sum(Rec) from MonthRec"));
}

TEST_F(Reporting, BillingReportListsComputedBillsWithBothTotalsFilled)
{
    seed();
    open();
    // Option5 selects the billing report, which lists only computed bills, the rows with LOC 0.
    pick("Option5");
    setRange("1-1-1405", "28-2-1405");
    click("Command333");
    ASSERT_TRUE(reportShown("rptBillingRep"));
    const PageModel& page = printedPage("rptBillingRep");
    // Rows 4, 5 and 9 are the LOC 0 rows, all of them inside the range from 1-1 to 28-2.
    EXPECT_EQ(printedColumn(page, "txtTrID"), QStringList({"4", "5", "9"}));
    EXPECT_EQ(printedColumn(page, "txtUnits"), QStringList({"100", "50", "80"}));
    // txtTotal prints the row's Due: 820 + 400 + 640.5 = 1860.50 in the footer.
    EXPECT_EQ(printedColumn(page, "txtTotal"), QStringList({"820.00", "400.00", "640.50"}));   // "Amount Due"
    EXPECT_EQ(printedColumn(page, "txtRec"), QStringList({"0.00", "0.00", "0.00"}));          // "Received"
    EXPECT_EQ(printedOnce(page, "fnTotal"), sum("select sum(Due) from MonthRec where LOC=0"));
    EXPECT_EQ(printedOnce(page, "fnTotal"), "1860.50");
    EXPECT_EQ(printedOnce(page, "fnRec"), sum("select sum(Rec) from MonthRec where LOC=0"));
    EXPECT_EQ(printedOnce(page, "Label11"), "Room/Shop: All");
    EXPECT_EQ(printedOnce(page, "Label15"), "Renters : All   (01-01-1405  To : 28-02-1405)");

    // A receipt against a computed bill fills "Received" and its total.
    t.exec("update MonthRec set Rec=400 where TrID=5");
    // Printing again after the update reads the database afresh, so the changed receipt appears
    // without reopening the screen.
    click("Command333");
    EXPECT_EQ(printedColumn(printedPage("rptBillingRep"), "txtRec")[1], "400.00");
    EXPECT_EQ(printedOnce(printedPage("rptBillingRep"), "fnRec"), "400.00");
}

TEST_F(Reporting, ARenterSearchMatchingNobodyGivesAnEmptyReport)
{
    seed();
    open();
    // The search text is typed before the renter box is ticked, so the renter list holds nothing
    // to choose from.
    type("Text1", "nobody");
    tick("Check2", true);
    tick("Check3", false);
    click("Command333");
    ASSERT_TRUE(reportShown("rptRentRep"));
    const PageModel& page = printedPage("rptRentRep");
    EXPECT_TRUE(printedColumn(page, "txtTrID").isEmpty());
    // With no renter chosen and the dates unticked, the caption is the label alone with nothing
    // after it.
    EXPECT_EQ(printedOnce(page, "Label15"), QString::fromUtf8("Renter : "));
    EXPECT_EQ(printedOnce(page, "fnDue"), "0.00");
}

TEST_F(Reporting, ARangeEndThatIsNoDatePrintsNothingAndSaysSo)
{
    seed();
    open();
    struct Case {
        const char* from;
        const char* to;
        const char* named;
        bool dateTicked;
    };
    // Months 7 to 12 have 30 days, so 31-9 and 31-7 do not exist, and the test takes 30-12-1405 as
    // nonexistent as well. Only the bad end is named, whether it is the from or the to date.
    const std::vector<Case> cases = {
        {"1-1-1405", "31-9-1405", "31-9-1405", true},
        {"31-7-1405", "1-8-1405", "31-7-1405", true},
        {"30-12-1405", "1-10-1405", "30-12-1405", false},   // the captions need it even unticked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        t.messages().shown.clear();
        tick("Check3", c.dateTicked);
        setRange(c.from, c.to);
        // Dates are checked before anything is printed, whether or not Check3 is ticked.
        click("Command333");
        EXPECT_FALSE(reportShown("rptRentRep"));
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown().back().text, QString("%1 %2 does not exist. Correct its day, month or year.")
                                           .arg(QString(c.named) == c.from ? "From Date" : "To Date", c.named));
        EXPECT_EQ(shown().back().title, "Date");
        EXPECT_EQ(shown().back().icon, MsgIcon::Critical);
    }
}

// A receipt typed on the ledger for 31 Ordibehesht: found by a report of
// that one day, between the rows of the days around it, and counted in the
// summary of its month.
TEST_F(Reporting, AReceiptOfDay31OfMonth2IsReportedOnItsDayAndSummedInItsMonth)
{
    seed();
    // Rows on the day before and the day after 31-2 must stay out of a report for that one day.
    t.exec("insert into MonthRec (TrID,RID,LID,TrDate,Mont,Details,Due,Rec,LOC,TrType) values "
           "(20,1,1,'1405-02-30','2-1405','day before',0,30,1,'Rent'),"
           "(21,1,1,'1405-03-01','3-1405','day after',0,10,1,'Rent')");
    {
        // The ledger lives only inside this block, so it is destroyed before the report screen
        // opens.
        frmCustAcc ledger(t.app(), reports);
        ledger.show();
        const auto box = [&](const char* name) { return ledger.findChild<QLineEdit*>(name); };
        box("Text7")->setText("1");
        QTest::keyClick(box("Text7"), Qt::Key_Return);
        box("tPDt")->setText("31");
        box("tPMnt")->setText("2");
        box("tPyr")->setText("1405");
        box("Text1")->setText("2-1405");
        box("Text10")->setText("Rent received");
        box("Text9")->setText("750");
        box("Text11")->setText("0");
        // C1 saves the receipt; the message checked next confirms that the save succeeded.
        ledger.findChild<QAbstractButton*>("C1")->click();
    }
    ASSERT_EQ(shown().back().text, "Record Saved.");
    // The stored date is the text '1405-02-31', which a calendar of 30-day months would reject.
    const QString receipt = LookupText(t.db(), "MonthRec", "TrID", "TrDate='1405-02-31'");

    open();
    tick("Check3", true);
    // Month 2 has 31 days, so this range must pass the date check that refused 31-9 above.
    setRange("31-2-1405", "31-2-1405");
    click("Command333");
    ASSERT_TRUE(reportShown("rptRentRep"));
    const PageModel& page = printedPage("rptRentRep");
    EXPECT_EQ(printedColumn(page, "txtTrID"), QStringList({receipt}));
    EXPECT_EQ(printedColumn(page, "txtTrDate"), QStringList({"31-02-1405"}));
    EXPECT_EQ(printedOnce(page, "fnRec"), sum("select sum(Rec) from MonthRec where TrDate='1405-02-31'"));
    EXPECT_EQ(printedOnce(page, "Label15"), "Renters : All   (31-02-1405  To : 31-02-1405)");

    set("tPMnt", "2");
    set("tPyr", "1405");
    // WanButton1 builds the monthly summary for the month and year boxes, then prints it.
    click("WanButton1");
    // The shop's rent of month 2: 6000 seeded, 30 on the 30th, 750 on the 31st.
    EXPECT_EQ(DisplayText(t.scalar("select Amountin from HSummary where HName='Shop' and Details='Rent'")), "6780");
}

// ---- summary ----

namespace {

struct Line {
    QString sno, head, details, due, in, out;
};

}  // namespace

TEST_F(Reporting, SummaryLinesPerTypeAndHeadNumberedFromOne)
{
    seed();
    open();
    struct Case {
        const char* month;
        std::vector<std::array<const char*, 6>> lines;   // SNO, head, details, due, in, out
        const char* net;
        const char* share;   // of 3 holders
    };
    // Month 1 gives Shop a computed line of 820 + 400 = 1220, which includes location 3 of type
    // Shop, and a separate hand-entered line of 300. Net is received minus spent: month 2 takes
    // 7570 − 16500.75 = −8930.75, split into −2976.92 each for three holders. Month 4 has no rows,
    // so it prints 0.00.
    const std::vector<Case> cases = {
        // Month 1: the shop type has a hand-entered and a computed bill line.
        {"1",
         {{"1", "Shop", "Rent", "5000", "0", "0"},
          {"2", "Room", "Rent", "2500", "2500", "0"},
          {"3", "Shop", "E Bill", "1220", "0", "0"},
          {"4", "Shop", "E Bill", "300", "0", "0"}},
         "2500.00", "833.33"},
        // Month 2: a transaction without a location sums under 'Empty Record'.
        {"2",
         {{"1", "Empty Record", "Rent", "100", "50", "0"},
          {"2", "Shop", "Rent", "1000", "6000", "0"},
          {"3", "Room", "Rent", "0", "700", "0"},
          {"4", "Shop", "E Bill", "0", "820", "0"},
          {"5", "Room", "E Bill", "640.5", "0", "0"},
          {"6", "Repairs", "Expenses", "0", "0", "13500.75"},
          {"7", "حقوق", "Expenses", "0", "0", "3000"}},
         "-8930.75", "-2976.92"},
        {"3", {{"1", "حقوق", "Expenses", "0", "0", "2000"}}, "-2000.00", "-666.67"},
        {"4", {}, "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        set("tPMnt", c.month);
        set("tPyr", "1405");
        // Each pass rebuilds HSummary for one month, so the table holds only that month's lines.
        click("WanButton1");
        std::vector<std::array<QString, 6>> stored;
        const ResultSet rs = OpenRecordset(t.db(), "select SNO,HName,Details,AmountDue,Amountin,AmountOut from "
                                                   "HSummary order by SNO");
        for (int r = 0; r < rs.rowCount(); ++r) {
            std::array<QString, 6> row;
            for (int col = 0; col < 6; ++col)
                row[col] = DisplayText(rs.value(r, col));
            stored.push_back(row);
        }
        // A wrong line count stops the pass before the indexed comparison could read past the
        // shorter list.
        ASSERT_EQ(stored.size(), c.lines.size());
        for (size_t i = 0; i < stored.size(); ++i)
            for (int col = 0; col < 6; ++col)
                EXPECT_EQ(stored[i][col], QString::fromUtf8(c.lines[i][col])) << i << ':' << col;

        ASSERT_TRUE(reportShown("rptAccSummary"));
        const PageModel& page = printedPage("rptAccSummary");
        QStringList heads;
        for (const auto& line : c.lines)
            heads << QString::fromUtf8(line[1]);
        EXPECT_EQ(printedColumn(page, "txtHName"), heads);
        EXPECT_EQ(printedOnce(page, "Label1"), QString("Month : %1-1405").arg(c.month));
        // Label6 is the net and Label15 the share of each holder, both with two decimals.
        EXPECT_EQ(printedOnce(page, "Label6"), c.net);
        EXPECT_EQ(printedOnce(page, "Label14"), "3");
        EXPECT_EQ(printedOnce(page, "Label15"), c.share);
        // The printed totals are the sums SQL makes over the month's rows.
        const QString month = QString("'1405-%1-'").arg(QString(c.month).rightJustified(2, '0'));
        const QString trans = "from MonthRec where substr(TrDate,1,8)=" + month;
        // The printed totals carry thousands separators and no decimals. With commas removed they
        // must equal the SQL sums rounded, so month 2's expenses of 16500.75 must read 16501.
        EXPECT_EQ(Val(printedOnce(page, "fnAmountDue").remove(',')), qRound(Val(sum("select sum(Due) " + trans))));
        EXPECT_EQ(Val(printedOnce(page, "fnAmountin").remove(',')), qRound(Val(sum("select sum(Rec) " + trans))));
        EXPECT_EQ(Val(printedOnce(page, "fnAmountOut").remove(',')),
                  qRound(Val(sum("select sum(Amount) from Expenses where substr(Dat,1,8)=" + month))));
        // The coalesce calls turn an empty month's null sums into zero, so month 4's net comes out
        // as "0.00".
        EXPECT_EQ(c.net, sum("select (select coalesce(sum(Rec),0) " + trans +
                             ") - (select coalesce(sum(Amount),0) from Expenses where substr(Dat,1,8)=" + month + ")"));
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(Reporting, ShareOfEachIsTheNetOverTheHolders)
{
    // One rent of 1000 is received in month 5 and nothing is spent, so the net is 1000 for every
    // holder count.
    t.exec("insert into Types values (1,'Shop')");
    t.exec("insert into Locations values (1,'Shop A1',1,1,1000,0)");
    t.exec("insert into Residents (RID,RName,Act) values (1,'Karim Zai',-1)");
    t.exec("insert into MonthRec (RID,LID,TrDate,Mont,Details,Due,Rec,LOC,TrType) values "
           "(1,1,'1405-05-02','5-1405','Rent',1000,1000,1,'Rent')");
    open();
    set("tPMnt", "5");
    set("tPyr", "1405");
    struct Case {
        int steps;   // arrow clicks from 1, up when positive
        const char* holders;
        const char* share;
    };
    // Steps add up from one case to the next: 1, then 3, then 7 (1000 ÷ 7 = 142.86), and ten steps
    // down from 7 stop at 1.
    const std::vector<Case> cases = {{0, "1", "1000.00"}, {2, "3", "333.33"}, {4, "7", "142.86"},
                                     {-10, "1", "1000.00"}};
    EXPECT_EQ(text("Text2"), "1");
    for (const Case& c : cases) {
        for (int i = 0; i < std::abs(c.steps); ++i)
            click(c.steps > 0 ? "UpDown1Up" : "UpDown1Down");
        EXPECT_EQ(text("Text2"), c.holders);
        click("WanButton1");
        const PageModel& page = printedPage("rptAccSummary");
        EXPECT_EQ(printedOnce(page, "Label6"), "1000.00");
        EXPECT_EQ(printedOnce(page, "Label14"), c.holders);
        EXPECT_EQ(printedOnce(page, "Label15"), c.share);
    }
}

TEST_F(Reporting, ShareHoldersStayBetweenOneAndNineHundredNinetyNineAndTakeNoTyping)
{
    open();
    // The box takes no typed characters at all, digits included; its count changes only through
    // the arrows or keys.
    QTest::keyClicks(get("Text2"), "5a0");
    EXPECT_EQ(text("Text2"), "1");
    // One is the lower bound, so a step down from 1 leaves 1.
    click("UpDown1Down");
    EXPECT_EQ(text("Text2"), "1");
    set("Text2", "998");
    click("UpDown1Up");
    click("UpDown1Up");
    // 998 plus two steps stops at the upper bound of 999.
    EXPECT_EQ(text("Text2"), "999");
    // The arrow keys in the box step the count the same way the buttons do.
    key("Text2", Qt::Key_Down);
    key("Text2", Qt::Key_Down);
    EXPECT_EQ(text("Text2"), "997");
    key("Text2", Qt::Key_Up);
    EXPECT_EQ(text("Text2"), "998");
    // A count pasted out of range still divides by one at least.
    set("Text2", "0");
    // Nothing is seeded, so the net is zero, and a holder count of 0 is printed and divided as 1.
    click("WanButton1");
    EXPECT_EQ(printedOnce(printedPage("rptAccSummary"), "Label14"), "1");
    EXPECT_EQ(printedOnce(printedPage("rptAccSummary"), "Label15"), "0.00");
}

TEST_F(Reporting, PressingSummaryTwicePrintsTheSameLinesFromOne)
{
    seed();
    open();
    set("tPMnt", "2");
    set("tPyr", "1405");
    click("WanButton1");
    const QStringList first = printedColumn(printedPage("rptAccSummary"), "txtSNO");
    // A second press must empty HSummary and number again from one, rather than append seven more
    // lines.
    click("WanButton1");
    EXPECT_EQ(printedColumn(printedPage("rptAccSummary"), "txtSNO"), first);
    EXPECT_EQ(first, QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(t.scalar("select count(*) from HSummary").toInt(), 7);
}

TEST_F(Reporting, ASummaryThatFailsLeavesTheLastOneAndShowsWhy)
{
    seed();
    open();
    set("tPMnt", "1");
    set("tPyr", "1405");
    click("WanButton1");
    const int lines = t.scalar("select count(*) from HSummary").toInt();
    ASSERT_EQ(lines, 4);
    // The expense lines cannot be written.
    t.exec("create trigger NoExpenses before insert on HSummary when new.Details='Expenses' "
           "begin select raise(abort, 'the disk is full'); end");
    set("tPMnt", "2");
    // The trigger aborts as the first expense line is written, partway through writing month 2.
    click("WanButton1");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown().back().text.contains("the disk is full")) << shown().back().text.toStdString();
    // The failed month leaves month 1's four lines as they were, so the rebuild is undone as a
    // whole.
    EXPECT_EQ(t.scalar("select count(*) from HSummary").toInt(), lines);
    EXPECT_EQ(t.scalar("select group_concat(Details) from HSummary").toString(), "Rent,Rent,E Bill,E Bill");
    // No new page is printed, so the last page shown is still month 1's.
    EXPECT_EQ(printedOnce(printedPage("rptAccSummary"), "Label1"), "Month : 1-1405");
}

TEST_F(Reporting, AMonthOrYearThatIsNoNumberPrintsNothingAndSaysSo)
{
    seed();
    open();
    struct Case {
        const char* month;
        const char* year;
    };
    // Pasted texts: the boxes themselves take digits only.
    const std::vector<Case> cases = {{"0", "1405"}, {"13", "1405"}, {"2)", "1405"}, {"", "1405"},
                                     {"2", "0"},    {"2", "14;"},   {"2", "1e3"}};
    // A row already present lets each case check that a refused month leaves HSummary untouched.
    t.exec("insert into HSummary values (1,'Old',0,0,0,'Rent')");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month + std::string(" ") + c.year);
        t.messages().shown.clear();
        set("tPMnt", c.month);
        set("tPyr", c.year);
        click("WanButton1");
        ASSERT_EQ(shown().size(), 1u);
        // The texts are quoted as they were pasted; an empty month gives "The month -1405".
        EXPECT_EQ(shown().back().text,
                  QString("The month %1-%2 does not exist. Nothing is printed.").arg(c.month, c.year));
        EXPECT_EQ(t.scalar("select HName from HSummary").toString(), "Old");
        EXPECT_FALSE(reportShown("rptAccSummary"));
    }
}

// ---- renter balances ----

TEST_F(Reporting, BalanceSummaryFollowsStatusAndBalanceOptions)
{
    seed();
    open();
    // Balances: Karim 1300, Laila 690.5, Omar -700 (inactive), Zahra -600, Even 0.
    struct Case {
        const char* status;
        const char* balance;
        QStringList rids;
        const char* caption;
    };
    // Option2, Option1 and Option3 choose active, all or inactive renters. Option7, Option6 and
    // Option8 choose positive, any or negative balances. A zero balance is neither positive nor
    // negative, so Even appears only under "All". Inactive Omar at −700 appears whenever the
    // status allows him.
    const std::vector<Case> cases = {
        {"Option2", "Option7", {"1", "2"}, "Active Status : Active Only   (Balance Status : Positive Only)"},
        {"Option2", "Option6", {"1", "2", "4", "5"}, "Active Status : Active OnlyBalance Status : All"},
        {"Option1", "Option8", {"3", "4"}, "Active Status : All   (Balance Status : Negative)"},
        {"Option3", "Option8", {"3"}, "Active Status : Non Active only   (Balance Status : Negative)"},
        {"Option3", "Option7", {}, "Active Status : Non Active only   (Balance Status : Positive Only)"},
        {"Option1", "Option6", {"1", "2", "3", "4", "5"}, "Active Status : AllBalance Status : All"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        pick(c.status);
        pick(c.balance);
        // WanButton2 prints the balance report for the two option groups.
        click("WanButton2");
        ASSERT_TRUE(reportShown("rptRenterBal"));
        const PageModel& page = printedPage("rptRenterBal");
        EXPECT_EQ(printedColumn(page, "txtRID"), c.rids);
        EXPECT_EQ(printedOnce(page, "Label15"), c.caption);
        // The expected totals are taken over every MonthRec row of the listed renters.
        const QString rows = "where RID in (" + c.rids.join(',') + ")";
        EXPECT_EQ(Val(printedOnce(page, "fnDueAmt")), qRound(Val(sum("select sum(Due) from MonthRec " + rows))));
        EXPECT_EQ(Val(printedOnce(page, "fnRecAmt")), qRound(Val(sum("select sum(Rec) from MonthRec " + rows))));
        EXPECT_EQ(Val(printedOnce(page, "fnBalance")),
                  qRound(Val(sum("select sum(Due)-sum(Rec) from MonthRec " + rows))));
    }
    // The two groups are independent.
    pick("Option3");
    // Picking a status leaves the balance choice of the previous case, Option6, selected.
    EXPECT_TRUE(get<QRadioButton>("Option6")->isChecked());
    EXPECT_TRUE(shown().empty());
}

TEST_F(Reporting, BalanceSummaryPrintsPersianNamesAndAddresses)
{
    seed();
    open();
    // With the default of active renters only, the negative balances leave Zahra at −600; Omar is
    // negative too, but inactive.
    pick("Option8");
    click("WanButton2");
    const PageModel& page = printedPage("rptRenterBal");
    // The name and the address are both printed as the Persian text stored.
    EXPECT_EQ(printedColumn(page, "txtRName"), QStringList({"زهرا احمدی"}));
    EXPECT_EQ(printedColumn(page, "txtAddress"), QStringList({"کوچه ۴"}));
}
