#include "AppContext.h"
#include "frmCalendar2.h"
#include "frmChangePW.h"
#include "frmInfo.h"
#include "frmLogin.h"
#include "frmMD.h"
#include "frmMain.h"
#include "frmAdd.h"
#include "frmabout.h"

// One line per screen; the menus, the toolbar and the dashboard enable what
// is listed here.
void RegisterScreens(frmMD& main, AppContext& app)
{
    ScreenRegistry& screens = main.screens();
    frmMD* md = &main;
    screens.add(QStringLiteral("frmLogin"), ScreenKind::Child, [&app, md] {
        return new frmLogin(
            app, [md] { md->LoginDone(); }, [md] { md->OpenScreen(QStringLiteral("frmChangePW")); });
    });
    screens.add(QStringLiteral("frmMain"), ScreenKind::Child, [&app, md] { return new frmMain(app, md->actions()); });
    screens.add(QStringLiteral("frmInfo"), ScreenKind::Child, [&app] { return new frmInfo(app); });
    screens.add(QStringLiteral("frmCalendar2"), ScreenKind::Child, [&app] { return new frmCalendar2(app); });
    screens.add(QStringLiteral("frmChangePW"), ScreenKind::Window, [&app] { return new frmChangePW(app); });
    screens.add(QStringLiteral("frmabout"), ScreenKind::Window, [] { return new frmabout; });
    screens.add(QStringLiteral("frmAdd"), ScreenKind::Window, [&app, md] { return new frmAdd(app, md->reports()); });
}
