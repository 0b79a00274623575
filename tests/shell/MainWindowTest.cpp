// The main window: menus, toolbar, the before-login state and the registry
// that opens each screen once.
#include "ShellFixture.h"
#include "screenkit/Screen.h"

#include "input/WanButtonPNG.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// Separators come out as "-", so a menu's layout, separators included, can be compared as one
// list.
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
    // Two tabs named "0" and "1", so the tab the shell asks for can be read back from tabs.
    FakeScreen(AppContext& app, const char* name) : Screen(app, name, QString())
    {
        tabs = new QTabWidget(this);
        tabs->addTab(new QWidget, "0");
        tabs->addTab(new QWidget, "1");
        new QVBoxLayout(this);
        layout()->addWidget(tabs);
    }
    // The shell's tab request is only turned into the current tab, so tests read
    // tabs->currentIndex() to see which tab was asked for.
    void selectTab(int tab) override { tabs->setCurrentIndex(tab); }
    QTabWidget* tabs;
};

}  // namespace

// Menu bar titles, each menu's items with their separators, and the toolbar's object names and
// texts are compared in order; every toolbar button must carry an icon.
TEST_F(ShellTest, MenusAndToolbarCarryTheirCaptionsInOrder)
{
    frmMD& md = mainWindow();
    EXPECT_EQ(md.windowTitle(), "Tenora");
    QStringList titles;
    for (const QAction* a : md.menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, QStringList({"Master", "Management", "Reports", "Database", "Lumet"}));
    EXPECT_EQ(captions(menu("mnuMaster")),
              QStringList({"Business Information", "Calendar Adjustment", "Add Residents", "Rooms and Locations", "-",
                           "Investors", "Expenses", "-", "Manage Persons", "General Accounts", "-", "Change Password",
                           "-", "Exit"}));
    EXPECT_EQ(captions(menu("mnuManagement")), QStringList({"Generate Month", "Rent Recovery", "Billing and  Recovery"}));
    EXPECT_EQ(captions(menu("mnuReports")), QStringList({"Rent /Billing Reports", "Rental Reports"}));
    EXPECT_EQ(captions(menu("mnuDatabase")), QStringList({"Data Deletion", "Database Update", "Manage Data",
                                                          "Data Backup", "Import Access Database…"}));
    // The website item's text is built from MakerWebsite(), so it follows whatever address that
    // returns.
    EXPECT_EQ(captions(menu("mnuLumet")), QStringList({"Website " + MakerWebsite(), "About Us"}));

    QStringList keys, tools;
    for (const QAction* a : toolbar()->actions()) {
        keys << a->objectName();
        tools << a->text();
        EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
    }
    // The toolbar's object names are not consecutive, so buttons are found by name and never by
    // position.
    EXPECT_EQ(keys, QStringList({"B1", "B2", "B4", "B5", "B6", "B7", "B9", "B12", "B14", "B18"}));
    EXPECT_EQ(tools, QStringList({"Main", "Add", "Renters", "E Billing", "Month", "Recovery", "Investors", "Exp",
                                  "Report", "Close"}));
}

TEST_F(ShellTest, BeforeTheLoginOnlyLumetCanBeUsed)
{
    frmMD& md = mainWindow();
    // One character per menu in bar order, then one for the toolbar: '1' usable, '0' locked.
    // "000010" means only Lumet can be used and the toolbar is locked.
    const auto state = [&] {
        QString s;
        for (QMenu* m : {menu("mnuMaster"), menu("mnuManagement"), menu("mnuReports"), menu("mnuDatabase"), menu("mnuLumet")})
            s += m->menuAction()->isEnabled() ? '1' : '0';
        return s + (toolbar()->isEnabled() ? '1' : '0');
    };
    EXPECT_EQ(state(), "000010");
    // EnableMenus and DisableMenus can be switched back and forth and always give the same two
    // states.
    md.EnableMenus();
    EXPECT_EQ(state(), "111111");
    md.DisableMenus();
    EXPECT_EQ(state(), "000010");
}

