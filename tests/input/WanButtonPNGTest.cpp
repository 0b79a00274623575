// The picture button: click, key codes, and Enter/Space only where a screen asks.
#include "input/WanButtonPNG.h"

#include "input/KeyRules.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// The same key and mouse sequence runs once without buttonKeys and once with it, so the difference
// between the two runs is exactly what the rule adds.
TEST(WanButtonPNG, KeysAreReportedAndClickOnlyThroughTheButtonRule)
{
    struct Case {
        Qt::Key key;
        int code;
    };
    // Each key is paired with the code keyDown should report for it. Only the first three keys may
    // click.
    const std::vector<Case> keys = {{Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Space, 32},
                                    {Qt::Key_Escape, 27}, {Qt::Key_A, 65},      {Qt::Key_5, 53}};
    for (bool withRule : {false, true}) {
        SCOPED_TRACE(withRule);
        QWidget window;
        auto* button = new WanButtonPNG("&Save", &window);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        if (withRule)
            KeyRule::buttonKeys(button);
        QSignalSpy clicks(button, &WanButtonPNG::clicked);
        QSignalSpy codes(button, &WanButtonPNG::keyDown);
        button->setFocus();
        for (const Case& k : keys)
            QTest::keyClick(button, k.key);
        EXPECT_EQ(clicks.count(), withRule ? 3 : 0);
        QList<int> seen;
        for (const auto& args : codes)
            seen << args.at(0).toInt();
        // The rule takes Enter and Space before the button sees them.
        EXPECT_EQ(seen, withRule ? QList<int>({27, 65, 53}) : QList<int>({13, 13, 32, 27, 65, 53}));

        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(clicks.count(), withRule ? 4 : 1);
        // While disabled, the button ignores the mouse and the click count stays the same. text()
        // still keeps the & of the mnemonic.
        button->setEnabled(false);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(clicks.count(), withRule ? 4 : 1);
        EXPECT_EQ(button->text(), "&Save");
    }
}
