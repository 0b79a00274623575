#include "data/AppContext.h"
#include "shell/BuildSettings.h"
#include "shell/PasswordStore.h"
#include "shell/Program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    // The program ends through the main window or "Close", not when the splash goes.
    QApplication::setQuitOnLastWindowClosed(false);
    AppContext app(QCoreApplication::applicationDirPath(), MakeDesktopMessageBoxes(), MakeDesktopFileDialogs(),
                   MakeSystemClock());
    PasswordStore passwords(PasswordStore::DefaultFile(), FirstRunPassword());
    app.passwords = &passwords;
    Program program(app, [](int code) { QCoreApplication::exit(code); });
    if (!program.start())
        return 1;
    return qapp.exec();
}
