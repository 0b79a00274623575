// The keyboard on the shell screens: Enter and Space on a focused button act
// as its click, and Tab leaves a grid.
#include "ShellFixture.h"

#include "data/FlexGrid.h"
#include "input/KeyRules.h"
#include "input/WanButtonPNG.h"
#include "screenkit/Screen.h"

#include <QLineEdit>
#include <QVBoxLayout>

TEST_F(ShellTest, EnterAndSpaceOnAFocusedButtonAct)
{
    logIn();
    struct Case {
        const char* item;     // menu item opening the screen, or none for the dashboard
        const char* screen;
        const char* button;
        Qt::Key key;
        std::function<bool()> acted;
    };
    // Reads Vallu2 of Info row 4 as a whole number, to see what the calendar's save stored.
    const auto stored = [this] { return scalar("select Vallu2 from Info where NBR=4").toInt(); };
    // Returns a check that first lets the queued close finish, then tests that the screen is gone
    // from the list.
    const auto closed = [this](const char* screen) {
        return [this, screen] {
            settle();
            return mainWindow().screens().find(screen) == nullptr;
        };
    };
    // Returns a check that the last message shown has exactly this text.
    const auto said = [this](const char* text) {
        return [this, text] { return !messages().shown.empty() && messages().last().text == text; };
    };
    const std::vector<Case> cases = {
        {"mnuCalendar", "frmCalendar2", "Command77", Qt::Key_Space, [&] {
             QTest::mouseClick(find<WanButtonPNG>(mainWindow().screens().find("frmCalendar2"), "Command111"),
                               Qt::LeftButton);
             return stored() == -1;
         }},
        {"mnuCalendar", "frmCalendar2", "Command88", Qt::Key_Return, [&] {
             QTest::mouseClick(find<WanButtonPNG>(mainWindow().screens().find("frmCalendar2"), "Command111"),
                               Qt::LeftButton);
             return stored() == 0;
         }},
        {"mnuCalendar", "frmCalendar2", "Command555", Qt::Key_Return, closed("frmCalendar2")},
        {"mnuInfo", "frmInfo", "Command111", Qt::Key_Return, said("Record Saved.")},
        {"mnuInfo", "frmInfo", "Command555", Qt::Key_Space, closed("frmInfo")},
        {"mnuChangePW", "frmChangePW", "Command4", Qt::Key_Space, said("PassWord is incorrect. Can not change")},
        {"mnuChangePW", "frmChangePW", "Command5", Qt::Key_Return, closed("frmChangePW")},
        {"mnuAbout", "frmabout", "Command1", Qt::Key_Return, closed("frmabout")},
        {nullptr, "frmMain", "WanButton1", Qt::Key_Space, [this] { return ends == 1; }},
        {nullptr, "frmMain", "WanButton3", Qt::Key_Return, [this] { return mainWindow().screens().find("frmAdd"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.button);
        // Cleared so that both the "other keys" check and said() see only this case's messages.
        messages().shown.clear();
        if (c.item)
            action(c.item)->trigger();
        QWidget* screen = mainWindow().screens().find(c.screen);
        ASSERT_NE(screen, nullptr);
        auto* button = find<WanButtonPNG>(screen, c.button);
        // The A key must not act: a button that acted on it would show a message or close the
        // screen before the real key is pressed.
        QTest::keyClick(button, Qt::Key_A);   // other keys do nothing
        ASSERT_TRUE(messages().shown.empty());
        QTest::keyClick(button, c.key);
        EXPECT_TRUE(c.acted());
    }
    if (QWidget* add = mainWindow().screens().find("frmAdd"))
        closeScreen(add);
}

TEST(GridKeys, TabLeavesAGrid)
{
    QWidget window;
    auto* grid = new FlexGrid;
    auto* next = new QLineEdit;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(grid);
    layout->addWidget(next);
    grid->setRows(3);
    grid->setCols(3);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    // The current cell is in the middle of a 3×3 grid, so Tab has a next cell it could move to. It
    // must still leave for the line edit.
    grid->setCurrentIndex(grid->model()->index(1, 1));
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
}

// A box looks read-only exactly while it is: greyed when locked, white again
// when a double click unlocks it (the locked key fields).
TEST(ReadOnlyLook, ABoxIsGreyedExactlyWhileItIsReadOnly)
{
    TestApp t;
    Screen form(t.app(), "form", QString());
    QLineEdit* locked = makeBox("locked", &form);
    QLineEdit* open = makeBox("open", &form);
    (new QVBoxLayout(&form))->addWidget(locked);
    form.layout()->addWidget(open);
    KeyRule::lockedKeyField(locked);
    form.show();
    // The open box's base colour is the reference for how an editable box looks.
    const QColor white = open->palette().color(QPalette::Base);
    EXPECT_NE(locked->palette().color(QPalette::Base), white);
    // Unlocking the box must restore the plain colour, and locking it again must grey it once
    // more.
    locked->setReadOnly(false);
    EXPECT_EQ(locked->palette().color(QPalette::Base), white);
    locked->setReadOnly(true);
    EXPECT_NE(locked->palette().color(QPalette::Base), white);
}
