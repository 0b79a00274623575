/*
 * Builds the "Renters" screen from three parts: a details group for the Residents record, an
 * allotment group that lets rooms/shops to the loaded renter, and a searchable renter grid.
 * Clicking a renter row loads its details and enables the allotment group; moving through the rows
 * with the keys only shows that renter's rooms/shops and picture. Two fields tie the parts
 * together: shownRenter_ holds the renter whose allotments MSF shows, and editedLocation_ holds
 * the room/shop cmdEdt brought up. Add, delete and vacate check both before they write. Any change
 * that touches more than one table runs inside a Transaction that is committed at the end.
 */
#include "property/frmRes.h"
#include "reports/ShowReport.h"

#include "data/AccessRoutines.h"
#include "data/AppContext.h"
#include "data/FlexGrid.h"
#include "data/Recordset.h"
#include "data/SqlDialect.h"
#include "data/Transaction.h"
#include "data/ValueFormat.h"
#include "data/Twips.h"
#include "input/DateConerter.h"
#include "input/DateEntrySet.h"
#include "input/KeyRules.h"
#include "input/NumericText.h"
#include "input/WanButtonPNG.h"
#include "reports/DE1.h"
#include "screenkit/PictureBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The vacant rooms/shops, as the refresh, the clear and the removals list them.
const QString kVacantLocations = QStringLiteral("Select LID,Lname from Locations where  RID=0 and LID>0 order by LID");

// Grid columns as their statements select them; column 0 is the serial number.
enum RenterColumn { RenterRID = 1, RenterName, RenterAddress, RenterContact, RenterContact2, RenterContact3,   // MSM
                    RenterFromDate, RenterRegNo, RenterRemarks, RenterBalance, RenterAct };
// Positions follow ShowAllotments' select list: LID, LName, the formatted FDate, then Monthly.
enum AllotmentColumn { AllotLID = 1, AllotLName, AllotFDate, AllotMonthly };                                   // MSF
}  // namespace

// The details and allotment groups must exist before the top row is laid out, and attachRules runs
// after every box it acts on has been made. The first fill runs in guard.
frmRes::frmRes(AppContext& app, ReportRegistry& reports, QWidget* parent)
    : Screen(app, "frmRes", QStringLiteral("Renters"), parent), reports_(reports)
{
    FrmMn = make<QFrame>("FrmMn", this);
    Label5 = makeTitleBand("Label5", QStringLiteral("Renters Addition"), FrmMn);
    buildDetails();
    buildAllotment();
    QWidget* renters = buildRenters();

    auto* top = new QHBoxLayout;
    // The details group gets 11 parts of the width and the allotment group 9.
    top->addWidget(Frame1, 11);
    top->addWidget(Frame2, 9);
    auto* frame = new QVBoxLayout(FrmMn);
    frame->addWidget(Label5);
    frame->addLayout(top);
    frame->addWidget(renters, 1);
    centreFrame(this, FrmMn, 17700);
    attachRules();

    guard([this] {
        ClearAll();
        ShowRenters();
    });
}

