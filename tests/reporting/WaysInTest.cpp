// Every way in that the main window offers to the report screen.
#include "ShellFixture.h"

#include "input/WanButtonPNG.h"
#include "reporting/frmReport.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QToolBar>

TEST_F(ShellTest, ReportScreenOpensFromTheMenuTheToolbarAndTheDashboard)
{
    logIn();
    frmMD& md = mainWindow();
    const auto tab = [&] {
        QWidget* screen = md.screens().find("frmReport");
        return screen ? find<QTabWidget>(screen, "SST")->currentIndex() : -1;
    };

    // The dashboard: a maximised child on its own first tab, "Summary".
    QWidget* dashboard = md.screens().find("frmMain");
    ASSERT_NE(dashboard, nullptr);
    auto* reports = find<WanButtonPNG>(dashboard, "WanButton7");
    ASSERT_TRUE(reports->isEnabled());
    reports->click();
    QWidget* screen = md.screens().find("frmReport");
    ASSERT_NE(qobject_cast<frmReport*>(screen), nullptr);
    EXPECT_EQ(activeChild(), "frmReport");
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(screen->parentWidget())->isMaximized());
    EXPECT_EQ(tab(), 1);

    // The menu selects "Rent and Billing" on the same screen.
    ASSERT_TRUE(action("mnuRentReports")->isEnabled());
    action("mnuRentReports")->trigger();
    EXPECT_EQ(md.screens().find("frmReport"), screen);
    EXPECT_EQ(tab(), 0);

    // The toolbar leaves the chosen tab as it is.
    find<QTabWidget>(screen, "SST")->setCurrentIndex(2);
    action("B14")->trigger();
    EXPECT_EQ(md.screens().find("frmReport"), screen);
    EXPECT_EQ(childCount("frmReport"), 1);
    EXPECT_EQ(tab(), 2);

    // Closed by its own "Close", it comes back fresh on "Summary" from the toolbar.
    find<QAbstractButton>(screen, "Command555")->click();
    settle();
    EXPECT_EQ(md.screens().find("frmReport"), nullptr);
    action("B14")->trigger();
    EXPECT_EQ(tab(), 1);
    md.screens().closeAll();
    EXPECT_TRUE(messages().shown.empty());
}
