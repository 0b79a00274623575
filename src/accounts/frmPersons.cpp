/*
 * Keeps the persons of the general accounts. The form sits above a grid that relists on every
 * change to the name search. Save writes the row for the number in Text7 and starts a new person
 * with a zero Balance; this screen never writes Balance again. Edit or a double-click copies the
 * grid row into the form. Delete works on the grid's selected row and refuses any person who still
 * has entries in PersonalAcc.
 */
#include "accounts/frmPersons.h"

#include "data/AccessRoutines.h"
#include "data/FlexGrid.h"
#include "data/Recordset.h"
#include "data/SqlDialect.h"
#include "input/KeyRules.h"
#include "input/NumericText.h"
#include "input/WanButtonPNG.h"
#include "reports/ReportRegistry.h"
#include "reports/ShowReport.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// MSSp, from "SELECT SID,SName,Positions,Address,Contact,RegNo,Balance ..."
enum PersonColumn { PersonSID = 1, PersonSName, PersonPositions, PersonAddress, PersonContact, PersonRegNo,
                    // Column 0 of MSSp is hidden (width 0), so the query's columns start at 1 in
                    // select-list order.
                    PersonBalance };

}  // namespace

frmPersons::frmPersons(AppContext& app, ReportRegistry& reports, QWidget* parent)
    : Screen(app, "frmPersons", QString(), parent), reports_(reports)
{
    Frame1 = make<QFrame>("Frame1", this);
    auto* title = makeTitleBand("lblTitle", QStringLiteral("Manage Persons"), Frame1);
    // The person number is proposed by ClearAll or save, never typed.
    Text7 = make<QLineEdit>("Text7", Frame1);
    Text7->setReadOnly(true);
    Text6 = make<QLineEdit>("Text6", Frame1);
    Text10 = make<QLineEdit>("Text10", Frame1);
    Text11 = make<QLineEdit>("Text11", Frame1);
    Text12 = make<QLineEdit>("Text12", Frame1);
    Text1 = make<QLineEdit>("Text1", Frame1);
    WanButton1 = makeActionButton("WanButton1", Action::Save, QStringLiteral("Save"), Frame1);
    WanButton2 = makeActionButton("WanButton2", Action::Clear, QStringLiteral("Clear"), Frame1);
    WanButton6 = makeActionButton("WanButton6", Action::Edit, QStringLiteral("Edit"), Frame1);
    WanButton3 = makeActionButton("WanButton3", Action::Delete, QStringLiteral("Delete"), Frame1);
    Command4 = makeActionButton("Command4", Action::Report, QStringLiteral("&Report"), Frame1);
    WanButton4 = makeActionButton("WanButton4", Action::Close, QStringLiteral("Close"), Frame1);
    Text17 = make<QLineEdit>("Text17", Frame1);
    MSSp = make<FlexGrid>("MSSp", Frame1);
    MSSp->setToolTip(QStringLiteral("Persons"));

    auto* form = new QFormLayout;
    captionedRow(form, "lblID", QStringLiteral("Person ID:"), Text7);
    captionedRow(form, "lblName", QStringLiteral("Name:"), Text6);
    captionedRow(form, "lblAddress", QStringLiteral("Address:"), Text10);
    captionedRow(form, "lblContact", QStringLiteral("Contact #"), Text11);
    captionedRow(form, "lblReg", QStringLiteral("Reg.#"), Text12);
    captionedRow(form, "lblPosition", QStringLiteral("Position:"), Text1);
    auto* buttons = new QVBoxLayout;
    for (WanButtonPNG* b : {WanButton1, WanButton2, WanButton6, WanButton3, Command4, WanButton4}) {
        buttons->addWidget(b);
        KeyRule::buttonKeys(b);
    }
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addLayout(buttons);
    auto* search = new QFormLayout;
    QLabel* searchCaption = makeCaption("lblSearch", QStringLiteral("Search by Name:"), Frame1);
    labelFor(searchCaption, Text17);
    search->addRow(searchCaption, Text17);
    auto* frame = new QVBoxLayout(Frame1);
    frame->addWidget(title);
    frame->addLayout(top);
    frame->addLayout(search);
    frame->addWidget(MSSp, 1);
    // The form sits beside a column of buttons, with the search and the grid below taking the rest
    // of the height.
    centreFrame(this, Frame1, 15000);

    onClick(WanButton1, [this] { save(); });
    onClick(WanButton2, [this] { ClearAll(); });
    onClick(WanButton6, [this] { loadSelected(); });
    onDoubleClick(MSSp, [this] { loadSelected(); });
    onClick(WanButton3, [this] { deleteSelected(); });
    onClick(Command4, [this] { report(); });
    onClick(WanButton4, [this] { closeScreen(); });
    // Each keystroke in the search box relists the grid with the trimmed text.
    onTextChange(Text17, [this] { ShowPersons(Text17->text().trimmed()); });

    // The first fill shows the list with no name typed.
    guard([this] {
        ClearAll();
        ShowPersons(QString());
    });
}

