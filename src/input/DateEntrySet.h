#pragma once

#include "data/MonthDays.h"

#include <QPointer>
#include <QString>
#include <QListWidget>
#include <QWidget>

#include <optional>
#include <vector>

class AppContext;
class QFrame;
class QLabel;
class QLineEdit;

// How one date-entry set differs from the others.
struct DateSetConfig {
    QString suffix;                 // "", "1" or "2": ends every control's name
    bool monthOnly = false;         // month and year only: no day box, no day list
    bool monthCheck = true;         // leaving the month box holds it to 12
    int yearsAfter = 50;            // the year list runs from year-10 to year+yearsAfter
    int dayListHeight = 0;          // twips; 0 keeps the list's own height
    int yearListHeight = 0;
    int dayColumns = 1;             // items flow into this many columns
    int monthColumns = 1;
    int yearColumns = 1;
    bool enabled = true;            // the boxes at start
};

// The thirteen sets of the program.
enum class DateSetKind {
    RenterFrom,        // frmRes 1
    AllotmentFrom,     // frmRes 2
    LedgerDate,        // frmCustAcc
    BillDate,          // frmEbill
    ExpenseDate,       // frmExp
    ExpenseFrom,       // frmExp 1
    ExpenseTo,         // frmExp 2
    InvestorFrom,      // frmInvestors 1
    InvestorTo,        // frmInvestors 2
    PersonLedgerDate,  // frmSuppAcc
    SummaryMonth,      // frmReport, month and year
    ReportFrom,        // frmReport 1
    ReportTo,          // frmReport 2
};
DateSetConfig DateSetFor(DateSetKind kind);

// Day, month and year boxes of the solar calendar under a caption, each with
// a hidden pick list opened by a double click. The boxes take digits only;
// leaving them holds the day to the month's length and the month to 12, and
// a box left empty is refilled with the working date's part.
class DateEntrySet : public QWidget {
    Q_OBJECT
public:
    DateEntrySet(AppContext& app, const DateSetConfig& config, QWidget* parent = nullptr);
    ~DateEntrySet() override;

    const DateSetConfig& config() const { return config_; }

    // The working date (today plus the day offset) into the boxes.
    void ShowWorkingDate();
    // 1 day list, 2 month list, 3 year list: filled from the boxes, shown, focused.
    void ShowDatePicker(int kind);

    // Enables or disables the three boxes together; their texts stay.
    void setBoxesEnabled(bool on);
    void setTexts(const QString& day, const QString& month, const QString& year);
    QString dayText() const;
    QString monthText() const;
    QString yearText() const;
    // The stored date of the three texts; none when they make no date.
    std::optional<SolarDate> date() const;

    QLabel* caption;         // " Day  Month   Year" over the boxes
    QFrame* boxFrame;        // borderless frame holding the boxes
    QLineEdit* tPDt;         // day box; null on the month-only set
    QLineEdit* tPMnt;        // month box
    QLineEdit* tPyr;         // year box
    QListWidget* PlstD;      // day pick list; null on the month-only set
    QListWidget* PlstM;      // month pick list
    QListWidget* PLstY;      // year pick list

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* makeList(const QString& name, int columns);
    void placeList(QListWidget* list, QLineEdit* under, int heightTwips, int columns);
    void pick(QListWidget* list, const QString& text);
    int largestDay() const;
    QString workingPart(int slot) const;
    void dayCheck();
    void monthCheck();
    void yearCheck();
    void holdDayToMonth();

    AppContext& app_;
    DateSetConfig config_;
    std::vector<QPointer<QListWidget>> lists_;   // to delete those moved onto the screen
};
