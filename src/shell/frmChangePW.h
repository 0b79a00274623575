#pragma once

#include "screenkit/Screen.h"

class QFrame;
class QLabel;
class QLineEdit;
class WanButtonPNG;

// Replaces the login password; usable before and after the login.
class frmChangePW : public Screen {
    Q_OBJECT
public:
    explicit frmChangePW(AppContext& app, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void change();

    QFrame* FrmMn;           // frame of the whole screen, centred
    QLabel* Label1;          // title "Change Pass Word"
    QLabel* Label2;          // "Prev. Password"
    QLineEdit* Text2;        // present password
    QLabel* Label3;          // "New Password"
    QLineEdit* Text3;        // new password
    QLabel* Label4;          // "Confirm New PW"
    QLineEdit* Text4;        // new password again
    WanButtonPNG* Command4;  // "Change"
    WanButtonPNG* Command5;  // "Close"

    bool placed_ = false;
};
