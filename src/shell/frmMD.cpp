/*
 * Builds the main window: a QMdiArea for the child screens, plus a menu bar and a toolbar whose
 * items open screens by name through a ScreenRegistry. The constructor loads the password store,
 * builds the frame, the menus and the toolbar, then calls registerScreens. It then locks the
 * toolbar and every menu except Lumet until loginDone runs. Each item tied to a screen name is
 * kept in screenItems_ and is enabled only while the registry has that screen, refreshed whenever
 * the registry signals a change. Exit, the toolbar's Close and closing the window all end the
 * program through the endProgram callback.
 */
#include "shell/frmMD.h"

#include "reports/ReportRegistry.h"

#include "data/AppContext.h"
#include "shell/BuildSettings.h"
#include "shell/ImportAccess.h"
#include "input/DateConerter.h"
#include "data/DbError.h"
#include "shell/PasswordStore.h"
#include "shell/frmMain.h"
#include "screenkit/HouseLook.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>
#include <stdexcept>

namespace {

// White bar, yellow highlight, red text on the selected item.
QString menuStyle()
{
    // %1 is the background of selected items, %2 their text colour, %3 the disabled text and the
    // menu border, and %4 the separator line.
    return QStringLiteral("QMenuBar { background: white; }"
                          "QMenuBar::item { padding: 4px 10px; background: transparent; }"
                          "QMenuBar::item:selected { background: %1; color: %2; }"
                          "QMenuBar::item:disabled { color: %3; }"
                          "QMenu { background: white; border: 1px solid %3; }"
                          "QMenu::item { padding: 5px 28px 5px 22px; }"
                          "QMenu::item:selected { background: %1; color: %2; }"
                          "QMenu::item:disabled { color: %3; }"
                          "QMenu::separator { height: 1px; background: %4; margin: 3px 6px; }")
        .arg(House::menuHighlight.name(), House::alert.name(), House::disabledText.name(), House::separator.name());
}

}  // namespace

frmMD::frmMD(AppContext& app, std::function<void()> endProgram, QWidget* parent)
    : QMainWindow(parent), app_(app), endProgram_(std::move(endProgram))
{
    // Without a password store no login could succeed, so the window is not built at all.
    if (!app_.passwords)
        throw std::runtime_error("The password file has not been set up.");
    // The store is loaded once here, before any screen can check a password.
    app_.passwords->load();

    // buildFrame creates screens_, which the openers and refreshItems use. The menus and the
    // toolbar must exist before startBeforeLogin refreshes and disables them.
    buildFrame();
    buildMenus();
    buildToolbar();
    startBeforeLogin();
}

// The window, its area of child screens, the screen and report registries.
void frmMD::buildFrame()
{
    setObjectName(QStringLiteral("frmMD"));
    setWindowTitle(QStringLiteral("Tenora"));
    // openWebAddress can be replaced. The website item calls it only while it is set.
    openWebAddress = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("MDI"));
    mdi_->setBackground(House::workspace);
    setCentralWidget(mdi_);
    // The screen registry opens screens into the MDI area. The report registry is owned by this
    // window through unique_ptr.
    screens_ = new ScreenRegistry(mdi_, this);
    reports_ = std::make_unique<ReportRegistry>(app_);
}

std::function<void()> frmMD::opener(const QString& name, OpenHow how)
{
    // name and how are captured by value, so each item keeps its own screen name. The screen is
    // looked up only when the item is triggered.
    return [this, name, how] { openScreen(name, how); };
}