void frmRes::buildDetails()
{
    Frame1 = make<QGroupBox>("Frame1", QStringLiteral("Details"), FrmMn);
    Text1 = makeBox("Text1", Frame1);
    Text2 = makeBox("Text2", Frame1);
    Text3 = makeBox("Text3", Frame1);
    Text4 = makeBox("Text4", Frame1);
    Text10 = makeBox("Text10", Frame1);
    Text11 = makeBox("Text11", Frame1);
    Text5 = makeBox("Text5", Frame1);
    text6 = make<QPlainTextEdit>("text6", Frame1);
    text6->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text6->setTabChangesFocus(true);
    // Room for three text lines plus 180 twips of margin.
    text6->setFixedHeight(text6->fontMetrics().height() * 3 + TwipsToPixels(180, this));
    sinceDate = new DateEntrySet(app_, DateSetFor(DateSetKind::RenterFrom), Frame1);
    Image1 = make<PictureBox>("Image1", Frame1);
    Image1->setToolTip(QStringLiteral("Double click to Edit the picture"));
    Image1->setFixedSize(TwipsToPixels(2250, this), TwipsToPixels(2550, this));
    Check1 = make<QCheckBox>("Check1", QStringLiteral("Active (Yes)"), Frame1);
    Check1->setChecked(true);
    Command111 = makeActionButton("Command111", Action::Save, QStringLiteral("Save"), Frame1);
    Command444 = makeActionButton("Command444", Action::Clear, QStringLiteral("Clear"), Frame1);
    Command222 = makeActionButton("Command222", Action::Delete, QStringLiteral("Delete"), Frame1);
    Command333 = makeActionButton("Command333", Action::Report, QStringLiteral("Report"), Frame1);
    Command555 = makeActionButton("Command555", Action::Close, QStringLiteral("Close"), Frame1);

    auto* fields = new QGridLayout;
    int row = 0;
    captionedRow(fields, row, "LblRID", QStringLiteral("R. ID:"), Text1, Qt::AlignRight);
    captionedRow(fields, row, "LblName", QStringLiteral("Name:"), Text2, Qt::AlignRight);
    captionedRow(fields, row, "LblAddress", QStringLiteral("Address:"), Text3, Qt::AlignRight);
    captionedRow(fields, row, "LblContact", QStringLiteral("Contact #1:"), Text4, Qt::AlignRight);
    captionedRow(fields, row, "LblContact2", QStringLiteral("Contact #2:"), Text10, Qt::AlignRight);
    captionedRow(fields, row, "LblContact3", QStringLiteral("Contact #3:"), Text11, Qt::AlignRight);
    captionedRow(fields, row, "LblRef", QStringLiteral("Ref #:"), Text5, Qt::AlignRight);
    captionedRow(fields, row, "LblRemarks", QStringLiteral("Remarks:"), text6, Qt::AlignTop | Qt::AlignRight);
    captionedRow(fields, row, "LblFromDate", QStringLiteral("From Date:"), sinceDate, Qt::AlignRight);
    Text1->setMaximumWidth(TwipsToPixels(1350, this));

    auto* picture = new QVBoxLayout;
    picture->addWidget(Image1);
    picture->addWidget(Check1);
    picture->addStretch();
    auto* upper = new QHBoxLayout;
    upper->addLayout(fields, 1);
    upper->addLayout(picture);
    auto* buttons = new QHBoxLayout;
    for (WanButtonPNG* b : {Command111, Command444, Command222, Command333, Command555})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(Frame1);
    layout->addLayout(upper);
    layout->addLayout(buttons);

    onClick(Command111, [this] { save(); });
    // Clear also starts a new renter, focusing the name box under the freshly proposed R. ID.
    onClick(Command444, [this] {
        ClearAll();
        Text2->setFocus();
    });
    onClick(Command222, [this] { deleteRenter(); });
    onClick(Command333, [this] { ShowRentersReport(reports_); });
    onClick(Command555, [this] { closeScreen(); });
    // Wrapped in guard like the other database work started from a signal.
    connect(Image1, &PictureBox::doubleClicked, this, [this] { guard([this] { choosePicture(); }); });
    // The caption follows the box, so the state is readable as Yes or No.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        Check1->setText(on ? QStringLiteral("Active (Yes)") : QStringLiteral("Active (No)"));
    });
}

