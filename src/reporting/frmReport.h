#pragma once

#include "screenkit/Screen.h"

#include "data/MonthDays.h"


#include <optional>

class DateEntrySet;
class QCheckBox;
class QComboBox;
class QTimer;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;
class ReportRegistry;
class WanButtonPNG;

// "Reporting": the reports over the whole building - rent and billing over a
// range of dates, the month's summary divided among the share holders, and
// the renters' balances.
class frmReport : public Screen {
    Q_OBJECT
public:
    frmReport(AppContext& app, ReportRegistry& reports, QWidget* parent = nullptr);

    // Brings a tab to the front: 0 "Rent and Billing", 1 "Summary", 2 "Extra".
    void selectTab(int index) override;

    // The number of share holders is held to this range.
    static constexpr int kFewestHolders = 1;
    static constexpr int kMostHolders = 999;

protected:
    // The arrow keys in the share-holder box step it as the arrows beside it do.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildRentTab();
    void buildSummaryTab();
    void buildExtraTab();

    // Routines of the rent and billing tab.
    void FillRenterList();
    void searchNow();   // a narrowing still waiting for the pause, done at once
    // The report's statement, or none when a date of the range does not exist
    // (the user has been told); keeps the range for the captions.
    std::optional<QString> BuildRentBillingQuery();
    void rentBillingReport();

    void summaryReport();
    void stepHolders(int by);
    int holders() const;

    void balanceSummary();

    ReportRegistry& reports_;
    SolarDate startDate_;   // the range of the last "Report", for its captions
    SolarDate endDate_;

    QFrame* frmMn;               // holds everything, centred on the screen
    QTabWidget* SST;             // the three tabs
    // "Rent and Billing"
    QLabel* Label3;              // "Search by Name:"
    QLineEdit* Text1;            // narrows the renter list while typing
    QCheckBox* Check2;           // "Renter:" - the renter list counts
    QComboBox* Combo2;           // renters: "number      name"
    QTimer* searchPause;         // narrows Combo2 once the typing in Text1 pauses
    QCheckBox* Check1;           // "Property:" - the room/shop list counts
    QComboBox* Combo1;           // rooms/shops: "number      name"
    QFrame* Frame1;              // holds the kind of report
    QRadioButton* Option4;       // "RENT": every transaction
    QRadioButton* Option5;       // "BILLING": computed electricity bills
    QCheckBox* Check3;           // "Date" - the range counts
    QLabel* Label1_0;            // "From:"
    DateEntrySet* fromDate;     // tPDt1, tPMnt1, tPyr1 with PlstD1, PlstM1, PLstY1
    QLabel* Label2;              // "To:"
    DateEntrySet* toDate;       // tPDt2, tPMnt2, tPyr2 with PlstD2, PlstM2, PLstY2
    WanButtonPNG* Command333;    // "Report"
    // "Summary"
    QLabel* Label4;              // "Select Month"
    DateEntrySet* summaryMonth; // tPMnt, tPyr with PlstM, PLstY under "Month   Year"
    QLabel* Label5;              // "Divide on Share Holders"
    QLineEdit* Text2;            // number of share holders; typing swallowed
    QWidget* UpDown1;            // the arrows stepping Text2
    QToolButton* UpDown1Up;      // one share holder more
    QToolButton* UpDown1Down;    // one share holder fewer
    WanButtonPNG* WanButton1;    // "Summary Report"
    // "Extra"
    QFrame* Frame2;              // holds the renter status options
    QRadioButton* Option1;       // "All (Actie+Non Active)"
    QRadioButton* Option2;       // "Active Only"
    QRadioButton* Option3;       // "Non Active Only"
    QGroupBox* Frame3;           // "Balance Status"
    QRadioButton* Option6;       // "All Balances"
    QRadioButton* Option7;       // "Positive Only"
    QRadioButton* Option8;       // "Negative Balance"
    WanButtonPNG* WanButton2;    // "Balance Summary"
    // below the tabs
    WanButtonPNG* Command555;    // "Close"
};
