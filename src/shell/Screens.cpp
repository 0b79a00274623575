/*
 * Fills the main window's ScreenRegistry with every screen name, its kind and a factory lambda.
 * The factories capture app by reference and the main window as md, so both must outlive the
 * registry. Each factory runs only when its screen is first opened, or again after it was closed.
 * Callbacks handed to the screens reach back through md at the time they fire, not when the screen
 * is made.
 */
#include "data/AppContext.h"
#include "shell/frmCalendar2.h"
#include "shell/frmChangePW.h"
#include "shell/frmInfo.h"
#include "shell/frmLogin.h"
#include "shell/frmMD.h"
#include "shell/frmMain.h"
#include "property/frmAdd.h"
#include "property/frmRes.h"
#include "billing/frmCustAcc.h"
#include "billing/frmEbill.h"
#include "accounts/frmExp.h"
#include "accounts/frmInvestors.h"
#include "accounts/frmPersons.h"
#include "accounts/frmSuppAcc.h"
#include "reporting/frmReport.h"
#include "billing/frmGenerateMonth.h"
#include "maintenance/DataChng.h"
#include "maintenance/DataSet.h"
#include "maintenance/frmDataSetting.h"
#include "shell/PasswordStore.h"
#include "shell/frmabout.h"

// One line per screen; the menus, the toolbar and the dashboard enable what
// is listed here.
void registerScreens(frmMD& main, AppContext& app)
{
    ScreenRegistry& screens = main.screens();
    // A pointer is captured so the nested lambdas given to the screens can copy it by value.
    frmMD* md = &main;
    screens.add(QStringLiteral("frmLogin"), ScreenKind::Child, [&app, md] {
        // frmLogin gets three callbacks: one for a finished login, one for a request for the
        // password-change screen and one for ending the program.
        return new frmLogin(
            app, [md] { md->loginDone(); }, [md] { md->openScreen(QStringLiteral("frmChangePW")); },
            [md] { md->endProgram(); });
    });
    screens.add(QStringLiteral("frmMain"), ScreenKind::Child, [&app, md] { return new frmMain(app, md->actions()); });
    screens.add(QStringLiteral("frmInfo"), ScreenKind::Child, [&app, md] {
        return new frmInfo(app, [md] { md->businessChanged(); });
    });
    screens.add(QStringLiteral("frmCalendar2"), ScreenKind::Child, [&app] { return new frmCalendar2(app); });
    // frmChangePW, frmabout and frmAdd are the only Window kinds; every other screen is a child in
    // the MDI area.
    screens.add(QStringLiteral("frmChangePW"), ScreenKind::Window, [&app] { return new frmChangePW(app); });
    screens.add(QStringLiteral("frmabout"), ScreenKind::Window, [&app] { return new frmabout(app); });
    // The screens given md->reports() all receive the same object from the main window.
    screens.add(QStringLiteral("frmAdd"), ScreenKind::Window, [&app, md] { return new frmAdd(app, md->reports()); });
    screens.add(QStringLiteral("frmRes"), ScreenKind::Child, [&app, md] { return new frmRes(app, md->reports()); });
    screens.add(QStringLiteral("frmCustAcc"), ScreenKind::Child, [&app, md] { return new frmCustAcc(app, md->reports()); });
    screens.add(QStringLiteral("frmEbill"), ScreenKind::Child, [&app, md] { return new frmEbill(app, md->reports()); });
    screens.add(QStringLiteral("frmExp"), ScreenKind::Child, [&app, md] { return new frmExp(app, md->reports()); });
    screens.add(QStringLiteral("frmInvestors"), ScreenKind::Child, [&app, md] { return new frmInvestors(app, md->reports()); });
    screens.add(QStringLiteral("frmPersons"), ScreenKind::Child, [&app, md] { return new frmPersons(app, md->reports()); });
    screens.add(QStringLiteral("frmSuppAcc"), ScreenKind::Child, [&app, md] { return new frmSuppAcc(app, md->reports()); });
    screens.add(QStringLiteral("frmReport"), ScreenKind::Child, [&app, md] { return new frmReport(app, md->reports()); });
    screens.add(QStringLiteral("frmGenerateMonth"), ScreenKind::Child, [&app] { return new frmGenerateMonth(app); });
    screens.add(QStringLiteral("frmDataSetting"), ScreenKind::Child, [&app] { return new frmDataSetting(app); });
    screens.add(QStringLiteral("DataChng"), ScreenKind::Child, [&app] { return new DataChng(app); });
    screens.add(QStringLiteral("DataSet"), ScreenKind::Child, [&app] {
        // The typed password is checked with matches, which never rewrites the file as login does.
        // app.passwords must be set before this screen opens.
        return new DataSet(app, [&app](const QString& typed) { return app.passwords->matches(typed); });
    });
}
