#pragma once

#include "screenkit/Screen.h"
#include "shell/ScreenRegistry.h"

class PictureFrame;
class QFrame;
class QLabel;
class WanButtonPNG;

// The dashboard: the business's name and monogram over nine large buttons.
// Loading it also loads the day offset of the working date.
class frmMain : public Screen {
    Q_OBJECT
public:
    frmMain(AppContext& app, ShellActions actions, QWidget* parent = nullptr);

    // Shows the business's name, address, contact and monogram as stored now.
    void showBusiness();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildBanner();
    void buildButtons();
    WanButtonPNG* screenButton(const char* name, const QString& caption, const QString& screen, const OpenHow& how = {});

    QFrame* FrmMn;              // content frame, centred
    PictureFrame* Banner;       // banner behind the name and the monogram
    QLabel* Mono;               // monogram, stretched
    QLabel* Label1;             // business centre name
    QLabel* Label2;             // address
    QLabel* Label3;             // contact information
    WanButtonPNG* WanButton9;   // "Renters"
    WanButtonPNG* WanButton3;   // "Locations"
    WanButtonPNG* WanButton10;  // "Investors"
    WanButtonPNG* WanButton4;   // "General Accounts"
    WanButtonPNG* WanButton8;   // "Rent Recovery"
    WanButtonPNG* WanButton11;  // "E Billing"
    WanButtonPNG* WanButton7;   // "Reports"
    WanButtonPNG* WanButton12;  // "Expenses"
    WanButtonPNG* WanButton1;   // "Close"
    QLabel* Label4;             // version line

    ShellActions actions_;
};