// Once enabled, every item but the separators and every toolbar button can be used, not only the
// menus themselves.
TEST_F(ShellTest, EveryItemIsEnabledAfterTheLogin)
{
    frmMD& md = mainWindow();
    md.EnableMenus();
    for (const char* name : {"mnuMaster", "mnuManagement", "mnuReports", "mnuDatabase", "mnuLumet"})
        for (QAction* a : menu(name)->actions())
            EXPECT_TRUE(a->isSeparator() || a->isEnabled()) << a->text().toStdString();
    for (QAction* a : toolbar()->actions())
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
}

TEST_F(ShellTest, ItemsWithoutEffectDoNothing)
{
    frmMD& md = mainWindow();
    md.EnableMenus();
    // Rental reports and a repeated database update open no window, show no message, do not end
    // the program and leave the main window up.
    for (QAction* a : {action("mnuRentalReports")})
        a->trigger();
    action("mnudataUpd")->trigger();
    action("mnudataUpd")->trigger();
    EXPECT_TRUE(md.mdi()->subWindowList().isEmpty());
    EXPECT_TRUE(messages().shown.empty());
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(md.isVisible());
}

// The registry keeps one screen per name: opening it again raises the existing one, maximised in
// front, and each of the menu, toolbar and dashboard ways reaches the same one.
TEST_F(ShellTest, EachScreenOpensOnceAndComesToTheFront)
{
    frmMD& md = mainWindow();
    md.EnableMenus();
    // FakeScreen is registered for frmRes as a child window and for frmAdd as a window of its own,
    // so the test can see how each is brought up.
    md.screens().add("frmRes", ScreenKind::Child, [this] { return new FakeScreen(app(), "frmRes"); });
    md.screens().add("frmAdd", ScreenKind::Window, [this] { return new FakeScreen(app(), "frmAdd"); });

    action("mnuInfo")->trigger();
    action("mnuCalendar")->trigger();
    EXPECT_EQ(activeChild(), "frmCalendar2");
    // Info again: still one frmInfo, brought in front of the calendar and maximised.
    action("mnuInfo")->trigger();
    EXPECT_EQ(childCount("frmInfo"), 1);
    EXPECT_EQ(activeChild(), "frmInfo");
    EXPECT_TRUE(md.mdi()->activeSubWindow()->isMaximized());

    // B1 twice still gives one dashboard.
    clickTool("B1");
    clickTool("B1");
    EXPECT_EQ(childCount("frmMain"), 1);
    EXPECT_EQ(activeChild(), "frmMain");

    QWidget* dashboard = md.screens().find("frmMain");
    // The dashboard's WanButton9 opens frmRes; a second click after Info came to the front must
    // raise the same frmRes, not make another.
    auto* renters = find<WanButtonPNG>(dashboard, "WanButton9");
    ASSERT_TRUE(renters->isEnabled());
    QTest::mouseClick(renters, Qt::LeftButton);
    QWidget* res = md.screens().find("frmRes");
    action("mnuInfo")->trigger();
    QTest::mouseClick(renters, Qt::LeftButton);
    EXPECT_EQ(md.screens().find("frmRes"), res);
    EXPECT_EQ(childCount("frmRes"), 1);
    EXPECT_EQ(activeChild(), "frmRes");
    // The menu item for residents reaches that same frmRes.
    action("mnuResidents")->trigger();
    EXPECT_EQ(childCount("frmRes"), 1);

    // frmAdd: an ordinary window on tab 1 from the toolbar; the menu brings
    // the same one forward instead of showing it again.
    action("B2")->trigger();
    auto* add = qobject_cast<FakeScreen*>(md.screens().find("frmAdd"));
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->isWindow());
    EXPECT_EQ(add->windowModality(), Qt::NonModal);
    // From B2 the window comes up on tab 1.
    EXPECT_EQ(add->tabs->currentIndex(), 1);
    // Moved off tab 1 so that reopening it from the menu has to select tab 1 again.
    add->tabs->setCurrentIndex(0);
    action("mnuRooms")->trigger();
    EXPECT_EQ(md.screens().find("frmAdd"), add);
    // The menu raised the same window, put it back on tab 1 and left it non-modal.
    EXPECT_EQ(add->tabs->currentIndex(), 1);
    EXPECT_EQ(add->windowModality(), Qt::NonModal);
    EXPECT_TRUE(messages().shown.empty());

    // Closed, it is made afresh; from the menu when not shown, it comes up modal.
    closeScreen(add);
    settle();
    EXPECT_EQ(md.screens().find("frmAdd"), nullptr);
    // Once closed and gone, the menu makes a new one and shows it window-modal.
    action("mnuRooms")->trigger();
    QWidget* modal = md.screens().find("frmAdd");
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->windowModality(), Qt::WindowModal);
    // Closed so the modal window does not stay over the main window.
    closeScreen(modal);
}

