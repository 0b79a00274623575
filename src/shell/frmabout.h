#pragma once

#include "screenkit/Screen.h"

class QLabel;
class WanButtonPNG;

// The about box; "OK" or Escape closes it.
class frmabout : public Screen {
    Q_OBJECT
public:
    explicit frmabout(AppContext& app, QWidget* parent = nullptr);

private:
    QLabel* Image1;          // picture across the top
    QLabel* Label1;          // "Tenora System"
    QLabel* Label2;          // version line
    QLabel* Database;        // the database file that is open
    WanButtonPNG* Command1;  // "OK": closes the box
};