void frmRes::buildAllotment()
{
    Frame2 = make<QGroupBox>("Frame2", QStringLiteral("Rooms/Shops Allotment"), FrmMn);
    Text9 = makeBox("Text9", Frame2);
    Combo1 = make<QComboBox>("Combo1", Frame2);
    Combo1->setEditable(true);   // an edited allotment is written into it
    Text8 = makeBox("Text8", Frame2);
    allottedDate = new DateEntrySet(app_, DateSetFor(DateSetKind::AllotmentFrom), Frame2);
    cmdRef = makeActionButton("cmdRef", Action::Refresh, {}, Frame2);
    CmdAdd = makeActionButton("CmdAdd", Action::Add, {}, Frame2, QStringLiteral("Add Room/Shop"));
    MSF = make<FlexGrid>("MSF", Frame2);
    MSF->setToolTip(QStringLiteral("Rooms/Shops of the renter"));
    cmdDel = makeActionButton("cmdDel", Action::Delete, {}, Frame2, QStringLiteral("Delete the selected room/shop from the Renter"));
    cmdEdt = makeActionButton("cmdEdt", Action::Edit, {}, Frame2);
    cmdVac = makePictureButton("cmdVac", QStringLiteral("Vacate"), QStyle::SP_DialogCancelButton,
                               QStringLiteral("Vacate"), Frame2);

    auto* fields = new QGridLayout;
    int row = 0;
    captionedRow(fields, row, "LblSearch", QStringLiteral("Search:"), Text9, Qt::AlignRight);
    captionedRow(fields, row, "LblRoom", QStringLiteral("Room/Shop:"), Combo1, Qt::AlignRight);
    captionedRow(fields, row, "LblRent", QStringLiteral("Monthly Rent:"), Text8, Qt::AlignRight);
    captionedRow(fields, row, "LblAllotDate", QStringLiteral("From Date:"), allottedDate, Qt::AlignRight);
    auto* actions = new QVBoxLayout;
    actions->addWidget(cmdRef);
    actions->addWidget(CmdAdd);
    actions->addStretch();
    auto* upper = new QHBoxLayout;
    upper->addLayout(fields, 1);
    upper->addLayout(actions);
    auto* gridButtons = new QHBoxLayout;
    gridButtons->addStretch();
    for (WanButtonPNG* b : {cmdDel, cmdEdt, cmdVac})
        gridButtons->addWidget(b);
    auto* layout = new QVBoxLayout(Frame2);
    layout->addLayout(upper);
    layout->addWidget(MSF, 1);
    layout->addLayout(gridButtons);

    // Typing in Search narrows the vacant rooms/shops offered in Combo1 by name.
    onTextChange(Text9, [this] {
        fillVacantLocations("select LID,LName from QAllLocations where RID=0 and Lname like " +
                            SqlLikeContaining(Text9->text().trimmed()) + " order by LID");
    });
    // Every change of Combo1's text, including list refills and setEditText, puts the chosen
    // location's own rent into Text8. This is why editAllotment sets the combo before the rent.
    connect(Combo1, &QComboBox::currentTextChanged, this, [this] { guard([this] { chooseLocation(); }); });
    onClick(cmdRef, [this] { refreshAllotment(); });
    onClick(CmdAdd, [this] { addAllotment(); });
    onClick(cmdEdt, [this] { editAllotment(); });
    onClick(cmdDel, [this] { deleteAllotment(); });
    onClick(cmdVac, [this] { vacate(); });
}

QWidget* frmRes::buildRenters()
{
    auto* box = make<QWidget>("FrmRenters", FrmMn);
    Label3 = makeCaption("Label3", QStringLiteral("Search by Name:"), box);
    Text7 = makeBox("Text7", box);
    labelFor(Label3, Text7);
    auto* options = make<QWidget>("FrmOptions", box);   // the three options are one group
    // The chosen option's condition is added to ShowRenters' statement.
    activeFilter_ = ConditionOptions::activeFilter(options);
    MSM = make<FlexGrid>("MSM", box);
    MSM->setToolTip(QStringLiteral("Renters"));

    auto* optionRow = new QHBoxLayout(options);
    optionRow->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* o : activeFilter_.options())
        optionRow->addWidget(o);
    auto* search = new QHBoxLayout;
    search->addWidget(Label3);
    search->addWidget(Text7, 1);
    search->addSpacing(TwipsToPixels(300, this));
    search->addWidget(options);
    search->addStretch();
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(search);
    layout->addWidget(MSM, 1);

    for (QRadioButton* o : activeFilter_.options())
        onClick(o, [this] { ShowRenters(); });
    // A click loads the row into the boxes; a change of current cell, which a click also causes,
    // only shows the row.
    connect(MSM, &QAbstractItemView::clicked, this, [this] { guard([this] { loadRenter(); }); });
    onDoubleClick(MSM, [this] { loadRenter(); });
    connect(MSM, &FlexGrid::currentCellChanged, this,
            [this](int row, int) { guard([this, row] { showRowOfCurrentCell(row); }); });
    return box;
}

void frmRes::attachRules()
{
    // R. ID takes digits only, and Enter in it moves to the name box.
    KeyRule::lockedKeyField(Text1);
    KeyRule::digitsOnly(Text1);
    KeyRule::enterToControl(Text1, Text2);
    onEnter(Text7, [this] { ShowRenters(); });
    // The rent box takes amounts only.
    KeyRule::noTyping(Combo1);
    KeyRule::amount(Text8);
}

