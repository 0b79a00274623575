// The main window: menus, toolbar, the before-login state and the registry
// that opens each screen once.
#include "ShellFixture.h"
#include "screenkit/Screen.h"

#include "input/WanButtonPNG.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QStringList captions(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QString("-") : a->text());
    return out;
}

// A screen of a later issue, standing in: counts how it was brought up.
class FakeScreen : public Screen {
    Q_OBJECT
public:
    FakeScreen(AppContext& app, const char* name) : Screen(app, name, QString())
    {
        tabs = new QTabWidget(this);
        tabs->addTab(new QWidget, "0");
        tabs->addTab(new QWidget, "1");
        new QVBoxLayout(this);
        layout()->addWidget(tabs);
    }
    void selectTab(int tab) override { tabs->setCurrentIndex(tab); }
    QTabWidget* tabs;
};

}  // namespace

TEST_F(ShellTest, MenusAndToolbarCarryTheirCaptionsInOrder)
{
    frmMD& md = mainWindow();
    EXPECT_EQ(md.windowTitle(), "Tenora");
    QStringList titles;
    for (const QAction* a : md.menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, QStringList({"Master", "Management", "Reports", "Database", "Lumet"}));
    EXPECT_EQ(captions(md.mnuMaster),
              QStringList({"Business Information", "Calendar Adjustment", "Add Residents", "Rooms and Locations", "-",
                           "Investors", "Expenses", "-", "Manage Persons", "General Accounts", "-", "Change Password",
                           "-", "Exit"}));
    EXPECT_EQ(captions(md.mnuManagement), QStringList({"Generate Month", "Rent Recovery", "Billing and  Recovery"}));
    EXPECT_EQ(captions(md.mnuReports), QStringList({"Rent /Billing Reports", "Rental Reports"}));
    EXPECT_EQ(captions(md.mnuDatabase), QStringList({"Data Deletion", "Database Update", "Manage Data", "Data Backup"}));
    EXPECT_EQ(captions(md.mnuLumet), QStringList({"Website " + MakerWebsite(), "About Us"}));

    QStringList keys, tools;
    for (const QAction* a : md.TB1->actions()) {
        keys << a->objectName();
        tools << a->text();
        EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
    }
    EXPECT_EQ(keys, QStringList({"B1", "B2", "B4", "B5", "B6", "B7", "B9", "B12", "B14", "B18"}));
    EXPECT_EQ(tools, QStringList({"Main", "Add", "Renters", "E Billing", "Month", "Recovery", "Investors", "Exp",
                                  "Report", "Close"}));
}

TEST_F(ShellTest, BeforeTheLoginOnlyLumetCanBeUsed)
{
    frmMD& md = mainWindow();
    const auto state = [&] {
        QString s;
        for (QMenu* m : {md.mnuMaster, md.mnuManagement, md.mnuReports, md.mnuDatabase, md.mnuLumet})
            s += m->menuAction()->isEnabled() ? '1' : '0';
        return s + (md.TB1->isEnabled() ? '1' : '0');
    };
    EXPECT_EQ(state(), "000010");
    md.EnableMenus();
    EXPECT_EQ(state(), "111111");
    md.DisableMenus();
    EXPECT_EQ(state(), "000010");
}

TEST_F(ShellTest, ItemsOfScreensNotBuiltYetStayDisabled)
{
    frmMD& md = mainWindow();
    md.EnableMenus();
    for (QAction* a : {md.mnuInfo, md.mnuCalendar, md.mnuRooms, md.mnuChangePW, md.mnuExit, md.mnuGenMonth,
                       md.mnuRentalReports, md.mnudataUpd, md.mnuWebsite, md.mnuAbout, md.mnuDataDel,
                       md.mnuManageData, md.mnuBackup})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    for (QAction* a : {md.mnuResidents, md.mnuInvestors, md.mnuExpenses, md.mnuPersons, md.mnuGenAccounts,
                       md.mnuRecovery, md.mnuBilling, md.mnuRentReports})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    for (const char* key : {"B4", "B5", "B7", "B9", "B12", "B14"})
        EXPECT_FALSE(md.TB1->findChild<QAction*>(key)->isEnabled()) << key;
    EXPECT_TRUE(md.TB1->findChild<QAction*>("B2")->isEnabled());

    // A screen that comes later enables its items.
    md.screens().add("frmRes", ScreenKind::Child, [this] { return new FakeScreen(app(), "frmRes"); });
    EXPECT_TRUE(md.mnuResidents->isEnabled());
    EXPECT_TRUE(md.TB1->findChild<QAction*>("B4")->isEnabled());
}

TEST_F(ShellTest, ItemsWithoutEffectDoNothing)
{
    frmMD& md = mainWindow();
    md.EnableMenus();
    for (QAction* a : {md.mnuExit, md.mnuRentalReports})
        a->trigger();
    md.mnudataUpd->trigger();
    md.mnudataUpd->trigger();
    EXPECT_TRUE(md.mdi()->subWindowList().isEmpty());
    EXPECT_TRUE(messages().shown.empty());
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(md.isVisible());
}

