#pragma once

#include "data/DatabaseLock.h"

#include <functional>
#include <memory>

class AppContext;
class frmMD;
class frmStart;

// The program as it starts: the splash, which opens the database and hands
// over to the main window with the login inside it.
class Program {
public:
    // `quit` ends the event loop with an exit code.
    Program(AppContext& app, std::function<void(int)> quit);
    ~Program();

    // Takes the database for this program, opens and checks it, then shows
    // the splash and starts its timer. False when another program holds the
    // database or it cannot be used (missing, damaged, lacking tables or
    // views, read-only); the message was shown.
    bool start();
    // The start without the windows: opens the database as start() does
    // (making the user's first one), checks it and lets it go again. False
    // as start() is; for checking an installation.
    bool check();

    frmStart* splash() const { return splash_.get(); }
    frmMD* mainWindow() const { return main_.get(); }

private:
    void showLogin();

    bool openDatabase();

    AppContext& app_;
    std::function<void(int)> quit_;
    DatabaseLock lock_;   // held for the program's life
    std::unique_ptr<frmMD> main_;
    std::unique_ptr<frmStart> splash_;
};
