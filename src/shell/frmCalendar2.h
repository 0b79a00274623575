#pragma once

#include "screenkit/Screen.h"

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class WanButtonPNG;

// Steps the working date a day at a time and stores the day offset.
class frmCalendar2 : public Screen {
    Q_OBJECT
public:
    explicit frmCalendar2(AppContext& app, QWidget* parent = nullptr);

    // Steps taken since the screen opened or last saved.
    int pendingSteps() const { return steps_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void step(int days);
    void save();
    void showDate();

    QFrame* Frame1;            // content frame, centred
    QLabel* Label1;            // title band "CALENDAR DATE ADJUSTMENT"
    QLabel* Label2;            // "SET TODAY DATE"
    QLabel* Label12;           // column captions over the boxes
    QLineEdit* tPDt1;          // day of the shown date, read-only
    QLineEdit* tPMnt1;         // month of the shown date, read-only
    QLineEdit* tPyr1;          // year of the shown date, read-only
    WanButtonPNG* Command77;   // one day back
    WanButtonPNG* Command88;   // one day forward
    WanButtonPNG* Command111;  // "Save"
    WanButtonPNG* Command555;  // "Close"
    QDateEdit* DTP;            // hidden date picker holding the shown date

    int steps_ = 0;
};