void frmMD::buildMenus()
{
    menuBar()->setStyleSheet(menuStyle());
    const auto menu = [this](const char* name, const QString& title) {
        QMenu* m = menuBar()->addMenu(title);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    mnuMaster = menu("mnuMaster", QStringLiteral("Master"));
    mnuManagement = menu("mnuManagement", QStringLiteral("Management"));
    mnuReports = menu("mnuReports", QStringLiteral("Reports"));
    mnuDatabase = menu("mnuDatabase", QStringLiteral("Database"));
    mnuLumet = menu("mnuLumet", QStringLiteral("Lumet"));

    mnuInfo = item(mnuMaster, "mnuInfo", QStringLiteral("Business Information"), QStringLiteral("frmInfo"),
                   opener(QStringLiteral("frmInfo")));
    mnuCalendar = item(mnuMaster, "mnuCalendar", QStringLiteral("Calendar Adjustment"), QStringLiteral("frmCalendar2"),
                       opener(QStringLiteral("frmCalendar2")));
    mnuResidents = item(mnuMaster, "mnuResidents", QStringLiteral("Add Residents"), QStringLiteral("frmRes"),
                        opener(QStringLiteral("frmRes")));
    // Modal only when it is not shown yet; shown already, it comes to the front.
    mnuRooms = item(mnuMaster, "mnuRooms", QStringLiteral("Rooms and Locations"), QStringLiteral("frmAdd"),
                    opener(QStringLiteral("frmAdd"), OpenHow{1, true}));
    mnuMaster->addSeparator();
    mnuInvestors = item(mnuMaster, "mnuInvestors", QStringLiteral("Investors"), QStringLiteral("frmInvestors"),
                        opener(QStringLiteral("frmInvestors")));
    mnuExpenses = item(mnuMaster, "mnuExpenses", QStringLiteral("Expenses"), QStringLiteral("frmExp"),
                       opener(QStringLiteral("frmExp")));
    mnuMaster->addSeparator();
    mnuPersons = item(mnuMaster, "mnuPersons", QStringLiteral("Manage Persons"), QStringLiteral("frmPersons"),
                      opener(QStringLiteral("frmPersons")));
    mnuGenAccounts = item(mnuMaster, "mnuGenAccounts", QStringLiteral("General Accounts"), QStringLiteral("frmSuppAcc"),
                          opener(QStringLiteral("frmSuppAcc")));
    mnuMaster->addSeparator();
    mnuChangePW = item(mnuMaster, "mnuChangePW", QStringLiteral("Change Password"), QStringLiteral("frmChangePW"),
                       opener(QStringLiteral("frmChangePW")));
    mnuMaster->addSeparator();
    // Ends the program as "Close" on the toolbar does.
    mnuExit = item(mnuMaster, "mnuExit", QStringLiteral("Exit"), {}, [this] { endProgram(); });

    mnuGenMonth = item(mnuManagement, "mnuGenMonth", QStringLiteral("Generate Month"), QStringLiteral("frmGenerateMonth"),
                       opener(QStringLiteral("frmGenerateMonth")));
    mnuRecovery = item(mnuManagement, "mnuRecovery", QStringLiteral("Rent Recovery"), QStringLiteral("frmCustAcc"),
                       opener(QStringLiteral("frmCustAcc")));
    mnuBilling = item(mnuManagement, "mnuBilling", QStringLiteral("Billing and  Recovery"), QStringLiteral("frmEbill"),
                      opener(QStringLiteral("frmEbill")));

    mnuRentReports = item(mnuReports, "mnuRentReports", QStringLiteral("Rent /Billing Reports"),
                          QStringLiteral("frmReport"), opener(QStringLiteral("frmReport"), OpenHow{0, false}));
    // Rental Reports has neither a screen name nor an action. It is never refreshed and does
    // nothing when chosen.
    mnuRentalReports = item(mnuReports, "mnuRentalReports", QStringLiteral("Rental Reports"), {}, {});

    mnuDataDel = item(mnuDatabase, "mnuDataDel", QStringLiteral("Data Deletion"), QStringLiteral("DataSet"),
                      opener(QStringLiteral("DataSet")));
    mnudataUpd = item(mnuDatabase, "mnudataUpd", QStringLiteral("Database Update"), {}, [this] { mnudataUpd_Click(); });
    mnuManageData = item(mnuDatabase, "mnuManageData", QStringLiteral("Manage Data"), QStringLiteral("DataChng"),
                         opener(QStringLiteral("DataChng")));
    mnuBackup = item(mnuDatabase, "mnuBackup", QStringLiteral("Data Backup"), QStringLiteral("frmDataSetting"),
                     opener(QStringLiteral("frmDataSetting")));
    mnuImportAccess = item(mnuDatabase, "mnuImportAccess", QStringLiteral("Import Access Database…"), {},
                           [this] { importAccessDatabase(); });

    // The caption and the address both come from MakerWebsite. QUrl::fromUserInput turns a bare
    // host name into a full URL.
    mnuWebsite = item(mnuLumet, "mnuWebsite", QStringLiteral("Website ") + MakerWebsite(), {}, [this] {
        if (openWebAddress)
            openWebAddress(QUrl::fromUserInput(MakerWebsite()));
    });
    mnuAbout = item(mnuLumet, "mnuAbout", QStringLiteral("About Us"), QStringLiteral("frmabout"),
                    opener(QStringLiteral("frmabout")));
}

void frmMD::buildToolbar()
{
    TB1 = new QToolBar(QStringLiteral("TB1"), this);
    TB1->setObjectName(QStringLiteral("TB1"));
    TB1->setMovable(false);
    TB1->setFloatable(false);
    TB1->setIconSize(QSize(32, 32));
    TB1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Hiding the toggle action keeps the toolbar out of the window's context menu, so it cannot be
    // hidden from there.
    TB1->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, TB1);
    tool("B1", QStringLiteral("Main"), QStringLiteral("frmMain"), opener(QStringLiteral("frmMain")));
    // The toolbar's Add opens frmAdd with a different OpenHow from the Rooms menu item.
    tool("B2", QStringLiteral("Add"), QStringLiteral("frmAdd"), opener(QStringLiteral("frmAdd"), OpenHow{1, false}));
    tool("B4", QStringLiteral("Renters"), QStringLiteral("frmRes"), opener(QStringLiteral("frmRes")));
    tool("B5", QStringLiteral("E Billing"), QStringLiteral("frmEbill"), opener(QStringLiteral("frmEbill")));
    tool("B6", QStringLiteral("Month"), QStringLiteral("frmGenerateMonth"), opener(QStringLiteral("frmGenerateMonth")));
    tool("B7", QStringLiteral("Recovery"), QStringLiteral("frmCustAcc"), opener(QStringLiteral("frmCustAcc")));
    tool("B9", QStringLiteral("Investors"), QStringLiteral("frmInvestors"), opener(QStringLiteral("frmInvestors")));
    tool("B12", QStringLiteral("Exp"), QStringLiteral("frmExp"), opener(QStringLiteral("frmExp")));
    tool("B14", QStringLiteral("Report"), QStringLiteral("frmReport"), opener(QStringLiteral("frmReport")));
    tool("B18", QStringLiteral("Close"), {}, [this] { endProgram(); });
}

