#pragma once

#include "screenkit/Screen.h"

#include <QSet>

class DateEntrySet;
class FlexGrid;
class QFrame;
class QLabel;
class WanButtonPNG;

// "Generate Month": the month's rent charged to every current allotment in
// one step, never twice for the same renter, room/shop and month.
class frmGenerateMonth : public Screen {
    Q_OBJECT
public:
    explicit frmGenerateMonth(AppContext& app, QWidget* parent = nullptr);

    // Lists the allotments of the month in the boxes, ticked, with what each
    // would be charged.
    void ShowList();

private:
    void generate();
    void showTotals();
    QString nothingListed() const;   // "No allotments in M-YYYY."
    // The month and year of the boxes; false (with `why` set) when they make
    // no month.
    bool chosenMonth(int& month, int& year, QString* why = nullptr) const;

    QFrame* Frame1;             // the content, centred
    QLabel* lblTitle;           // "Generate Month" band
    DateEntrySet* chargeMonth;  // month and year of the charge
    FlexGrid* MSG;              // allotments: tick, renter, room/shop, rent, state
    QLabel* lblCount;           // number of ticked lines to charge
    QLabel* lblTotal;           // their total rent
    WanButtonPNG* cmdGenerate;  // "Generate"
    WanButtonPNG* cmdClose;     // "Close"

    QString listedMonth_;       // the month the list shows, "M-YYYY"
    bool monthListed_ = false;  // the boxes hold a month and the list is of it
    QSet<QString> unticked_;    // "renter/room" lines the user unticked for that month
};
