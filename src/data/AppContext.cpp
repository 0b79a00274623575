/*
 * Builds the context handed to every screen and supplies the system clock and the services for
 * runs without a desktop. The context owns the message, dialog and clock services it is given, but
 * not the password store. Every message goes through msg, which packs its arguments into a Message
 * for the installed MessageBoxes. guarded runs a handler's work and turns a thrown DbError or
 * standard exception into a Critical message, so the failure ends as a false return instead of
 * leaving the handler.
 */
#include "data/AppContext.h"

#include "data/DatabaseFolder.h"
#include "data/DbError.h"

#include <cstdio>


namespace {

class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
};

class ConsoleMessages : public MessageBoxes {
public:
    MsgAnswer show(const Message& m) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(m.title), qPrintable(m.text));
        // The default button stands for the user's answer, so a question whose default is No takes
        // the No path without stopping the run.
        return m.defaultButton;
    }
};

class NoDialogs : public FileDialogs {
public:
    // Every chooser returns empty text, which callers read as a cancel.
    QString openFile(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
};

} // namespace

// databaseFolder_ is declared after programFolder, so the member already holds the moved folder
// when DatabaseFolderFor reads it; the moved-from parameter would be empty.
AppContext::AppContext(QString programFolder_, std::unique_ptr<MessageBoxes> messages_,
                       std::unique_ptr<FileDialogs> dialogs_, std::unique_ptr<Clock> clock_,
                       PasswordStore* passwords_, const QString& databaseFolder)
    : programFolder(std::move(programFolder_)),
      messages(std::move(messages_)),
      dialogs(std::move(dialogs_)),
      clock(std::move(clock_)),
      passwords(passwords_),
      databaseFolder_(databaseFolder.isEmpty() ? DatabaseFolderFor(programFolder) : databaseFolder)
{
}

AppContext::~AppContext() = default;

QString AppContext::databasePath() const
{
    return DatabaseFileIn(databaseFolder_);
}

MsgAnswer AppContext::msg(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                          MsgAnswer defaultButton)
{
    return messages->show(Message{text, title, icon, buttons, defaultButton});
}

bool AppContext::guarded(const std::function<void()>& work, const QString& title)
{
    try {
        work();
        return true;
    } catch (const DbError& e) {
        msg(e.description(), title, MsgIcon::Critical);
    } catch (const std::exception& e) {
        msg(QString::fromLocal8Bit(e.what()), title, MsgIcon::Critical);
    }
    return false;
}

std::unique_ptr<Clock> MakeSystemClock()
{
    return std::make_unique<SystemClock>();
}

std::unique_ptr<MessageBoxes> MakeConsoleMessages()
{
    return std::make_unique<ConsoleMessages>();
}

std::unique_ptr<FileDialogs> MakeNoDialogs()
{
    return std::make_unique<NoDialogs>();
}
