/*
 * Runs the electricity billing screen: it turns a renter's meter readings for one room or shop
 * into bill rows of MonthRec marked Loc 0, and lists, edits, deletes and reports them. Choosing a
 * renter fills that renter's rooms. Choosing a room fetches its last new reading as the previous
 * one. Typed readings feed net units and then the total through text-change handlers. heldBill_ is
 * the state that save and delete share: it holds the bill that was loaded or just added, and only
 * that bill is updated or deleted. ClearAll resets it to zero, so the next save adds a row.
 */
#include "billing/frmEbill.h"

#include "billing/LedgerRenters.h"
#include "data/AccessRoutines.h"
#include "data/FlexGrid.h"
#include "data/InfoRows.h"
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

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace {

// MSM, as the bill statement selects; column 0 is the serial number.
enum BillColumn { BillTrID = 1, BillDated, BillLID, BillLName, BillMont, BillPrev, BillNewR, BillUnits,
                  BillPrice, BillTotal, BillDetails };

// Text of only whitespace counts as blank, so a combo showing " " (a leading blank entry) fails
// the checks in save.
bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

}  // namespace

// Widgets are built before attachRules connects them, and ClearAll runs last, so its filling of
// lists and boxes already drives the handlers. guard wraps ClearAll so a failure while loading
// does not escape the constructor.
frmEbill::frmEbill(AppContext& app, ReportRegistry& reports, QWidget* parent)
    : Screen(app, "frmEbill", QStringLiteral("E Billing"), parent), reports_(reports)
{
    frmMn = make<QFrame>("frmMn", this);
    LabelHeading = makeTitleBand("LabelHeading", QStringLiteral("Elictricty Billing "), frmMn);
    QGridLayout* entry = buildEntry();
    buildButtons();
    MSM = make<FlexGrid>("MSM", frmMn);
    MSM->setAccessibleName(QStringLiteral("Bills"));
    // The hint, caption and value labels come back together and go to layLedgerFrame, which places
    // them under the grid.
    const BalanceLine balance =
        makeBalanceLine("Label3", QStringLiteral("Double click the record to edit or delete"), "Label8",
                        QStringLiteral(" Room/Shop Billed Balance:"), "Label2", frmMn);
    Label3 = balance.hint;
    Label8 = balance.caption;
    Label2 = balance.value;
    layLedgerFrame(this, frmMn, LabelHeading, entry, {Command111, Command222, Command333, Command444, Command555}, MSM,
                   &balance);
    attachRules();

    guard([this] { ClearAll(); });
}

// Builds the boxes in their tab order and puts each under a caption, one grid row per captionedRow
// call. The boxes marked read-only hold only derived values: the bill number, net units and the
// total.
QGridLayout* frmEbill::buildEntry()
{
    Text1 = makeBox("Text1", frmMn);
    Text1->setReadOnly(true);
    entryDate = make<DateEntrySet>("entryDate", app_, DateSetFor(DateSetKind::BillDate), frmMn);
    Combo2 = make<QComboBox>("Combo2", frmMn);
    Combo1 = make<QComboBox>("Combo1", frmMn);
    Combo1->setEditable(true);   // holds the "No Location" entry and a loaded bill's room/shop
    Text2 = makeBox("Text2", frmMn);
    Text2->setAlignment(Qt::AlignCenter);
    Text3 = makeBox("Text3", frmMn);
    Text4 = makeBox("Text4", frmMn);
    Text5 = makeBox("Text5", frmMn);
    Text5->setReadOnly(true);
    Text6 = makeBox("Text6", frmMn);
    Text7 = makeBox("Text7", frmMn);
    Text7->setReadOnly(true);
    Text9 = make<QPlainTextEdit>("Text9", frmMn);
    Text9->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text9->setTabChangesFocus(true);   // Tab goes on to the buttons
    // 900 twips is 0.625 of an inch at 1440 twips per inch, so the remarks box stays a few lines
    // high on any screen density.
    Text9->setMaximumHeight(TwipsToPixels(900, this));

    auto* entry = new QGridLayout;
    int row = 0;
    captionedRow(entry, row, "LabelTrID", QStringLiteral("Tr. ID:"), Text1);
    captionedRow(entry, row, "LabelDate", QStringLiteral("Date:"), entryDate);
    captionedRow(entry, row, "LabelRenter", QStringLiteral("Renter:"), Combo2);
    captionedRow(entry, row, "LabelRoom", QStringLiteral("Room/Shop:"), Combo1);
    captionedRow(entry, row, "LabelMonth", QStringLiteral("Billing Month"), Text2);
    captionedRow(entry, row, "LabelPrev", QStringLiteral("Previous Reading:"), Text3);
    captionedRow(entry, row, "LabelNew", QStringLiteral("New Reading:"), Text4);
    captionedRow(entry, row, "LabelUnits", QStringLiteral("Net Units:"), Text5);
    captionedRow(entry, row, "LabelPrice", QStringLiteral("Unit Price:"), Text6);
    captionedRow(entry, row, "LabelTotal", QStringLiteral("Total Amount:"), Text7);
    captionedRow(entry, row, "LabelRemarks", QStringLiteral("Remarks:"), Text9);
    return entry;
}

