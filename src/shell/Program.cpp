#include "shell/Program.h"

#include "data/AppContext.h"
#include "shell/frmMD.h"
#include "shell/frmStart.h"

#include <QGuiApplication>
#include <QScreen>

Program::Program(AppContext& app, std::function<void(int)> quit) : app_(app), quit_(std::move(quit)) {}

Program::~Program() = default;

bool Program::start()
{
    splash_ = std::make_unique<frmStart>(app_, [this] { showLogin(); });
    if (!splash_->load())
        return false;
    splash_->show();
    return true;
}

// The splash's last tick: the main window loads, then shows the login.
void Program::showLogin()
{
    const bool shown = app_.guarded([this] {
        if (!main_)
            main_ = std::make_unique<frmMD>(app_, [this] { quit_(0); });
        // Maximized also where no window manager does it.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            main_->setGeometry(screen->availableGeometry());
        main_->showMaximized();
        main_->screens().open(QStringLiteral("frmLogin"));
    });
    if (!shown) {
        if (main_)
            main_->hide();
        quit_(1);
    }
}