// ---- the renter ----

qint64 frmRes::renterNumber() const
{
    return ValInt(Text1->text());
}

void frmRes::ClearAll()
{
    // Clears every line edit on the screen, including both search boxes, except Combo1's own; the
    // date sets are filled again at the end.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (box != Combo1->lineEdit())
            box->clear();
    }
    text6->clear();
    // Proposes the next free renter number so a Save after a clear adds a new renter.
    Text1->setText(QString::number(NextId(app_.db, QStringLiteral("Residents"), QStringLiteral("RID"))));
    fillVacantLocations(kVacantLocations);
    // Disabled until a renter is loaded, so nothing can be allotted to a renter that is not on
    // screen.
    SetAllotmentEnabled(false);
    // Empties the allotment grid and records that it shows no renter.
    ShowAllotments(kNobodyChosen);
    sinceDate->ShowWorkingDate();
    allottedDate->ShowWorkingDate();
}

void frmRes::ClearTemp()
{
    // Only the renter's detail boxes are emptied; the searches, the allotment boxes, Check1 and
    // the date keep their contents.
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text10, Text11, Text5})
        box->clear();
    text6->clear();
}

void frmRes::ShowRenters()
{
    // "RID=RID" holds for every row, so each filter after it can start with "and"; an empty search
    // adds no name condition.
    const QString search = Text7->text().trimmed();
    const QString nameFilter = search.isEmpty() ? QString() : " and RName Like " + SqlLikeContaining(search) + ' ';
    fillGrid(*MSM,
             "Select RID, RName,Address,Contact,Contact2,Contact3,format(Fromdate,'dd-MM-yyyy') as FromDate,RegNo,"
             "Remarks,Balance,Act from QRes where RID=RID " +
                 nameFilter + activeFilter_.piece(),
             {0, 600, 2000, 1900, 1560, 1200, 1080, 945, 525, 0, 1000, 0},
             {RenterName, RenterAddress, RenterContact, RenterContact2, RenterContact3, RenterRegNo, RenterRemarks});
}

void frmRes::loadRenter()
{
    const int row = MSM->dataRow();
    if (row == 0)
        return;
    const auto cell = [this, row](int col) { return MSM->textMatrix(row, col); };
    Text1->setText(cell(RenterRID));
    Text2->setText(cell(RenterName));
    Text3->setText(cell(RenterAddress));
    Text4->setText(cell(RenterContact));
    Text10->setText(cell(RenterContact2));
    Text11->setText(cell(RenterContact3));
    Text5->setText(cell(RenterRegNo));
    text6->setPlainText(cell(RenterRemarks));
    // The grid shows FromDate as "dd-MM-yyyy" text; it is split into the three fields the date set
    // takes.
    const auto from = TextToFields(cell(RenterFromDate));
    sinceDate->setTexts(from[0], from[1], from[2]);
    // The grid shows Act as text, and only "True" checks the box; save writes -1 or 0 back.
    Check1->setChecked(cell(RenterAct) == QLatin1String("True"));
    // Sets shownRenter_ to this renter, so the allotment buttons act on it, before the group is
    // enabled.
    ShowAllotments(renterNumber());
    ShowPicture(renterNumber());
    SetAllotmentEnabled(true);
}

// Moving with the keys shows the row's rooms/shops and picture but leaves the
// boxes empty; a click loads the row after this.
void frmRes::showRowOfCurrentCell(int row)
{
    // Rows below 1 or past the last row are ignored.
    if (row < 1 || row >= MSM->rows())
        return;   // the heading row is no renter
    // Emptying R. ID marks that no renter is loaded, so allotmentOfShownRenter refuses removals
    // until a row is clicked.
    ClearTemp();
    const qint64 renter = ValInt(MSM->textMatrix(row, RenterRID));
    ShowAllotments(renter);
    ShowPicture(renter);
}