TEST_F(ShellTest, EachScreenOpensOnceAndComesToTheFront)
{
    frmMD& md = mainWindow();
    md.EnableMenus();
    md.screens().add("frmRes", ScreenKind::Child, [this] { return new FakeScreen(app(), "frmRes"); });
    md.screens().add("frmAdd", ScreenKind::Window, [this] { return new FakeScreen(app(), "frmAdd"); });

    md.mnuInfo->trigger();
    md.mnuCalendar->trigger();
    EXPECT_EQ(activeChild(), "frmCalendar2");
    md.mnuInfo->trigger();
    EXPECT_EQ(childCount("frmInfo"), 1);
    EXPECT_EQ(activeChild(), "frmInfo");
    EXPECT_TRUE(md.mdi()->activeSubWindow()->isMaximized());

    QTest::mouseClick(md.TB1->widgetForAction(md.TB1->findChild<QAction*>("B1")), Qt::LeftButton);
    QTest::mouseClick(md.TB1->widgetForAction(md.TB1->findChild<QAction*>("B1")), Qt::LeftButton);
    EXPECT_EQ(childCount("frmMain"), 1);
    EXPECT_EQ(activeChild(), "frmMain");

    QWidget* dashboard = md.screens().find("frmMain");
    auto* renters = find<WanButtonPNG>(dashboard, "WanButton9");
    ASSERT_TRUE(renters->isEnabled());
    QTest::mouseClick(renters, Qt::LeftButton);
    QWidget* res = md.screens().find("frmRes");
    md.mnuInfo->trigger();
    QTest::mouseClick(renters, Qt::LeftButton);
    EXPECT_EQ(md.screens().find("frmRes"), res);
    EXPECT_EQ(childCount("frmRes"), 1);
    EXPECT_EQ(activeChild(), "frmRes");
    md.mnuResidents->trigger();
    EXPECT_EQ(childCount("frmRes"), 1);

    // frmAdd: an ordinary window on tab 1 from the toolbar; the menu brings
    // the same one forward instead of showing it again.
    md.TB1->findChild<QAction*>("B2")->trigger();
    auto* add = qobject_cast<FakeScreen*>(md.screens().find("frmAdd"));
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->isWindow());
    EXPECT_EQ(add->windowModality(), Qt::NonModal);
    EXPECT_EQ(add->tabs->currentIndex(), 1);
    add->tabs->setCurrentIndex(0);
    md.mnuRooms->trigger();
    EXPECT_EQ(md.screens().find("frmAdd"), add);
    EXPECT_EQ(add->tabs->currentIndex(), 1);
    EXPECT_EQ(add->windowModality(), Qt::NonModal);
    EXPECT_TRUE(messages().shown.empty());

    // Closed, it is made afresh; from the menu when not shown, it comes up modal.
    CloseScreen(add);
    settle();
    EXPECT_EQ(md.screens().find("frmAdd"), nullptr);
    md.mnuRooms->trigger();
    QWidget* modal = md.screens().find("frmAdd");
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->windowModality(), Qt::WindowModal);
    CloseScreen(modal);
}

TEST_F(ShellTest, CloseOnToolbarAndDashboardEndsTheProgram)
{
    logIn();
    ASSERT_EQ(ends, 0);
    QTest::mouseClick(mainWindow().TB1->widgetForAction(mainWindow().TB1->findChild<QAction*>("B18")), Qt::LeftButton);
    EXPECT_EQ(ends, 1);
    auto* close = find<WanButtonPNG>(mainWindow().screens().find("frmMain"), "WanButton1");
    EXPECT_EQ(close->text(), "Close");
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(messages().shown.empty()) << "nothing is asked";
}

TEST_F(ShellTest, WebsiteOpensTheMakersAddressAndAboutShowsOnce)
{
    frmMD& md = mainWindow();
    std::vector<QUrl> opened;
    md.openWebAddress = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    md.mnuWebsite->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromUserInput(MakerWebsite()));
    EXPECT_TRUE(opened[0].isValid());

    md.mnuAbout->trigger();
    md.mnuAbout->trigger();
    QWidget* about = md.screens().find("frmabout");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "About");
    EXPECT_TRUE(about->isWindow());
    EXPECT_FALSE(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(find<QLabel>(about, "Label1")->text(), "Tenora System");
    EXPECT_EQ(md.findChildren<QWidget*>("frmabout").size(), 1);
}

#include "MainWindowTest.moc"

TEST_F(ShellTest, RoomsAndLocationsComesUpOnItsRoomsTabFromEachWayIn)
{
    frmMD& md = mainWindow();
    md.EnableMenus();
    md.mnuRooms->trigger();
    QWidget* add = md.screens().find("frmAdd");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->windowTitle(), "Master Data");
    EXPECT_EQ(add->windowModality(), Qt::WindowModal);
    auto* tabs = find<QTabWidget>(add, "SST");
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_FALSE(add->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(add->minimumSize(), add->maximumSize());   // fixed size
    CloseScreen(add);
    settle();

    md.TB1->findChild<QAction*>("B2")->trigger();
    add = md.screens().find("frmAdd");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->windowModality(), Qt::NonModal);
    find<QTabWidget>(add, "SST")->setCurrentIndex(2);

    md.OpenScreen("frmMain");
    QTest::mouseClick(find<WanButtonPNG>(md.screens().find("frmMain"), "WanButton3"), Qt::LeftButton);
    EXPECT_EQ(md.screens().find("frmAdd"), add);   // the same window, raised
    EXPECT_EQ(find<QTabWidget>(add, "SST")->currentIndex(), 1);
    EXPECT_TRUE(messages().shown.empty());
    CloseScreen(add);
}
