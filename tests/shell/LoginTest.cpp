// The login screen: wrong and right passwords, Enter, and its two pictures.
#include "ShellFixture.h"

#include "input/WanButtonPNG.h"
#include "screenkit/Screen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>

// Each wrong password is refused with the same critical message, whether it differs by case, by a
// trailing blank, by an extra character or is empty. After every refusal the login stays open, the
// box is focused with all its text selected for retyping, and the management menu stays locked.
// Six refusals in a row do not lock anything, since the right password still gets in afterwards.
TEST_F(ShellTest, WrongPasswordsAreRefusedWithoutLimitAndTheTextSelected)
{
    QWidget* login = openLogin();
    auto* box = find<QLineEdit>(login, "Text1");
    auto* button = find<WanButtonPNG>(login, "Command1");
    EXPECT_EQ(button->text(), "&Login");
    for (const char* wrong : {"korvu", "KORVU", "Korvu ", "", "Korvu1", "x"}) {
        SCOPED_TRACE(wrong);
        box->setText(wrong);
        // Focus goes to the button first, so that finding it back in the box afterwards shows the
        // refusal put it there.
        button->setFocus();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_FALSE(messages().shown.empty());
        const Message& m = messages().last();
        EXPECT_EQ(m.text, "PassWord is invalid. Can not Login");
        EXPECT_EQ(m.title, "Invalid PassWord");
        EXPECT_EQ(m.icon, MsgIcon::Critical);
        EXPECT_EQ(box->selectedText(), box->text());
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(mainWindow().screens().find("frmLogin"), login);
        EXPECT_FALSE(menu("mnuManagement")->menuAction()->isEnabled());
    }
    // Cleared so that the emptiness check below sees only what the right password's click shows.
    messages().shown.clear();
    box->setText("Korvu");
    QTest::mouseClick(button, Qt::LeftButton);
    // The login is closed by the click, and settle lets it be deleted so the registry no longer
    // finds it.
    settle();
    EXPECT_TRUE(messages().shown.empty());
    EXPECT_EQ(mainWindow().screens().find("frmLogin"), nullptr);
}

TEST_F(ShellTest, EnterInThePasswordBoxLogsInAndShowsTheDashboard)
{
    // Even with the table gone, the login below still reaches the dashboard with no message shown.
    exec("drop table Investors");   // the schema update fails, unseen
    QWidget* login = openLogin();
    auto* box = find<QLineEdit>(login, "Text1");
    box->setFocus();
    // Typed key by key into the focused box, as a user would, so the echo mode is checked on real
    // typing.
    QTest::keyClicks(box, "Korvu");
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    QTest::keyClick(box, Qt::Key_Return);
    settle();
    EXPECT_TRUE(messages().shown.empty());
    EXPECT_EQ(mainWindow().screens().find("frmLogin"), nullptr);
    // childCount counts only visible child windows: no login is left behind and exactly one
    // dashboard is up, in front.
    EXPECT_EQ(childCount("frmLogin"), 0);
    EXPECT_EQ(childCount("frmMain"), 1);
    EXPECT_EQ(activeChild(), "frmMain");
    // After the login, all five menus and the toolbar can be used.
    for (const char* m : {"mnuMaster", "mnuManagement", "mnuReports", "mnuDatabase", "mnuLumet"})
        EXPECT_TRUE(menu(m)->menuAction()->isEnabled()) << m;
    EXPECT_TRUE(toolbar()->isEnabled());
}

TEST_F(ShellTest, LoginShowsTheBusinessNameAndVersion)
{
    // The login takes the business name from the Info row with NBR 1, so changing that row before
    // opening it shows in Label4.
    exec("update Info set Vallu='Sky Plaza' where NBR=1");
    QWidget* login = openLogin();
    EXPECT_EQ(find<QLabel>(login, "Label4")->text(), "Sky Plaza");
    EXPECT_EQ(find<QLabel>(login, "Label10")->text(), "Version : " + VersionText());
    EXPECT_EQ(find<QLabel>(login, "Label7")->toolTip(), "Close");
}

