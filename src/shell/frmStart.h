#pragma once

#include "screenkit/Screen.h"

#include <functional>

class QLabel;
class QTimer;

// The splash: opens the shared connection, shows the business's name and
// runs a short animation of 31 ticks before handing over to the login.
class frmStart : public Screen {
    Q_OBJECT
public:
    // `showLogin` runs at the last tick, before the splash closes.
    frmStart(AppContext& app, std::function<void()> showLogin, QWidget* parent = nullptr);

    // The load steps; starts the timer. False when the database could not be
    // opened (the failure was shown).
    bool load();
    // One tick of Timer1.
    void tick();
    int counter() const { return counter_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* Label5;    // product name
    QLabel* Shape1;    // white circle behind the version
    QLabel* Label4;    // version text
    QLabel* Label6;    // business centre name
    QLabel* Label8;    // address
    QLabel* Label9;    // contact information
    QLabel* Label1;    // progress word
    QLabel* Label2;    // row of dots
    QLabel* Label3;    // turning bar after the dots
    QTimer* Timer1;    // the 10 ms animation timer

    std::function<void()> showLogin_;
    int counter_ = 0;
};
