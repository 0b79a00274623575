#pragma once

#include "ScreenTest.h"
#include "TestApp.h"
#include "shell/BuildSettings.h"
#include "shell/PasswordStore.h"
#include "shell/frmMD.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMenu>
#include <QToolBar>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// A left click in the middle of a widget.
inline void ClickAt(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// Keeps the password store, made before the program's context is handed it.
struct PasswordStoreHolder {
    std::unique_ptr<PasswordStore> made;
};

// The first and last pixel columns a widget paints on (its text, for a
// label), without its background; {-1, -1} when it paints nothing.
inline std::pair<int, int> InkColumns(QWidget* w)
{
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x) {
        for (int y = 0; y < img.height(); ++y) {
            if (qAlpha(img.pixel(x, y)) > 0) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// The password file of a test's program folder (not yet made).
inline QString PasswordFileIn(const QString& folder)
{
    return folder + "/config/TNPW/morvitpw.sys";
}

// A password store for the program folder a TestApp makes.
inline TestApp::PasswordsFor FreshPasswords(PasswordStoreHolder& holder)
{
    return [&holder](const QString& folder) {
        holder.made = std::make_unique<PasswordStore>(PasswordFileIn(folder), FirstRunPassword());
        return holder.made.get();
    };
}

// One shell screen on its own, driven by object name as every screen test
// does, with the password file of a fresh machine.
template <typename S>
class ShellScreenTest : protected PasswordStoreHolder, public ScreenTest<S> {
protected:
    ShellScreenTest() : ScreenTest<S>(FreshPasswords(*this)) {}

    PasswordStore& store = *made;
};

// A program folder with the delivered database and a password file of its
// own (not yet made), as the program starts on a fresh machine.
class ShellTest : public ::testing::Test, protected PasswordStoreHolder, public TestApp {
protected:
    ShellTest()
        : TestApp(FreshPasswords(*this))
    {
    }

    QString passwordFile() const { return PasswordFileIn(folder()); }

    // The main window as the program builds it; "ends" counts the times it
    // ended the program.
    frmMD& mainWindow()
    {
        if (!main_) {
            main_ = std::make_unique<frmMD>(app(), [this] { ++ends; });
            main_->resize(1200, 900);
            show(main_.get());
        }
        return *main_;
    }

    static void show(QWidget* w)
    {
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // The main window with the login open in it.
    QWidget* openLogin() { return mainWindow().screens().open("frmLogin"); }

    // Logs in through the login screen, as a user does.
    void logIn(const QString& password = "Korvu");

    // The open child windows whose screen has this object name.
    int childCount(const QString& name)
    {
        int n = 0;
        for (QMdiSubWindow* sub : mainWindow().mdi()->subWindowList()) {
            if (sub->widget() && sub->widget()->objectName() == name && !sub->isHidden())
                ++n;
        }
        return n;
    }

    QString activeChild()
    {
        QMdiSubWindow* sub = mainWindow().mdi()->activeSubWindow();
        return sub && sub->widget() ? sub->widget()->objectName() : QString();
    }

    // Lets closed windows go.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    template <class T>
    static T* find(QObject* root, const char* name)
    {
        T* w = root->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The main window's menus, items and toolbar buttons by object name.
    QMenu* menu(const char* name) { return find<QMenu>(&mainWindow(), name); }
    QAction* action(const char* name) { return find<QAction>(&mainWindow(), name); }
    QToolBar* toolbar() { return find<QToolBar>(&mainWindow(), "TB1"); }
    // A toolbar button clicked as the mouse does.
    void clickTool(const char* key) { QTest::mouseClick(toolbar()->widgetForAction(action(key)), Qt::LeftButton); }

    PasswordStore& store = *made;
    int ends = 0;

private:
    std::unique_ptr<frmMD> main_;
};
