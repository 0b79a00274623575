/*
 * Keeps the ledger of one renter in MonthRec, where rent, billing charges and payments are
 * entered, corrected, deleted and printed. Pressing Enter in the code box or picking from the
 * renter list runs lookUpRenter, which fills the name, address and rooms and then calls newEntry
 * to reset the entry, fetch the next TrID and show the ledger with its balance. A double click on
 * the ledger loads a row into the entry and sets editMode_, the stored amounts and heldRow_. Save
 * and Delete act only on heldRow_, and recomputeNewBal works out the new balance from Label10, so
 * Label10 has to be filled before the amount boxes change.
 */
#include "billing/frmCustAcc.h"

#include "billing/LedgerRenters.h"
#include "data/AccessRoutines.h"
#include "data/FlexGrid.h"
#include "data/Recordset.h"
#include "data/SqlDialect.h"
#include "data/Twips.h"
#include "data/ValueFormat.h"
#include "input/DateConerter.h"
#include "input/DateEntrySet.h"
#include "input/KeyRules.h"
#include "input/NumericText.h"
#include "input/WanButtonPNG.h"
#include "reports/ReportRegistry.h"
#include "reports/ShowReport.h"
#include "screenkit/HouseLook.h"
#include "screenkit/LedgerFrame.h"
#include "screenkit/PickList.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// MSCD, as the ledger statement selects; column 0 is the serial number.
enum LedgerColumn { LedgerTrID = 1, LedgerDated, LedgerMont, LedgerLID, LedgerLName, LedgerDetails,
                    LedgerRent, LedgerRec, LedgerLoc, LedgerTrType };

// Text made only of spaces counts as blank, so "  " in the code box stops a lookup just as an
// empty box does.
bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

}  // namespace

// The entry fields and buttons are built before layLedgerFrame, which places them, and the renter
// list is built before attachRules.
frmCustAcc::frmCustAcc(AppContext& app, ReportRegistry& reports, QWidget* parent)
    : Screen(app, "frmCustAcc", QStringLiteral("Renter Accounts"), parent), reports_(reports)
{
    FrmMn = make<QFrame>("FrmMn", this);
    QGridLayout* entry = buildEntry();
    buildButtons();
    MSCD = make<FlexGrid>("MSCD", FrmMn);
    MSCD->setAccessibleName(QStringLiteral("Ledger"));
    const BalanceLine balance =
        makeBalanceLine("Label6", QStringLiteral("Double click the record in above table to edit or delete it"), "Label9",
                        QStringLiteral(" Balance:"), "Label10", FrmMn);
    Label6 = balance.hint;
    Label9 = balance.caption;
    Label10 = balance.value;
    layLedgerFrame(this, FrmMn, makeTitleBand("LabelTitle", QStringLiteral("Renter Accounts"), FrmMn), entry,
                   {C1, C2, Command2, Command222, Command1}, MSCD, &balance);
    buildRenterList();
    attachRules();

    // The screen opens with no renter chosen: an empty ledger and the working date.
    guard([this] {
        ClearAll();
        ShowLedger(kNobodyChosen);
    });
}

