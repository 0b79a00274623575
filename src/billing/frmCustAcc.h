#pragma once

#include "screenkit/Screen.h"

class DateEntrySet;
class FlexGrid;
class PickList;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class ReportRegistry;
class WanButtonPNG;

// "Renter Accounts": the ledger of one renter, where rent and other charges
// and the renter's payments are entered, corrected and printed.
class frmCustAcc : public Screen {
    Q_OBJECT
public:
    frmCustAcc(AppContext& app, ReportRegistry& reports, QWidget* parent = nullptr);

    // Empties the entry, shows an empty ledger and the working date.
    void ClearAll();
    // The renter's rows newest first, and the balance of the renter in Text7.
    void ShowLedger(qint64 renter);

private:
    QGridLayout* buildEntry();
    void buildButtons();
    void buildRenterList();
    void attachRules();

    void lookUpRenter();
    void chooseRenter(qint64 renter);
    void newEntry(qint64 renter);
    void recomputeNewBal();
    void save();
    void loadSelectedRow();
    void deleteEntry();
    void clear();
    void report();
    QString balanceOf(qint64 renter);

    ReportRegistry& reports_;
    bool editMode_ = false;     // a ledger row was loaded by double click
    double storedDue_ = 0;      // the loaded row's own amounts
    double storedRec_ = 0;
    qint64 heldRow_ = 0;        // the row loaded or just added; only it is updated or deleted

    QFrame* FrmMn;              // the content, centred across the window
    QLineEdit* Text7;           // renter code or name start; Enter looks it up
    QLabel* Label7;             // number of the row being entered or edited
    QLabel* Label4;             // renter's name
    QLabel* Label5;             // renter's address
    QComboBox* Combo1;          // the renter's rooms/shops, "number      name"
    QLineEdit* Text1;           // month text
    DateEntrySet* entryDate;    // tPDt, tPMnt, tPyr and their pick lists
    QRadioButton* Option1;      // "Rent"
    QRadioButton* Option2;      // "Billing"
    QLineEdit* Text10;          // details
    QLineEdit* Text9;           // amount received
    QLineEdit* Text11;          // amount due
    QLineEdit* Text12;          // balance after this entry, locked
    WanButtonPNG* C1;           // "Save"
    WanButtonPNG* C2;           // "Clear"
    WanButtonPNG* Command2;     // "Report"
    WanButtonPNG* Command222;   // "Delete"
    WanButtonPNG* Command1;     // "Close"
    FlexGrid* MSCD;             // the renter's ledger, newest first
    QLabel* Label6;             // hint under the ledger
    QLabel* Label9;             // " Balance:"
    QLabel* Label10;            // the renter's balance
    PickList* Frame6;           // "Select  Renter" with the grid MSH
};
