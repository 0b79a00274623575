#include "data/AppContext.h"
#include "import/AccessImport.h"
#include "shell/BuildSettings.h"
#include "shell/DesktopServices.h"
#include "shell/PasswordStore.h"
#include "shell/Program.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTextStream>
#include <cstdio>
#include <cstring>

namespace {

bool HasOption(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}

// `tenora --import-access FILE [--replace]`: no window, the summary on standard output.
int importAccess(int argc, char** argv)
{
    QCoreApplication core(argc, argv);
    AppContext app(QCoreApplication::applicationDirPath(), MakeConsoleMessages(), MakeNoDialogs(), MakeSystemClock(),
                   nullptr);
    QTextStream out(stdout), err(stderr);
    // An installed program's first use may be this import: the import makes the
    // books, in the user's folder.
    QDir().mkpath(app.databaseFolder());
    return RunImportCommand(app, QCoreApplication::arguments(), out, err);
}

}  // namespace

int main(int argc, char** argv)
{
    if (HasOption(argc, argv, "--version")) {
        std::printf("tenora %s\n", qPrintable(PackageVersion()));
        return 0;
    }
    if (HasOption(argc, argv, "--import-access"))
        return importAccess(argc, argv);
    // --check opens the books as a start does (making a first one), checks
    // them and ends, showing no window: it also runs without a desktop.
    const bool checkOnly = HasOption(argc, argv, "--check");
    if (checkOnly && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication qapp(argc, argv);
    // The program ends through the main window or "Close", not when the splash goes.
    QApplication::setQuitOnLastWindowClosed(false);
    // The desktop entry and the menu's icon, when the package installed them.
    QGuiApplication::setDesktopFileName(QStringLiteral("tenora"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tenora")));
    PasswordStore passwords(PasswordStore::DefaultFile(), FirstRunPassword());
    AppContext app(QCoreApplication::applicationDirPath(),
                   checkOnly ? MakeConsoleMessages() : MakeDesktopMessageBoxes(), MakeDesktopFileDialogs(),
                   MakeSystemClock(), &passwords);
    Program program(app, [](int code) { QCoreApplication::exit(code); });
    if (checkOnly) {
        if (!program.check())
            return 1;
        std::printf("%s: fit for use\n", qPrintable(QDir::toNativeSeparators(app.databasePath())));
        return 0;
    }
    if (!program.start())
        return 1;
    return qapp.exec();
}
