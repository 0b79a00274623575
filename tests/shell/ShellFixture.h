#pragma once

#include "shell/BuildSettings.h"
#include "shell/PasswordStore.h"
#include "TestApp.h"
#include "shell/frmMD.h"

#include <QApplication>
#include <QMdiArea>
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

// A program folder with the delivered database and a password file of its
// own (not yet made), as the program starts on a fresh machine.
class ShellTest : public ::testing::Test, protected PasswordStoreHolder, public TestApp {
protected:
    ShellTest()
        : TestApp([this](const QString& folder) {
              made = std::make_unique<PasswordStore>(folder + "/config/TNPW/morvitpw.sys", FirstRunPassword());
              return made.get();
          })
    {
    }

    QString passwordFile() const { return folder() + "/config/TNPW/morvitpw.sys"; }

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

    PasswordStore& store = *made;
    int ends = 0;

private:
    std::unique_ptr<frmMD> main_;
};
