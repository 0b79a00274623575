/*
 * Logs in as a user does: the password typed into the login box, then Enter.
 */
#include "ShellFixture.h"

#include <QLineEdit>

void ShellTest::logIn(const QString& password)
{
    QWidget* login = openLogin();
    ASSERT_NE(login, nullptr);
    auto* box = find<QLineEdit>(login, "Text1");
    box->setText(password);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    settle();
}
