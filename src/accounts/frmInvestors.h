#pragma once

#include "screenkit/ConditionOptions.h"
#include "screenkit/Screen.h"

class DateEntrySet;
class FlexGrid;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class ReportRegistry;
class WanButtonPNG;

// "Investors": the share holders of the building, active and past.
class frmInvestors : public Screen {
    Q_OBJECT
public:
    frmInvestors(AppContext& app, ReportRegistry& reports, QWidget* parent = nullptr);

    // Empties the boxes (the search too), proposes the next investor number
    // and puts the working date into both date sets.
    void ClearAll();

private:
    void buildDetails();
    QLayout* buildList();
    void attachRules();

    void ShowInvestors();
    // The To date and the remarks are shown for an inactive investor only.
    void showActiveState();
    void save();
    void loadSelected();
    void deleteInvestor();
    void report();

    ReportRegistry& reports_;

    QFrame* FrmMn;              // holds the whole screen, centred
    QGroupBox* Frame1;          // "Details"
    QLineEdit* Text1;           // investor number, locked
    QLineEdit* Text2;           // name
    QLineEdit* Text3;           // address
    QLineEdit* Text4;           // contact
    QLineEdit* Text5;           // amount invested
    DateEntrySet* fromDate;     // tPDt1, tPMnt1, tPyr1: "From Date:"
    QCheckBox* Check1;          // "Active (Yes)"
    QLabel* Label1_5;           // "To Date:"
    QFrame* Frame3;             // holds the To date set
    DateEntrySet* toDate;       // tPDt2, tPMnt2, tPyr2: "To Date:"
    QLabel* Label1_7;           // "Remarks:"
    QPlainTextEdit* Text6;      // remarks of an investor who left
    WanButtonPNG* Command111;   // "Save"
    WanButtonPNG* Command444;   // "Clear"
    WanButtonPNG* Command222;   // "Delete"
    WanButtonPNG* Command333;   // "Report"
    WanButtonPNG* Command555;   // "Close"
    QLabel* Label3;             // "Search by Name:"
    QLineEdit* Text7;           // search inside names; Enter lists
    ConditionOptions activeFilter_;   // Option1 "All", Option2 "Active Only", Option3 "Non Active", on Act
    FlexGrid* MSM;              // investors
};
