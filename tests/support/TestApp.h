#pragma once

#include "data/AppContext.h"

#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

// Records every message shown; answers from a script, or with the default
// button when the script is empty.
class RecordingMessages : public MessageBoxes {
public:
    MsgAnswer show(const Message& m) override;

    std::vector<Message> shown;
    std::deque<MsgAnswer> answers;

    const Message& last() const { return shown.back(); }
};

// File dialogs answered from a script; an empty script means "cancelled".
class ScriptedDialogs : public FileDialogs {
public:
    QString openFile(const QString& caption, const QString& folder, const QString& filter,
                     const QString& proposedName) override;
    QString saveFile(const QString& caption, const QString& folder, const QString& filter,
                     const QString& proposedName) override;
    QString chooseFolder(const QString& caption, const QString& folder) override;

    std::deque<QString> files;     // answers of openFile and saveFile, in turn
    std::deque<QString> folders;
    QStringList captions;          // caption of each dialog opened
    QStringList proposedNames;     // file name each file dialog proposed
};

class FixedClock : public Clock {
public:
    QDate today() const override { return day; }
    QDate day{2026, 12, 10};
};

// A temporary program folder holding a fresh copy of the delivered database,
// an AppContext over it with the services above and the password store made
// for that folder (none by default), the connection open.
class TestApp {
public:
    using PasswordsFor = std::function<PasswordStore*(const QString& programFolder)>;
    explicit TestApp(const PasswordsFor& passwordsFor = {});
    ~TestApp();

    AppContext& app() { return *app_; }
    Database& db() { return app_->db; }
    RecordingMessages& messages() { return *messages_; }
    ScriptedDialogs& dialogs() { return *dialogs_; }
    FixedClock& clock() { return *clock_; }
    QString folder() const { return dir_.path(); }

    // Shorthands for setting up and checking rows.
    void exec(const QString& sql);
    QVariant scalar(const QString& sql);

private:
    QTemporaryDir dir_;
    RecordingMessages* messages_;
    ScriptedDialogs* dialogs_;
    FixedClock* clock_;
    std::unique_ptr<AppContext> app_;
};
