#include "data/AppContext.h"
#include "shell/frmCalendar2.h"
#include "shell/frmChangePW.h"
#include "shell/frmInfo.h"
#include "shell/frmLogin.h"
#include "shell/frmMD.h"
#include "shell/frmMain.h"
#include "property/frmAdd.h"
#include "billing/frmGenerateMonth.h"
#include "maintenance/DataChng.h"
#include "maintenance/DataSet.h"
#include "maintenance/frmDataSetting.h"
#include "shell/PasswordStore.h"
#include "shell/frmabout.h"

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
    screens.add(QStringLiteral("frmGenerateMonth"), ScreenKind::Child, [&app] { return new frmGenerateMonth(app); });
    screens.add(QStringLiteral("frmDataSetting"), ScreenKind::Child, [&app] { return new frmDataSetting(app); });
    screens.add(QStringLiteral("DataChng"), ScreenKind::Child, [&app] { return new DataChng(app); });
    screens.add(QStringLiteral("DataSet"), ScreenKind::Child, [&app] {
        return new DataSet(app, [&app](const QString& typed) { return app.passwords->matches(typed); });
    });
}
