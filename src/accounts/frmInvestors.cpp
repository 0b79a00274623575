/*
 * Keeps the register of investors: a details form on the left and a filtered grid of all investors
 * on the right. The grid is filled by ShowInvestors from the name search and the active filter,
 * and double-clicking a row copies it back into the form through loadSelected. The "Active" check
 * box drives showActiveState, which shows the To date and the remarks only for an investor who
 * left; save keeps those two fields only in that case. ClearAll proposes the next PID, and Save,
 * Delete and the report all work on the number held in Text1.
 */
#include "accounts/frmInvestors.h"

#include "data/AccessRoutines.h"
#include "data/FlexGrid.h"
#include "data/Recordset.h"
#include "data/SqlDialect.h"
#include "data/Twips.h"
#include "input/DateConerter.h"
#include "input/DateEntrySet.h"
#include "input/KeyRules.h"
#include "input/NumericText.h"
#include "input/WanButtonPNG.h"
#include "reports/ReportRegistry.h"
#include "reports/ShowReport.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// Check1's two captions, one for each state; showActiveState swaps them whenever the box is
// toggled.
const QString kActiveYes = QStringLiteral("Active (Yes)");
const QString kActiveNo = QStringLiteral("Active (No)");

// MSM, from "Select PID, PName,Address,Contact,FromDate,ToDate,Amount,Act,Remarks ..."
enum InvestorColumn { InvPID = 1, InvPName, InvAddress, InvContact, InvFromDate, InvToDate, InvAmount, InvAct,
                      // Column 0 of MSM is hidden (its width in ShowInvestors is 0), so the
                      // query's columns start at 1 in the same order as the select list;
                      // loadSelected reads cells by these names.
                      InvRemarks };

}  // namespace

// The form sits beside the list, and only the list takes the extra width. showActiveState runs
// before the first ClearAll so the To date rows are hidden from the start, because Check1 starts
// ticked.
frmInvestors::frmInvestors(AppContext& app, ReportRegistry& reports, QWidget* parent)
    : Screen(app, "frmInvestors", QStringLiteral("Investors"), parent), reports_(reports)
{
    FrmMn = make<QFrame>("FrmMn", this);
    buildDetails();
    QLayout* list = buildList();
    auto* frame = new QHBoxLayout(FrmMn);
    frame->addWidget(Frame1);
    frame->addLayout(list, 1);
    centreFrame(this, FrmMn, 21000);
    attachRules();

    showActiveState();
    guard([this] {
        ClearAll();
        ShowInvestors();
    });
}

