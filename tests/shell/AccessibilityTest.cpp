// Every control of the shell screens is named for assistive technology: a box
// by the caption beside it, a picture button by its tooltip, a button by its
// caption.
#include "ShellFixture.h"

#include "screenkit/HouseLook.h"
#include "shell/frmStart.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

namespace {

QString accessibleName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

// The controls a user reaches: boxes, lists, grids, buttons, clickable pictures.
bool isControl(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const ClickLabel*>(w);
}

// The object names of the controls under `screen` that have no name.
QStringList unnamed(QWidget* screen)
{
    QStringList out;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (isControl(w) && w->isVisibleTo(screen) && !qobject_cast<QComboBox*>(w->parentWidget()) &&
            accessibleName(w).trimmed().isEmpty())
            out << w->objectName();
    }
    return out;
}

}  // namespace

TEST_F(ShellTest, EveryControlOfTheShellScreensHasAnAccessibleName)
{
    QWidget* login = openLogin();
    EXPECT_EQ(unnamed(login), QStringList());
    EXPECT_EQ(accessibleName(find<QWidget>(login, "Text1")), "Password");
    EXPECT_EQ(accessibleName(find<QWidget>(login, "Command1")), "Login");
    EXPECT_EQ(accessibleName(find<QWidget>(login, "Image4")), "Change Password");

    logIn();
    for (const char* item : {"mnuInfo", "mnuCalendar", "mnuChangePW", "mnuAbout"})
        action(item)->trigger();
    for (const char* name : {"frmMain", "frmInfo", "frmCalendar2", "frmChangePW", "frmabout"}) {
        SCOPED_TRACE(name);
        QWidget* screen = mainWindow().screens().find(name);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(unnamed(screen), QStringList());
    }
    const auto named = [&](const char* screen, const char* control) {
        return accessibleName(find<QWidget>(mainWindow().screens().find(screen), control));
    };
    EXPECT_EQ(named("frmInfo", "Text1"), "Business Center Name");
    EXPECT_EQ(named("frmInfo", "Text4"), "Electricity Price Per Unit");
    EXPECT_EQ(named("frmInfo", "Command9"), "Browse...");
    EXPECT_EQ(named("frmChangePW", "Text2"), "Prev. Password");
    EXPECT_EQ(named("frmChangePW", "Text4"), "Confirm New PW");
    EXPECT_EQ(named("frmCalendar2", "Command77"), "One day back");
    EXPECT_EQ(named("frmCalendar2", "tPyr1"), "Year");
    EXPECT_EQ(named("frmMain", "WanButton8"), "Rent Recovery");
    EXPECT_EQ(named("frmabout", "Command1"), "OK");
}
