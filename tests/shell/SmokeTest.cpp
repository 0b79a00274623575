// The whole program in-process, as main() builds it: splash, login, every
// enabled menu item and toolbar button, then everything closed.
#include "ShellFixture.h"

#include "shell/Program.h"
#include "shell/frmStart.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

TEST_F(ShellTest, TheProgramStartsLogsInOpensEveryScreenAndCloses)
{
    std::vector<int> quits;
    Program program(app(), [&](int code) { quits.push_back(code); });
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.splash()->isVisible());
    // The splash's own timer hands over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.mainWindow() != nullptr; }, 5000));
    frmMD& md = *program.mainWindow();
    EXPECT_FALSE(program.splash()->isVisible());
    QWidget* login = md.screens().find("frmLogin");
    ASSERT_NE(login, nullptr);
    QApplication::setActiveWindow(&md);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&md));

    auto* box = login->findChild<QLineEdit*>("Text1");
    box->setFocus();
    QTest::keyClicks(box, FirstRunPassword());
    QTest::keyClick(box, Qt::Key_Return);
    settle();
    ASSERT_NE(md.screens().find("frmMain"), nullptr);

    std::vector<QUrl> opened;
    md.openWebAddress = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    int triggered = 0;
    for (QAction* menu : md.menuBar()->actions()) {
        ASSERT_TRUE(menu->isEnabled()) << menu->text().toStdString();
        for (QAction* a : menu->menu()->actions()) {
            if (a->isSeparator() || !a->isEnabled())
                continue;
            a->trigger();
            ++triggered;
        }
    }
    for (QAction* a : md.TB1->actions()) {
        if (a->isEnabled() && a->objectName() != "B18") {
            a->trigger();
            ++triggered;
        }
    }
    EXPECT_GE(triggered, 10);
    EXPECT_EQ(opened.size(), 1u);
    for (const char* name : {"frmMain", "frmInfo", "frmCalendar2", "frmChangePW", "frmabout", "frmGenerateMonth", "frmDataSetting",
                             "DataChng", "DataSet"})
        EXPECT_NE(md.screens().find(name), nullptr) << name;
    EXPECT_EQ(md.mdi()->subWindowList().size(), 7);
    EXPECT_TRUE(messages().shown.empty()) << messages().last().text.toStdString();

    md.screens().closeAll();
    settle();
    EXPECT_TRUE(md.mdi()->subWindowList().isEmpty());
    md.close();
    EXPECT_EQ(quits, std::vector<int>{0});
}