void frmRes::save()
{
    if (Text2->text().trimmed().isEmpty()) {
        msg(QStringLiteral("Enter Name please."), QStringLiteral("Name"), MsgIcon::Critical);
        Text2->setFocus();
        return;
    }
    // Empty optional boxes are filled with placeholder text before saving, and the Remarks box
    // likewise.
    const std::pair<QLineEdit*, const char*> defaults[] = {
        {Text3, "..."}, {Text4, "000"}, {Text5, "00"}, {Text10, "000"}, {Text11, "000"}};
    for (const auto& [box, text] : defaults) {
        if (box->text().trimmed().isEmpty())
            box->setText(QLatin1String(text));
    }
    if (text6->toPlainText().trimmed().isEmpty())
        text6->setPlainText(QStringLiteral("."));
    // A date that dateOf cannot accept gives no value; nothing is saved and the date field gets
    // the focus.
    const std::optional<SolarDate> from = dateOf(*sinceDate, QStringLiteral("From Date"));
    if (!from) {
        sinceDate->tPDt->setFocus();
        return;
    }
    // Renters are numbered from 1: an empty or zero number takes the next one.
    if (renterNumber() < 1)
        Text1->setText(QString::number(NextId(app_.db, QStringLiteral("Residents"), QStringLiteral("RID"))));

    const qint64 rid = renterNumber();
    // An existing renter row is overwritten with the boxes' values; otherwise a row with this RID
    // is added.
    Recordset rs(app_.db, QStringLiteral("Residents"), "RID=" + SqlNumber(rid));
    if (rs.eof()) {
        rs.addNew();
        rs.setValue(QStringLiteral("RID"), rid);
    }
    rs.setValue(QStringLiteral("RName"), Text2->text().trimmed());
    rs.setValue(QStringLiteral("Address"), Text3->text().trimmed());
    rs.setValue(QStringLiteral("Contact"), Text4->text().trimmed());
    rs.setValue(QStringLiteral("RegNo"), Text5->text().trimmed());
    rs.setValue(QStringLiteral("Contact2"), Text10->text().trimmed());
    rs.setValue(QStringLiteral("Contact3"), Text11->text().trimmed());
    // Active is stored as -1 when checked and 0 when not.
    rs.setValue(QStringLiteral("Act"), Check1->isChecked() ? -1 : 0);
    rs.setValue(QStringLiteral("Remarks"), text6->toPlainText().trimmed());
    rs.setValue(QStringLiteral("FromDate"), from->toText());
    rs.update();
    // The boxes keep their values, so saving again updates the same renter.
    ShowRenters();
    Text2->setFocus();
}

void frmRes::deleteRenter()
{
    // Works on the number in R. ID, whether or not that renter was loaded from the grid.
    const QString rid = SqlNumber(renterNumber());
    if (CountRecords(app_.db, QStringLiteral("Monthrec"), "RID=" + rid) > 0) {
        msg(QStringLiteral("Some records are attached with this location. Cannot delete it."), QStringLiteral("Delete"),
            MsgIcon::Critical);
        return;
    }
    if (!askDelete(QStringLiteral("Do you want to delete this record?")))
        return;
    // Freeing the renter's rooms/shops and removing the renter are committed together, so neither
    // happens alone.
    Transaction tx(app_.db);
    app_.db.exec("Update Locations set RID=0 where RID=" + rid);
    app_.db.exec("Delete from Residents where RID=" + rid);
    tx.commit();
    // Nothing of the deleted renter stays to be saved back.
    ClearAll();
    ShowRenters();
}

// A renter is saved before a picture can be given to it.
void frmRes::choosePicture()
{
    const qint64 rid = renterNumber();
    // An empty R. ID, or a number with no Residents row, ends here before the file dialog opens.
    if (Text1->text().trimmed().isEmpty() ||
        CountRecords(app_.db, QStringLiteral("Residents"), "RID=" + SqlNumber(rid)) == 0)
        return;
    const QString chosen =
        app_.dialogs->openFile(QString(), QString(), QStringLiteral("Graphics Files (*.jpg)"), QString());
    if (chosen.isEmpty())
        return;   // cancelled
    QFile file(chosen);
    // A file that cannot be read, or an empty one, leaves the picture as it was.
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        if (!bytes.isEmpty()) {
            Recordset rs(app_.db, QStringLiteral("Residents"), "RID=" + SqlNumber(rid));
            // The byte count is stored as text beside the picture; ShowPicture uses it to trim
            // what it reads back.
            rs.setValue(QStringLiteral("FileLength"), QString::number(bytes.size()));
            rs.setValue(QStringLiteral("Picture"), bytes);
            rs.update();
        }
    }
    // Shown again from the database, so the frame shows what was stored.
    ShowPicture(rid);
}

