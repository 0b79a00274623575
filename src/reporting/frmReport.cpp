/*
 * Builds the three-tab reporting screen and turns its choices into queries for named report
 * layouts. The Rent and Billing tab filters transactions by renter, room/shop and date range. The
 * Summary tab rebuilds the HSummary table for one month and divides the net among share holders.
 * The Extra tab lists renter balances by active and balance status. Each report follows the same
 * order: build the query, set captions on the layout, call SetReportHeader, then ShowReport. The
 * renter list in Combo2 is refilled through a single-shot timer after typing, and both the timer's
 * refill and the constructor's loading run inside guard.
 */
#include "reporting/frmReport.h"

#include "data/AccessRoutines.h"
#include "data/AppContext.h"
#include "data/SqlDialect.h"
#include "data/Transaction.h"
#include "data/Twips.h"
#include "data/ValueFormat.h"
#include "input/DateConerter.h"
#include "input/DateEntrySet.h"
#include "input/KeyRules.h"
#include "input/NumericText.h"
#include "input/WanButtonPNG.h"
#include "reports/ReportRegistry.h"
#include "reports/ShowReport.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The frame keeps its designed width and stands in the middle of the window.
constexpr int kFrameWidthTwips = 9600;
// The renter list is read this many entries at a time, and narrowed this
// long after the last key typed in the search box.
constexpr int kRenterPage = 200;
constexpr int kSearchPauseMs = 250;

// Digits only: a pasted "2) or (1=1" is no month.
bool wholeNumber(const QString& text)
{
    // Empty text fails, and only the ASCII digits 0 to 9 pass, so a sign, a space or a decimal
    // point rejects the whole text.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

}  // namespace

frmReport::frmReport(AppContext& app, ReportRegistry& reports, QWidget* parent)
    : Screen(app, "frmReport", QStringLiteral("Reporting"), parent), reports_(reports)
{
    // Every widget hangs off frmMn, which is fixed to kFrameWidthTwips and centred, so the tabs
    // keep one width however wide the window is.
    frmMn = make<QFrame>("frmMn", this);
    SST = make<QTabWidget>("SST", frmMn);
    // The tabs are added in this order, so Rent and Billing is index 0, Summary 1 and Extra 2;
    // selectTab below depends on it.
    buildRentTab();
    buildSummaryTab();
    buildExtraTab();
    Command555 = makeActionButton("Command555", Action::Close, QStringLiteral("Close"), frmMn);
    onClick(Command555, [this] { closeScreen(); });

    auto* inside = new QVBoxLayout(frmMn);
    inside->addWidget(SST);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Command555);
    inside->addLayout(bottom);
    inside->addStretch();
    frmMn->setFixedWidth(TwipsToPixels(kFrameWidthTwips));

    centreFrame(this, frmMn);
    nameForAssistiveTech(this);

    // Loading runs only after all tabs exist, because FillRenterList reads Text1 and fills Combo2,
    // and the holders count goes into Text2.
    guard([this] {
        FillList(app_.db, QStringLiteral("Select LID,LName from Locations order by LName"), Combo1, true);
        FillRenterList();
        // The starting holders count is the number of investors with Act=-1, held inside
        // kFewestHolders..kMostHolders; with no active investors it starts at kFewestHolders.
        const int active = CountRecords(app_.db, QStringLiteral("Investors"), QStringLiteral("Act=-1"));
        Text2->setText(QString::number(std::clamp(active, kFewestHolders, kMostHolders)));
    });
    summaryMonth->ShowWorkingDate();
    fromDate->ShowWorkingDate();
    toDate->ShowWorkingDate();
    // Index 1 opens the screen on the Summary tab.
    selectTab(1);
}

