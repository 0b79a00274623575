#include "shell/Program.h"

#include "data/AppContext.h"
#include "data/DatabaseCheck.h"
#include "data/DatabaseFolder.h"
#include "data/DbError.h"
#include "data/SchemaIndexes.h"
#include "import/AccessFile.h"
#include "shell/ImportAccess.h"
#include "shell/frmMD.h"
#include "shell/frmStart.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

Program::Program(AppContext& app, std::function<void(int)> quit) : app_(app), quit_(std::move(quit)) {}

Program::~Program()
{
    app_.db.setLock(nullptr);
}

bool Program::start()
{
    splash_ = std::make_unique<frmStart>(app_, [this] { showLogin(); });
    if (!openDatabase())
        return false;
    if (!splash_->load())
        return false;
    splash_->show();
    return true;
}

bool Program::check()
{
    const bool fit = openDatabase();
    app_.db.close();
    lock_.release();
    return fit;
}

// Before anything reads it: one program per database, and a database that
// has what the program needs.
bool Program::openDatabase()
{
    const QString path = app_.databasePath();
    const QString notMade = MakeFirstDatabase(app_.programFolder, app_.databaseFolder());
    if (!notMade.isEmpty()) {
        app_.msg(notMade, QStringLiteral("Error"), MsgIcon::Critical);
        return false;
    }
    if (!lock_.acquire(path)) {
        app_.msg(lock_.problem(), QStringLiteral("Error"), MsgIcon::Critical);
        return false;
    }
    app_.db.setLock(&lock_);
    // Books of the Access format copied into place come across into a new
    // database; the lock then goes to the new file.
    if (!app_.db.isOpen() && AccessFile::looksLikeAccess(path)) {
        if (!OfferImportInPlace(app_))
            return false;
        if (!lock_.moveTo(path)) {
            app_.msg(lock_.problem(), QStringLiteral("Error"), MsgIcon::Critical);
            return false;
        }
    }
    if (!app_.db.isOpen() && !app_.db.open(path)) {
        const QString why = app_.db.lastError();
        app_.msg(why.contains(QFileInfo(path).fileName()) ? why : UnusableDatabaseMessage(path, why),
                 QStringLiteral("Error"), MsgIcon::Critical);
        return false;
    }
    const QString problem = DatabaseProblem(app_.db);
    if (!problem.isEmpty()) {
        app_.db.close();
        app_.msg(UnusableDatabaseMessage(path, problem), QStringLiteral("Error"), MsgIcon::Critical);
        return false;
    }
    // A database of an earlier version gets the indexes the screens rely on
    // to stay quick; without them everything still works, only slower.
    try {
        AddMissingIndexes(app_.db);
    } catch (const DbError&) {
    }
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
