/*
 * Runs the expense screen as three tabs: entering and editing expenses, searching them by date
 * range and head for a list or the rptExp report, and keeping the table of expense heads. The
 * constructor builds the tabs, wires each button to its routine, then fills the grids and both
 * head combos. Save on either tab overwrites the row whose number is in the read-only ID box, or
 * adds one with that number, so loading a grid row into the boxes turns the next Save into an
 * edit. BuildExpenseFilter turns the search criteria into the SQL that both the list and the
 * report run.
 */
#include "accounts/frmExp.h"

#include "data/AccessRoutines.h"
#include "data/FlexGrid.h"
#include "data/Recordset.h"
#include "data/SqlDialect.h"
#include "data/ValueFormat.h"
#include "data/Twips.h"
#include "input/DateConerter.h"
#include "input/DateEntrySet.h"
#include "input/KeyRules.h"
#include "input/NumericText.h"
#include "input/WanButtonPNG.h"
#include "reports/ReportRegistry.h"
#include "reports/ShowReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kEditTip = QStringLiteral("Edit the selected record");
const QString kHeadList = QStringLiteral("Select EHead,HName from ExpHead order by EHead");

// AsGrd and MSS, from "Select SNO,format(dat,'dd-MM-yyyy') as Dated,EHead as HD,HName as Name,Details,Amount ..."
enum ExpenseColumn { ExpSNO = 1, ExpDated, ExpHD, ExpName, ExpDetails, ExpAmount };
// MSEH, from "Select EHead, HName from ExpHead ..."
enum HeadColumn { HeadEHead = 1, HeadHName };

// AsGrd holds every expense; it is filled a page at a time as it is scrolled,
// so opening and saving cost the same on any number of expenses.
constexpr int kExpensePage = 300;

}  // namespace

// Tabs are added in build order, so index 0 is Add Expenses, 1 is Search and Report and 2 is
// Expense Head; saveExpense and Command8 switch tabs by these indices.
frmExp::frmExp(AppContext& app, ReportRegistry& reports, QWidget* parent)
    : Screen(app, "frmExp", QStringLiteral("Expenses Details"), parent), reports_(reports)
{
    frmMn = make<QFrame>("frmMn", this);
    SST = make<QTabWidget>("SST", frmMn);
    buildEntryTab();
    buildSearchTab();
    buildHeadTab();
    Command4 = makeActionButton("Command4", Action::Close, QStringLiteral("Close"), frmMn);
    KeyRule::buttonKeys(Command4);
    onClick(Command4, [this] { closeScreen(); });

    auto* frame = new QVBoxLayout(frmMn);
    frame->addWidget(SST, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Command4);
    frame->addLayout(bottom);
    centreFrame(this, frmMn, 16500);

    // Filling waits until all three tabs exist, because ClearAll touches widgets on every tab; the
    // loading runs through guard.
    guard([this] {
        ClearAll();
        GRD();
        ShowHeads();
        FillList(app_.db, kHeadList, Combo3, true);
        FillList(app_.db, kHeadList, Combo1, true);
    });
    SST->setCurrentIndex(0);
}

