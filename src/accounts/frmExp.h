#pragma once

#include "screenkit/Screen.h"

#include "data/MonthDays.h"

#include <QString>

class DateEntrySet;
class FlexGrid;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class ReportRegistry;
class WanButtonPNG;

// "Expenses Details": expense heads, the expenses under them, and the list of
// expenses chosen by a date range and a head.
class frmExp : public Screen {
    Q_OBJECT
public:
    frmExp(AppContext& app, ReportRegistry& reports, QWidget* parent = nullptr);

    // Empties the boxes, proposes the next expense and head numbers and puts
    // the working date into the three date sets.
    void ClearAll();
    void selectTab(int index) override;

private:
    // The criteria of the search tab as statements; `ok` false when a date
    // of a ticked range does not exist.
    struct ExpenseFilter {
        bool ok = false;
        QString query;        // the criteria query of MSS and the report
        bool allDates = true;
        bool allHeads = true;
        SolarDate from, to;
    };

    void buildEntryTab();
    void buildSearchTab();
    void buildHeadTab();

    void GRD();
    void ShowHeads();
    ExpenseFilter BuildExpenseFilter();

    void saveExpense();
    void loadExpense();
    void deleteExpense();
    void saveHead();
    void loadHead();
    void deleteHead();
    void showList();
    void report();

    ReportRegistry& reports_;

    QFrame* frmMn;              // holds the whole screen, centred
    QTabWidget* SST;            // "Add Expenses", "Search and Report", "Expense Head"
    // "Add Expenses"
    QFrame* Frame1;
    QLineEdit* Text1;           // expense number, locked
    DateEntrySet* entryDate;    // tPDt, tPMnt, tPyr: the expense's date
    QComboBox* Combo3;          // expense head, "number      name"; chosen, not typed
    QPlainTextEdit* Text4;      // details
    QLineEdit* Text5;           // amount
    WanButtonPNG* Command1;     // "Save"
    WanButtonPNG* Command2;     // "Clear"
    WanButtonPNG* Command5;     // loads the selected expense
    WanButtonPNG* Command3;     // "Delete"
    WanButtonPNG* Command8;     // "Report": to the search tab
    FlexGrid* AsGrd;            // every expense, latest first
    QLabel* Label3;             // total of every expense
    QLabel* Label5;             // the hint under the grid
    // "Search and Report"
    QGroupBox* Frame2;          // "Criteria"
    QCheckBox* Check1;          // "Date": the range applies
    QLabel* Label2_0;           // "From:"
    DateEntrySet* fromDate;     // tPDt1, tPMnt1, tPyr1: start of the range
    QLabel* Label2_1;           // "To:"
    DateEntrySet* toDate;       // tPDt2, tPMnt2, tPyr2: end of the range
    QCheckBox* Check2;          // "Head": the head applies
    QComboBox* Combo1;          // the head to list
    WanButtonPNG* Command6;     // "Show List"
    WanButtonPNG* Command7;     // "Report"
    FlexGrid* MSS;              // the expenses chosen
    QLabel* Label4;             // their total
    // "Expense Head"
    QLineEdit* Text2;           // head number, locked
    QLineEdit* Text3;           // head name
    WanButtonPNG* WanButton1;   // "Save"
    WanButtonPNG* WanButton3;   // "Clear"
    WanButtonPNG* WanButton4;   // loads the selected head
    WanButtonPNG* WanButton2;   // "Delete"
    FlexGrid* MSEH;             // heads
    // below the tabs
    WanButtonPNG* Command4;     // "Close"
};
