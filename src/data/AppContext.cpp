#include "data/AppContext.h"

#include "data/DbError.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QMessageBox::StandardButton toStandard(MsgAnswer a)
{
    switch (a) {
    case MsgAnswer::Ok: return QMessageBox::Ok;
    case MsgAnswer::Cancel: return QMessageBox::Cancel;
    case MsgAnswer::Yes: return QMessageBox::Yes;
    case MsgAnswer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

class DesktopMessageBoxes : public MessageBoxes {
public:
    MsgAnswer show(const Message& m) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(m.title);
        box.setText(m.text);
        switch (m.icon) {
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::None: break;
        }
        switch (m.buttons) {
        case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        }
        box.setDefaultButton(toStandard(m.defaultButton));
        switch (box.exec()) {
        case QMessageBox::Yes: return MsgAnswer::Yes;
        case QMessageBox::No: return MsgAnswer::No;
        case QMessageBox::Cancel: return MsgAnswer::Cancel;
        default: return MsgAnswer::Ok;
        }
    }
};

class DesktopFileDialogs : public FileDialogs {
public:
    QString openFile(const QString& caption, const QString& folder, const QString& filter,
                     const QString& proposedName) override
    {
        const QString start = proposedName.isEmpty() ? folder : QDir(folder).filePath(proposedName);
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, start, filter);
    }
    QString chooseFolder(const QString& caption, const QString& folder) override
    {
        return QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, folder);
    }
};

class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
};

} // namespace

AppContext::AppContext(QString programFolder_, std::unique_ptr<MessageBoxes> messages_,
                       std::unique_ptr<FileDialogs> dialogs_, std::unique_ptr<Clock> clock_)
    : programFolder(std::move(programFolder_)),
      messages(std::move(messages_)),
      dialogs(std::move(dialogs_)),
      clock(std::move(clock_))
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

std::unique_ptr<MessageBoxes> MakeDesktopMessageBoxes()
{
    return std::make_unique<DesktopMessageBoxes>();
}

std::unique_ptr<FileDialogs> MakeDesktopFileDialogs()
{
    return std::make_unique<DesktopFileDialogs>();
}

std::unique_ptr<Clock> MakeSystemClock()
{
    return std::make_unique<SystemClock>();
}