// Each of the three ways counts one more end, and none asks first.
TEST_F(ShellTest, CloseOnToolbarAndDashboardAndExitEndTheProgram)
{
    logIn();
    ASSERT_EQ(ends, 0);
    clickTool("B18");
    EXPECT_EQ(ends, 1);
    auto* close = find<WanButtonPNG>(mainWindow().screens().find("frmMain"), "WanButton1");
    EXPECT_EQ(close->text(), "Close");
    // The fixture's end callback only counts, so the main window and dashboard stay and the next
    // way can be tried.
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(ends, 2);
    action("mnuExit")->trigger();
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(messages().shown.empty()) << "nothing is asked";
}

// A screen shown maximised and then "restored" keeps a size it can be used
// at, not just its title bar.
TEST_F(ShellTest, ARestoredScreenKeepsAUsableSize)
{
    logIn();
    for (const char* item : {"mnuInfo", "mnuCalendar"}) {
        SCOPED_TRACE(item);
        action(item)->trigger();
        QMdiSubWindow* sub = mainWindow().mdi()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        ASSERT_TRUE(sub->isMaximized());
        // Each restored screen must be at least half the viewport in each direction and no larger
        // than it.
        sub->showNormal();
        const QSize area = mainWindow().mdi()->viewport()->size();
        EXPECT_GE(sub->width(), area.width() / 2);
        EXPECT_GE(sub->height(), area.height() / 2);
        EXPECT_LE(sub->width(), area.width());
        EXPECT_LE(sub->height(), area.height());
    }
}

// What "Business Information" saves shows on the dashboard at once.
TEST_F(ShellTest, TheDashboardShowsTheNewBusinessAsSoonAsItIsSaved)
{
    logIn();
    QWidget* dashboard = mainWindow().screens().find("frmMain");
    ASSERT_NE(dashboard, nullptr);
    action("mnuInfo")->trigger();
    QWidget* info = mainWindow().screens().find("frmInfo");
    // A Persian name, so non-Latin text is checked to reach the dashboard unchanged.
    const QString name = QString::fromUtf8("مجتمع تجاری ونوس");
    find<QLineEdit>(info, "Text1")->setText(name);
    find<QLineEdit>(info, "Text2")->setText("12 Hill Road");
    QTest::mouseClick(find<WanButtonPNG>(info, "Command111"), Qt::LeftButton);
    EXPECT_EQ(messages().last().text, "Record Saved.");
    EXPECT_EQ(find<QLabel>(dashboard, "Label1")->text(), name);
    EXPECT_EQ(find<QLabel>(dashboard, "Label2")->text(), "12 Hill Road");

    // A plain red JPEG in a temporary folder, offered as the file chosen in the dialog that
    // Command9 opens.
    QTemporaryDir elsewhere;
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(elsewhere.filePath("logo.jpg"), "JPG"));
    dialogs().files.push_back(elsewhere.filePath("logo.jpg"));
    QTest::mouseClick(find<WanButtonPNG>(info, "Command9"), Qt::LeftButton);
    // JPEG is lossy, so the middle pixel is checked as strongly red with little green, not as an
    // exact colour.
    const QImage mono = find<QLabel>(dashboard, "Mono")->pixmap().toImage();
    EXPECT_GT(mono.pixelColor(mono.width() / 2, mono.height() / 2).red(), 200);
    EXPECT_LT(mono.pixelColor(mono.width() / 2, mono.height() / 2).green(), 60);
}