void frmExp::buildEntryTab()
{
    auto* tab = new QWidget;
    Frame1 = make<QFrame>("Frame1", tab);
    Text1 = make<QLineEdit>("Text1", Frame1);
    Text1->setReadOnly(true);
    entryDate = new DateEntrySet(app_, DateSetFor(DateSetKind::ExpenseDate), Frame1);
    Combo3 = make<QComboBox>("Combo3", Frame1);
    Combo3->setEditable(true);   // an edited expense shows its own head text
    Text4 = make<QPlainTextEdit>("Text4", Frame1);
    Text4->setMaximumHeight(TwipsToPixels(1050, this));
    // Tab moves to the next field instead of typing a tab character into the details.
    Text4->setTabChangesFocus(true);
    Text5 = make<QLineEdit>("Text5", Frame1);
    Command1 = makeActionButton("Command1", Action::Save, QStringLiteral("Save"), Frame1);
    Command2 = makeActionButton("Command2", Action::Clear, QStringLiteral("Clear"), Frame1);
    // The Edit button has no caption, only the shared edit tooltip.
    Command5 = makeActionButton("Command5", Action::Edit, {}, Frame1, kEditTip);
    Command3 = makeActionButton("Command3", Action::Delete, QStringLiteral("Delete"), Frame1);
    Command8 = makeActionButton("Command8", Action::Report, QStringLiteral("Report"), Frame1);
    AsGrd = make<FlexGrid>("AsGrd", tab);
    AsGrd->setToolTip(QStringLiteral("Expenses"));
    Label3 = make<QLabel>("Label3", QStringLiteral("0.00"), tab);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label5 = make<QLabel>("Label5", QStringLiteral("Double Click the Entry to edit or Delete."), tab);

    auto* form = new QFormLayout;
    captionedRow(form, "lblSNo", QStringLiteral("SNO."), Text1);
    captionedRow(form, "lblDate", QStringLiteral("Date:"), entryDate);
    captionedRow(form, "lblHead", QStringLiteral("Exp. Head:"), Combo3);
    captionedRow(form, "lblDetails", QStringLiteral("Details:"), Text4);
    captionedRow(form, "lblAmount", QStringLiteral("Amount:"), Text5);
    auto* buttons = new QVBoxLayout;
    for (WanButtonPNG* b : {Command1, Command2, Command5, Command3, Command8}) {
        buttons->addWidget(b);
        KeyRule::buttonKeys(b);
    }
    buttons->addStretch();
    auto* top = new QHBoxLayout(Frame1);
    top->addLayout(form, 1);
    top->addLayout(buttons);
    auto* foot = new QHBoxLayout;
    foot->addWidget(Label5);
    foot->addStretch();
    foot->addWidget(Label3);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(Frame1);
    layout->addWidget(AsGrd, 1);
    layout->addLayout(foot);
    SST->addTab(tab, QStringLiteral("Add Expenses"));

    // Combo3 is editable only so that loadExpense can show a saved expense's own head text; typing
    // is blocked, so a new expense's head comes from the list.
    KeyRule::noTyping(Combo3);
    KeyRule::amount(Text5);
    KeyRule::enterToNext(Text5);
    onClick(Command1, [this] { saveExpense(); });
    onClick(Command2, [this] { ClearAll(); });
    onClick(Command5, [this] { loadExpense(); });
    onDoubleClick(AsGrd, [this] { loadExpense(); });
    onClick(Command3, [this] { deleteExpense(); });
    // Report on this tab only switches to the Search and Report tab, where the criteria are set.
    onClick(Command8, [this] { SST->setCurrentIndex(1); });
}

void frmExp::buildSearchTab()
{
    auto* tab = new QWidget;
    Frame2 = make<QGroupBox>("Frame2", QStringLiteral("Criteria"), tab);
    Check1 = make<QCheckBox>("Check1", QStringLiteral("Date"), Frame2);
    Label2_0 = makeCaption("Label2_0", QStringLiteral("From:"), Frame2);
    fromDate = new DateEntrySet(app_, DateSetFor(DateSetKind::ExpenseFrom), Frame2);
    Label2_1 = makeCaption("Label2_1", QStringLiteral("To:"), Frame2);
    toDate = new DateEntrySet(app_, DateSetFor(DateSetKind::ExpenseTo), Frame2);
    Check2 = make<QCheckBox>("Check2", QStringLiteral("Head"), Frame2);
    Combo1 = make<QComboBox>("Combo1", Frame2);
    Combo1->setToolTip(QStringLiteral("Expense head"));
    Command6 = makeActionButton("Command6", Action::Search, QStringLiteral("Show List"), Frame2);
    Command7 = makeActionButton("Command7", Action::Report, QStringLiteral("Report"), Frame2);
    MSS = make<FlexGrid>("MSS", tab);
    MSS->setToolTip(QStringLiteral("Expenses chosen"));
    Label4 = make<QLabel>("Label4", QStringLiteral("0.00"), tab);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelFor(Label2_0, fromDate->tPDt);
    labelFor(Label2_1, toDate->tPDt);

    auto* grid = new QGridLayout(Frame2);
    grid->addWidget(Check1, 0, 0);
    grid->addWidget(Label2_0, 0, 1);
    grid->addWidget(fromDate, 0, 2);
    grid->addWidget(Label2_1, 0, 3);
    grid->addWidget(toDate, 0, 4);
    grid->addWidget(Check2, 1, 0);
    grid->addWidget(Combo1, 1, 1, 1, 4);
    grid->addWidget(Command6, 0, 5);
    grid->addWidget(Command7, 1, 5);
    grid->setColumnStretch(4, 1);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(Frame2);
    layout->addWidget(MSS, 1);
    layout->addWidget(Label4);
    SST->addTab(tab, QStringLiteral("Search and Report"));

    // Enables or disables both date sets and their captions together, following Check1.
    const auto dateCriterion = [this](bool on) {
        fromDate->setBoxesEnabled(on);
        toDate->setBoxesEnabled(on);
        Label2_0->setEnabled(on);
        Label2_1->setEnabled(on);
    };
    // Starts disabled to match the unchecked Check1 and Check2.
    dateCriterion(false);
    Combo1->setEnabled(false);
    connect(Check1, &QCheckBox::toggled, this, dateCriterion);
    connect(Check2, &QCheckBox::toggled, Combo1, &QWidget::setEnabled);
    KeyRule::enterToNext(Combo1);
    KeyRule::noTyping(Combo1);
    for (WanButtonPNG* b : {Command6, Command7})
        KeyRule::buttonKeys(b);
    onClick(Command6, [this] { showList(); });
    onClick(Command7, [this] { report(); });
}