QGridLayout* frmCustAcc::buildEntry()
{
    Text7 = makeBox("Text7", FrmMn);
    Label7 = makeValueField("Label7", FrmMn);
    Label4 = makeValueField("Label4", FrmMn);
    Label5 = makeValueField("Label5", FrmMn);
    Combo1 = make<QComboBox>("Combo1", FrmMn);
    Combo1->setEditable(true);   // holds the "No Location" entry and rooms no longer listed
    Text1 = makeBox("Text1", FrmMn);
    Text1->setAlignment(Qt::AlignCenter);
    entryDate = make<DateEntrySet>("entryDate", app_, DateSetFor(DateSetKind::LedgerDate), FrmMn);
    Option1 = make<QRadioButton>("Option1", QStringLiteral("Rent"), FrmMn);
    Option2 = make<QRadioButton>("Option2", QStringLiteral("Billing"), FrmMn);
    Option1->setChecked(true);
    Text10 = makeBox("Text10", FrmMn);
    Text9 = makeBox("Text9", FrmMn);
    colourAmountBox(Text9, House::ledgerDebit);
    Text11 = makeBox("Text11", FrmMn);
    colourAmountBox(Text11, House::ledgerCredit);
    Text12 = makeBox("Text12", FrmMn);
    Text12->setReadOnly(true);
    colourAmountBox(Text12, House::ledgerNewBalance);

    // Captions left, boxes right; the code box shares its row with the entry number.
    auto* entry = new QGridLayout;
    int row = 0;
    auto* codeRow = new QWidget(FrmMn);
    auto* codeLayout = new QHBoxLayout(codeRow);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    codeLayout->addWidget(Text7, 1);
    QLabel* trCaption = makeCaption("LabelTr", QStringLiteral("Tr.#"), codeRow);
    codeLayout->addWidget(trCaption);
    codeLayout->addWidget(Label7, 1);
    labelFor(trCaption, Label7);
    QLabel* codeCaption = makeCaption("LabelCode", QStringLiteral("Code:"), FrmMn);
    labelFor(codeCaption, Text7);
    entry->addWidget(codeCaption, row, 0);
    entry->addWidget(codeRow, row++, 1);
    captionedRow(entry, row, "LabelName", QStringLiteral("Name"), Label4);
    captionedRow(entry, row, "LabelAddress", QStringLiteral("Address"), Label5);
    captionedRow(entry, row, "LabelRoom", QStringLiteral("Room/Shop"), Combo1);
    captionedRow(entry, row, "LabelMonth", QStringLiteral("Month:"), Text1);
    captionedRow(entry, row, "LabelDate", QStringLiteral("Date:"), entryDate);
    auto* options = new QWidget(FrmMn);
    auto* optionLayout = new QHBoxLayout(options);
    optionLayout->setContentsMargins(0, 0, 0, 0);
    optionLayout->addWidget(Option1);
    optionLayout->addWidget(Option2);
    optionLayout->addStretch();
    entry->addWidget(makeCaption("LabelType", QStringLiteral("Trans Type:"), FrmMn), row, 0);
    entry->addWidget(options, row++, 1);
    captionedRow(entry, row, "LabelDetails", QStringLiteral("Details"), Text10);
    captionedRow(entry, row, "LabelReceived", QStringLiteral("Debit (Received)"), Text9);
    captionedRow(entry, row, "LabelDue", QStringLiteral("Credit (Due)"), Text11);
    captionedRow(entry, row, "LabelNewBal", QStringLiteral("New Bal"), Text12);
    return entry;
}

void frmCustAcc::buildButtons()
{
    C1 = makeActionButton("C1", Action::Save, QStringLiteral("Save"), FrmMn);
    C2 = makeActionButton("C2", Action::Clear, QStringLiteral("Clear"), FrmMn);
    Command2 = makeActionButton("Command2", Action::Report, QStringLiteral("Report"), FrmMn);
    Command222 = makeActionButton("Command222", Action::Delete, QStringLiteral("Delete"), FrmMn);
    Command1 = makeActionButton("Command1", Action::Close, QStringLiteral("Close"), FrmMn);
}

void frmCustAcc::buildRenterList()
{
    // The renter list opens over the entry, under the code box.
    Frame6 = new PickList("Frame6", "MSH", QStringLiteral("Select  Renter"), Text7, FrmMn);
    // The position and size are given in twips and turned into pixels for this widget, so the list
    // covers the entry just below the code box.
    Frame6->setGeometry(TwipsToPixels(1500, this), TwipsToPixels(1300, this), TwipsToPixels(8300, this),
                        TwipsToPixels(3600, this));
    // A picked key goes into Text7 and goes through the same lookup as a typed code, and then the
    // cursor moves to the details.
    Frame6->setPickAction([this](const QString& key) {
        guard([this, key] {
            Text7->setText(key);
            lookUpRenter();
            Text10->setFocus();
        });
    });
}

void frmCustAcc::attachRules()
{
    // The lookup runs only on Enter. Typing alone changes nothing else on the screen.
    onEnter(Text7, [this] { lookUpRenter(); });
    KeyRule::selectAllOnFocus(Text7);
    KeyRule::noTyping(Combo1);
    KeyRule::enterToNext(Text10);
    KeyRule::amount(Text9);
    KeyRule::enterToNext(Text9);
    KeyRule::selectAllOnFocus(Text9);
    KeyRule::amount(Text11);
    // Enter in the due box moves to Save, which ends the entry in the order of the fields.
    KeyRule::enterToControl(Text11, C1);
    KeyRule::selectAllOnFocus(Text11);
    for (WanButtonPNG* b : {C1, C2, Command2, Command1})
        KeyRule::buttonKeys(b);
    tabOrder({Text7, Combo1, Text1, entryDate, Option1, Option2, Text10, Text9, Text11, Text12, C1, C2, Command2,
              Command222, Command1, MSCD});

    // Every edit of either amount recomputes the new balance at once. This also happens when code
    // sets the boxes, for example in newEntry and loadSelectedRow.
    onTextChange(Text9, [this] { recomputeNewBal(); });
    onTextChange(Text11, [this] { recomputeNewBal(); });
    onClick(C1, [this] { save(); });
    onClick(C2, [this] { clear(); });
    onClick(Command2, [this] { report(); });
    onClick(Command222, [this] { deleteEntry(); });
    onClick(Command1, [this] { closeScreen(); });
    onDoubleClick(MSCD, [this] { loadSelectedRow(); });
}

