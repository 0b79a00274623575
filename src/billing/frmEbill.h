#pragma once

#include "screenkit/Screen.h"

class DateEntrySet;
class FlexGrid;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class ReportRegistry;
class WanButtonPNG;

// "E Billing": electricity bills of a renter's rooms/shops from their meter
// readings, each a charge in the renter's ledger.
class frmEbill : public Screen {
    Q_OBJECT
public:
    frmEbill(AppContext& app, ReportRegistry& reports, QWidget* parent = nullptr);

    // A new bill: the next number, the first renter, the working date and
    // the unit price of the settings.
    void ClearAll();
    // The renter's bills, and the billed total of the chosen room/shop.
    void ShowBills();

private:
    QGridLayout* buildEntry();
    void buildButtons();
    void attachRules();

    void renterChanged();
    void lookUpPreviousReading();
    void save();
    void loadSelectedBill();
    void deleteBill();
    void report();
    qint64 chosenRenter() const;
    qint64 chosenRoom() const;

    ReportRegistry& reports_;
    qint64 heldBill_ = 0;       // the bill loaded or just added; only it is updated or deleted

    QFrame* frmMn;              // the content, centred across the window
    QLabel* LabelHeading;       // "Elictricty Billing "
    QLineEdit* Text1;           // number of the bill, locked
    DateEntrySet* entryDate;    // tPDt, tPMnt, tPyr and their pick lists
    QComboBox* Combo2;          // renters, "number      name"
    QComboBox* Combo1;          // the renter's rooms/shops
    QLineEdit* Text2;           // billing month
    QLineEdit* Text3;           // previous reading
    QLineEdit* Text4;           // new reading
    QLineEdit* Text5;           // net units, locked
    QLineEdit* Text6;           // unit price
    QLineEdit* Text7;           // total amount, locked
    QPlainTextEdit* Text9;      // remarks
    WanButtonPNG* Command111;   // "Save"
    WanButtonPNG* Command222;   // "Delete"
    WanButtonPNG* Command333;   // "Report"
    WanButtonPNG* Command444;   // "Clear"
    WanButtonPNG* Command555;   // "Close"
    FlexGrid* MSM;              // the renter's bills, newest first
    QLabel* Label3;             // hint under the grid
    QLabel* Label8;             // "... Balance:"
    QLabel* Label2;             // billed total of the room/shop
};
