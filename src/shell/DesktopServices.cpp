/*
 * Desktop implementations of the message-box and file-dialog services, built on QMessageBox and
 * QFileDialog. Each dialog is parented to the currently active window. Message options are
 * translated from the program's own enums into Qt's, and the clicked button is translated back.
 * The two factories return newly made objects owned by the caller.
 */
#include "shell/DesktopServices.h"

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
    // Reached only for a value outside the enum's listed cases; it falls back to Ok.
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
        // MsgIcon::None leaves the box without an icon.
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
        // Any other result, Ok included, reads as Ok.
        default: return MsgAnswer::Ok;
        }
    }
};

class DesktopFileDialogs : public FileDialogs {
public:
    QString openFile(const QString& caption, const QString& folder, const QString& filter,
                     const QString& proposedName) override
    {
        // QFileDialog returns an empty string when the user cancels.
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, start(folder, proposedName),
                                            filter);
    }
    QString saveFile(const QString& caption, const QString& folder, const QString& filter,
                     const QString& proposedName) override
    {
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, start(folder, proposedName),
                                            filter);
    }
    QString chooseFolder(const QString& caption, const QString& folder) override
    {
        return QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, folder);
    }

private:
    static QString start(const QString& folder, const QString& proposedName)
    {
        // With an empty proposed name the dialog starts in the folder. Otherwise it starts on the
        // joined path, e.g. "C:/data" and "a.csv" give "C:/data/a.csv".
        return proposedName.isEmpty() ? folder : QDir(folder).filePath(proposedName);
    }
};

} // namespace

std::unique_ptr<MessageBoxes> MakeDesktopMessageBoxes()
{
    return std::make_unique<DesktopMessageBoxes>();
}

std::unique_ptr<FileDialogs> MakeDesktopFileDialogs()
{
    return std::make_unique<DesktopFileDialogs>();
}