// Creates the detail boxes and lays them out in two forms that share one caption width, with the
// row of buttons below.
void frmInvestors::buildDetails()
{
    Frame1 = make<QGroupBox>("Frame1", QStringLiteral("Details"), FrmMn);
    Text1 = make<QLineEdit>("Text1", Frame1);
    // The number is proposed by ClearAll or copied from the grid, never typed.
    Text1->setReadOnly(true);
    Text2 = make<QLineEdit>("Text2", Frame1);
    Text3 = make<QLineEdit>("Text3", Frame1);
    Text4 = make<QLineEdit>("Text4", Frame1);
    Text5 = make<QLineEdit>("Text5", Frame1);
    fromDate = new DateEntrySet(app_, DateSetFor(DateSetKind::InvestorFrom), Frame1);
    Check1 = make<QCheckBox>("Check1", kActiveYes, Frame1);
    // A new entry starts as active, so the leaving rows start hidden.
    Check1->setChecked(true);
    Label1_5 = makeCaption("Label1_5", QStringLiteral("To Date:"), Frame1);
    Frame3 = make<QFrame>("Frame3", Frame1);
    // The To date set lives in Frame3, so a single widget hides or shows it. Its margins are
    // zeroed so it lines up with the From date set above.
    toDate = new DateEntrySet(app_, DateSetFor(DateSetKind::InvestorTo), Frame3);
    (new QVBoxLayout(Frame3))->addWidget(toDate);
    Frame3->layout()->setContentsMargins(0, 0, 0, 0);
    Label1_7 = makeCaption("Label1_7", QStringLiteral("Remarks:"), Frame1);
    Text6 = make<QPlainTextEdit>("Text6", Frame1);
    Text6->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text6->setFixedHeight(TwipsToPixels(1050, this));
    // Tab moves on to the buttons instead of typing a tab character into the remarks.
    Text6->setTabChangesFocus(true);
    Command111 = makeActionButton("Command111", Action::Save, QStringLiteral("Save"), Frame1);
    Command444 = makeActionButton("Command444", Action::Clear, QStringLiteral("Clear"), Frame1);
    Command222 = makeActionButton("Command222", Action::Delete, QStringLiteral("Delete"), Frame1);
    Command333 = makeActionButton("Command333", Action::Report, QStringLiteral("Report"), Frame1);
    Command555 = makeActionButton("Command555", Action::Close, QStringLiteral("Close"), Frame1);

    auto* form = new QFormLayout;
    captionedRow(form, "Label1_0", QStringLiteral("ID:"), Text1);
    captionedRow(form, "Label1_1", QStringLiteral("Name:"), Text2);
    captionedRow(form, "Label1_2", QStringLiteral("Address:"), Text3);
    captionedRow(form, "Label1_3", QStringLiteral("Contact:"), Text4);
    captionedRow(form, "Label1_4", QStringLiteral("Investment:"), Text5);
    captionedRow(form, "Label1_6", QStringLiteral("From Date:"), fromDate);
    form->addRow(QString(), Check1);
    // The rows of an investor who left, in a form of their own below the
    // check box: appearing, they move nothing above them.
    auto* leaving = new QFormLayout;
    // The caption is tied to the day box of the To date set, the first of its three boxes.
    labelFor(Label1_5, toDate->tPDt);
    leaving->addRow(Label1_5, Frame3);
    labelFor(Label1_7, Text6);
    leaving->addRow(Label1_7, Text6);
    // Both forms' boxes start at one line; no row grows.
    std::vector<QWidget*> captions;
    // Collects the caption widget of every row in both forms; rows with no caption, such as the
    // check box row, are skipped.
    for (QFormLayout* f : {form, leaving})
        for (int r = 0; r < f->rowCount(); ++r)
            if (QLayoutItem* item = f->itemAt(r, QFormLayout::LabelRole); item && item->widget())
                captions.push_back(item->widget());
    // The widest caption becomes every caption's minimum width, so the boxes of the two forms
    // start at the same x.
    int captionWidth = 0;
    for (QWidget* caption : captions)
        captionWidth = std::max(captionWidth, caption->sizeHint().width());
    for (QWidget* caption : captions)
        caption->setMinimumWidth(captionWidth);
    for (QWidget* w : std::initializer_list<QWidget*>{fromDate, toDate, Frame3})
        w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* buttons = new QHBoxLayout;
    for (WanButtonPNG* b : {Command111, Command444, Command222, Command333, Command555}) {
        buttons->addWidget(b);
        KeyRule::buttonKeys(b);
    }
    auto* details = new QVBoxLayout(Frame1);
    details->addLayout(form);
    details->addLayout(leaving);
    details->addLayout(buttons);
    details->addStretch();
}

// The search row (caption, a stretching box, the filter's radio buttons) sits above the grid,
// which takes the remaining height; the caller places this layout.
QLayout* frmInvestors::buildList()
{
    Label3 = makeCaption("Label3", QStringLiteral("Search by Name:"), FrmMn);
    Text7 = make<QLineEdit>("Text7", FrmMn);
    activeFilter_ = ConditionOptions::activeFilter(FrmMn);
    MSM = make<FlexGrid>("MSM", FrmMn);
    MSM->setToolTip(QStringLiteral("Investors"));

    labelFor(Label3, Text7);
    auto* search = new QHBoxLayout;
    search->addWidget(Label3);
    search->addWidget(Text7, 1);
    for (QRadioButton* o : activeFilter_.options())
        search->addWidget(o);
    auto* list = new QVBoxLayout;
    list->addLayout(search);
    list->addWidget(MSM, 1);
    return list;
}

