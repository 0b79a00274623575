#include "data/AppContext.h"

#include "data/DbError.h"

#include <QDir>

namespace {

class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
};

} // namespace

AppContext::AppContext(QString programFolder_, std::unique_ptr<MessageBoxes> messages_,
                       std::unique_ptr<FileDialogs> dialogs_, std::unique_ptr<Clock> clock_,
                       PasswordStore* passwords_)
    : programFolder(std::move(programFolder_)),
      messages(std::move(messages_)),
      dialogs(std::move(dialogs_)),
      clock(std::move(clock_)),
      passwords(passwords_)
{
}

AppContext::~AppContext() = default;

QString AppContext::databaseFolder() const
{
    return QDir(programFolder).filePath(QStringLiteral("Database"));
}

QString AppContext::databasePath() const
{
    return QDir(databaseFolder()).filePath(QStringLiteral("VezirAziv.accdb"));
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
