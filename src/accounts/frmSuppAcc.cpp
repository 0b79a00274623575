/*
 * Keeps the general ledger of one person at a time, stored in PersonalAcc. lookUp finds the person
 * from the code box by number or by part of the name, showing the PickList when several names
 * match, and sets person_, the header labels, the next S.No and the ledger grid. Each entry has
 * either a due or a paid amount. Saving or deleting an entry recomputes the person's balance
 * through RecalcPersonBalance inside one Transaction. entryRow_ holds the rowid of the entry being
 * edited, or -1 for a new one, and followEntry uses it to keep Label7 in step after each write.
 */
#include "accounts/frmSuppAcc.h"

#include "screenkit/HouseLook.h"
#include "screenkit/LedgerFrame.h"
#include "screenkit/PickList.h"
#include "data/AccessRoutines.h"
#include "data/FlexGrid.h"
#include "data/PersonBalance.h"
#include "data/Recordset.h"
#include "data/SqlDialect.h"
#include "data/Twips.h"
#include "data/Transaction.h"
#include "data/ValueFormat.h"
#include "input/DateConerter.h"
#include "input/DateEntrySet.h"
#include "input/KeyRules.h"
#include "input/NumericText.h"
#include "input/WanButtonPNG.h"
#include "reports/ReportRegistry.h"
#include "reports/ShowReport.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// MSCD, from "Select SNO,Format(Dat,'dd-MM-yyyy') as Dated,Details,AmtDue,AmtPaid,Balance ..."
enum LedgerColumn { LedgerSNO = 1, LedgerDated, LedgerDetails, LedgerAmtDue, LedgerAmtPaid, LedgerBalance };

// Formats a number for a display box with SqlNumber, the same form used in queries.
QString plainNumber(double value)
{
    return SqlNumber(value);
}

}  // namespace

// The PickList is a child of FrmMn that floats over the form when lookUp positions and shows it.
// The first fill shows the ledger for kNobodyChosen, since nobody has been looked up yet.
frmSuppAcc::frmSuppAcc(AppContext& app, ReportRegistry& reports, QWidget* parent)
    : Screen(app, "frmSuppAcc", QStringLiteral("General Accounts"), parent), reports_(reports)
{
    FrmMn = make<QFrame>("FrmMn", this);
    auto* title = makeTitleBand("lblTitle", QStringLiteral(" General Ledger"), FrmMn);
    QGridLayout* entry = buildEntry();
    buildButtons();
    MSCD = make<FlexGrid>("MSCD", FrmMn);
    MSCD->setToolTip(QStringLiteral("Ledger of the person"));
    Frame6 = new PickList("Frame6", "MSH", QStringLiteral("Select Person"), nullptr, FrmMn);
    layLedgerFrame(this, FrmMn, title, entry, {C1, C2, C3, Command2, Command1}, MSCD);
    attachRules();

    guard([this] {
        ClearAll();
        ShowPersonLedger(kNobodyChosen);
    });
}

QGridLayout* frmSuppAcc::buildEntry()
{
    Text7 = make<QLineEdit>("Text7", FrmMn);
    Label7 = makeValueField("Label7", FrmMn);
    Label4 = makeValueField("Label4", FrmMn);
    Label5 = makeValueField("Label5", FrmMn);
    Label6 = makeValueField("Label6", FrmMn);
    entryDate = new DateEntrySet(app_, DateSetFor(DateSetKind::PersonLedgerDate), FrmMn);
    Text10 = make<QLineEdit>("Text10", FrmMn);
    Text9 = make<QLineEdit>("Text9", FrmMn);
    Text11 = make<QLineEdit>("Text11", FrmMn);
    Text12 = make<QLineEdit>("Text12", FrmMn);
    // The new balance is only computed by showNewBal.
    Text12->setReadOnly(true);
    colourAmountBox(Text9, House::ledgerDebit);
    colourAmountBox(Text11, House::ledgerCredit);
    colourAmountBox(Text12, House::ledgerNewBalance);

    auto* form = new QGridLayout;
    int row = 0;
    captionedRow(form, row, "lblCode", QStringLiteral("Code/Name:"), Text7);
    captionedRow(form, row, "lblSNo", QStringLiteral("S.No"), Label7);
    captionedRow(form, row, "lblName", QStringLiteral("Name"), Label4);
    captionedRow(form, row, "lblContact", QStringLiteral("Contact"), Label5);
    captionedRow(form, row, "lblPrev", QStringLiteral("Prev Bal"), Label6);
    captionedRow(form, row, "lblDate", QStringLiteral("Date:"), entryDate);
    captionedRow(form, row, "lblDetails", QStringLiteral("Details"), Text10);
    captionedRow(form, row, "lblDue", QStringLiteral("Recovery (Due)"), Text9);
    captionedRow(form, row, "lblPaid", QStringLiteral("Payments"), Text11);
    captionedRow(form, row, "lblNewBal", QStringLiteral("New Bal"), Text12);
    return form;
}