// The screens are registered; until the login only "Lumet" can be used.
void frmMD::startBeforeLogin()
{
    // Connected first, so any change signalled while the screens are registered already refreshes
    // the items. refreshItems then runs once more anyway.
    connect(screens_, &ScreenRegistry::changed, this, &frmMD::refreshItems);
    registerScreens(*this, app_);
    refreshItems();
    // Lumet is not in DisableMenus' list, so its items stay usable before login. About is still
    // enabled only while frmabout is registered.
    DisableMenus();
}

// Defined here, where ReportRegistry is a complete type, as unique_ptr's deleter requires.
frmMD::~frmMD() = default;

QAction* frmMD::item(QMenu* menu, const char* name, const QString& caption, const QString& screen,
                     std::function<void()> action)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    // An empty action leaves the item unconnected. An empty screen name keeps it out of
    // screenItems_, so refreshItems never changes its enabled state.
    if (action)
        connect(a, &QAction::triggered, this, [action] { action(); });
    if (!screen.isEmpty())
        screenItems_.emplace_back(a, screen);
    return a;
}

QAction* frmMD::tool(const char* key, const QString& caption, const QString& screen, std::function<void()> action)
{
    const QString k = QString::fromLatin1(key);
    // The icon path is built from the key: "B12" gives "toolbar/B12.png" among the house pictures.
    QAction* a = TB1->addAction(QIcon(housePicture(QStringLiteral("toolbar/") + k + QStringLiteral(".png"))), caption);
    a->setObjectName(k);
    if (action)
        connect(a, &QAction::triggered, this, [action] { action(); });
    if (!screen.isEmpty())
        screenItems_.emplace_back(a, screen);
    return a;
}

