#include "AppContext.h"
#include "frmMD.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    AppContext app(QCoreApplication::applicationDirPath(), MakeDesktopMessageBoxes(), MakeDesktopFileDialogs(),
                   MakeSystemClock());
    if (!app.db.open(app.databasePath())) {
        app.msg(app.db.lastError(), QStringLiteral("Error"), MsgIcon::Critical);
        return 1;
    }
    frmMD main(app);
    main.showMaximized();
    return qapp.exec();
}