void frmSuppAcc::buildButtons()
{
    C1 = makeActionButton("C1", Action::Save, QStringLiteral("Save"), FrmMn);
    C2 = makeActionButton("C2", Action::Clear, QStringLiteral("Clear"), FrmMn);
    C3 = makeActionButton("C3", Action::Delete, QStringLiteral("Delete"), FrmMn);
    Command2 = makeActionButton("Command2", Action::Report, QStringLiteral("Report"), FrmMn);
    Command1 = makeActionButton("Command1", Action::Close, QStringLiteral("Close"), FrmMn);
}

void frmSuppAcc::attachRules()
{
    KeyRule::amount(Text9);
    KeyRule::amount(Text11);
    // Enter walks from Details to Due, from Due to Paid, and from Paid to the Save button.
    KeyRule::enterToNext(Text9);
    KeyRule::enterToNext(Text10);
    KeyRule::enterToControl(Text11, C1);
    KeyRule::selectAllOnFocus(Text9);
    KeyRule::selectAllOnFocus(Text11);
    for (WanButtonPNG* b : {C1, C2, C3, Command2, Command1})
        KeyRule::buttonKeys(b);
    onEnter(Text7, [this] { lookUp(); });
    Frame6->setPickAction([this](const QString& number) { pickPerson(number); });
    // The filter lets Escape in the code box close the pick list.
    Text7->installEventFilter(this);
    // Any change to either amount recomputes the new balance at once.
    onTextChange(Text9, [this] { showNewBal(); });
    onTextChange(Text11, [this] { showNewBal(); });
    // Only one of the two amounts is kept: leaving one with a value zeroes the other.
    onLeave(Text9, [this] {
        if (Val(Text9->text()) != 0)
            Text11->setText(QStringLiteral("0"));
    });
    onLeave(Text11, [this] {
        if (Val(Text11->text()) != 0)
            Text9->setText(QStringLiteral("0"));
    });
    onClick(C1, [this] { save(); });
    onClick(C2, [this] { clearEntry(); });
    onClick(C3, [this] { deleteSelected(); });
    onClick(Command2, [this] { report(); });
    onClick(Command1, [this] { closeScreen(); });
    onDoubleClick(MSCD, [this] { loadSelected(); });
}

// Escape in the code box hides the pick list. The event is still passed on, so Escape also reaches
// the base screen's handling.
bool frmSuppAcc::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text7 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        Frame6->hide();
    return Screen::eventFilter(watched, event);
}

// ---- routines ----

void frmSuppAcc::ClearAll()
{
    // Only the boxes and the date are reset; the labels, person_ and entryRow_ keep their values.
    for (QLineEdit* box : {Text7, Text10, Text9, Text11, Text12})
        box->clear();
    entryDate->ShowWorkingDate();
}

// The person's entries, latest S.No first, so row 1 holds the newest entry. Column 0 is hidden
// (width 0).
void frmSuppAcc::ShowPersonLedger(qint64 person)
{
    fillGrid(*MSCD,
             "Select SNO,Format(Dat,'dd-MM-yyyy') as Dated,Details,AmtDue,AmtPaid,Balance  from PersonalAcc where SID=" +
                 SqlNumber(person) + " order by SNO Desc",
             {0, 600, 1200, 3375, 1110, 975, 1065}, {LedgerDetails});
}

