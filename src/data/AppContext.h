#pragma once

#include "data/Database.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class QWidget;

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct Message {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    MsgAnswer defaultButton = MsgAnswer::Ok;
};

// Modal message boxes; tests replace them with a recorder that answers.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgAnswer show(const Message& message) = 0;
};

// File and folder choosers; an empty text means the user cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString openFile(const QString& caption, const QString& folder, const QString& filter,
                             const QString& proposedName) = 0;
    virtual QString saveFile(const QString& caption, const QString& folder, const QString& filter,
                             const QString& proposedName) = 0;
    virtual QString chooseFolder(const QString& caption, const QString& folder) = 0;
};

// "Today" of the computer.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

class PasswordStore;

// What every screen is handed: the shared connection, the program folder,
// the user-facing services and the few values the whole program shares.
// Whole once built: no screen fills a member in later.
class AppContext {
public:
    // The password store stays the caller's; null where nothing logs in.
    // The database folder is the one DatabaseFolderFor chooses for the
    // program folder, unless the caller names one.
    AppContext(QString programFolder, std::unique_ptr<MessageBoxes> messages, std::unique_ptr<FileDialogs> dialogs,
               std::unique_ptr<Clock> clock, PasswordStore* passwords, const QString& databaseFolder = {});
    ~AppContext();

    Database db;
    const QString programFolder;
    const std::unique_ptr<MessageBoxes> messages;
    const std::unique_ptr<FileDialogs> dialogs;
    const std::unique_ptr<Clock> clock;
    PasswordStore* const passwords;

    int dayOffset = 0;                     // days added to today for the working date

    QString databaseFolder() const { return databaseFolder_; }   // data/DatabaseFolder.h
    QString databasePath() const;          // .../Database/VezirAziv.accdb
    QDate workingDate() const { return clock->today().addDays(dayOffset); }

    MsgAnswer msg(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons = MsgButtons::Ok,
                  MsgAnswer defaultButton = MsgAnswer::Ok);

    // Runs a handler's work; a failure is shown as a message with its
    // description instead of ending the program. Returns false on failure.
    bool guarded(const std::function<void()>& work, const QString& title = QStringLiteral("Error"));

private:
    const QString databaseFolder_;
};

// The computer's clock; the desktop message boxes and file dialogs are the
// shell's (shell/DesktopServices.h).
std::unique_ptr<Clock> MakeSystemClock();
// For runs without a desktop: messages go to the standard error with their
// title, each answered with its default button; every file dialog is cancelled.
std::unique_ptr<MessageBoxes> MakeConsoleMessages();
std::unique_ptr<FileDialogs> MakeNoDialogs();