void frmReport::buildRentTab()
{
    auto* tab = new QWidget;
    Label3 = makeCaption("Label3", QStringLiteral("Search by Name:"), tab);
    Text1 = makeBox("Text1", tab);
    labelFor(Label3, Text1);
    Check2 = make<QCheckBox>("Check2", QStringLiteral("Renter:"), tab);
    Combo2 = make<QComboBox>("Combo2", tab);
    Combo2->setAccessibleName(QStringLiteral("Renter"));
    Check1 = make<QCheckBox>("Check1", QStringLiteral("Property:"), tab);
    Combo1 = make<QComboBox>("Combo1", tab);
    Combo1->setAccessibleName(QStringLiteral("Property"));
    Frame1 = make<QFrame>("Frame1", tab);
    Frame1->setFrameShape(QFrame::StyledPanel);
    Option4 = make<QRadioButton>("Option4", QStringLiteral("RENT"), Frame1);
    Option5 = make<QRadioButton>("Option5", QStringLiteral("BILLING"), Frame1);
    Option4->setChecked(true);
    Check3 = make<QCheckBox>("Check3", QStringLiteral("Date"), tab);
    Check3->setChecked(true);
    Label1_0 = makeCaption("Label1_0", QStringLiteral("From:"), tab);
    fromDate = new DateEntrySet(app_, DateSetFor(DateSetKind::ReportFrom), tab);
    Label2 = makeCaption("Label2", QStringLiteral("To:"), tab);
    toDate = new DateEntrySet(app_, DateSetFor(DateSetKind::ReportTo), tab);
    labelFor(Label1_0, fromDate->tPDt);
    labelFor(Label2, toDate->tPDt);
    Command333 = makeActionButton("Command333", Action::Report, QStringLiteral("Report"), tab);

    auto* kinds = new QHBoxLayout(Frame1);
    kinds->addWidget(Option4);
    kinds->addWidget(Option5);
    auto* grid = new QGridLayout;
    grid->addWidget(Label3, 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(Check2, 1, 0);
    grid->addWidget(Combo2, 1, 1);
    grid->addWidget(Check1, 2, 0);
    grid->addWidget(Combo1, 2, 1);
    grid->addWidget(Frame1, 3, 1);
    grid->setColumnStretch(1, 1);
    auto* range = new QHBoxLayout;
    range->addWidget(Check3);
    range->addSpacing(TwipsToPixels(240));
    range->addWidget(Label1_0);
    range->addWidget(fromDate);
    range->addWidget(Label2);
    range->addWidget(toDate);
    range->addStretch();
    auto* action = new QHBoxLayout;
    action->addStretch();
    action->addWidget(Command333);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(grid);
    layout->addLayout(range);
    layout->addLayout(action);
    layout->addStretch();
    SST->addTab(tab, QStringLiteral("Rent and Billing"));

    // The combos accept no typed text, so their current text comes from the filled entries, which
    // ListEntryNumber later reads.
    KeyRule::noTyping(Combo1);
    KeyRule::noTyping(Combo2);
    // Each textChanged restarts the single-shot timer, so the renter list refills kSearchPauseMs
    // after the last key rather than on every key; three letters typed quickly cost one query.
    searchPause = new QTimer(this);
    searchPause->setObjectName(QStringLiteral("searchPause"));
    searchPause->setSingleShot(true);
    searchPause->setInterval(kSearchPauseMs);
    connect(searchPause, &QTimer::timeout, this, [this] { guard([this] { FillRenterList(); }); });
    connect(Text1, &QLineEdit::textChanged, searchPause, qOverload<>(&QTimer::start));
    // Leaving the box or pressing Enter refills at once, but only if a pause is still pending.
    connect(Text1, &QLineEdit::editingFinished, this, [this] { searchNow(); });
    // Ticking Check1 or Check2 enables its combo; BuildRentBillingQuery adds a property or renter
    // filter only while the box is ticked.
    connect(Check1, &QCheckBox::toggled, Combo1, &QWidget::setEnabled);
    connect(Check2, &QCheckBox::toggled, Combo2, &QWidget::setEnabled);
    // Unticking Check3 disables the date boxes, yet BuildRentBillingQuery still requires both ends
    // to be valid dates.
    connect(Check3, &QCheckBox::toggled, this, [this](bool on) {
        fromDate->setBoxesEnabled(on);
        toDate->setBoxesEnabled(on);
    });
    onClick(Command333, [this] { rentBillingReport(); });
}

void frmReport::buildSummaryTab()
{
    auto* tab = new QWidget;
    Label4 = makeCaption("Label4", QStringLiteral("Select Month"), tab);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);   // a heading, not a caption before a box
    summaryMonth = new DateEntrySet(app_, DateSetFor(DateSetKind::SummaryMonth), tab);
    Label5 = makeCaption("Label5", QStringLiteral("Divide on Share Holders"), tab);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Text2 = makeBox("Text2", tab);
    labelFor(Label5, Text2);
    Text2->setMaximumWidth(TwipsToPixels(900));
    // UpDown1 is a plain widget stacking two tool buttons into an up/down spinner beside Text2;
    // auto-repeat keeps stepping while an arrow is held.
    UpDown1 = make<QWidget>("UpDown1", tab);
    UpDown1Up = make<QToolButton>("UpDown1Up", UpDown1);
    UpDown1Up->setArrowType(Qt::UpArrow);
    UpDown1Up->setToolTip(QStringLiteral("One share holder more"));
    UpDown1Up->setAutoRepeat(true);
    UpDown1Down = make<QToolButton>("UpDown1Down", UpDown1);
    UpDown1Down->setArrowType(Qt::DownArrow);
    UpDown1Down->setToolTip(QStringLiteral("One share holder fewer"));
    UpDown1Down->setAutoRepeat(true);
    WanButton1 = makeActionButton("WanButton1", Action::Report, QStringLiteral("Summary Report"), tab);

    auto* arrows = new QVBoxLayout(UpDown1);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(UpDown1Up);
    arrows->addWidget(UpDown1Down);
    auto* holdersRow = new QHBoxLayout;
    holdersRow->addWidget(Text2);
    holdersRow->addWidget(UpDown1);
    holdersRow->addStretch();
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(Label4);
    layout->addWidget(summaryMonth, 0, Qt::AlignLeft);
    layout->addSpacing(TwipsToPixels(240));
    layout->addWidget(Label5);
    layout->addLayout(holdersRow);
    layout->addSpacing(TwipsToPixels(240));
    layout->addWidget(WanButton1, 0, Qt::AlignLeft);
    layout->addStretch();
    SST->addTab(tab, QStringLiteral("Summary"));

    // Text2 takes no typing; the count changes only through stepHolders, from the arrows here or
    // from the Up/Down keys caught in eventFilter.
    KeyRule::noTyping(Text2);
    Text2->installEventFilter(this);
    onClick(UpDown1Up, [this] { stepHolders(1); });
    onClick(UpDown1Down, [this] { stepHolders(-1); });
    onClick(WanButton1, [this] { summaryReport(); });
}