void frmExp::buildHeadTab()
{
    auto* tab = new QWidget;
    Text2 = make<QLineEdit>("Text2", tab);
    Text2->setReadOnly(true);
    Text3 = make<QLineEdit>("Text3", tab);
    WanButton1 = makeActionButton("WanButton1", Action::Save, QStringLiteral("Save"), tab);
    WanButton3 = makeActionButton("WanButton3", Action::Clear, QStringLiteral("Clear"), tab);
    WanButton4 = makeActionButton("WanButton4", Action::Edit, {}, tab, kEditTip);
    WanButton2 = makeActionButton("WanButton2", Action::Delete, QStringLiteral("Delete"), tab);
    MSEH = make<FlexGrid>("MSEH", tab);
    MSEH->setToolTip(QStringLiteral("Expense heads"));

    auto* form = new QFormLayout;
    captionedRow(form, "lblHeadID", QStringLiteral("Head ID:"), Text2);
    captionedRow(form, "lblHeadName", QStringLiteral("Exp. Head:"), Text3);
    auto* buttons = new QVBoxLayout;
    for (WanButtonPNG* b : {WanButton1, WanButton3, WanButton4, WanButton2}) {
        buttons->addWidget(b);
        KeyRule::buttonKeys(b);
    }
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addWidget(MSEH, 1);
    SST->addTab(tab, QStringLiteral("Expense Head"));

    onClick(WanButton1, [this] { saveHead(); });
    onClick(WanButton3, [this] { ClearAll(); });
    onClick(WanButton4, [this] { loadHead(); });
    onDoubleClick(MSEH, [this] { loadHead(); });
    onClick(WanButton2, [this] { deleteHead(); });
}

void frmExp::selectTab(int index)
{
    SST->setCurrentIndex(index);
}

// ---- routines ----

void frmExp::ClearAll()
{
    // Every line edit on the screen is cleared, the date sets' boxes included, except the two
    // combos' own editors, so a chosen head stays shown.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (box != Combo3->lineEdit() && box != Combo1->lineEdit())
            box->clear();
    Text4->clear();
    // The ID boxes get the next free SNO and EHead, so a Save right after clearing adds a new row.
    Text1->setText(QString::number(NextId(app_.db, QStringLiteral("Expenses"), QStringLiteral("SNO"))));
    Text2->setText(QString::number(NextId(app_.db, QStringLiteral("ExpHead"), QStringLiteral("EHead"))));
    // ShowWorkingDate refills the date boxes the loop above emptied.
    for (DateEntrySet* set : {entryDate, fromDate, toDate})
        set->ShowWorkingDate();
}

void frmExp::GRD()
{
    // AsGrd is filled kExpensePage rows at a time, newest SNO first.
    FillGridPaged(app_.db,
                  QStringLiteral("Select SNO,format(dat,'dd-MM-yyyy') as Dated,EHead as HD,HName as Name,Details,Amount "
                                 "from Expenses order by SNO desc"),
                  *AsGrd, kExpensePage);
    // Column 0 gets width 0 and the six query fields sit in columns 1 to 6, which is why the
    // column enums start at 1; Name and Details are left-aligned.
    AsGrd->setColWidths({0, 600, 1000, 400, 1500, 3700, 900}, {ExpName, ExpDetails});
    // The total is summed over the whole Expenses table, not just the rows paged in.
    Label3->setText(SumColumn(app_.db, QStringLiteral("Select Sum(Amount) from Expenses")));
}

void frmExp::ShowHeads()
{
    // Same shape for heads: a zero-width column 0, then EHead and HName in columns 1 and 2.
    fillGrid(*MSEH, QStringLiteral("Select EHead, HName from ExpHead order by EHead"), {0, 1000, 7350}, {HeadHName});
}