// A password file whose first line is empty makes the empty password the accepted one, so Enter in
// an untouched box reaches the dashboard.
TEST_F(ShellTest, AnEmptyFirstLineLetsAnEmptyBoxIn)
{
    // The folder and file are written before the login opens, so the store finds this one empty
    // line in place of the built-in password.
    QDir().mkpath(QFileInfo(passwordFile()).absolutePath());
    QFile f(passwordFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\n");
    f.close();
    QWidget* login = openLogin();
    auto* box = find<QLineEdit>(login, "Text1");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    settle();
    EXPECT_TRUE(messages().shown.empty());
    EXPECT_EQ(childCount("frmMain"), 1);
}

TEST_F(ShellTest, TheKeyPictureOpensChangePasswordAndTheRedSquareDoesNothing)
{
    QWidget* login = openLogin();
    // Clicking Label7 leaves the login open and shows nothing.
    ClickAt(find<QLabel>(login, "Label7"));
    settle();
    EXPECT_EQ(mainWindow().screens().find("frmLogin"), login);
    EXPECT_TRUE(messages().shown.empty());

    // Image4 brings up frmChangePW as a window of its own, on top of the still open login.
    ClickAt(find<QLabel>(login, "Image4"));
    QWidget* change = mainWindow().screens().find("frmChangePW");
    ASSERT_NE(change, nullptr);
    EXPECT_TRUE(change->isWindow());
    EXPECT_EQ(change->windowTitle(), "Change Password");
    EXPECT_EQ(mainWindow().screens().find("frmLogin"), login) << "the login stays open below it";

    // A new password chosen there is the one the login takes in this run.
    find<QLineEdit>(change, "Text2")->setText("Korvu");
    find<QLineEdit>(change, "Text3")->setText("Fresh1");
    find<QLineEdit>(change, "Text4")->setText("Fresh1");
    // Text2 holds the current password and Text3 and Text4 the new one twice; Command4 confirms
    // the change.
    QTest::mouseClick(find<WanButtonPNG>(change, "Command4"), Qt::LeftButton);
    EXPECT_EQ(messages().last().text, "PassWord Changed");
    messages().shown.clear();

    // The old password is refused once, with exactly one message, and the new one then gets in
    // without adding a message.
    auto* box = find<QLineEdit>(login, "Text1");
    box->setText("Korvu");
    QTest::mouseClick(find<WanButtonPNG>(login, "Command1"), Qt::LeftButton);
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().last().title, "Invalid PassWord");
    box->setText("Fresh1");
    QTest::mouseClick(find<WanButtonPNG>(login, "Command1"), Qt::LeftButton);
    settle();
    // Still one message: the good login added none.
    EXPECT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(childCount("frmMain"), 1);
}

// Enter or Space on the focused "&Login" acts as its click.
TEST_F(ShellTest, TheLoginButtonTakesEnterAndSpace)
{
    // Each key is tried on a fresh openLogin, and messages are cleared first so exactly one
    // refusal per key press can be counted.
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Space}) {
        QWidget* login = openLogin();
        auto* button = find<WanButtonPNG>(login, "Command1");
        find<QLineEdit>(login, "Text1")->setText("wrong");
        button->setFocus();
        messages().shown.clear();
        QTest::keyClick(button, k);
        ASSERT_EQ(messages().shown.size(), 1u);
        EXPECT_EQ(messages().last().text, "PassWord is invalid. Can not Login");
    }
    QWidget* login = openLogin();
    find<QLineEdit>(login, "Text1")->setText("Korvu");
    auto* button = find<WanButtonPNG>(login, "Command1");
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    settle();
    EXPECT_EQ(childCount("frmMain"), 1);
    // Logging in closes the login without counting as an end of the program.
    EXPECT_EQ(ends, 0);
}

// Every menu is locked until the login, so closing the login without logging
// in ends the program; the login's own closing after a good password does not.
TEST_F(ShellTest, ClosingTheLoginWithoutLoggingInEndsTheProgram)
{
    QWidget* login = openLogin();
    ASSERT_NE(login, nullptr);
    // Closed before any login, the program ends once and nothing is asked.
    closeScreen(login);
    settle();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(messages().shown.empty());

    // A later good login closes the login too, but ends stays at 1.
    logIn();
    EXPECT_EQ(mainWindow().screens().find("frmLogin"), nullptr);
    EXPECT_EQ(childCount("frmMain"), 1);
    EXPECT_EQ(ends, 1);
}
