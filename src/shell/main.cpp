#include "data/AppContext.h"
#include "import/AccessImport.h"
#include "shell/BuildSettings.h"
#include "shell/DesktopServices.h"
#include "shell/PasswordStore.h"
#include "shell/Program.h"

#include <QApplication>
#include <QTextStream>

#include <cstring>

// `tenora --import-access FILE [--replace]`: no window, the summary on standard output.
static int importAccess(int argc, char** argv)
{
    QCoreApplication core(argc, argv);
    AppContext app(QCoreApplication::applicationDirPath(), nullptr, nullptr, MakeSystemClock(), nullptr);
    QTextStream out(stdout), err(stderr);
    return RunImportCommand(app, QCoreApplication::arguments(), out, err);
}

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--import-access") == 0)
            return importAccess(argc, argv);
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