// Finds a person from the code box: a row whose SID equals the number typed, or whose name
// contains the text.
void frmSuppAcc::lookUp()
{
    const QString code = Text7->text();
    const ResultSet found = OpenRecordset(app_.db, "select * from Persons where (SID=" + SqlNumber(ValInt(code)) +
                                                       " or SName like " + SqlLikeContaining(code) + ")   order by SName");
    // Any look-up starts a new entry, so the next save adds a row instead of editing an earlier
    // one.
    entryRow_ = -1;
    // No match clears the form and the labels, sets person_ to 0 and empties the ledger.
    if (found.rowCount() == 0) {
        for (QLineEdit* box : {Text9, Text11, Text12, Text10})
            box->clear();
        for (QLabel* label : {Label5, Label4, Label6, Label7})
            label->clear();
        person_ = 0;
        ShowPersonLedger(kNobodyChosen);
        return;
    }
    // Several matches open the pick list of persons whose names contain the text; the choice comes
    // back through pickPerson, and person_ stays as it was until then.
    if (found.rowCount() > 1) {
        // Over the form under the code box, as wide as the form.
        const QRect box(Text7->mapTo(FrmMn, QPoint(0, 0)), Text7->size());
        // The list sits 30 twips below the code box, reaches to 150 twips short of the frame's
        // right edge, and is 3600 twips tall.
        Frame6->setGeometry(box.left(), box.bottom() + TwipsToPixels(30, this),
                            FrmMn->width() - box.left() - TwipsToPixels(150, this),
                            TwipsToPixels(3600, this));
        Frame6->showRows(app_.db, "Select SID, SName, Contact,format(Balance,'0') as Balance from Persons where SName like " +
                         SqlLikeContaining(code) + " order by SName",
                     {Frame6->grid->colWidth(0), 765, 2835, 3225, 1005}, {2, 3});
        return;
    }
    // Exactly one match becomes the chosen person. Both amounts start at 0, so the new balance
    // equals the previous one.
    person_ = found.value(0, "SID").toLongLong();
    Text7->setText(DisplayText(found.value(0, "SID")));
    Label4->setText(DisplayText(found.value(0, "SName")));
    Label5->setText(DisplayText(found.value(0, "Contact")));
    Label6->setText(DisplayText(found.value(0, "Balance")));
    Text10->clear();
    Text9->setText(QStringLiteral("0"));
    Text11->setText(QStringLiteral("0"));
    showNewBal();
    // The S.No is the next number within this person's entries only.
    Label7->setText(QString::number(NextIdWhere(app_.db, QStringLiteral("PersonalAcc"), QStringLiteral("SNO"),
                                                "SID=" + SqlNumber(person_))));
    ShowPersonLedger(person_);
    Text10->setFocus();
}

void frmSuppAcc::pickPerson(const QString& number)
{
    Text7->setText(number);
    lookUp();
    Text10->setFocus();
}

// New balance = previous balance + due − paid. For example, previous 500 with due 200 gives 700;
// previous 500 with paid 300 gives 200.
void frmSuppAcc::showNewBal()
{
    Text12->setText(plainNumber(Val(Label6->text()) + Val(Text9->text()) - Val(Text11->text())));
}

// Sets Label7 after a write. If entryRow_ still names a row of this person, Label7 shows that
// entry's S.No, so the next save edits the same entry again. Otherwise entryRow_ becomes -1 and
// Label7 shows the next free S.No.
void frmSuppAcc::followEntry()
{
    const QVariant number = entryRow_ < 0 ? QVariant()
                                          : LookupValue(app_.db, QStringLiteral("PersonalAcc"), QStringLiteral("SNO"),
                                                        "rowid=" + SqlNumber(entryRow_) + " and SID=" + SqlNumber(person_));
    if (number.isNull()) {
        entryRow_ = -1;
        Label7->setText(QString::number(NextIdWhere(app_.db, QStringLiteral("PersonalAcc"), QStringLiteral("SNO"),
                                                    "SID=" + SqlNumber(person_))));
        return;
    }
    Label7->setText(DisplayText(number));
}

void frmSuppAcc::save()
{
    // The entry belongs to the person whose ledger is shown; a code typed but
    // not looked up names nobody yet.
    if (Text7->text().trimmed().isEmpty() || person_ == 0 || ValInt(Text7->text()) != person_) {
        msg(QStringLiteral("Enter ID Please."), QStringLiteral("ID"), MsgIcon::Critical);
        Text7->setFocus();
        return;
    }
    if (Text10->text().trimmed().isEmpty()) {
        msg(QStringLiteral("Enter Details"), QStringLiteral("Details"), MsgIcon::Critical);
        Text10->setFocus();
        return;
    }
    // At least one of the two amounts must be non-zero.
    if (Val(Text9->text()) == 0 && Val(Text11->text()) == 0) {
        msg(QStringLiteral("Enter Amount please."), QStringLiteral("Amount"), MsgIcon::Critical);
        Text9->setFocus();
        return;
    }
    if (!amountsFit({Text9, Text11}))
        return;
    const std::optional<SolarDate> date = dateOf(*entryDate, QStringLiteral("Date"));
    if (!date)
        return;

    // The entry and the recomputed balance are committed together.
    Transaction tx(app_.db);
    // The row is found by S.No within the person, so a loaded entry is overwritten and a new
    // number adds a row.
    Recordset rs(app_.db, QStringLiteral("PersonalAcc"),
                 "sno=" + SqlNumber(ValInt(Label7->text())) + " and SID=" + SqlNumber(person_));
    if (rs.eof()) {
        rs.addNew();
        rs.setValue(QStringLiteral("SNO"), ValInt(Label7->text()));
        rs.setValue(QStringLiteral("SID"), person_);
    }
    rs.setValue(QStringLiteral("Dat"), date->toText());
    rs.setValue(QStringLiteral("Details"), Text10->text().trimmed());
    rs.setValue(QStringLiteral("AmtDue"), Val(Text9->text()));
    rs.setValue(QStringLiteral("AmtPaid"), Val(Text11->text()));
    rs.update();
    RecalcPersonBalance(app_.db, 1, person_);
    tx.commit();

    // Keeps hold of the saved row so followEntry can keep its S.No on the form.
    entryRow_ = rs.rowId();
    followEntry();
    ShowPersonLedger(person_);
    msg(QStringLiteral("Record Saved."), QStringLiteral("Save"), MsgIcon::Information);
    C2->setFocus();
}

