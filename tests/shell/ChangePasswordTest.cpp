// Change password: its three messages, the new password in force, Enter moves.
#include "ShellFixture.h"

#include "input/WanButtonPNG.h"
#include "shell/frmChangePW.h"

#include <QLineEdit>

namespace {

class ChangePasswordTest : public ShellTest {
protected:
    void SetUp() override
    {
        store.load();
        screen = std::make_unique<frmChangePW>(app());
        show(screen.get());
    }

    void change(const QString& previous, const QString& fresh, const QString& confirm)
    {
        screen->Text2->setText(previous);
        screen->Text3->setText(fresh);
        screen->Text4->setText(confirm);
        QTest::mouseClick(screen->Command4, Qt::LeftButton);
    }

    std::unique_ptr<frmChangePW> screen;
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
        messages().shown.clear();
        screen->Command5->setFocus();
        change(c.previous, c.fresh, c.confirm);
        ASSERT_EQ(messages().shown.size(), 1u);
        EXPECT_EQ(messages().last().text, c.text);
        EXPECT_EQ(messages().last().title, c.title);
        EXPECT_EQ(messages().last().icon, c.icon);
        if (c.focus) {
            auto* box = find<QLineEdit>(screen.get(), c.focus);
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->selectedText(), box->text());
        }
        EXPECT_EQ(store.matches("Korvu"), !c.changed);
    }
    // The empty password is now the one.
    EXPECT_TRUE(store.matches(""));
    EXPECT_TRUE(screen->isVisible()) << "the screen stays open";
    EXPECT_EQ(screen->Text2->text(), "Korvu") << "the boxes stay as they were";
}

TEST_F(ChangePasswordTest, TheNewPasswordIsInForceAtOnce)
{
    change("Korvu", "Blue7", "Blue7");
    EXPECT_EQ(messages().last().text, "PassWord Changed");
    change("Korvu", "Red8", "Red8");
    EXPECT_EQ(messages().last().text, "PassWord is incorrect. Can not change");
    EXPECT_TRUE(store.matches("Blue7"));

    PasswordStore nextStart(passwordFile(), FirstRunPassword());
    nextStart.load();
    EXPECT_TRUE(nextStart.login("Blue7"));
    EXPECT_FALSE(nextStart.login("Korvu"));
}

TEST_F(ChangePasswordTest, EnterMovesOnAndTheBoxesSelectTheirText)
{
    EXPECT_EQ(screen->windowTitle(), "Change Password");
    for (QLineEdit* box : {screen->Text2, screen->Text3, screen->Text4}) {
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        box->setText("old");
    }
    screen->Command5->setFocus();
    screen->Text2->setFocus();
    EXPECT_EQ(screen->Text2->selectedText(), "old");
    QTest::keyClick(screen->Text2, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen->Text3);
    EXPECT_EQ(screen->Text3->selectedText(), "old");
    QTest::keyClick(screen->Text3, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen->Text4);
    QTest::keyClick(screen->Text4, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen->Command4);
    EXPECT_TRUE(messages().shown.empty()) << "Enter on the last box does not press Change";
    // The button takes Enter and Space as keys only.
    QTest::keyClick(screen->Command4, Qt::Key_Return);
    QTest::keyClick(screen->Command4, Qt::Key_Space);
    EXPECT_TRUE(messages().shown.empty());
}