// The about box closes with its button and with Escape.
TEST_F(ShellTest, TheAboutBoxClosesWithItsButtonAndEscape)
{
    // Run once with the button and once with Escape; each time the about box must be gone after
    // settle.
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        action("mnuAbout")->trigger();
        QWidget* about = mainWindow().screens().find("frmabout");
        ASSERT_NE(about, nullptr);
        // Shown and made active so that it receives the Escape key.
        show(about);
        if (escape)
            QTest::keyClick(about, Qt::Key_Escape);
        else
            QTest::mouseClick(find<WanButtonPNG>(about, "Command1"), Qt::LeftButton);
        settle();
        EXPECT_EQ(mainWindow().screens().find("frmabout"), nullptr);
    }
    EXPECT_EQ(ends, 0);
}

TEST_F(ShellTest, WebsiteOpensTheMakersAddressAndAboutShowsOnce)
{
    frmMD& md = mainWindow();
    std::vector<QUrl> opened;
    // Replaced so that no browser is started; the URLs asked for are collected and success is
    // reported.
    md.openWebAddress = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    action("mnuWebsite")->trigger();
    ASSERT_EQ(opened.size(), 1u);
    // The address is read as fromUserInput reads MakerWebsite(), and the result must be a valid
    // URL.
    EXPECT_EQ(opened[0], QUrl::fromUserInput(MakerWebsite()));
    EXPECT_TRUE(opened[0].isValid());

    action("mnuAbout")->trigger();
    // Triggered twice, but only one about box exists among the main window's children.
    action("mnuAbout")->trigger();
    QWidget* about = md.screens().find("frmabout");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "About");
    EXPECT_TRUE(about->isWindow());
    // A window of its own without minimise or maximise buttons.
    EXPECT_FALSE(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(find<QLabel>(about, "Label1")->text(), "Tenora System");
    // Which books are open: the user's own or a portable folder's.
    const QString file = QDir::toNativeSeparators(app().databasePath());
    // The path is shown with the platform's separators, both in the label and in its tooltip.
    EXPECT_EQ(find<QLabel>(about, "Database")->text(), "Database :\n" + file);
    EXPECT_EQ(find<QLabel>(about, "Database")->toolTip(), file);
    EXPECT_EQ(md.findChildren<QWidget*>("frmabout").size(), 1);
}

#include "MainWindowTest.moc"

// Rooms and Locations opens frmAdd on tab 1 of SST from each way in: window-modal at a fixed size
// from the menu, non-modal from B2, and raised unchanged from the dashboard's WanButton3.
TEST_F(ShellTest, RoomsAndLocationsComesUpOnItsRoomsTabFromEachWayIn)
{
    frmMD& md = mainWindow();
    md.EnableMenus();
    action("mnuRooms")->trigger();
    QWidget* add = md.screens().find("frmAdd");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->windowTitle(), "Master Data");
    EXPECT_EQ(add->windowModality(), Qt::WindowModal);
    auto* tabs = find<QTabWidget>(add, "SST");
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_FALSE(add->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(add->minimumSize(), add->maximumSize());   // fixed size
    closeScreen(add);
    settle();

    action("B2")->trigger();
    add = md.screens().find("frmAdd");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->windowModality(), Qt::NonModal);
    // Moved to tab 2 so the dashboard click is seen putting it back on tab 1.
    find<QTabWidget>(add, "SST")->setCurrentIndex(2);

    // Nobody logged in here, so the dashboard is opened directly.
    md.openScreen("frmMain");
    QTest::mouseClick(find<WanButtonPNG>(md.screens().find("frmMain"), "WanButton3"), Qt::LeftButton);
    EXPECT_EQ(md.screens().find("frmAdd"), add);   // the same window, raised
    EXPECT_EQ(find<QTabWidget>(add, "SST")->currentIndex(), 1);
    EXPECT_TRUE(messages().shown.empty());
    closeScreen(add);
}