void frmReport::buildExtraTab()
{
    auto* tab = new QWidget;
    // Separate parents keep the two groups of options independent.
    Frame2 = make<QFrame>("Frame2", tab);
    Option1 = make<QRadioButton>("Option1", QStringLiteral("All (Actie+Non Active)"), Frame2);
    Option2 = make<QRadioButton>("Option2", QStringLiteral("Active Only"), Frame2);
    Option3 = make<QRadioButton>("Option3", QStringLiteral("Non Active Only"), Frame2);
    // Defaults are Active Only here and Positive Only below, the second entry of each list in
    // balanceSummary.
    Option2->setChecked(true);
    Frame3 = make<QGroupBox>("Frame3", QStringLiteral("Balance Status"), tab);
    Option6 = make<QRadioButton>("Option6", QStringLiteral("All Balances"), Frame3);
    Option7 = make<QRadioButton>("Option7", QStringLiteral("Positive Only"), Frame3);
    Option8 = make<QRadioButton>("Option8", QStringLiteral("Negative Balance"), Frame3);
    Option7->setChecked(true);
    WanButton2 = makeActionButton("WanButton2", Action::Report, QStringLiteral("Balance Summary"), tab);

    auto* status = new QVBoxLayout(Frame2);
    for (QRadioButton* option : {Option1, Option2, Option3})
        status->addWidget(option);
    auto* balance = new QVBoxLayout(Frame3);
    for (QRadioButton* option : {Option6, Option7, Option8})
        balance->addWidget(option);
    auto* groups = new QHBoxLayout;
    groups->addWidget(Frame2);
    groups->addWidget(Frame3);
    groups->addStretch();
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(groups);
    layout->addWidget(WanButton2, 0, Qt::AlignLeft);
    layout->addStretch();
    SST->addTab(tab, QStringLiteral("Extra"));

    onClick(WanButton2, [this] { balanceSummary(); });
}