// The stored bytes go straight into the picture; a renter without one shows an
// empty frame.
void frmRes::ShowPicture(qint64 renter)
{
    // Cleared first, so a renter with no row shows an empty frame.
    Image1->clearPicture();
    const ResultSet rs =
        OpenRecordset(app_.db, "SELECT FileLength, Picture FROM Residents WHERE RID=" + SqlNumber(renter));
    if (rs.isEmpty())
        return;
    // A negative stored length counts as 0. Example: a FileLength of "2048" shows the first 2048
    // bytes of Picture.
    const qint64 length = std::max<qint64>(0, ValInt(rs.value(0, 0).toString()));
    Image1->showBytes(rs.value(0, 1).toByteArray().left(length));
}

// ---- the allotment ----

void frmRes::SetAllotmentEnabled(bool on)
{
    // The whole allotment group, its buttons and its grid are switched together.
    for (QWidget* w : std::initializer_list<QWidget*>{Frame2, CmdAdd, cmdRef, cmdDel, cmdEdt, cmdVac, MSF})
        w->setEnabled(on);
    // The offered list is reset to every vacant room/shop whenever the group is switched.
    fillVacantLocations(QStringLiteral("select LID,LName from QAllLocations where RID=0 and LID>0 order by LID"));
}

// Fills MSF with a renter's allotments and records which renter it shows.
void frmRes::ShowAllotments(qint64 renter)
{
    // Ordered by the stored date, not by its "dd-MM-yyyy" text.
    fillGrid(*MSF,
             "Select LID,LName,format(FDate,'dd-MM-yyyy') as FDate,Monthly from QRoomAlloted where RID=" +
                 SqlNumber(renter) + "    order by QRoomAlloted.Fdate,LID",
             {555, 555, 2655, 1500, 990}, {AllotLName});
    // Recorded for the removal checks; clearing editedLocation_ means an edit begun for one renter
    // never carries over to another.
    shownRenter_ = renter;
    editedLocation_ = 0;
}

void frmRes::fillVacantLocations(const QString& sql)
{
    FillList(app_.db, sql, Combo1, true);
}

// The agreed rent starts as the room/shop's monthly rent.
void frmRes::chooseLocation()
{
    // Example: "12       Shop A" gives location 12, and Text8 becomes that location's Monthly
    // rent.
    const qint64 location = ListEntryNumber(Combo1->currentText());
    Text8->setText(LookupText(app_.db, QStringLiteral("Locations"), QStringLiteral("Monthly"),
                              "LID=" + SqlNumber(location)));
}

// Lists the current vacant rooms/shops again and resets the allotment date, covering lets made
// since the list was filled.
void frmRes::refreshAllotment()
{
    fillVacantLocations(kVacantLocations);
    allottedDate->ShowWorkingDate();
}