// ---- routines ----

QString frmCustAcc::balanceOf(qint64 renter)
{
    // Balance is the sum of Due minus the sum of Rec. A renter with 500 due and 300 received has a
    // balance of 200.
    return SumColumn(app_.db, "Select Sum(Due)-Sum(Rec) from MonthRec where RID=" + SqlNumber(renter));
}

void frmCustAcc::ShowLedger(qint64 renter)
{
    // The widths cover column 0 plus the ten selected columns. Column 0 and LedgerLoc have width
    // 0, so they are hidden but can still be read by loadSelectedRow.
    fillGrid(*MSCD,
             "Select TrID,Format(TrDate,'dd-MM-yyyy') as Dated,Mont,LID,LName,Details,Due as Rent,Rec ,Loc,TrType  "
             "from QRentalAcc where RID=" + SqlNumber(renter) + " order by TrID Desc",
             {0, 600, 1200, 1200, 600, 1000, 2500, 1000, 1000, 0, 1000},
             {LedgerDated, LedgerMont, LedgerLName, LedgerDetails, LedgerTrType});
    // The balance comes from the code in Text7, not from the argument, so callers set Text7 before
    // they show a renter's ledger.
    Label10->setText(balanceOf(ValInt(Text7->text())));
}

void frmCustAcc::ClearAll()
{
    for (QLineEdit* box : {Text7, Text1, Text10, Text9, Text11, Text12})
        box->clear();
    guard([this] { ShowLedger(kNobodyChosen); });
    // Dropping the edit state and heldRow_ makes the next Save add a row instead of updating the
    // one that was loaded.
    editMode_ = false;
    storedDue_ = storedRec_ = 0;
    entryDate->ShowWorkingDate();
    // The month box defaults to the month and year texts of the working date, joined by a hyphen.
    Text1->setText(entryDate->monthText() + u'-' + entryDate->yearText());
    Label7->clear();
    heldRow_ = 0;
    Label5->clear();
    Label4->clear();
}

void frmCustAcc::lookUpRenter()
{
    const QString typed = Text7->text();
    if (blank(typed))
        return;
    // The typed text is matched both as a renter number and as the start of a name. "12" finds
    // renter 12 and any name that starts with "12". Only renters with a room/shop or with ledger
    // rows can be found.
    const QString nameStart = "RName like " + SqlLikeStarting(typed);
    const ResultSet found =
        OpenRecordset(app_.db, LedgerRentersSql("RID=" + SqlNumber(Val(typed)) + " or " + nameStart, "RName"));
    // When nothing matches, the amounts and the names are cleared and the balance shows 0.00, but
    // the ledger grid and the entry number stay as they were.
    if (found.rowCount() == 0) {
        for (QLineEdit* box : {Text9, Text11, Text12, Text10})
            box->clear();
        Label5->clear();
        Label4->clear();
        Label10->setText(QStringLiteral("0.00"));
        return;
    }
    if (found.rowCount() > 1) {
        // The pick list is built from the name condition alone, so a renter found only by its
        // number is not listed here.
        Frame6->showRows(app_.db, LedgerRentersSql(nameStart, "RName"), {0, 765, 2035, 2825, 1205});
        return;
    }
    const qint64 renter = found.value(0, "RID").toLongLong();
    // Text7 is replaced by the renter number, because later steps read the code back with
    // ValInt(Text7).
    Text7->setText(QString::number(renter));
    Label4->setText(DisplayText(found.value(0, "RName")));
    Label5->setText(DisplayText(found.value(0, "Address")));
    FillList(app_.db, "Select LID,Lname from Locations where RID=" + SqlNumber(renter), Combo1, true);
    // A renter without rooms still gets an entry in the combo, so Save has a location to read from
    // its text.
    if (Combo1->count() == 0)
        Combo1->setEditText(ListEntry(QStringLiteral("0"), QStringLiteral("No Location")));
    newEntry(renter);
}

