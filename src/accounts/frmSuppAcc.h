#pragma once

#include "screenkit/Screen.h"

class DateEntrySet;
class FlexGrid;
class PickList;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class ReportRegistry;
class WanButtonPNG;

// "General Accounts": one person's ledger of amounts due and paid, kept in
// date order with a running balance.
class frmSuppAcc : public Screen {
    Q_OBJECT
public:
    frmSuppAcc(AppContext& app, ReportRegistry& reports, QWidget* parent = nullptr);

    // Empties the boxes and puts the working date into the date fields.
    void ClearAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;   // Esc in Text7 hides the pick list

private:
    QGridLayout* buildEntry();
    void buildButtons();
    void attachRules();

    void ShowPersonLedger(qint64 person);
    void lookUp();
    void pickPerson(const QString& number);
    void showNewBal();
    void save();
    void loadSelected();
    void deleteSelected();
    void clearEntry();
    void report();
    // The entry number of the row being entered or edited, after the person's
    // rows were renumbered.
    void followEntry();

    ReportRegistry& reports_;

    QFrame* FrmMn;              // holds the whole screen, centred
    QLineEdit* Text7;           // person number or part of the name; Enter looks up
    QLabel* Label7;             // entry number being entered or edited
    QLabel* Label4;             // person's name
    QLabel* Label5;             // person's contact
    QLabel* Label6;             // balance before this entry
    DateEntrySet* entryDate;    // tPDt, tPMnt, tPyr: the entry's date
    QLineEdit* Text10;          // details
    QLineEdit* Text9;           // "Recovery (Due)": raises the balance
    QLineEdit* Text11;          // "Payments": lowers the balance
    QLineEdit* Text12;          // "New Bal", locked
    WanButtonPNG* C1;           // "Save"
    WanButtonPNG* C2;           // "Clear"
    WanButtonPNG* C3;           // "Delete"
    WanButtonPNG* Command2;     // "Report"
    WanButtonPNG* Command1;     // "Close"
    FlexGrid* MSCD;             // the person's ledger, latest first
    PickList* Frame6;           // "Select Person" with its grid MSH

    qint64 person_ = 0;         // the person whose ledger is shown; 0 for none
    qint64 entryRow_ = -1;      // the stored row the entry number stands for; -1 for a new entry
};
