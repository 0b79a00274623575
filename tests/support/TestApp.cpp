#include "TestApp.h"

#include "data/DbError.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// Every message is recorded; when no answer is queued, the message's default button is returned.
MsgAnswer RecordingMessages::show(const Message& m)
{
    shown.push_back(m);
    if (answers.empty())
        return m.defaultButton;
    const MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
}

// The caption and proposed name are recorded; an empty queue returns an empty string, as a
// cancelled dialog would.
QString ScriptedDialogs::openFile(const QString& caption, const QString&, const QString&,
                                  const QString& proposedName)
{
    captions << caption;
    proposedNames << proposedName;
    if (files.empty())
        return {};
    const QString f = files.front();
    files.pop_front();
    return f;
}

// Uses the same queue and records as openFile.
QString ScriptedDialogs::saveFile(const QString& caption, const QString& folder, const QString& filter,
                                  const QString& proposedName)
{
    return openFile(caption, folder, filter, proposedName);
}

// Only the caption is recorded, and folders come from their own queue.
QString ScriptedDialogs::chooseFolder(const QString& caption, const QString&)
{
    captions << caption;
    if (folders.empty())
        return {};
    const QString f = folders.front();
    folders.pop_front();
    return f;
}

TestApp::TestApp(const PasswordsFor& passwordsFor)
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    QDir(dir_.path()).mkpath(QStringLiteral("Database"));
    auto messages = std::make_unique<RecordingMessages>();
    auto dialogs = std::make_unique<ScriptedDialogs>();
    auto clock = std::make_unique<FixedClock>();
    // The raw pointers are taken before ownership moves into AppContext, so tests can still reach
    // them.
    messages_ = messages.get();
    dialogs_ = dialogs.get();
    clock_ = clock.get();
    app_ = std::make_unique<AppContext>(dir_.path(), std::move(messages), std::move(dialogs), std::move(clock),
                                        passwordsFor ? passwordsFor(dir_.path()) : nullptr);
    if (!QFile::copy(QStringLiteral(TENORA_DELIVERED_DB), app_->databasePath()))
        throw std::runtime_error("cannot copy the delivered database");
    // The copy is made readable and writable by its owner, whatever permissions it was copied
    // with.
    QFile::setPermissions(app_->databasePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!app_->db.open(app_->databasePath()))
        throw std::runtime_error(app_->db.lastError().toStdString());
}

TestApp::~TestApp() = default;

void TestApp::exec(const QString& sql)
{
    app_->db.exec(sql);
}

QVariant TestApp::scalar(const QString& sql)
{
    // The value at the first row and first column of the result.
    return app_->db.select(sql).value(0, 0);
}