// A new entry for the renter: the loaded row's amounts no longer belong to
// the balance being computed.
void frmCustAcc::newEntry(qint64 renter)
{
    editMode_ = false;
    storedDue_ = storedRec_ = 0;
    heldRow_ = 0;
    // The balance is set before the amounts are zeroed, because recomputeNewBal reads Label10.
    Label10->setText(balanceOf(renter));
    Text10->clear();
    Text9->setText(QStringLiteral("0"));
    Text11->setText(QStringLiteral("0"));
    recomputeNewBal();
    // The next free TrID is only shown here. Save does not trust it, because heldRow_ is still 0.
    Label7->setText(QString::number(NextId(app_.db, QStringLiteral("MonthRec"), QStringLiteral("TrID"))));
    ShowLedger(renter);
    Text10->setFocus();
}

void frmCustAcc::recomputeNewBal()
{
    // Received lowers the balance and due raises it. With a balance of 200, 50 received and 0 due,
    // the new balance is 150.
    double newBal = Val(Label10->text()) - Val(Text9->text()) + Val(Text11->text());
    if (editMode_)
        newBal += storedRec_ - storedDue_;
    Text12->setText(DisplayText(newBal));
}

void frmCustAcc::save()
{
    // The code has to name an existing renter, not merely be non-empty.
    if (blank(Text7->text()) ||
        CountRecords(app_.db, QStringLiteral("Residents"), "RID=" + SqlNumber(ValInt(Text7->text()))) == 0) {
        msg(QStringLiteral("Enter Code Please."), QStringLiteral("Code"), MsgIcon::Critical);
        Text7->setFocus();
        return;
    }
    if (blank(Text10->text())) {
        msg(QStringLiteral("Enter Details"), QStringLiteral("Details"), MsgIcon::Critical);
        Text10->setFocus();
        return;
    }
    if (!amountsFit({Text9, Text11}))
        return;
    const std::optional<SolarDate> date = dateOf(*entryDate, QStringLiteral("Date"));
    if (!date)
        return;
    // An empty month is filled from the entry date before saving.
    if (blank(Text1->text()))
        Text1->setText(entryDate->monthText() + u'-' + entryDate->yearText());

    const qint64 renter = ValInt(Text7->text());
    const bool rent = Option1->isChecked();
    // Only the row this screen loaded or added is updated: the number shown
    // for a new entry may meanwhile belong to a row another screen added.
    const qint64 trid = ValInt(Label7->text());
    // A number shown that is not heldRow_ searches for TrID 0, finds nothing and so adds a row.
    // After newEntry heldRow_ is 0, so showing 57 still adds a new row. The RID condition also
    // keeps the screen from touching another renter's row.
    Recordset rs(app_.db, QStringLiteral("MonthRec"),
                 "TrID=" + SqlNumber(trid == heldRow_ ? trid : qint64(0)) + " and RID=" + SqlNumber(renter));
    if (rs.eof()) {
        rs.addNew();
        rs.setValue(QStringLiteral("RID"), renter);
    }
    // Loc is 1 for rent and 2 for billing. Rows with Loc 0 are refused by loadSelectedRow.
    rs.setValue(QStringLiteral("Loc"), rent ? 1 : 2);
    rs.setValue(QStringLiteral("TrType"), rent ? QStringLiteral("Rent") : QStringLiteral("Billing"));
    rs.setValue(QStringLiteral("Mont"), Text1->text().trimmed());
    rs.setValue(QStringLiteral("LID"), ListEntryNumber(Combo1->currentText()));
    rs.setValue(QStringLiteral("Details"), Text10->text().trimmed());
    rs.setValue(QStringLiteral("TrDate"), date->toText());
    // Due comes from the "Credit (Due)" box and Rec from the "Debit (Received)" box.
    rs.setValue(QStringLiteral("Due"), Val(Text11->text()));
    rs.setValue(QStringLiteral("Rec"), Val(Text9->text()));
    rs.update();
    // The number the database gave the row, so a second Save updates it.
    heldRow_ = rs.rowId();
    Label7->setText(QString::number(heldRow_));
    ShowLedger(renter);
    msg(QStringLiteral("Record Saved."), QStringLiteral("Save"), MsgIcon::Information);
    C2->setFocus();
}

