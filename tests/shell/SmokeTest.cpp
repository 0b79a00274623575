// The whole program in-process, as main() builds it: splash, login, every
// enabled menu item and toolbar button, then everything closed.
#include "ShellFixture.h"

#include "shell/Program.h"
#include "shell/frmStart.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

TEST_F(ShellTest, TheProgramStartsLogsInOpensEveryScreenAndCloses)
{
    std::vector<int> quits;
    // Exit codes are collected here, so that the end of the program can be checked without
    // quitting the test run.
    Program program(app(), [&](int code) { quits.push_back(code); });
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.splash()->isVisible());
    // The splash's own timer hands over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.mainWindow() != nullptr; }, 5000));
    frmMD& md = *program.mainWindow();
    EXPECT_FALSE(program.splash()->isVisible());
    QWidget* login = md.screens().find("frmLogin");
    ASSERT_NE(login, nullptr);
    // Made active so the typed keys reach the login box.
    QApplication::setActiveWindow(&md);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&md));

    auto* box = login->findChild<QLineEdit*>("Text1");
    box->setFocus();
    QTest::keyClicks(box, FirstRunPassword());
    QTest::keyClick(box, Qt::Key_Return);
    settle();
    ASSERT_NE(md.screens().find("frmMain"), nullptr);

    std::vector<QUrl> opened;
    // Replaced so the website item opens no browser; exactly one address is expected.
    md.openWebAddress = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    int triggered = 0;
    for (QAction* menu : md.menuBar()->actions()) {
        ASSERT_TRUE(menu->isEnabled()) << menu->text().toStdString();
        for (QAction* a : menu->menu()->actions()) {
            // "Exit" ends the program, as "Close" does.
            if (a->isSeparator() || !a->isEnabled() || a->objectName() == "mnuExit")
                continue;
            a->trigger();
            ++triggered;
        }
    }
    for (QAction* a : md.findChild<QToolBar*>("TB1")->actions()) {
        // B18 is skipped for the same reason as Exit.
        if (a->isEnabled() && a->objectName() != "B18") {
            a->trigger();
            ++triggered;
        }
    }
    // At least ten items and buttons must actually have been triggered.
    EXPECT_GE(triggered, 10);
    EXPECT_EQ(opened.size(), 1u);
    for (const char* name : {"frmChangePW", "frmabout", "frmAdd"})
        EXPECT_NE(md.screens().find(name), nullptr) << name;
    const QStringList children = {"frmMain", "frmInfo", "frmCalendar2", "frmRes", "frmCustAcc", "frmEbill",
                                  "frmGenerateMonth", "frmInvestors", "frmExp", "frmPersons", "frmSuppAcc",
                                  "frmReport", "DataSet", "DataChng", "frmDataSetting"};
    for (const QString& name : children) {
        QWidget* screen = md.screens().find(name);
        ASSERT_NE(screen, nullptr) << name.toStdString();
        // Each of these must sit in an MDI sub-window, that is, be a child window of the main
        // window.
        EXPECT_NE(qobject_cast<QMdiSubWindow*>(screen->parentWidget()), nullptr) << name.toStdString();
    }
    // The child window in front is maximised (the area hands that state on).
    ASSERT_NE(md.mdi()->activeSubWindow(), nullptr);
    EXPECT_TRUE(md.mdi()->activeSubWindow()->isMaximized());
    // As many sub-windows as names listed, so no other screen opened as a child.
    EXPECT_EQ(md.mdi()->subWindowList().size(), children.size());
    EXPECT_TRUE(messages().shown.empty()) << messages().last().text.toStdString();

    // closeAll and settle empty the MDI area; closing the main window then calls the quit callback
    // exactly once, with 0.
    md.screens().closeAll();
    settle();
    EXPECT_TRUE(md.mdi()->subWindowList().isEmpty());
    md.close();
    EXPECT_EQ(quits, std::vector<int>{0});
}