void frmRes::addAllotment()
{
    // The checks run in order: a location is chosen, the rent defaults to 0, the renter exists,
    // the amount fits, the date is valid, the location is free, and it is not held unless it is
    // being edited. A confirmation comes last.
    if (Combo1->currentText().trimmed().isEmpty()) {
        msg(QStringLiteral("There is no vacated locations. Add some rooms/shops to allot."),
            QStringLiteral("No Locations"), MsgIcon::Critical);
        Combo1->setFocus();
        return;
    }
    if (Text8->text().trimmed().isEmpty())
        Text8->setText(QStringLiteral("0"));
    if (Text1->text().trimmed().isEmpty()) {
        msg(QStringLiteral("Select Renter please."), QStringLiteral("Renter?"), MsgIcon::Information);
        Text1->setFocus();
        return;
    }
    const qint64 renter = renterNumber();
    // A number typed into R. ID without saving has no Residents row and is refused here.
    if (CountRecords(app_.db, QStringLiteral("Residents"), "RID=" + SqlNumber(renter)) == 0) {
        msg("The renter with code : " + QString::number(renter) + " does not exist.", QStringLiteral("Renter"),
            MsgIcon::Critical);
        Text1->setFocus();
        return;
    }
    if (!amountsFit({Text8}))
        return;
    const std::optional<SolarDate> from = dateOf(*allottedDate, QStringLiteral("From Date"));
    if (!from) {
        allottedDate->tPDt->setFocus();
        return;
    }
    const qint64 location = ListEntryNumber(Combo1->currentText());
    if (!locationIsFree(location, renter))
        return;
    const QString lid = SqlNumber(location);
    const QString rid = SqlNumber(renter);
    // A room/shop the renter holds is only changed, after cmdEdt brought it
    // up; it is never allotted (and charged) twice.
    const bool held = CountRecords(app_.db, QStringLiteral("RoomAllot"), "LID=" + lid + " and RID=" + rid) > 0;
    // Example: renter 5 holds room 7. Choosing 7 after cmdEdt brought it up updates the date and
    // rent; choosing 7 from the list otherwise is refused.
    if (held && location != editedLocation_) {
        msg("The room/shop " + QString::number(location) + " is already allotted to this renter.",
            QStringLiteral("Room/Shop"), MsgIcon::Critical);
        fillVacantLocations(kVacantLocations);
        Combo1->setFocus();
        return;
    }
    if (msg(QStringLiteral("Do you want to add the selected Room/Shop?"), QStringLiteral("Add"), MsgIcon::Question,
            MsgButtons::YesNo, MsgAnswer::Yes) != MsgAnswer::Yes)
        return;

    // The allotment row, the room's renter and the first rent are written in one transaction.
    Transaction tx(app_.db);
    Recordset rs(app_.db, QStringLiteral("RoomAllot"), "LID=" + lid + " and RID=" + rid);
    if (rs.eof()) {
        rs.addNew();
        rs.setValue(QStringLiteral("RID"), renter);
        rs.setValue(QStringLiteral("LID"), location);
    }
    rs.setValue(QStringLiteral("FDate"), from->toText());
    rs.setValue(QStringLiteral("Monthly"), Val(Text8->text()));
    rs.update();
    // Setting the room's RID marks it occupied, so it drops out of the vacant lists, which select
    // RID=0.
    app_.db.exec("Update Locations set RID=" + rid + " where LID=" + lid);
    // Only a new allotment is charged a first rent; an edit of a held one is not.
    if (!held)
        AddFirstRent(renter, location, *from);
    tx.commit();
    // The edit is finished, so a later Add of the same room is checked as new.
    editedLocation_ = 0;
    ShowAllotments(renter);
    fillVacantLocations(kVacantLocations);
    ShowRenters();
}

// A room/shop has one renter: the list is not refreshed after an Add, so it
// may offer one that has been let since.
bool frmRes::locationIsFree(qint64 location, qint64 renter)
{
    // No Locations row gives a null value, so the room is reported missing; location numbers below
    // 1 are refused the same way.
    const QVariant holder =
        LookupValue(app_.db, QStringLiteral("Locations"), QStringLiteral("RID"), "LID=" + SqlNumber(location));
    QString refusal;
    // A room held by this same renter passes here; addAllotment then decides whether that is an
    // edit or a repeat.
    if (holder.isNull() || location < 1)
        refusal = "The room/shop with code : " + QString::number(location) + " does not exist.";
    else if (const qint64 held = holder.toLongLong(); held != 0 && held != renter)
        refusal = "The room/shop " + QString::number(location) + " is already allotted to the renter with code : " +
                  QString::number(held) + ".";
    if (refusal.isEmpty())
        return true;
    msg(refusal, QStringLiteral("Room/Shop"), MsgIcon::Critical);
    fillVacantLocations(kVacantLocations);
    Combo1->setFocus();
    return false;
}

// Writes one MonthRec row charging the allotment's rent. Its date and "mont" text come from the
// allotment date, and its Due amount from Text8 with nothing received. It runs inside
// addAllotment's transaction.
void frmRes::AddFirstRent(qint64 renter, qint64 location, const SolarDate& from)
{
    // Opened on no row: the first rent is only added.
    Recordset rs(app_.db, QStringLiteral("MonthRec"), QStringLiteral("0=1"));
    rs.addNew();
    rs.setValue(QStringLiteral("RID"), renter);
    rs.setValue(QStringLiteral("TrDate"), from.toText());
    rs.setValue(QStringLiteral("LOC"), 1);
    rs.setValue(QStringLiteral("TrType"), QStringLiteral("Rent"));
    rs.setValue(QStringLiteral("mont"), allottedDate->monthText() + u'-' + allottedDate->yearText());
    rs.setValue(QStringLiteral("LID"), location);
    rs.setValue(QStringLiteral("Details"), QStringLiteral("Rent While adding room/shop"));
    rs.setValue(QStringLiteral("Due"), Val(Text8->text()));
    rs.setValue(QStringLiteral("Rec"), 0);
    rs.update();
}