void frmCustAcc::loadSelectedRow()
{
    const int row = MSCD->dataRow();
    if (row == 0)
        return;
    // Only rows with Loc 1 or 2 load into the entry.
    if (ValInt(MSCD->textMatrix(row, LedgerLoc)) == 0) {   // an electricity bill: edited on its own screen
        Text10->clear();
        Text9->setText(QStringLiteral("0"));
        Text11->setText(QStringLiteral("0"));
        Text12->clear();
        return;
    }
    // The grid shows the date as dd-MM-yyyy, and it is split into the day, month and year fields.
    const auto fields = TextToFields(MSCD->textMatrix(row, LedgerDated));
    entryDate->setTexts(fields[0], fields[1], fields[2]);
    // The edit state and the stored amounts are set before Text9 and Text11 change, because those
    // changes call recomputeNewBal, which needs them.
    editMode_ = true;
    storedDue_ = Val(MSCD->textMatrix(row, LedgerRent));
    storedRec_ = Val(MSCD->textMatrix(row, LedgerRec));
    heldRow_ = ValInt(MSCD->textMatrix(row, LedgerTrID));
    Label7->setText(MSCD->textMatrix(row, LedgerTrID));
    Text10->setText(MSCD->textMatrix(row, LedgerDetails));
    Text1->setText(MSCD->textMatrix(row, LedgerMont));
    Text9->setText(MSCD->textMatrix(row, LedgerRec));
    Text11->setText(MSCD->textMatrix(row, LedgerRent));
    // The loaded amounts cancel against the stored ones, so the new balance equals the current
    // balance.
    Text12->setText(DisplayText(Val(Label10->text())));
    (ValInt(MSCD->textMatrix(row, LedgerLoc)) == 1 ? Option1 : Option2)->setChecked(true);
    // The combo text is rebuilt as the location number and then its name, the same form as the
    // list entries, so Save can read the LID back.
    Combo1->setEditText(MSCD->textMatrix(row, LedgerLID) + QStringLiteral("     ") +
                        MSCD->textMatrix(row, LedgerLName));
    const ValueArray renter =
        ReadRowToArray(app_.db, "select RName,Address from Residents where RID=" + SqlNumber(ValInt(Text7->text())), 2);
    Label4->setText(renter[0].toString());
    Label5->setText(renter[1].toString());
}

void frmCustAcc::deleteEntry()
{
    if (blank(Label7->text()))
        return;
    const QString trid = SqlNumber(ValInt(Label7->text()));
    // Only the row held by this screen can be deleted. A new entry showing 57 with heldRow_ 0
    // returns silently.
    if (ValInt(Label7->text()) != heldRow_ || CountRecords(app_.db, QStringLiteral("MonthRec"), "TrID=" + trid) == 0)
        return;
    if (!askDelete(QStringLiteral("do you want to delete the seleted record?")))
        return;
    app_.db.exec("delete from MonthRec where TrID=" + trid);
    // Nothing of the deleted row stays to be saved back.
    newEntry(ValInt(Text7->text()));
}

void frmCustAcc::clear()
{
    ClearAll();
    // The balance box shows 0.00 whatever ClearAll computed for the empty code.
    Label10->setText(QStringLiteral("0.00"));
    if (Combo1->count() > 0)
        Combo1->setCurrentIndex(0);
    Text7->setFocus();
}

void frmCustAcc::report()
{
    const qint64 renter = ValInt(Text7->text());
    // The report's captions are filled with the name, the address with the room, and the balance.
    // Its rows are listed oldest first, the opposite order to the grid.
    ReportLayout& layout = reports_.layout(QStringLiteral("AccDetail"));
    layout.setCaption(QStringLiteral("section4"), QStringLiteral("Label11"),
                      Caption("Name: ").inserted(Label4->text()));
    layout.setCaption(QStringLiteral("section4"), QStringLiteral("Label15"),
                      Caption("Address : ")
                          .inserted(Label5->text())
                          .fixed(QStringLiteral("  ("))
                          .insertedListEntry(Combo1->currentText())
                          .fixed(QStringLiteral(" )")));
    layout.setCaption(QStringLiteral("section5"), QStringLiteral("Label12"), balanceOf(renter));
    SetReportHeader(app_, layout);
    ShowReport(reports_, layout,
               "Select TrDate,TrID,Details,LName,Due ,Rec,Mont  from QRentalAcc where RID=" + SqlNumber(renter) +
                   " order by TrID");
}