void frmInvestors::attachRules()
{
    KeyRule::amount(Text5);
    // The contact is limited to 50 characters in the box.
    Text4->setMaxLength(50);
    // The name search lists on Enter, not on every keystroke, while each filter option lists as
    // soon as it is clicked.
    onEnter(Text7, [this] { ShowInvestors(); });
    for (QRadioButton* o : activeFilter_.options())
        onClick(o, [this] { ShowInvestors(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { showActiveState(); });
    onDoubleClick(MSM, [this] { loadSelected(); });
    onClick(Command111, [this] { save(); });
    onClick(Command444, [this] { ClearAll(); });
    onClick(Command222, [this] { deleteInvestor(); });
    onClick(Command333, [this] { report(); });
    onClick(Command555, [this] { closeScreen(); });
}

// ---- routines ----

void frmInvestors::ClearAll()
{
    // findChildren reaches every line edit on the screen, including the name search Text7. The
    // date sets are refilled right after, and the plain-text remarks are cleared on their own.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->clear();
    Text6->clear();
    // The next free PID of the Investors table is proposed as the new number.
    Text1->setText(QString::number(NextId(app_.db, QStringLiteral("Investors"), QStringLiteral("PID"))));
    fromDate->ShowWorkingDate();
    toDate->ShowWorkingDate();
}

void frmInvestors::ShowInvestors()
{
    const QString search = Text7->text().trimmed();
    // With a blank search no name condition is added. Otherwise the piece begins with " and" and
    // is appended after the always-true "PID=PID", and the filter's piece follows it.
    const QString nameFilter = search.isEmpty() ? QString() : " and PName Like " + SqlLikeContaining(search) + ' ';
    // Both dates come back as dd-MM-yyyy text, which is the form loadSelected splits back into
    // day, month and year.
    fillGrid(*MSM,
             "Select PID, PName,Address,Contact,format(FromDate,'dd-MM-yyyy') as FromDate,format(ToDate,'dd-MM-yyyy') "
             "as ToDate,Amount,Act,Remarks from Investors where PID=PID " + nameFilter + activeFilter_.piece(),
             {0, 600, 1500, 1500, 1500, 1500, 1080, 1155, 525, 1000}, {InvPName, InvAddress, InvContact, InvRemarks});
}

void frmInvestors::showActiveState()
{
    // The caption says the state of the box; it never drifts out of step.
    const bool inactive = !Check1->isChecked();
    Check1->setText(inactive ? kActiveNo : kActiveYes);
    for (QWidget* w : std::initializer_list<QWidget*>{Frame3, Text6, Label1_5, Label1_7})
        w->setVisible(inactive);
}

// Checks the name, fills blank optional fields with placeholders, checks both dates and the
// amount, then writes the row for the PID in Text1, adding it if it does not exist yet.
void frmInvestors::save()
{
    if (Text2->text().trimmed().isEmpty()) {
        msg(QStringLiteral("Enter Name please."), QStringLiteral("Name"), MsgIcon::Critical);
        Text2->setFocus();
        return;
    }
    // Blank optional fields get placeholders ("...", "000", "0", "."), so the stored text columns
    // are never empty.
    if (Text3->text().trimmed().isEmpty())
        Text3->setText(QStringLiteral("..."));
    if (Text4->text().trimmed().isEmpty())
        Text4->setText(QStringLiteral("000"));
    if (Text5->text().trimmed().isEmpty())
        Text5->setText(QStringLiteral("0"));
    if (Text6->toPlainText().trimmed().isEmpty())
        Text6->setPlainText(QStringLiteral("."));
    // Both dates must be real dates even for an active investor; the first one that is not stops
    // the save.
    const std::optional<SolarDate> from = dateOf(*fromDate, QStringLiteral("From Date"));
    if (!from)
        return;
    const std::optional<SolarDate> to = dateOf(*toDate, QStringLiteral("To Date"));
    if (!to)
        return;
    if (!amountsFit({Text5}))
        return;

    const qint64 pid = ValInt(Text1->text());
    Recordset rs(app_.db, QStringLiteral("Investors"), "PID=" + SqlNumber(pid));
    // A new PID is written as a new row, and its Act is forced on.
    if (rs.eof()) {
        rs.addNew();
        rs.setValue(QStringLiteral("PID"), pid);
        // A new investor is always saved as active.
        Check1->setChecked(true);
        Check1->setText(QStringLiteral("Active(Yes)"));
    }
    // An investor leaves after joining; the row is left unsaved.
    if (!Check1->isChecked() && *to < *from) {
        msg("To Date " + toDate->dayText() + u'-' + toDate->monthText() + u'-' + toDate->yearText() +
                " is before From Date " + fromDate->dayText() + u'-' + fromDate->monthText() + u'-' + fromDate->yearText() +
                QStringLiteral("."),
            QStringLiteral("Date"), MsgIcon::Critical);
        toDate->tPDt->setFocus();
        return;
    }
    rs.setValue(QStringLiteral("PName"), Text2->text().trimmed());
    rs.setValue(QStringLiteral("Address"), Text3->text().trimmed());
    rs.setValue(QStringLiteral("Contact"), Text4->text().trimmed());
    rs.setValue(QStringLiteral("FromDate"), from->toText());
    rs.setValue(QStringLiteral("Amount"), Val(Text5->text()));
    // Act follows the check box. An active investor stores no To date and "." as remarks, whatever
    // the hidden boxes hold.
    rs.setValue(QStringLiteral("Act"), Check1->isChecked());
    if (Check1->isChecked()) {
        rs.setValue(QStringLiteral("ToDate"), QVariant());
        rs.setValue(QStringLiteral("Remarks"), QStringLiteral("."));
    } else {
        rs.setValue(QStringLiteral("ToDate"), to->toText());
        rs.setValue(QStringLiteral("Remarks"), Text6->toPlainText().trimmed());
    }
    rs.update();
    ShowInvestors();
}

void frmInvestors::loadSelected()
{
    // Row 0 means there is no data row to load.
    const int row = MSM->dataRow();
    if (row == 0)
        return;
    Text1->setText(MSM->textMatrix(row, InvPID));
    Text2->setText(MSM->textMatrix(row, InvPName));
    Text3->setText(MSM->textMatrix(row, InvAddress));
    Text4->setText(MSM->textMatrix(row, InvContact));
    Text5->setText(MSM->textMatrix(row, InvAmount));
    const auto from = TextToFields(MSM->textMatrix(row, InvFromDate));
    fromDate->setTexts(from[0], from[1], from[2]);
    const QString toText = MSM->textMatrix(row, InvToDate);
    // When the To date cell holds "0", the To date set keeps what it already showed.
    if (toText != QLatin1String("0")) {
        const auto to = TextToFields(toText);
        toDate->setTexts(to[0], to[1], to[2]);
    }
    Text6->setPlainText(MSM->textMatrix(row, InvRemarks));
    // The Act cell is compared with the text "True". showActiveState then shows or hides the
    // leaving rows to match.
    Check1->setChecked(MSM->textMatrix(row, InvAct) == QLatin1String("True"));
    showActiveState();
}

// Deletes by the number in Text1, which is the last investor loaded or proposed, not by the grid's
// current row; the form is not cleared afterwards.
void frmInvestors::deleteInvestor()
{
    if (!askDelete(QStringLiteral("Do you want to delete this record?")))
        return;
    app_.db.exec("Delete from Investors where PID=" + SqlNumber(ValInt(Text1->text())));
    ShowInvestors();
}

void frmInvestors::report()
{
    ReportLayout& layout = reports_.layout(QStringLiteral("rptInv"));
    SetReportHeader(app_, layout);
    // The report lists only rows whose Act equals -1, ordered by PID, whatever the screen's
    // filters are.
    ShowReport(reports_, layout,
               QStringLiteral("Select PID,PName,Contact,Address,FromDate,ToDate,Amount from Investors where act=-1 order by PID"));
}