void frmRes::editAllotment()
{
    // Row 0 is the heading, so nothing is brought up without a chosen allotment.
    const int row = MSF->dataRow();
    if (row == 0)
        return;
    // The location first: choosing it puts its own rent into Text8.
    Combo1->setEditText(MSF->textMatrix(row, AllotLID) + QStringLiteral("       ") + MSF->textMatrix(row, AllotLName));
    Text8->setText(MSF->textMatrix(row, AllotMonthly));
    const auto from = TextToFields(MSF->textMatrix(row, AllotFDate));
    allottedDate->setTexts(from[0], from[1], from[2]);
    // Marks this room/shop as the one the next Add may change instead of refusing it as already
    // allotted.
    editedLocation_ = ValInt(MSF->textMatrix(row, AllotLID));
}

// Removing a room/shop from a renter acts only on the renter whose rooms the
// grid shows: after moving through the renters with the keys R. ID is empty
// and the grid belongs to another renter.
bool frmRes::allotmentOfShownRenter(int row)
{
    // With no chosen row it returns false quietly; a mismatch between R. ID and the renter whose
    // rooms the grid shows gets a message.
    if (row == 0)
        return false;
    if (Text1->text().trimmed().isEmpty() || renterNumber() != shownRenter_) {
        msg(QStringLiteral("Select Renter please."), QStringLiteral("Renter?"), MsgIcon::Information);
        return false;
    }
    return true;
}

void frmRes::deleteAllotment()
{
    const int row = MSF->dataRow();
    if (!allotmentOfShownRenter(row))
        return;
    const QString lid = SqlNumber(ValInt(MSF->textMatrix(row, AllotLID)));
    const QString rid = SqlNumber(renterNumber());
    // One MonthRec row is allowed, the first rent written at allotment. Example: first rent plus
    // one receipt makes 2, and only Vacate is left.
    if (CountRecords(app_.db, QStringLiteral("MonthRec"), "RID=" + rid + " and LID=" + lid) > 1) {
        msg(QStringLiteral("Some account records are attached to this room/shop for this renter.cannot delete it. But "
                           "you can Vacate it."),
            QStringLiteral("Delete"), MsgIcon::Critical);
        return;
    }
    if (!askDelete(QStringLiteral("Do you want to delete this record from the renter?")))
        return;
    // The allotment, the room's renter and its MonthRec rows for this renter are removed together.
    Transaction tx(app_.db);
    app_.db.exec("delete from RoomAllot where LID=" + lid + " and RID=" + rid);
    app_.db.exec("Update Locations set RID=0 where LID=" + lid);
    app_.db.exec("Delete from MonthRec where LID=" + lid + " and RID=" + rid);
    tx.commit();
    ShowAllotments(renterNumber());
    fillVacantLocations(kVacantLocations);
    ShowRenters();
}

// Vacating frees the room/shop and removes the allotment but keeps its MonthRec rows, so it needs
// no record count check.
void frmRes::vacate()
{
    const int row = MSF->dataRow();
    if (!allotmentOfShownRenter(row))
        return;
    if (!askDelete(QStringLiteral("Do you want to vacate this room/shop from the renter?")))
        return;
    const QString lid = SqlNumber(ValInt(MSF->textMatrix(row, AllotLID)));
    const QString rid = SqlNumber(renterNumber());
    // Both changes are committed together, so a room is never freed while still allotted.
    Transaction tx(app_.db);
    app_.db.exec("Delete from RoomAllot  where LID=" + lid + " and RID=" + rid);
    app_.db.exec("Update Locations set RID=0 where LID=" + lid);
    tx.commit();
    ShowAllotments(renterNumber());
    fillVacantLocations(kVacantLocations);
    ShowRenters();
}
