// The Screen base: guarded handlers, passed-over statements, the fixed
// window's placement, the names screen readers announce, closing, dates read
// from a date-entry set and grids filled from a statement.
#include "ScreenTest.h"
#include "data/FlexGrid.h"
#include "input/DateEntrySet.h"
#include "input/WanButtonPNG.h"
#include "screenkit/HouseLook.h"
#include "screenkit/Screen.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <stdexcept>

namespace {

class KitProbe : public Screen {
public:
    explicit KitProbe(AppContext& app) : Screen(app, "KitProbe", QStringLiteral("Probe"))
    {
        Fail = makeButton("Fail", QStringLiteral("Fail"), this);
        Bad = makeButton("Bad", QStringLiteral("Bad"), this);
        Text1 = makeBox("Text1");
        Grid = make<FlexGrid>("Grid", this);
        Grid->setToolTip(QStringLiteral("Renters"));
        Trash = makePictureButton("Trash", {}, QStyle::SP_TrashIcon, QStringLiteral("Delete the selected renter"), this);
        Close = makeButton("Close", QStringLiteral("Close"), this);
        Dates = new DateEntrySet(app_, DateSetFor(DateSetKind::LedgerDate), this);
        ReadDate = makeButton("ReadDate", QStringLiteral("Read"), this);
        Fill = makeButton("Fill", QStringLiteral("Fill"), this);
        auto* form = new QFormLayout(this);
        form->addRow(Fail, Bad);
        auto* caption = makeCaption("Label1", QStringLiteral("Monthly Rent:"));
        form->addRow(caption, Text1);
        labelFor(caption, Text1);
        form->addRow(Grid);
        form->addRow(Trash);
        form->addRow(Close);
        form->addRow(Dates);
        form->addRow(ReadDate, Fill);
        onClick(Fail, [] { throw std::runtime_error("disk full"); });
        onClick(Bad, [this] {
            passedOver = !tryExec(QStringLiteral("insert into NoSuchTable values (1)"));
            tryExec(QStringLiteral("insert into Types values (5,'Kiosk')"));
            ++reached;
        });
        onClick(Close, [this] { closeScreen(); });
        onClick(ReadDate, [this] { read = dateOf(*Dates, QStringLiteral("From Date")); });
        onClick(Fill, [this] { fillGrid(*Grid, statement, {0, 600, 3000}, {2}); });
        fixedWindow(400, 300);
    }
    WanButtonPNG* Fail;
    WanButtonPNG* Bad;
    QLineEdit* Text1;
    FlexGrid* Grid;
    WanButtonPNG* Trash;
    WanButtonPNG* Close;
    DateEntrySet* Dates;
    WanButtonPNG* ReadDate;
    WanButtonPNG* Fill;
    std::optional<SolarDate> read;   // what ReadDate read
    QString statement;               // what Fill shows
    bool passedOver = false;
    int reached = 0;
};

using ScreenKit = ScreenTest<KitProbe>;

}  // namespace