// ---- routines ----

void frmPersons::ClearAll()
{
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->clear();   // clearing Text17 lists every person
    // The next free SID of the Persons table is proposed.
    Text7->setText(QString::number(NextId(app_.db, QStringLiteral("Persons"), QStringLiteral("SID"))));
}

void frmPersons::ShowPersons(const QString& text)
{
    // Lists the persons whose names contain the text, sorted by name.
    fillGrid(*MSSp,
             "SELECT SID,SName,Positions,Address,Contact,RegNo,Balance from Persons where SName like " +
                 SqlLikeContaining(text) + "  order by SName",
             {0, 435, 1440, 1155, 1440, 1275, 1140, 945},
             {PersonSName, PersonPositions, PersonAddress, PersonContact, PersonRegNo});
}

void frmPersons::save()
{
    // A number emptied by hand is replaced by the next free SID before the checks.
    if (Text7->text().trimmed().isEmpty())
        Text7->setText(QString::number(NextId(app_.db, QStringLiteral("Persons"), QStringLiteral("SID"))));
    struct Required {
        QLineEdit* box;
        const char* message;
        const char* title;
    };
    // The required boxes are checked in form order; the first blank one gets a message and the
    // focus, and nothing is written.
    for (const Required& r : {Required{Text6, "Enter Name please.", "Name"},
                              Required{Text10, "Enter Address please.", "Address"},
                              Required{Text11, "Enter Contact please.", "Contact"},
                              Required{Text12, "Enter RegNo please.", "RegNo"}}) {
        if (r.box->text().trimmed().isEmpty()) {
            msg(QLatin1String(r.message), QLatin1String(r.title), MsgIcon::Exclamation);
            r.box->setFocus();
            return;
        }
    }
    // A blank position is stored as ".".
    if (Text1->text().trimmed().isEmpty())
        Text1->setText(QStringLiteral("."));

    const qint64 sid = ValInt(Text7->text());
    Recordset rs(app_.db, QStringLiteral("Persons"), "Sid=" + SqlNumber(sid));
    // A new person starts with a zero balance. An existing row keeps its Balance, because the
    // editable fields below are all that this screen writes.
    if (rs.eof()) {
        rs.addNew();
        rs.setValue(QStringLiteral("SID"), sid);
        rs.setValue(QStringLiteral("Balance"), 0);
    }
    rs.setValue(QStringLiteral("SName"), Text6->text().trimmed());
    rs.setValue(QStringLiteral("Address"), Text10->text().trimmed());
    rs.setValue(QStringLiteral("Contact"), Text11->text().trimmed());
    rs.setValue(QStringLiteral("RegNo"), Text12->text().trimmed());
    rs.setValue(QStringLiteral("Positions"), Text1->text().trimmed());
    rs.update();
    // Relists with no name filter, whatever the search box holds.
    ShowPersons(QString());
}

void frmPersons::loadSelected()
{
    // Row 0 means there is no data row to load.
    const int row = MSSp->dataRow();
    if (row == 0)
        return;
    Text7->setText(MSSp->textMatrix(row, PersonSID));
    Text6->setText(MSSp->textMatrix(row, PersonSName));
    Text1->setText(MSSp->textMatrix(row, PersonPositions));
    Text10->setText(MSSp->textMatrix(row, PersonAddress));
    Text11->setText(MSSp->textMatrix(row, PersonContact));
    Text12->setText(MSSp->textMatrix(row, PersonRegNo));
    Text6->setFocus();
}

// Deletes the person of the grid's selected row, not the one in Text7. The ledger check runs
// before the question, so a person with entries is never offered for deletion.
void frmPersons::deleteSelected()
{
    const int row = MSSp->dataRow();
    if (row == 0)
        return;
    const QString sid = SqlNumber(ValInt(MSSp->textMatrix(row, PersonSID)));
    // Deleting a person with ledger entries would orphan them.
    if (CountRecords(app_.db, QStringLiteral("PersonalAcc"), "SID=" + sid) > 0) {
        msg(QStringLiteral("The selected person has entries in the general ledger. Cannot delete it."),
            QStringLiteral("Delete"), MsgIcon::Critical);
        return;
    }
    if (!askDelete(QStringLiteral("Do you want to delete this record?")))
        return;
    app_.db.exec("delete from Persons where SID=" + sid);
    ShowPersons(QString());
}

void frmPersons::report()
{
    ReportLayout& layout = reports_.layout(QStringLiteral("rptPerson"));
    SetReportHeader(app_, layout);
    // Every person, ordered by SID, regardless of the search.
    ShowReport(reports_, layout, QStringLiteral("Select SID,SName,Positions,Contact,RegNo,Balance from Persons order by SID"));
}