// Items whose screen does not exist (yet) stay disabled.
void frmMD::refreshItems()
{
    // An item whose screen is not registered is disabled even inside an enabled menu. DisableMenus
    // works on whole menus and the toolbar, so both layers must allow an item before it can be
    // used.
    for (const auto& [action, screen] : screenItems_)
        action->setEnabled(screens_->has(screen));
}

void frmMD::EnableMenus()
{
    // Only the menu titles and the toolbar as a whole change here. Each item's own state from
    // refreshItems is left as it is.
    for (QMenu* m : {mnuMaster, mnuManagement, mnuReports, mnuDatabase})
        m->menuAction()->setEnabled(true);
    TB1->setEnabled(true);
}

void frmMD::DisableMenus()
{
    for (QMenu* m : {mnuMaster, mnuManagement, mnuReports, mnuDatabase})
        m->menuAction()->setEnabled(false);
    TB1->setEnabled(false);
}

void frmMD::mnudataUpd_Click()
{
    try {
        // This also runs after every login from loginDone, so it must tolerate repeats. Only
        // DbError is caught here; any other exception passes on.
        app_.db.exec(QStringLiteral("Alter Table Investors Alter  column Contact text(50)"));
    } catch (const DbError&) {
        // An older or newer file that refuses the change keeps working as it is.
    }
}

// The screens show the books being replaced: they close first, and the
// dashboard opens on the new books.
void frmMD::importAccessDatabase()
{
    // frmMain reopens only when the import returns true. Any screens the callback already closed
    // stay closed otherwise.
    if (ImportAccessDatabase(app_, this, [this] { screens_->closeAll(); }))
        openScreen(QStringLiteral("frmMain"));
}

void frmMD::loginDone()
{
    // Order: the login screen closes, the menus unlock, the column update runs, and then the
    // dashboard opens.
    screens_->close(QStringLiteral("frmLogin"));
    EnableMenus();
    mnudataUpd_Click();
    openScreen(QStringLiteral("frmMain"));
}

QWidget* frmMD::openScreen(const QString& name, const OpenHow& how)
{
    QWidget* screen = nullptr;
    // Runs the registry call inside app_.guarded. screen stays null unless open completes and
    // returns a screen, and the menu openers ignore the result.
    app_.guarded([&] { screen = screens_->open(name, how); });
    return screen;
}

void frmMD::businessChanged()
{
    // qobject_cast yields null when the registry finds no frmMain or returns another type, and
    // then nothing happens.
    if (auto* dashboard = qobject_cast<frmMain*>(screens_->find(QStringLiteral("frmMain"))))
        dashboard->showBusiness();
}

void frmMD::endProgram()
{
    // Without a callback, Exit, the toolbar's Close and closing the window do nothing more.
    if (endProgram_)
        endProgram_();
}

ShellActions frmMD::actions()
{
    // All three functions capture this, so they must not be called after the window is gone. The
    // opener drops openScreen's result.
    return ShellActions{
        [this](const QString& name) { return screens_->has(name); },
        [this](const QString& name, const OpenHow& how) { openScreen(name, how); },
        [this] { endProgram(); },
    };
}

void frmMD::closeEvent(QCloseEvent* event)
{
    // The close is accepted with no prompt before the callback runs.
    event->accept();
    endProgram();
}