frmExp::ExpenseFilter frmExp::BuildExpenseFilter()
{
    ExpenseFilter f;
    // Each criterion adds a clause beginning with " and", which works because the where clause
    // always starts with the always-true sno=sno; an unchecked criterion leaves one space. With
    // both boxes checked the query reads "... where sno=sno and Dat>=from and Dat<=to and EHead=n
    // order by SNO".
    QString dateFilter = QStringLiteral(" ");
    QString headFilter = QStringLiteral(" ");
    if (Check1->isChecked()) {
        const std::optional<SolarDate> from = dateOf(*fromDate, QStringLiteral("From Date"));
        // An unreadable From or To date returns before f.ok is set, so showList and report stop;
        // when both are read, both bounds are inclusive.
        if (!from)
            return f;
        const std::optional<SolarDate> to = dateOf(*toDate, QStringLiteral("To Date"));
        if (!to)
            return f;
        f.from = *from;
        f.to = *to;
        f.allDates = false;
        dateFilter = " and Dat>=" + SqlDate(f.from) + "  and Dat<=" + SqlDate(f.to) + ' ';
    }
    if (Check2->isChecked()) {
        f.allHeads = false;
        // The head number is taken from the text of the Combo1 entry.
        headFilter = " and EHead=" + SqlNumber(ListEntryNumber(Combo1->currentText()));
    }
    f.query = "select SNO,fORMAT(Dat,'dd-MM-yyyy') as Dated,EHead as HD, HName as Name,Details,Amount from Expenses "
              "where sno=sno " + dateFilter + headFilter + " order by SNO";
    // Label4 is set as a side effect, so both showList and report refresh the search total with
    // the same clauses as the query.
    Label4->setText(SumColumn(app_.db, "select Sum(Amount) from Expenses where sno=sno " + dateFilter + headFilter));
    f.ok = true;
    return f;
}

// ---- expenses ----

void frmExp::saveExpense()
{
    // The checks run as head, details, amount, amount range, date; a missing head sends the user
    // to tab 2, the head tab.
    if (Combo3->currentText().trimmed().isEmpty()) {
        msg(QStringLiteral("Enter expense head Please"), QStringLiteral("Exp"), MsgIcon::Critical);
        SST->setCurrentIndex(2);
        return;
    }
    if (Text4->toPlainText().trimmed().isEmpty()) {
        msg(QStringLiteral("Enter Details Please"), QStringLiteral("Exp"), MsgIcon::Critical);
        Text4->setFocus();
        return;
    }
    if (Text5->text().trimmed().isEmpty()) {
        msg(QStringLiteral("Enter Amount Please"), QStringLiteral("Exp"), MsgIcon::Critical);
        Text5->setFocus();
        return;
    }
    if (!amountsFit({Text5}))
        return;
    const std::optional<SolarDate> date = dateOf(*entryDate, QStringLiteral("Date"));
    if (!date)
        return;
    // Text1 holds either the loaded expense's SNO or the next free one from ClearAll; with no row
    // for it a new row is added with that number, otherwise the existing row is overwritten, so
    // one button both adds and edits.
    const qint64 sno = ValInt(Text1->text());
    Recordset rs(app_.db, QStringLiteral("Expenses"), "sno=" + SqlNumber(sno));
    if (rs.eof()) {
        rs.addNew();
        rs.setValue(QStringLiteral("SNO"), sno);
    }
    // The head is read from the whole entry, so numbers of any length work.
    rs.setValue(QStringLiteral("Dat"), date->toText());
    // The head number and name are both copied onto the expense row; saveHead does not touch
    // Expenses rows.
    rs.setValue(QStringLiteral("EHead"), ListEntryNumber(Combo3->currentText()));
    rs.setValue(QStringLiteral("HName"), ListEntryName(Combo3->currentText()));
    rs.setValue(QStringLiteral("Details"), Text4->toPlainText());
    rs.setValue(QStringLiteral("Amount"), Val(Text5->text()));
    rs.update();
    // The grid and total are reloaded, and focus moves to Clear for the next entry.
    GRD();
    Command2->setFocus();
}

void frmExp::loadExpense()
{
    // A dataRow of 0 means no data row is selected, so nothing is loaded.
    const int row = AsGrd->dataRow();
    if (row == 0)
        return;
    // The grid's dd-MM-yyyy text is split into its three parts for the date boxes.
    const auto fields = TextToFields(AsGrd->textMatrix(row, ExpDated));
    entryDate->setTexts(fields[0], fields[1], fields[2]);
    Text1->setText(AsGrd->textMatrix(row, ExpSNO));
    // The head is shown as number, four spaces and name, the text saveExpense reads the head
    // number and name back from.
    Combo3->setEditText(AsGrd->textMatrix(row, ExpHD) + QStringLiteral("    ") + AsGrd->textMatrix(row, ExpName));
    Text4->setPlainText(AsGrd->textMatrix(row, ExpDetails));
    Text5->setText(AsGrd->textMatrix(row, ExpAmount));
}

