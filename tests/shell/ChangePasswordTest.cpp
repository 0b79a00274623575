// Change password: its three messages, the new password in force, Enter moves.
#include "ShellFixture.h"

#include "input/WanButtonPNG.h"
#include "shell/frmChangePW.h"

#include <QLineEdit>

namespace {

class ChangePasswordTest : public ShellScreenTest<frmChangePW> {
protected:
    // Loads the password store before the screen opens, then waits for the window to become active
    // so focus and key events in the tests reach it.
    void SetUp() override
    {
        store.load();
        open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    // Fills the three boxes and clicks Command4, the Change button; in these tests each press
    // shows exactly one message.
    void change(const QString& previous, const QString& fresh, const QString& confirm)
    {
        set("Text2", previous);
        set("Text3", fresh);
        set("Text4", confirm);
        QTest::mouseClick(get<WanButtonPNG>("Command4"), Qt::LeftButton);
    }

    QLineEdit* box(const char* name) { return get<QLineEdit>(name); }
    QWidget* focused() { return QApplication::focusWidget(); }
};

}  // namespace

TEST_F(ChangePasswordTest, ItsThreeMessages)
{
    struct Case {
        const char* previous;
        const char* fresh;
        const char* confirm;
        const char* text;
        const char* title;
        MsgIcon icon;
        const char* focus;   // box that takes the focus with its text selected
        bool changed;
    };
    // The cases run in order on one screen against a store that starts at "Korvu", and only the
    // last changes it, to the empty password. "korvu" fails, so the old password is compared
    // case-sensitively, and "abc" against "ABC" fails, so the confirmation is compared
    // case-sensitively too.
    const std::vector<Case> cases = {
        {"korvu", "a", "a", "PassWord is incorrect. Can not change", "PassWord Invalid", MsgIcon::Critical, "Text2", false},
        {"Korvu", "abc", "abd", "Confirm PassWord is different from New PassWord. write again", "PassWord Unmatched",
         MsgIcon::Information, "Text4", false},
        {"Korvu", "abc", "ABC", "Confirm PassWord is different from New PassWord. write again", "PassWord Unmatched",
         MsgIcon::Information, "Text4", false},
        {"Korvu", "", "", "PassWord Changed", "Password", MsgIcon::Information, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        t.messages().shown.clear();
        // Focus is put on Command5 first, so the later focus check proves the screen itself moved
        // focus to the named box.
        get<QWidget>("Command5")->setFocus();
        change(c.previous, c.fresh, c.confirm);
        ASSERT_EQ(t.messages().shown.size(), 1u);
        EXPECT_EQ(t.messages().last().text, c.text);
        EXPECT_EQ(t.messages().last().title, c.title);
        EXPECT_EQ(t.messages().last().icon, c.icon);
        if (c.focus) {
            EXPECT_EQ(focused(), box(c.focus));
            EXPECT_EQ(box(c.focus)->selectedText(), box(c.focus)->text());
        }
        // The store matches "Korvu" until the case that changes it.
        EXPECT_EQ(store.matches("Korvu"), !c.changed);
    }
    // The empty password is now the one.
    EXPECT_TRUE(store.matches(""));
    EXPECT_TRUE(screen->isVisible()) << "the screen stays open";
    // A change leaves the boxes' text as typed.
    EXPECT_EQ(text("Text2"), "Korvu") << "the boxes stay as they were";
}

TEST_F(ChangePasswordTest, TheNewPasswordIsInForceAtOnce)
{
    change("Korvu", "Blue7", "Blue7");
    EXPECT_EQ(t.messages().last().text, "PassWord Changed");
    // The old password now fails, since "Blue7" is in force.
    change("Korvu", "Red8", "Red8");
    EXPECT_EQ(t.messages().last().text, "PassWord is incorrect. Can not change");
    EXPECT_TRUE(store.matches("Blue7"));

    // A new store reading the same file stands for the next start; it proves the change was
    // written to the file and not only held in memory.
    PasswordStore nextStart(PasswordFileIn(t.folder()), FirstRunPassword());
    nextStart.load();
    EXPECT_TRUE(nextStart.login("Blue7"));
    EXPECT_FALSE(nextStart.login("Korvu"));
}

TEST_F(ChangePasswordTest, EnterMovesOnAndTheBoxesSelectTheirText)
{
    EXPECT_EQ(screen->windowTitle(), "Change Password");
    for (const char* name : {"Text2", "Text3", "Text4"}) {
        EXPECT_EQ(box(name)->echoMode(), QLineEdit::Password);
        set(name, "old");
    }
    get<QWidget>("Command5")->setFocus();
    // Moving focus into Text2 from elsewhere makes it select all its text.
    box("Text2")->setFocus();
    EXPECT_EQ(box("Text2")->selectedText(), "old");
    // Return moves focus to the next box and selects its text; on Text4 it moves to Command4
    // without pressing it.
    key("Text2", Qt::Key_Return);
    EXPECT_EQ(focused(), box("Text3"));
    EXPECT_EQ(box("Text3")->selectedText(), "old");
    key("Text3", Qt::Key_Return);
    EXPECT_EQ(focused(), box("Text4"));
    key("Text4", Qt::Key_Return);
    EXPECT_EQ(focused(), get<QWidget>("Command4"));
    EXPECT_TRUE(shown().empty()) << "Enter on the last box does not press Change";
}

// The password can be changed without a mouse: Enter or Space on the focused
// "Change" acts; other keys do not.
TEST_F(ChangePasswordTest, TheKeyboardAloneChangesThePassword)
{
    box("Text2")->setFocus();
    QTest::keyClicks(box("Text2"), "Korvu");
    QTest::keyClick(box("Text2"), Qt::Key_Return);
    QTest::keyClicks(box("Text3"), "Night4");
    QTest::keyClick(box("Text3"), Qt::Key_Return);
    QTest::keyClicks(box("Text4"), "Night4");
    QTest::keyClick(box("Text4"), Qt::Key_Return);
    ASSERT_EQ(focused(), get<QWidget>("Command4"));
    // A letter key on the focused Change button does nothing.
    QTest::keyClick(focused(), Qt::Key_A);
    EXPECT_TRUE(shown().empty());
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(lastMessage(), "PassWord Changed");
    EXPECT_TRUE(store.matches("Night4"));
    // Space presses Change again with the same boxes; "Korvu" no longer matches, so the
    // incorrect-password message shows.
    QTest::keyClick(focused(), Qt::Key_Space);   // the old password no longer matches
    EXPECT_EQ(lastMessage(), "PassWord is incorrect. Can not change");
}