// Up and Down keys in Text2 step the holders count and are consumed by returning true; every other
// event, and every other watched object, passes to Screen.
bool frmReport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepHolders(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void frmReport::selectTab(int index)
{
    SST->setCurrentIndex(index);
}

// ---- rent and billing ----

// Every renter, or those whose name holds the search text; read a page at a
// time in name order, so a building of any size lists at once.
void frmReport::FillRenterList()
{
    // Stopping the timer first keeps a pending pause from refilling a second time, and makes
    // searchNow do nothing until the text changes again.
    searchPause->stop();
    const QString search = Text1->text().trimmed();
    // RID=RID matches every row with a RID, so the name filter can always start with " and"; an
    // empty or blank search lists every renter.
    const QString nameFilter = search.isEmpty() ? QString() : " and RName like " + SqlLikeContaining(search) + ' ';
    // Combo2 is filled kRenterPage entries at a time, in name order.
    FillListPaged(app_.db, "Select RID,RName from Residents where RID=RID " + nameFilter + " order by RName", Combo2,
                  true, kRenterPage);
}

void frmReport::searchNow()
{
    // An active timer means the text changed since the last fill; otherwise Combo2 already matches
    // the search and nothing is read.
    if (searchPause->isActive())
        guard([this] { FillRenterList(); });
}

std::optional<QString> frmReport::BuildRentBillingQuery()
{
    QString dateFilter;
    QString propertyFilter;
    QString renterFilter;
    // Each filter stays empty unless its box is ticked; the number comes from the chosen list
    // entry through ListEntryNumber.
    if (Check1->isChecked())
        propertyFilter = " and LID=" + SqlNumber(ListEntryNumber(Combo1->currentText()));
    if (Check2->isChecked())
        renterFilter = " and RID=" + SqlNumber(ListEntryNumber(Combo2->currentText()));

    // The captions show the range whether it counts or not, so both ends
    // must be dates.
    if (!dateOf(*fromDate, QStringLiteral("From Date")) || !dateOf(*toDate, QStringLiteral("To Date")))
        return std::nullopt;
    // Kept in members so rentBillingReport can print the same range in its caption; dateOf has
    // already confirmed both dates, which covers the dereference.
    startDate_ = *fromDate->date();
    endDate_ = *toDate->date();
    if (Check3->isChecked())
        dateFilter = " and TrDate>=" + SqlDate(startDate_) + " and TrDate<=" + SqlDate(endDate_) + ' ';

    // Both heads end in an open where clause, TrID=TRID or Loc=0, so the filters append as " and
    // ...". Rent rows read Due and Rec, billing rows the readings and units.
    const QString head =
        Option4->isChecked()
            ? QStringLiteral("SELECT TrID, TrDate, RID, RName, LID, LName, Mont, Details, Due, Rec FROM QRentalAcc "
                             " where TrID=TRID ")
            // Due doubles as "Total" so that both of the layout's totals fill.
            : QStringLiteral("SELECT TrID, TRDate, RID, RName,LID, LName,  Mont, PrevReading, NewReading, Units, "
                             "Due as Total, Rec FROM QRentalAcc  where Loc=0 ");
    // Rows come in transaction-number order.
    return head + dateFilter + propertyFilter + renterFilter + " order by TrID ";
}

void frmReport::rentBillingReport()
{
    // Flushes a pending search first, so Combo2's current entry belongs to the list matching the
    // typed search.
    searchNow();
    const std::optional<QString> query = BuildRentBillingQuery();
    if (!query)
        return;
    // Option4 picks the rent layout, otherwise the billing layout; the query head above follows
    // the same choice.
    ReportLayout& layout =
        reports_.layout(Option4->isChecked() ? QStringLiteral("rptRentRep") : QStringLiteral("rptBillingRep"));
    // The chosen entries are text from the database: the engine isolates
    // them and shortens them first, so the range always prints.
    layout.setCaption(QStringLiteral("section4"), QStringLiteral("Label11"),
                      Check1->isChecked() ? Caption("Room/Shop: ").insertedListEntry(Combo1->currentText())
                                          : Caption("Room/Shop: All"));
    Caption renters =
        Check2->isChecked() ? Caption("Renter : ").insertedListEntry(Combo2->currentText()) : Caption("Renters : All");
    // The date range is appended only when Check3 is ticked, as fixed text after the renter entry.
    if (Check3->isChecked())
        renters.fixed("   (" + FormatDate(startDate_, QStringLiteral("dd-MM-yyyy")) + "  To : " +
                      FormatDate(endDate_, QStringLiteral("dd-MM-yyyy")) + ")");
    layout.setCaption(QStringLiteral("section4"), QStringLiteral("Label15"), renters);
    // Captions and header are all set on the layout before ShowReport runs the query.
    SetReportHeader(app_, layout);
    ShowReport(reports_, layout, *query);
}

// ---- summary ----

int frmReport::holders() const
{
    // Clamping on read means an out-of-range value in Text2 still yields a count inside the
    // limits.
    return int(std::clamp<qint64>(ValInt(Text2->text()), kFewestHolders, kMostHolders));
}

void frmReport::stepHolders(int by)
{
    // At either limit the step is absorbed: at kMostHolders, Up leaves the text unchanged.
    Text2->setText(QString::number(std::clamp(holders() + by, kFewestHolders, kMostHolders)));
}

void frmReport::summaryReport()
{
    // The month and year go into the statements as numbers, never as typed.
    const QString monthText = summaryMonth->monthText().trimmed();
    const QString yearText = summaryMonth->yearText().trimmed();
    const qint64 month = ValInt(monthText);
    const qint64 year = ValInt(yearText);
    // Two checks: wholeNumber refuses any non-digit text, then FieldsToDate checks that day 1 of
    // that month and year is a date, so a month of 13 fails and nothing is written to HSummary.
    if (!wholeNumber(monthText) || !wholeNumber(yearText) ||
        !FieldsToDate(QStringLiteral("1"), QString::number(month), QString::number(year))) {
        msg("The month " + monthText + '-' + yearText + " does not exist. Nothing is printed.",
            QStringLiteral("Date"), MsgIcon::Critical);
        return;
    }
    // The month as a range of stored dates, so the date indexes serve.
    const SolarDate first(int(year), int(month), 1);
    // The range runs from the 1st up to, but not including, the first of the next month, so a
    // month of any length is covered whole.
    const auto inMonth = [&](const QString& column) {
        return " Where " + column + ">=" + SqlDate(first) + " And " + column + "<" + SqlDate(first.firstOfNextMonth()) +
               ' ';
    };
    // Joins each month record to its location and that location's type; the rent and bill inserts
    // share it.
    const QString transactions =
        QStringLiteral(" FROM Types INNER JOIN (Locations INNER JOIN MonthRec ON Locations.LID = MonthRec.LID) ON "
                       "Types.TID = Locations.TID");
    {
        // All or nothing: a failure leaves the last summary as it was.
        Transaction work(app_.db);
        // HSummary holds only the latest summary: it is emptied before the three inserts refill
        // it.
        app_.db.exec(QStringLiteral("Delete from HSummary"));
        // Rent lines: one per type and LOC, summing Due and Rec, with AmountOut 0.
        app_.db.exec("INSERT INTO HSummary ( SNO, HName, AmountDue,Amountin,AmountOut, Details ) "
                     " SELECT Types.TID, Types.TypeName, Sum(MonthRec.Due) AS SumOfDue,Sum(MonthRec.Rec),0, 'Rent' AS "
                     "Expr1 " +
                     transactions + inMonth(QStringLiteral("trDate")) +
                     " and TrType='Rent'  GROUP BY Types.TID, Types.TypeName,LOC ORDER BY Types.TID, LOC");
        // Every other transaction type goes in as "E Bill", grouped the same way.
        app_.db.exec("INSERT INTO HSummary ( SNO, HName,AmountDue, Amountin,AmountOut, Details ) "
                     " SELECT Types.TID, Types.TypeName, Sum(MonthRec.Due) AS SumOfDue,Sum(MonthRec.Rec),0, 'E Bill' AS "
                     "Expr1 " +
                     transactions + inMonth(QStringLiteral("trDate")) +
                     " and TrType<>'Rent'  GROUP BY Types.TID, Types.TypeName,LOC ORDER BY Types.TID, LOC");
        // Expenses fill AmountOut only, one line per expense head, dated by Dat.
        app_.db.exec("INSERT INTO HSummary ( SNO, HName,AmountDue, Amountin,AmountOut, Details ) "
                     " SELECT ExpHead.EHead, ExpHead.HName,0,0, Sum(Expenses.Amount) AS SumOfAmount, 'Expenses' AS DT "
                     " FROM ExpHead INNER JOIN Expenses ON ExpHead.EHead = Expenses.EHead " +
                     inMonth(QStringLiteral("Dat")) +
                     " GROUP BY ExpHead.EHead, ExpHead.HName, 'Expenses' ORDER BY ExpHead.EHead");
        // Lines numbered 1, 2, 3 ... in the order they went in.
        app_.db.exec(QStringLiteral(
            "update HSummary set SNO=(select count(*) from HSummary as h where h.rowid<=HSummary.rowid)"));
        // The block closes before the report reads HSummary, so the net below sees the committed
        // rows.
        work.commit();
    }

    ReportLayout& layout = reports_.layout(QStringLiteral("rptAccSummary"));
    layout.setCaption(QStringLiteral("Section4"), QStringLiteral("Label1"), "Month : " + monthText + "-" + yearText);
    // The net is money received minus expenses; for example 9000 in and 3000 out gives 6000.
    const QString net = SumColumn(app_.db, QStringLiteral("Select Sum(Amountin)-Sum(AmountOut) from HSummary"));
    layout.setCaption(QStringLiteral("Section5"), QStringLiteral("Label6"), net);
    const int count = holders();
    layout.setCaption(QStringLiteral("Section5"), QStringLiteral("Label14"), QString::number(count));
    // Each holder's share is the net divided by holders(); 6000 over 3 holders prints 2000.00.
    layout.setCaption(QStringLiteral("Section5"), QStringLiteral("Label15"),
                      FormatValue(Val(net) / count, QStringLiteral("0.00")).toString());
    SetReportHeader(app_, layout);
    ShowReport(reports_, layout,
               QStringLiteral("Select SNO,HName,Details,AmountDue,Amountin,AmountOut from HSummary order by SNO"));
}

// ---- renter balances ----

void frmReport::balanceSummary()
{
    // Each option carries its SQL filter and caption text, so the chosen radio fixes both at once.
    struct Choice {
        QRadioButton* option;
        const char* filter;
        const char* caption;
    };
    const Choice statuses[] = {
        {Option1, "", "Active Status : All"},
        {Option2, " and Act=-1 ", "Active Status : Active Only"},
        {Option3, " and Act=0 ", "Active Status : Non Active only"},
    };
    const Choice balances[] = {
        {Option6, " ", "Balance Status : All"},
        {Option7, " and Balance>0 ", "   (Balance Status : Positive Only)"},
        {Option8, " and Balance<0 ", "   (Balance Status : Negative)"},
    };
    // Returns the first checked option; if none is checked, the first entry, the "All" choice, is
    // used.
    const auto chosen = [](const auto& choices) {
        for (const Choice& c : choices)
            if (c.option->isChecked())
                return c;
        return choices[0];
    };
    const Choice status = chosen(statuses);
    const Choice balance = chosen(balances);

    ReportLayout& layout = reports_.layout(QStringLiteral("rptRenterBal"));
    // The status and balance captions are joined into one label.
    layout.setCaption(QStringLiteral("Section4"), QStringLiteral("Label15"),
                      QString::fromLatin1(status.caption) + QString::fromLatin1(balance.caption));
    SetReportHeader(app_, layout);
    // RID=RID again lets the two filters append as " and ..."; an "All" choice adds only blank
    // text.
    ShowReport(reports_, layout,
               "Select RID,RName,Address,Contact,DueAmt,RecAmt,Balance,RegNo from RenterBalance where RID=RID " +
                   QString::fromLatin1(status.filter) + QString::fromLatin1(balance.filter) + " order by RID");
}
