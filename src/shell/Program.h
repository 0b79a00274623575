#pragma once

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

    // Shows the splash and starts its timer. False when the database could
    // not be opened; the failure was shown.
    bool start();

    frmStart* splash() const { return splash_.get(); }
    frmMD* mainWindow() const { return main_.get(); }

private:
    void showLogin();

    AppContext& app_;
    std::function<void(int)> quit_;
    std::unique_ptr<frmMD> main_;
    std::unique_ptr<frmStart> splash_;
};