void frmEbill::buildButtons()
{
    Command111 = makeActionButton("Command111", Action::Save, QStringLiteral("Save"), frmMn);
    Command222 = makeActionButton("Command222", Action::Delete, QStringLiteral("Delete"), frmMn);
    Command333 = makeActionButton("Command333", Action::Report, QStringLiteral("Report"), frmMn);
    Command444 = makeActionButton("Command444", Action::Clear, QStringLiteral("Clear"), frmMn);
    Command555 = makeActionButton("Command555", Action::Close, QStringLiteral("Close"), frmMn);
}

// Every derived value is wired here. With new reading 250 and previous 200, Text5 becomes 50. With
// a unit price of 12.5, Text7 becomes 625. Editing Text3 alone recomputes nothing, because it has
// no handler.
void frmEbill::attachRules()
{
    for (QLineEdit* reading : {Text3, Text4, Text6})
        KeyRule::amount(reading);
    KeyRule::noTyping(Combo1);
    KeyRule::noTyping(Combo2);
    for (QLineEdit* box : {Text2, Text3, Text4, Text5, Text6})
        KeyRule::selectAllOnFocus(box);

    // A renter change refills the rooms and the grid, and a room change refetches the previous
    // reading. Both run through guard, so a database error in a handler is caught there.
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { guard([this] { renterChanged(); }); });
    connect(Combo1, &QComboBox::editTextChanged, this, [this] { guard([this] { lookUpPreviousReading(); }); });
    onTextChange(Text4, [this] {
        Text5->setText(DisplayText(Val(Text4->text()) - Val(Text3->text())));
    });
    const auto total = [this] { Text7->setText(DisplayText(Val(Text5->text()) * Val(Text6->text()))); };
    onTextChange(Text5, total);
    onTextChange(Text6, total);
    onClick(Command111, [this] { save(); });
    onClick(Command222, [this] { deleteBill(); });
    onClick(Command333, [this] { report(); });
    onClick(Command444, [this] { ClearAll(); });
    onClick(Command555, [this] { closeScreen(); });
    onDoubleClick(MSM, [this] { loadSelectedBill(); });
}

// ---- routines ----

qint64 frmEbill::chosenRenter() const
{
    // Takes the leading number of the entry: "12      Name" gives 12. A blank or non-numeric entry
    // gives 0, which matches no renter.
    return ListEntryNumber(Combo2->currentText());
}

qint64 frmEbill::chosenRoom() const
{
    return ListEntryNumber(Combo1->currentText());
}

// The boxes are zeroed before the renter list is filled, so the handlers that fire while filling
// start from "0" values. heldBill_ 0 makes the next save add a new row rather than update one.
void frmEbill::ClearAll()
{
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6, Text7})
        box->setText(QStringLiteral("0"));
    Text9->setPlainText(QStringLiteral("0"));
    heldBill_ = 0;
    Text1->setText(QString::number(NextId(app_.db, QStringLiteral("MonthRec"), QStringLiteral("TrID"))));
    {
        // Without the blocker, FillList's setCurrentIndex(0) would emit currentIndexChanged and
        // run renterChanged before the explicit call below as well.
        const QSignalBlocker quiet(Combo2);   // the renter change runs once, below
        FillList(app_.db, LedgerRentersSql({}, QStringLiteral("RID")), Combo2, true);
    }
    renterChanged();
    // renterChanged has meanwhile put the room's last reading into Text3, so net units are reset
    // to 0 here instead of being left as whatever a previous handler computed.
    Text5->setText(QStringLiteral("0"));
    Command111->setEnabled(true);
    entryDate->ShowWorkingDate();
    Text2->setText(entryDate->monthText() + u'-' + entryDate->yearText());
    // Runs before the price is read, so that its update to the settings is in place when unitPrice
    // reads them.
    tryExec(InfoRows::zeroEmptyUnitPrice());
    Text6->setText(InfoRows::unitPrice(app_.db));
}