// Copies a ledger row into the form and sets entryRow_ to its rowid, so the next save edits that
// entry.
void frmSuppAcc::loadSelected()
{
    const int row = MSCD->dataRow();
    if (row == 0 || person_ == 0)
        return;
    const double due = Val(MSCD->textMatrix(row, LedgerAmtDue));
    const double paid = Val(MSCD->textMatrix(row, LedgerAmtPaid));
    const double balance = Val(MSCD->textMatrix(row, LedgerBalance));
    Label7->setText(MSCD->textMatrix(row, LedgerSNO));
    entryRow_ = LookupValue(app_.db, QStringLiteral("PersonalAcc"), QStringLiteral("rowid"),
                            "SID=" + SqlNumber(person_) + " and SNO=" + SqlNumber(ValInt(Label7->text())))
                    .toLongLong();
    // The balance before this entry is rebuilt from the row: for example, balance 700 with due 200
    // and paid 0 gives 500.
    Label6->setText(plainNumber(balance - due + paid));
    Text10->setText(MSCD->textMatrix(row, LedgerDetails));
    Text9->setText(MSCD->textMatrix(row, LedgerAmtDue));
    Text11->setText(MSCD->textMatrix(row, LedgerAmtPaid));
    Text12->setText(MSCD->textMatrix(row, LedgerBalance));
    const auto fields = TextToFields(MSCD->textMatrix(row, LedgerDated));
    entryDate->setTexts(fields[0], fields[1], fields[2]);
    const ValueArray person =
        ReadRowToArray(app_.db, "select SName,Contact from Persons where SID=" + SqlNumber(person_), 2);
    Label4->setText(person[0].toString().trimmed());
    Label5->setText(person[1].toString().trimmed());
}

// Deletes the grid's selected entry and recomputes the balance in one transaction. If the deleted
// entry was the one being edited, followEntry finds no row and moves Label7 to the next free S.No.
void frmSuppAcc::deleteSelected()
{
    const int row = MSCD->dataRow();
    if (row == 0 || person_ == 0)
        return;
    if (!askDelete(QStringLiteral("Do you want to delete the selected record?")))
        return;
    Transaction tx(app_.db);
    app_.db.exec("Delete from PersonalAcc where SID=" + SqlNumber(person_) +
                 " and SNO=" + SqlNumber(ValInt(MSCD->textMatrix(row, LedgerSNO))));
    RecalcPersonBalance(app_.db, 1, person_);
    tx.commit();
    followEntry();
    ShowPersonLedger(person_);
    // Shows the balance of the newest remaining entry in row 1, or 0 once the ledger is empty
    // (only the header row is left).
    Text12->setText(MSCD->rows() > 1 ? MSCD->textMatrix(1, LedgerBalance) : QStringLiteral("0"));
}

// Clears the entry and the person's labels. The code box and person_ are left as they were, and
// the focus returns to the code box for a new look-up.
void frmSuppAcc::clearEntry()
{
    for (QLineEdit* box : {Text9, Text11, Text12, Text10})
        box->clear();
    for (QLabel* label : {Label7, Label5, Label4, Label6})
        label->clear();
    entryRow_ = -1;
    entryDate->ShowWorkingDate();
    Text7->setFocus();
}

void frmSuppAcc::report()
{
    if (Text7->text().trimmed().isEmpty())
        return;
    // The report uses the number in the code box, not person_.
    const QString person = SqlNumber(ValInt(Text7->text()));
    ReportLayout& layout = reports_.layout(QStringLiteral("rptPersonalAcc"));
    layout.setCaption(QStringLiteral("section4"), QStringLiteral("Label11"),
                      Caption("Persons Name : ")
                          .inserted(LookupText(app_.db, QStringLiteral("Persons"), QStringLiteral("SName"), "SID=" + person)));
    layout.setCaption(QStringLiteral("section4"), QStringLiteral("Label15"),
                      Caption("Address : ")
                          .inserted(LookupText(app_.db, QStringLiteral("Persons"), QStringLiteral("Address"), "SID=" + person)));
    SetReportHeader(app_, layout);
    layout.setCaption(QStringLiteral("section5"), QStringLiteral("Label12"),
                      LookupText(app_.db, QStringLiteral("Persons"), QStringLiteral("Balance"), "SID=" + person));
    // Entries are listed by date, then by S.No.
    ShowReport(reports_, layout,
               "Select Dat, Details,AmtDue,AmtPaid,Balance from PersonalAcc where SID=" + person + " order by Dat,SNO");
}
