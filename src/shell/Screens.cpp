#include "data/AppContext.h"
#include "shell/frmCalendar2.h"
#include "shell/frmChangePW.h"
#include "shell/frmInfo.h"
#include "shell/frmLogin.h"
#include "shell/frmMD.h"
#include "shell/frmMain.h"
#include "property/frmAdd.h"
#include "shell/frmabout.h"

// One line per screen; the menus, the toolbar and the dashboard enable what
// is listed here.
void registerScreens(frmMD& main, AppContext& app)
{
    ScreenRegistry& screens = main.screens();
    frmMD* md = &main;
    screens.add(QStringLiteral("frmLogin"), ScreenKind::Child, [&app, md] {
        return new frmLogin(
            app, [md] { md->loginDone(); }, [md] { md->openScreen(QStringLiteral("frmChangePW")); },
            [md] { md->endProgram(); });
    });
    screens.add(QStringLiteral("frmMain"), ScreenKind::Child, [&app, md] { return new frmMain(app, md->actions()); });
    screens.add(QStringLiteral("frmInfo"), ScreenKind::Child, [&app, md] {
        return new frmInfo(app, [md] { md->businessChanged(); });
    });
    screens.add(QStringLiteral("frmCalendar2"), ScreenKind::Child, [&app] { return new frmCalendar2(app); });
    screens.add(QStringLiteral("frmChangePW"), ScreenKind::Window, [&app] { return new frmChangePW(app); });
    screens.add(QStringLiteral("frmabout"), ScreenKind::Window, [&app] { return new frmabout(app); });
    screens.add(QStringLiteral("frmAdd"), ScreenKind::Window, [&app, md] { return new frmAdd(app, md->reports()); });
}
