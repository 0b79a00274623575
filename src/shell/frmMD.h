#pragma once

#include "shell/ScreenRegistry.h"

#include <QMainWindow>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class AppContext;
class ReportRegistry;
class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

// The main window: the frame that holds every screen, with the menus, the
// toolbar and the one registry that opens each screen once.
class frmMD : public QMainWindow {
    Q_OBJECT
public:
    // Loads as the main window does: reads the password file (making it when
    // missing) and builds the month lengths. Throws when the password file
    // cannot be read or made. `endProgram` ends the program at once.
    frmMD(AppContext& app, std::function<void()> endProgram, QWidget* parent = nullptr);
    ~frmMD() override;

    void EnableMenus();
    void DisableMenus();
    // "Database Update": the schema update statement, failures ignored.
    void mnudataUpd_Click();
    void importAccessDatabase();
    // After a correct password: login closed, menus on, schema updated, dashboard shown.
    void loginDone();

    // Opens a screen once and brings it to the front; a failure is shown.
    QWidget* openScreen(const QString& name, const OpenHow& how = {});
    void endProgram();
    // What the shell's screens may ask of this window.
    ShellActions actions();

    QMdiArea* mdi() const { return mdi_; }
    ScreenRegistry& screens() { return *screens_; }
    // The report layouts and their previews, kept while the program runs.
    ReportRegistry& reports() { return *reports_; }

    // The business's name, address or monogram were saved: the dashboard
    // shows the new ones.
    void businessChanged();

    // The desktop's open action on a web address; tests replace it.
    std::function<bool(const QUrl&)> openWebAddress;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame();
    void buildMenus();
    void buildToolbar();
    void startBeforeLogin();
    // The action of a menu item or toolbar button that opens a screen.
    std::function<void()> opener(const QString& name, OpenHow how = {});
    QAction* item(QMenu* menu, const char* name, const QString& caption, const QString& screen,
                  std::function<void()> action);
    QAction* tool(const char* key, const QString& caption, const QString& screen, std::function<void()> action);
    void refreshItems();

    QMdiArea* mdi_;            // holds the child screens
    QMenu* mnuMaster;          // "Master"
    QMenu* mnuManagement;      // "Management"
    QMenu* mnuReports;         // "Reports"
    QMenu* mnuDatabase;        // "Database"
    QMenu* mnuLumet;           // "Lumet"
    QAction* mnuInfo;          // "Business Information"
    QAction* mnuCalendar;      // "Calendar Adjustment"
    QAction* mnuResidents;     // "Add Residents"
    QAction* mnuRooms;         // "Rooms and Locations"
    QAction* mnuInvestors;     // "Investors"
    QAction* mnuExpenses;      // "Expenses"
    QAction* mnuPersons;       // "Manage Persons"
    QAction* mnuGenAccounts;   // "General Accounts"
    QAction* mnuChangePW;      // "Change Password"
    QAction* mnuExit;          // "Exit"
    QAction* mnuGenMonth;      // "Generate Month"
    QAction* mnuRecovery;      // "Rent Recovery"
    QAction* mnuBilling;       // "Billing and  Recovery"
    QAction* mnuRentReports;   // "Rent /Billing Reports"
    QAction* mnuRentalReports; // "Rental Reports"
    QAction* mnuDataDel;       // "Data Deletion"
    QAction* mnudataUpd;       // "Database Update"
    QAction* mnuManageData;    // "Manage Data"
    QAction* mnuBackup;        // "Data Backup"
    QAction* mnuImportAccess;  // "Import Access Database…"
    QAction* mnuWebsite;       // "Website " and the maker's address
    QAction* mnuAbout;         // "About Us"
    QToolBar* TB1;             // toolbar; its buttons' object names are their keys

    AppContext& app_;
    std::function<void()> endProgram_;
    ScreenRegistry* screens_;
    std::unique_ptr<ReportRegistry> reports_;
    std::vector<std::pair<QAction*, QString>> screenItems_;   // enabled while their screen exists
};

// Adds every screen of the program to the main window's registry.
void registerScreens(frmMD& main, AppContext& app);
