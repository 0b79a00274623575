#include "data/AppContext.h"
#include "shell/BuildSettings.h"
#include "shell/DesktopServices.h"
#include "shell/PasswordStore.h"
#include "shell/Program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    // The program ends through the main window or "Close", not when the splash goes.
    QApplication::setQuitOnLastWindowClosed(false);
    PasswordStore passwords(PasswordStore::DefaultFile(), FirstRunPassword());
    AppContext app(QCoreApplication::applicationDirPath(), MakeDesktopMessageBoxes(), MakeDesktopFileDialogs(),
                   MakeSystemClock(), &passwords);
    Program program(app, [](int code) { QCoreApplication::exit(code); });
    if (!program.start())
        return 1;
    return qapp.exec();
}