// Order matters: the rooms must be filled before the previous reading and the balance are looked
// up, because both read Combo1's current number. A renter with no rooms leaves Combo1 blank, and
// it then shows "0 No Location", whose number 0 is what chosenRoom returns.
void frmEbill::renterChanged()
{
    FillList(app_.db, "Select LID,Lname from Locations where RID=" + SqlNumber(chosenRenter()) + "  order by LID",
             Combo1, true);
    lookUpPreviousReading();
    ShowBills();
    if (blank(Combo1->currentText()))
        Combo1->setEditText(ListEntry(QStringLiteral("0"), QStringLiteral("No Location")));
}

// Takes the NewReading of the highest-numbered Loc 0 bill of the room, from any renter. When the
// room has no bill yet, the lookup comes back blank and the previous reading starts at 0.
void frmEbill::lookUpPreviousReading()
{
    const QString room = SqlNumber(chosenRoom());
    const QString previous =
        LookupText(app_.db, QStringLiteral("MonthRec"), QStringLiteral("NewReading"),
                   "Trid=(Select Max(trid) from MonthRec where Loc=0 and LID=" + room + ") and LID=" + room);
    Text3->setText(blank(previous) ? QStringLiteral("0") : previous);
}

// The width list holds one entry per grid column, serial column included. The columns named in the
// second list are left to the grid's own handling of those widths. Rows come newest first through
// "order by TrID Desc".
void frmEbill::ShowBills()
{
    const QString renter = SqlNumber(chosenRenter());
    fillGrid(*MSM,
             "SELECT TrID, format(TRDate,'dd-MM-yyyy')  as Dated, LID, LName , Mont, PrevReading as Prev, "
             "NewReading as [New R], Units, KWPrice as Price, Due as Total,   Details FROM QRentalAcc where RID=" +
                 renter + "  and Loc=0 order by TrID Desc",
             {0, 480, 1215, 0, 1515, 1000, 1000, 1000, 875, 840, 750, 2000},
             {BillDated, BillLName, BillMont, BillDetails});
    // Read through the renter's rows of the room, never the room's whole history.
    Label2->setText(SumColumn(app_.db, "Select Sum(Due) from MonthRec Where LID=" + SqlNumber(chosenRoom()) +
                                           " and  Loc=0 and RID=" + renter));
}

// A blank bill number is refilled with the next free TrID before the checks run, so the number
// shown is never empty.
void frmEbill::save()
{
    if (blank(Text1->text()))
        Text1->setText(QString::number(NextId(app_.db, QStringLiteral("MonthRec"), QStringLiteral("TrID"))));
    struct Check {
        bool failed;
        const char* text;
        const char* title;
        QWidget* focus;
    };
    const Check checks[] = {
        {blank(Combo1->currentText()), "Select a location Please.", "Loaction", Combo1},
        {blank(Combo2->currentText()), "Select a Renter Please.", "Renter", Combo2},
        {blank(Text2->text()), "Enter Billing Month Please.", "Month", Text2},
        {blank(Text4->text()), "Enter New reading Please.", "Reading", Text4},
        {Val(Text3->text()) > Val(Text4->text()), "New reading must not be less than previous reading", "Invalid",
         Text4},
        {Val(Text4->text()) == 0 && Val(Text7->text()) == 0, "Enter some reading., please.", "Invalid", Text4},
    };
    // Only the first failing check is reported, and focus goes to its box. Example: previous 120
    // and new 100 fails the fifth check and puts the cursor in the new-reading box.
    for (const Check& c : checks) {
        if (c.failed) {
            msg(QString::fromLatin1(c.text), QString::fromLatin1(c.title), MsgIcon::Critical);
            c.focus->setFocus();
            return;
        }
    }
    // amountsFit and dateOf both stop the save by returning false or no value, so nothing is
    // written when either rejects its input.
    if (!amountsFit({Text3, Text4, Text6, Text7}))
        return;
    const std::optional<SolarDate> date = dateOf(*entryDate, QStringLiteral("Date"));
    if (!date)
        return;
    // Blank remarks are stored as ".." instead of an empty text.
    if (blank(Text9->toPlainText()))
        Text9->setPlainText(QStringLiteral(".."));

    // Only the bill this screen loaded or added is updated: a number shown
    // for a new bill may meanwhile belong to a row another screen added.
    const qint64 trid = ValInt(Text1->text());
    // Example: after ClearAll, heldBill_ is 0 and Text1 shows 57, so the query is TRID=0. That
    // finds no row unless one has number 0, and a new row is added. After a grid double click,
    // heldBill_ equals the shown number and that row is updated.
    Recordset rs(app_.db, QStringLiteral("MonthRec"), "TRID=" + SqlNumber(trid == heldBill_ ? trid : qint64(0)));
    if (rs.eof())
        rs.addNew();
    rs.setValue(QStringLiteral("TrDate"), date->toText());
    rs.setValue(QStringLiteral("Mont"), Text2->text().trimmed());
    rs.setValue(QStringLiteral("PrevReading"), Val(Text3->text()));
    rs.setValue(QStringLiteral("NewReading"), Val(Text4->text()));
    rs.setValue(QStringLiteral("Units"), Val(Text5->text()));
    rs.setValue(QStringLiteral("KWPrice"), Val(Text6->text()));
    rs.setValue(QStringLiteral("Due"), Val(Text7->text()));
    // Loc 0 is the value the grid, the previous-reading lookup, the balance and the report all
    // filter on. The rent charges of frmGenerateMonth carry 1 instead.
    rs.setValue(QStringLiteral("Rec"), 0);
    rs.setValue(QStringLiteral("Details"), Text9->toPlainText().trimmed());
    rs.setValue(QStringLiteral("Loc"), 0);
    rs.setValue(QStringLiteral("TrType"), QStringLiteral("Billing"));
    rs.setValue(QStringLiteral("LID"), chosenRoom());
    rs.setValue(QStringLiteral("RID"), chosenRenter());
    rs.update();
    // The stored row id becomes the held bill and is shown as its number, so a later delete
    // matches it. Save stays disabled until ClearAll re-enables it.
    heldBill_ = rs.rowId();
    Text1->setText(QString::number(heldBill_));
    ShowBills();
    Command111->setEnabled(false);
    msg(QStringLiteral("Record saved."), QStringLiteral("Saved"), MsgIcon::Information);
}

