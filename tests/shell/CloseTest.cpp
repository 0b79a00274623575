// Every screen closes through its own Close (or Escape) and leaves the
// program running, with the screen used before it in front again.
#include "ShellFixture.h"

#include "input/WanButtonPNG.h"

#include <QRadioButton>
#include <QSet>

namespace {

// One way of closing one screen; a screen listed twice, once with a button and once with a null
// close, is checked both by its Close and by Escape.
struct CloseCase {
    const char* screen;
    const char* item;    // the menu item that opens it
    const char* close;   // its Close button; null: Escape
};

// The login's Cancel and the dashboard's Close end the program by design.
const QStringList kEndTheProgram = {"frmLogin", "frmMain"};

// Three screens appear twice (a button case and an Escape case), so the duplicates in covered are
// removed before it is compared. Together with kEndTheProgram, these names must be every name the
// screen list reports.
const CloseCase kCases[] = {
    {"frmInfo", "mnuInfo", "Command555"},
    {"frmCalendar2", "mnuCalendar", "Command555"},
    {"frmChangePW", "mnuChangePW", "Command5"},
    {"frmChangePW", "mnuChangePW", nullptr},
    {"frmabout", "mnuAbout", "Command1"},
    {"frmabout", "mnuAbout", nullptr},
    {"frmAdd", "mnuRooms", "WanButton5"},
    {"frmAdd", "mnuRooms", nullptr},
    {"frmRes", "mnuResidents", "Command555"},
    {"frmCustAcc", "mnuRecovery", "Command1"},
    {"frmEbill", "mnuBilling", "Command555"},
    {"frmExp", "mnuExpenses", "Command4"},
    {"frmInvestors", "mnuInvestors", "Command555"},
    {"frmPersons", "mnuPersons", "WanButton4"},
    {"frmSuppAcc", "mnuGenAccounts", "Command1"},
    {"frmReport", "mnuRentReports", "Command555"},
    {"frmGenerateMonth", "mnuGenMonth", "cmdClose"},
    {"frmDataSetting", "mnuBackup", "Command1"},
    {"DataChng", "mnuManageData", "Command2"},
    {"DataSet", "mnuDataDel", "Command2"},
};

}  // namespace

TEST_F(ShellTest, EveryScreenClosesByItsOwnCloseAndTheProgramGoesOn)
{
    logIn();
    frmMD& md = mainWindow();
    // Login and dashboard end the program and are not closed here, but they start in covered so
    // the final comparison still counts them.
    QStringList covered = kEndTheProgram;
    for (const CloseCase& c : kCases) {
        SCOPED_TRACE(std::string(c.screen) + (c.close ? " by its Close" : " by Escape"));
        covered << c.screen;
        // Another screen used before this one.
        const char* before = QLatin1String(c.screen) == QLatin1String("frmInfo") ? "mnuCalendar" : "mnuInfo";
        action(before)->trigger();
        // Noted so that, after the close, the active child can be checked to be this screen again.
        const QString beforeName = activeChild();
        action(c.item)->trigger();
        QWidget* screen = md.screens().find(c.screen);
        ASSERT_NE(screen, nullptr);
        // Only screens hosted in a QMdiSubWindow take part in the active-child check; a top-level
        // screen has no place in the MDI activation order.
        const bool child = qobject_cast<QMdiSubWindow*>(screen->parentWidget()) != nullptr;
        if (c.close) {
            QTest::mouseClick(find<WanButtonPNG>(screen, c.close), Qt::LeftButton);
        } else {
            // The screen's window is made active first so the Escape key event reaches it.
            QApplication::setActiveWindow(screen->window());
            QTest::keyClick(screen, Qt::Key_Escape);
        }
        // Lets queued closing and deletion finish before the screen list is searched again.
        settle();
        EXPECT_EQ(md.screens().find(c.screen), nullptr);
        // ends counts requests to end the program, and it must stay at zero after every case.
        EXPECT_EQ(ends, 0);
        EXPECT_TRUE(md.isVisible());
        EXPECT_NE(md.screens().find("frmMain"), nullptr);
        if (child)
            EXPECT_EQ(activeChild(), beforeName);
        // Each case starts from the main window being active, whichever window the close left in
        // front.
        QApplication::setActiveWindow(&md);
    }
    covered.removeDuplicates();
    // covered is sorted and has no repeats, so the comparison needs names() to give the same
    // sorted list.
    covered.sort();
    EXPECT_EQ(covered, md.screens().names());
    // Any message shown during the closes fails the test, and the text of the last one is printed.
    EXPECT_TRUE(messages().shown.empty()) << messages().last().text.toStdString();
}

// Tab reaches every control of the entry screens (a group of options once:
// the arrows move within it).
TEST_F(ShellTest, TabReachesEveryControlOfTheEntryScreens)
{
    logIn();
    frmMD& md = mainWindow();
    const std::pair<const char*, const char*> screens[] = {
        {"frmRes", "mnuResidents"}, {"frmEbill", "mnuBilling"},     {"frmExp", "mnuExpenses"},
        {"frmInvestors", "mnuInvestors"}, {"frmPersons", "mnuPersons"}, {"frmSuppAcc", "mnuGenAccounts"},
        {"frmCustAcc", "mnuRecovery"}};
    for (const auto& [name, item] : screens) {
        SCOPED_TRACE(name);
        action(item)->trigger();
        QWidget* screen = md.screens().find(name);
        ASSERT_NE(screen, nullptr);
        // Tab key clicks need the main window to be active, or focus changes are not carried out.
        QApplication::setActiveWindow(&md);
        // A control, or for an option its group (its parent).
        const auto stop = [](QWidget* w) { return qobject_cast<QRadioButton*>(w) ? w->parentWidget() : w; };
        QList<QWidget*> controls;
        for (QWidget* w : screen->findChildren<QWidget*>()) {
            // A control counts if it is visible within the screen, enabled and takes Tab focus.
            // Widgets with a focus proxy are skipped, because the proxy takes the focus in their
            // place.
            if (w->isVisibleTo(screen) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                controls << w;
        }
        ASSERT_FALSE(controls.isEmpty());
        controls.first()->setFocus();
        QSet<QWidget*> reached;
        // Three times the number of controls gives room for a full cycle. For example, 10 controls
        // allow up to 30 Tabs. The loop stops early if focus leaves the application.
        for (int i = 0; i < 3 * controls.size() && QApplication::focusWidget(); ++i) {
            reached.insert(stop(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QStringList missed;
        for (QWidget* w : controls)
            if (!reached.contains(stop(w)))
                missed << w->objectName();
        // Names are collected rather than asserted one at a time, so a failure lists every
        // unreached control.
        EXPECT_EQ(missed, QStringList());
        closeScreen(screen);
        settle();
    }
}