TEST_F(ScreenKit, AThrowingHandlerShowsItsDescriptionAndTheScreenGoesOn)
{
    open();
    click("Fail");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(lastMessage(), "disk full");
    EXPECT_EQ(shown().back().icon, MsgIcon::Critical);
    click("Fail");
    EXPECT_EQ(shown().size(), 2u);
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(ScreenKit, TryExecPassesAFailureOverAndTheNextStatementRuns)
{
    open();
    click("Bad");
    EXPECT_TRUE(screen->passedOver);
    EXPECT_EQ(screen->reached, 1);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(t.scalar("select TypeName from Types where TID=5").toString(), "Kiosk");
}

TEST_F(ScreenKit, TheFixedWindowIsCentredAtItsFirstShowingOnly)
{
    open();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(screen->size(), QSize(400, 300));
    EXPECT_LE((screen->geometry().center() - area.center()).manhattanLength(), 4);
    screen->hide();
    screen->move(area.topLeft() + QPoint(10, 20));
    screen->show();
    EXPECT_EQ(screen->pos(), area.topLeft() + QPoint(10, 20));
}

// The probe never asks for a background: the kit paints every screen's.
TEST_F(ScreenKit, EveryScreenHasTheHouseBackground)
{
    open();
    EXPECT_TRUE(screen->autoFillBackground());
    EXPECT_EQ(screen->palette().color(QPalette::Window), House::background);
}

TEST_F(ScreenKit, BoxesGridsAndPictureButtonsCarryAccessibleNames)
{
    open();
    EXPECT_EQ(get("Text1")->accessibleName(), "Monthly Rent");
    EXPECT_EQ(get("Grid")->accessibleName(), "Renters");
    EXPECT_EQ(get("Trash")->accessibleName(), "Delete the selected renter");
    EXPECT_EQ(get<QAbstractButton>("Fail")->text(), "Fail");
}

// Inside the main window the screen's window goes, and the screen used
// before it comes to the front; a window of its own is closed.
TEST_F(ScreenKit, CloseTakesTheScreenAwayAndTheMainWindowStays)
{
    KitProbe& before = openAsChild();
    auto* area = qobject_cast<QMdiArea*>(host->centralWidget());
    ASSERT_NE(area, nullptr);
    QPointer<KitProbe> used = new KitProbe(t.app());
    addChildScreen(area, used)->showMaximized();
    ASSERT_EQ(area->activeSubWindow()->widget(), used.data());

    QTest::mouseClick(used->Close, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(used.isNull());
    EXPECT_EQ(area->subWindowList().size(), 1);
    ASSERT_NE(area->activeSubWindow(), nullptr);
    EXPECT_EQ(area->activeSubWindow()->widget(), &before);
    EXPECT_TRUE(host->isVisible());
    EXPECT_TRUE(shown().empty());

    KitProbe& own = open();
    click("Close");
    EXPECT_FALSE(own.isVisible());
    EXPECT_TRUE(shown().empty());
}

// A day the solar calendar has is read; any other is named in a message and
// gives no date, whatever box is wrong.
TEST_F(ScreenKit, DateOfReadsADayOfTheSolarCalendarOrNamesWhatWasTyped)
{
    struct Case {
        const char* day;
        const char* month;
        const char* year;
        const char* date;   // as stored; null: no such day
    } cases[] = {
        {"31", "02", "1405", "1405-02-31"},  // the first six months have 31 days
        {"30", "12", "1403", "1403-12-30"},  // the last day of a leap year
        {"29", "12", "1404", "1404-12-29"},
        {"30", "12", "1404", nullptr},       // 1404 is no leap year
        {"31", "12", "1404", nullptr},
        {"31", "07", "1405", nullptr},       // the next six have 30
        {"10", "13", "1405", nullptr},
        {"10", "0", "1405", nullptr},
        {"0", "5", "1405", nullptr},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.day) + "-" + c.month + "-" + c.year);
        t.messages().shown.clear();
        set("tPDt", c.day);
        set("tPMnt", c.month);
        set("tPyr", c.year);
        click("ReadDate");
        if (c.date) {
            ASSERT_TRUE(screen->read.has_value());
            EXPECT_EQ(screen->read->toText(), c.date);
            EXPECT_TRUE(shown().empty());
        } else {
            EXPECT_FALSE(screen->read.has_value());
            ASSERT_EQ(shown().size(), 1u);
            EXPECT_EQ(lastMessage(), QString("From Date %1-%2-%3 does not exist. Correct its day, month or year.")
                                         .arg(c.day, c.month, c.year));
            EXPECT_EQ(shown().back().icon, MsgIcon::Critical);
        }
    }
}

// The statement's rows under its column names, each numbered, at the widths
// the screen gives whatever the fill before; no rows leaves the headings; a
// statement that fails is described and leaves no old rows behind.
TEST_F(ScreenKit, FillGridShowsAStatementsRowsAtTheScreensWidths)
{
    t.exec("insert into Types values (1,'Shop'),(2,'دکان کوچک'),(3,'Room')");
    struct Case {
        const char* sql;
        QStringList names;   // column 2 below the headings
        const char* message;   // part of the message shown; null: none
    } cases[] = {
        {"select TID, TypeName from Types where TID>0 order by TID", {"Shop", "دکان کوچک", "Room"}, nullptr},
        {"select TID, TypeName from Types where TypeName like '%کوچک%'", {"دکان کوچک"}, nullptr},
        {"select TID, TypeName from Types where TID<0", {}, nullptr},
        {"select TID, TypeName from NoSuchTable", {""}, "NoSuchTable"},
    };
    open();
    auto* grid = get<FlexGrid>("Grid");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        t.messages().shown.clear();
        screen->statement = c.sql;
        click("Fill");
        EXPECT_EQ(column("Grid", 2), c.names);
        if (c.message) {
            ASSERT_EQ(shown().size(), 1u);
            EXPECT_TRUE(lastMessage().contains(c.message)) << lastMessage().toStdString();
            continue;
        }
        EXPECT_TRUE(shown().empty());
        EXPECT_EQ(cell("Grid", 0, 1), "TID");
        EXPECT_EQ(cell("Grid", 0, 2), "TypeName");
        if (!c.names.isEmpty())
            EXPECT_EQ(cell("Grid", int(c.names.size()), 0), QString::number(c.names.size()));
        EXPECT_EQ(grid->colWidth(0), 0);
        EXPECT_EQ(grid->colWidth(1), 600);
        EXPECT_EQ(grid->colWidth(2), 3000);
    }
}