void frmExp::deleteExpense()
{
    // Deletion needs a saved row with the SNO in Text1; for an unsaved number it returns without a
    // message.
    const QString sno = SqlNumber(ValInt(Text1->text()));
    if (CountRecords(app_.db, QStringLiteral("Expenses"), "SNO=" + sno) == 0)
        return;
    if (!askDelete(QStringLiteral("Are you sure to delete this record?"), QStringLiteral("Exp")))
        return;
    app_.db.exec("Delete from Expenses where sno=" + sno);
    // ClearAll then puts the next free number back into Text1.
    ClearAll();
    GRD();
}

// ---- heads ----

void frmExp::saveHead()
{
    // A blank head ID gets the next free EHead.
    if (Text2->text().trimmed().isEmpty())
        Text2->setText(QString::number(NextId(app_.db, QStringLiteral("ExpHead"), QStringLiteral("EHead"))));
    if (Text3->text().trimmed().isEmpty()) {
        msg(QStringLiteral("Enter Exp Head name please."), QStringLiteral("Head Name"), MsgIcon::Critical);
        Text3->setFocus();
        return;
    }
    const qint64 head = ValInt(Text2->text());
    // As in saveExpense, an existing head is renamed and a missing one is added with that ID.
    Recordset rs(app_.db, QStringLiteral("ExpHead"), "EHead=" + SqlNumber(head));
    if (rs.eof()) {
        rs.addNew();
        rs.setValue(QStringLiteral("EHead"), head);
    }
    rs.setValue(QStringLiteral("HName"), Text3->text().trimmed());
    rs.update();
    ShowHeads();
    FillList(app_.db, kHeadList, Combo3, true);   // the criteria list keeps the heads it opened with
}

void frmExp::loadHead()
{
    const int row = MSEH->dataRow();
    if (row == 0)
        return;
    Text2->setText(MSEH->textMatrix(row, HeadEHead));
    Text3->setText(MSEH->textMatrix(row, HeadHName));
}

void frmExp::deleteHead()
{
    // The same condition runs on both tables, since each has an EHead column.
    const QString condition = "EHead=" + SqlNumber(ValInt(Text2->text()));
    // A head that any expense uses is refused before its own existence is checked.
    if (CountRecords(app_.db, QStringLiteral("Expenses"), condition) > 0) {
        msg(QStringLiteral("The selected head is in use. Cannot delete it."), QStringLiteral("Delete"),
            MsgIcon::Critical);
        return;
    }
    if (CountRecords(app_.db, QStringLiteral("ExpHead"), condition) == 0) {
        msg(QStringLiteral("Expense Head is not present."), QStringLiteral("Delete"), MsgIcon::Critical);
        return;
    }
    if (!askDelete(QStringLiteral("Do you want to delete the selected record?")))
        return;
    app_.db.exec("Delete from ExpHead where " + condition);
    ShowHeads();
}

// ---- search ----

void frmExp::showList()
{
    const ExpenseFilter f = BuildExpenseFilter();
    if (!f.ok)
        return;
    // The search grid takes the same columns as AsGrd, with its own widths.
    fillGrid(*MSS, f.query, {0, 600, 1200, 600, 1500, 3345, 800}, {ExpName, ExpDetails});
}

void frmExp::report()
{
    const ExpenseFilter f = BuildExpenseFilter();
    if (!f.ok)
        return;
    // The two criteria captions in section4 of the rptExp layout are set from the same filter
    // before the shared header is applied.
    ReportLayout& layout = reports_.layout(QStringLiteral("rptExp"));
    layout.setCaption(QStringLiteral("section4"), QStringLiteral("Label1"),
                      "Date  : " + (f.allDates ? QStringLiteral("All")
                                               : "From : " + FormatDate(f.from, QStringLiteral("dd/MM/yyyy")) +
                                                     "   To : " + FormatDate(f.to, QStringLiteral("dd/MM/yyyy"))));
    layout.setCaption(QStringLiteral("section4"), QStringLiteral("Label2"),
                      f.allHeads ? Caption("Exp. Head  : All")
                                 : Caption("Exp. Head  : ").insertedListEntry(Combo1->currentText()));
    SetReportHeader(app_, layout);
    // The report runs f.query, so it lists the same rows showList shows for these criteria.
    ShowReport(reports_, layout, f.query);
}