// A row value of 0 means no data row, for instance a click on the heading, and nothing is loaded.
// Setting Combo1's text fires lookUpPreviousReading, which overwrites Text3 with the room's latest
// reading. Text3 is therefore set from the grid only after Combo1, so it keeps the bill's own
// previous reading.
void frmEbill::loadSelectedBill()
{
    const int row = MSM->dataRow();
    if (row == 0)
        return;
    heldBill_ = ValInt(MSM->textMatrix(row, BillTrID));
    Text1->setText(MSM->textMatrix(row, BillTrID));
    const auto fields = TextToFields(MSM->textMatrix(row, BillDated));
    // The grid shows the date as "dd-MM-yyyy", so the three fields come back as day, month and
    // year in that order.
    entryDate->setTexts(fields[0], fields[1], fields[2]);
    Text2->setText(MSM->textMatrix(row, BillMont));
    // This line's handler recomputes units from the old Text3, but the next line overwrites Text5
    // with the stored units, and the total is then derived from those.
    Text4->setText(MSM->textMatrix(row, BillNewR));
    Text5->setText(MSM->textMatrix(row, BillUnits));
    Text6->setText(MSM->textMatrix(row, BillPrice));
    Text7->setText(DisplayText(Val(Text5->text()) * Val(Text6->text())));
    Text9->setPlainText(MSM->textMatrix(row, BillDetails));
    Combo1->setEditText(MSM->textMatrix(row, BillLID) + QStringLiteral("     ") + MSM->textMatrix(row, BillLName));
    Text3->setText(MSM->textMatrix(row, BillPrev));
}

// Nothing is deleted unless the shown number is the held bill and that row still exists. A number
// typed for a new bill, or a row already removed elsewhere, returns silently without asking.
void frmEbill::deleteBill()
{
    if (blank(Text1->text()))
        return;
    const qint64 trid = ValInt(Text1->text());
    if (trid != heldBill_ || CountRecords(app_.db, QStringLiteral("MonthRec"), "TrID=" + SqlNumber(trid)) == 0)
        return;
    if (!askDelete(QStringLiteral("do you want to delete the seleted record?")))
        return;
    app_.db.exec("delete from MonthRec where TrID=" + SqlNumber(trid));
    ShowBills();
}

// The report filters on the same renter and Loc 0 as the grid, but in ascending TrID order. The
// caption's renter text is built from the combo entry.
void frmEbill::report()
{
    ReportLayout& layout = reports_.layout(QStringLiteral("rptEBilling"));
    layout.setCaption(QStringLiteral("section4"), QStringLiteral("Label11"), Caption("Renter : ").insertedListEntry(Combo2->currentText()));
    SetReportHeader(app_, layout);
    ShowReport(reports_, layout,
               "Select TrDate ,TrID,Mont,PrevReading,NewReading,Units,KWPrice,Due FROM QRentalAcc  Where Loc=0 and RID=" +
                   SqlNumber(chosenRenter()) + " order by TrID ");
}
