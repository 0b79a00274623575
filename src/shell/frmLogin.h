#pragma once

#include "screenkit/Screen.h"

#include <functional>

class ClickLabel;
class PictureFrame;
class QLabel;
class QLineEdit;
class WanButtonPNG;

// The login: checks the typed password against the password file.
class frmLogin : public Screen {
    Q_OBJECT
public:
    // `loggedIn` runs after a correct password; `changePassword` opens the
    // change-password screen; `giveUp` runs when the login is closed without
    // logging in (every menu stays locked, so the program ends).
    frmLogin(AppContext& app, std::function<void()> loggedIn, std::function<void()> changePassword,
             std::function<void()> giveUp = {}, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void logIn();

    QLabel* Shape1;          // white band across the top
    QLabel* Label4;          // business centre name, in the band
    QLabel* Image2;          // picture near the band's right end
    QLabel* Image3;          // picture strip under the band
    PictureFrame* FrmMn;     // dark frame holding the login
    QLabel* Label7;          // red "X" square; does nothing
    QLabel* Label1;          // product name
    QLabel* Label6;          // caption "Login"
    QLabel* Label3;          // caption "Password:"
    QLineEdit* Text1;        // password box
    WanButtonPNG* Command1;  // "&Login"
    ClickLabel* Image4;      // small picture: opens the change-password screen
    QLabel* Label10;         // version line

    std::function<void()> loggedIn_;
    std::function<void()> changePassword_;
    std::function<void()> giveUp_;
    bool loggedInDone_ = false;
};
