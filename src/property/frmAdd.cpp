/*
 * Builds the "Master Data" screen with three tabs: room types, rooms/shops, and vacant or occupied
 * locations per type. Buttons and grid signals call member routines. These read and write the
 * Types and Locations tables through Recordset and direct statements, then refill the grids the
 * change affects. Type and room are linked by Combo1's "number     name" text, from which
 * ListEntryNumber reads the type number back. The vacancy grid MSVac depends on the data row
 * chosen in MSSt and on the checked vacancy_ option, so MSSt must be filled before MSVac.
 */
#include "property/frmAdd.h"

#include "data/AccessRoutines.h"
#include "data/AppContext.h"
#include "data/FlexGrid.h"
#include "input/KeyRules.h"
#include "input/NumericText.h"
#include "data/Recordset.h"
#include "reports/ReportRegistry.h"
#include "reports/ShowReport.h"
#include "data/SqlDialect.h"
#include "data/ValueFormat.h"
#include "data/Twips.h"
#include "input/WanButtonPNG.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Asked by both the type deletion and the room deletion, and only after a data row is chosen.
const QString kDeleteQuestion = QStringLiteral("Do yu want to delete this record?");

// Grid columns as their statements select them; column 0 is the serial number.
enum TypeColumn { TypeTID = 1, TypeName };                        // MSM
// Positions follow the column order of ShowRooms' select list, so LID is 1 and Yearly is 8;
// loadSelectedRoom and deleteRoom read cells by these names.
enum RoomColumn { RoomLID = 1, RoomLName, RoomTID, RoomTypeName,  // MST
                  RoomRID, RoomRName, RoomMonthly, RoomYearly };
// ShowStatus selects TID first, so ShowStatusRooms finds the chosen type's number in column 1.
enum StatusColumn { StatusTID = 1 };                              // MSSt

}  // namespace

// The tabs are built before attachRules, because the rules act on boxes those builders create. The
// first fill runs inside guard after the layout is done, and the screen then opens on the "Rooms"
// tab.
frmAdd::frmAdd(AppContext& app, ReportRegistry& reports, QWidget* parent)
    : Screen(app, "frmAdd", QStringLiteral("Master Data"), parent), reports_(reports)
{
    SST = make<QTabWidget>("SST", this);
    buildTypesTab();
    buildRoomsTab();
    buildVacancyTab();
    WanButton5 = makeActionButton("WanButton5", Action::Close, QStringLiteral("Close"), this);
    onClick(WanButton5, [this] { closeScreen(); });

    auto* root = new QVBoxLayout(this);
    root->addWidget(SST);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(WanButton5);
    root->addLayout(bottom);
    attachRules();

    // Both sizes are given in twips and converted for this widget: 13500 by 9300 twips.
    fixedWindow(TwipsToPixels(13500, this), TwipsToPixels(9300, this));
    escapeCloses();

    // ClearAll proposes the next numbers and fills the vacancy grids; ShowTypes then fills
    // Combo1's list, which ShowRooms does not need but saveRoom does.
    guard([this] {
        ClearAll();
        ShowTypes();
        ShowRooms();
    });
    selectTab(1);
}

void frmAdd::buildTypesTab()
{
    auto* tab = new QWidget;
    Frame1 = make<QFrame>("Frame1", tab);
    Frame1->setFrameShape(QFrame::StyledPanel);
    Text1 = make<QLineEdit>("Text1", Frame1);
    // The type number is only proposed by nextTypeId or copied from the grid by loadType; the user
    // never types it.
    Text1->setReadOnly(true);
    Text3 = make<QLineEdit>("Text3", Frame1);
    WanButton1 = makeActionButton("WanButton1", Action::Save, {}, Frame1, QStringLiteral("Save the type"));
    WanButton3 = makeActionButton("WanButton3", Action::Clear, {}, Frame1, QStringLiteral("New type"));
    MSM = make<FlexGrid>("MSM", Frame1);
    WanButton4 = makeActionButton("WanButton4", Action::Delete, {}, Frame1, QStringLiteral("Delete the selected type"));
    WanButton15 = makeActionButton("WanButton15", Action::Edit, {}, Frame1);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("S.No:"), Text1);
    form->addRow(QStringLiteral("Type Name:"), Text3);
    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addWidget(WanButton1);
    top->addWidget(WanButton3);
    auto* gridButtons = new QHBoxLayout;
    gridButtons->addStretch();
    gridButtons->addWidget(WanButton4);
    gridButtons->addWidget(WanButton15);
    auto* frame = new QVBoxLayout(Frame1);
    frame->addLayout(top);
    frame->addWidget(MSM, 1);
    frame->addLayout(gridButtons);
    (new QVBoxLayout(tab))->addWidget(Frame1);
    SST->addTab(tab, QStringLiteral("Room Type"));

    onClick(WanButton1, [this] { saveType(); });
    onClick(WanButton3, [this] { newType(); });
    onClick(WanButton15, [this] { loadType(); });
    onClick(WanButton4, [this] { deleteType(); });
}

void frmAdd::buildRoomsTab()
{
    auto* tab = new QWidget;
    Frame2 = make<QFrame>("Frame2", tab);
    Frame2->setFrameShape(QFrame::StyledPanel);
    Text6 = make<QLineEdit>("Text6", Frame2);
    Combo1 = make<QComboBox>("Combo1", Frame2);
    Combo1->setEditable(true);   // the screen writes "number     name" into it
    Text4 = make<QLineEdit>("Text4", Frame2);
    Text2 = make<QLineEdit>("Text2", Frame2);
    Text5 = make<QLineEdit>("Text5", Frame2);
    WanButton6 = makeActionButton("WanButton6", Action::Save, QStringLiteral("Save"), Frame2);
    WanButton8 = makeActionButton("WanButton8", Action::Clear, QStringLiteral("Clear"), Frame2);
    Text7 = make<QLineEdit>("Text7", Frame2);
    MST = make<FlexGrid>("MST", Frame2);
    WanButton9 = makeActionButton("WanButton9", Action::Delete, {}, Frame2, QStringLiteral("Delete the selected room/shop"));
    WanButton16 = makeActionButton("WanButton16", Action::Edit, {}, Frame2);
    WanButton2 = makeActionButton("WanButton2", Action::Report, {}, Frame2);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Room ID:"), Text6);
    form->addRow(QStringLiteral("Room Type:"), Combo1);
    form->addRow(QStringLiteral("Room Name:"), Text4);
    form->addRow(QStringLiteral("Monthly Rent:"), Text2);
    form->addRow(QStringLiteral("Yearly Rent:"), Text5);
    auto* actions = new QVBoxLayout;
    actions->addWidget(WanButton6);
    actions->addWidget(WanButton8);
    actions->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addLayout(actions);
    auto* search = new QFormLayout;
    search->addRow(QStringLiteral("Search Room/Shop:"), Text7);
    auto* gridButtons = new QHBoxLayout;
    gridButtons->addStretch();
    gridButtons->addWidget(WanButton9);
    gridButtons->addWidget(WanButton16);
    gridButtons->addWidget(WanButton2);
    auto* frame = new QVBoxLayout(Frame2);
    frame->addLayout(top);
    frame->addLayout(search);
    frame->addWidget(MST, 1);
    frame->addLayout(gridButtons);
    (new QVBoxLayout(tab))->addWidget(Frame2);
    SST->addTab(tab, QStringLiteral("Rooms"));

    onClick(WanButton6, [this] { saveRoom(); });
    onClick(WanButton8, [this] { clearRoom(); });
    // Each keystroke in the search box refills the room grid with the narrowed statement.
    onTextChange(Text7, [this] { ShowRooms(); });
    onClick(WanButton16, [this] { loadSelectedRoom(); });
    // A double-click on the room grid does the same as the edit button.
    onDoubleClick(MST, [this] { loadSelectedRoom(); });
    onClick(WanButton9, [this] { deleteRoom(); });
    onClick(WanButton2, [this] { report(); });
}

void frmAdd::buildVacancyTab()
{
    auto* tab = new QWidget;
    Option1 = make<QRadioButton>("Option1", QStringLiteral("Vacant"), tab);
    Option2 = make<QRadioButton>("Option2", QStringLiteral("Occupied"), tab);
    Option1->setChecked(true);
    // Each option is paired with the condition it adds to the vacancy statement; with "Vacant"
    // checked, piece() gives "RID=0".
    vacancy_.add(Option1, QStringLiteral("RID=0"));
    vacancy_.add(Option2, QStringLiteral("RID<>0"));
    MSSt = make<FlexGrid>("MSSt", tab);
    MSVac = make<FlexGrid>("MSVac", tab);

    auto* options = new QHBoxLayout;
    options->addWidget(Option1);
    options->addWidget(Option2);
    options->addStretch();
    auto* grids = new QHBoxLayout;
    grids->addWidget(MSSt, 1);
    grids->addWidget(MSVac, 2);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(options);
    layout->addLayout(grids, 1);
    SST->addTab(tab, QStringLiteral("Vacant Positions"));

    // Any change of option or of the chosen type row refills MSVac for the type in MSSt's current
    // data row.
    const auto refresh = [this] { guard([this] { ShowStatusRooms(); }); };
    for (QRadioButton* option : vacancy_.options())
        connect(option, &QAbstractButton::clicked, this, refresh);
    connect(MSSt, &QAbstractItemView::clicked, this, refresh);
    connect(MSSt, &FlexGrid::currentCellChanged, this, refresh);
}

void frmAdd::attachRules()
{
    KeyRule::amount(Text2);
    KeyRule::amount(Text5);
    KeyRule::noTyping(Combo1);
    // Text6 is the room number; pressing Enter in it fetches that room into the other boxes.
    KeyRule::lockedKeyField(Text6);
    KeyRule::keyField(Text6);
    onEnter(Text6, [this] { loadRoomByNumber(); });
}

void frmAdd::selectTab(int index)
{
    SST->setCurrentIndex(index);
}

// ---- routines ----

void frmAdd::ClearAll()
{
    // Combo1 is editable, so its own line edit is a child too; skipping it keeps the room type
    // shown in the combo.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (box != Combo1->lineEdit())
            box->clear();   // clearing Text7 refills MST
    }
    // Both numbers come from the database, so a fresh form always offers the next unused type and
    // room numbers.
    Text1->setText(QString::number(nextTypeId()));
    Text6->setText(QString::number(NextId(app_.db, QStringLiteral("Locations"), QStringLiteral("LID"))));
    // ShowStatus goes first because ShowStatusRooms reads the type from MSSt's current row.
    ShowStatus();
    ShowStatusRooms();
}

void frmAdd::ShowTypes()
{
    // The grid is refilled first; the list refill below resets Combo1's text, which is why the
    // shown text is kept beforehand.
    fillGrid(*MSM, QStringLiteral("Select TID,TypeName from Types  where TID>0 order by TID"), {0, 1000, 5000}, {2});
    // A room on the screen keeps its type through the refill, even when the
    // type itself was just deleted.
    const QString shown = Combo1->currentText();
    FillList(app_.db, QStringLiteral("select TID,TypeName from Types where TID>0 order by TID"), Combo1, true);
    if (shown.trimmed().isEmpty())
        return;
    // Example: if Combo1 shows "3     Shop" and type 3 is still listed, that entry is selected and
    // shows its current name. If type 3 was deleted, no entry matches and the old text is written
    // back.
    const qint64 type = ListEntryNumber(shown);
    for (int i = 0; i < Combo1->count(); ++i) {
        if (ListEntryNumber(Combo1->itemText(i)) == type) {
            Combo1->setCurrentIndex(i);
            return;
        }
    }
    Combo1->setEditText(shown);
}

void frmAdd::ShowRooms()
{
    const QString search = Text7->text().trimmed();
    // An empty search adds no condition, so every room with LID above 0 is listed; otherwise the
    // LIKE pattern made by SqlLikeContaining narrows the list by room name.
    const QString nameFilter = search.isEmpty() ? QString() : " and LName like " + SqlLikeContaining(search) + ' ';
    fillGrid(*MST,
             "Select LID,LName,TID,TypeName,RID,RName,Monthly,Yearly from QRoomsMain  where LID>0 " + nameFilter +
                 " order by TID,LID",
             {0, 500, 3500, 0, 1600, 600, 4000, 1000, 1000}, {2, 3});
}

void frmAdd::ShowStatus()
{
    // The counts of empty and filled locations per type come from the QStatus query.
    fillGrid(*MSSt, QStringLiteral("Select TID,TypeName ,Empty,Filled from QStatus order by TID"),
             {0, 500, 1200, 600, 600});
}

void frmAdd::ShowStatusRooms()
{
    // The type number is taken from the current row's TID cell and passed through ValInt and
    // SqlNumber before it is put into the statement.
    const QString type = SqlNumber(ValInt(MSSt->textMatrix(MSSt->dataRow(), StatusTID)));
    // The checked option's condition, for example "RID<>0" for Occupied, is joined with the type,
    // so MSVac lists that type's locations in the chosen state.
    fillGrid(*MSVac, "Select LID,LName, Monthly from QAllLocations where " + vacancy_.piece() + " and TID=" + type,
             {600, 660, 6315, 1275});
}

// ---- types ----

// A new type never takes a number that rooms still carry from a deleted type.
qint64 frmAdd::nextTypeId() const
{
    // Example: if NextId gives 4 for Types but 6 for Locations, because a room still carries
    // deleted type 5, the new type gets 6.
    return std::max(NextId(app_.db, QStringLiteral("Types"), QStringLiteral("TID")),
                    NextId(app_.db, QStringLiteral("Locations"), QStringLiteral("TID")));
}

void frmAdd::saveType()
{
    // An empty number is replaced by the proposed one before anything else is checked.
    if (Text1->text().trimmed().isEmpty())
        Text1->setText(QString::number(nextTypeId()));
    if (Text3->text().trimmed().isEmpty()) {
        msg(QStringLiteral("Enter Type Name please."), QStringLiteral("Type"), MsgIcon::Critical);
        Text3->setFocus();
        return;
    }
    // The row is found by the number shown. If none exists, the added row takes nextTypeId()
    // rather than the number in the box, while an existing row only has its name changed.
    Recordset rs(app_.db, QStringLiteral("Types"), "TID=" + SqlNumber(ValInt(Text1->text())));
    if (rs.eof()) {
        rs.addNew();
        rs.setValue(QStringLiteral("TID"), nextTypeId());
    }
    rs.setValue(QStringLiteral("TypeName"), Text3->text().trimmed());
    rs.update();
    // Refills both the types grid and Combo1, so the new or renamed type can be chosen for a room
    // at once.
    ShowTypes();
}

void frmAdd::newType()
{
    Text1->setText(QString::number(nextTypeId()));
    Text3->clear();
    Text3->setFocus();
}

void frmAdd::loadType()
{
    // Row 0 is the heading, so nothing is loaded when no type row is chosen.
    const int row = MSM->dataRow();
    if (row == 0)
        return;
    Text1->setText(MSM->textMatrix(row, TypeTID));
    Text3->setText(MSM->textMatrix(row, TypeName));
}

void frmAdd::deleteType()
{
    const int row = MSM->dataRow();
    // The question is asked only after a type row is chosen.
    if (row == 0 || !askDelete(kDeleteQuestion))
        return;
    // Rooms of the type keep its number.
    app_.db.exec("delete from Types where TID=" + SqlNumber(ValInt(MSM->textMatrix(row, TypeTID))));
    ShowTypes();
}

// ---- rooms ----

qint64 frmAdd::chosenType() const
{
    // Reads the number at the front of Combo1's "number     name" text.
    return ListEntryNumber(Combo1->currentText());
}

void frmAdd::saveRoom()
{
    // With no type, the screen moves to the "Room Type" tab and its name box, so a type can be
    // made first.
    if (Combo1->currentText().trimmed().isEmpty()) {
        msg(QStringLiteral("Enter Room Type please."), QStringLiteral("Type"), MsgIcon::Critical);
        Text3->setFocus();
        SST->setCurrentIndex(0);
        return;
    }
    if (Text4->text().trimmed().isEmpty()) {
        msg(QStringLiteral("Enter Room Name please."), QStringLiteral("Room Name"), MsgIcon::Critical);
        Text4->setFocus();
        return;
    }
    // Room ID 0 is the "No Location" row; below it no screen shows a room.
    const qint64 lid = KeyNumber(Text6->text());
    // Any Room ID that KeyNumber turns into 0 is refused here.
    if (lid == 0) {
        msg(QStringLiteral("Room ID must be a whole number from 1 up."), QStringLiteral("Room ID"), MsgIcon::Critical);
        Text6->setFocus();
        return;
    }
    // Both rent boxes are checked together; if either amount does not fit, nothing is saved.
    if (!amountsFit({Text2, Text5}))
        return;
    // Zero and negative rents are saved as 0; for example "-50" becomes "0".
    for (QLineEdit* rent : {Text2, Text5})
        if (Val(rent->text()) <= 0)
            rent->setText(QStringLiteral("0"));

    // An existing room keeps its RID, so a room already allotted stays with its renter when its
    // type, name or rents change.
    Recordset rs(app_.db, QStringLiteral("Locations"), "LID=" + SqlNumber(lid));
    if (rs.eof()) {
        rs.addNew();
        rs.setValue(QStringLiteral("LID"), lid);
        rs.setValue(QStringLiteral("RID"), 0);   // the allotment sets the renter
    }
    rs.setValue(QStringLiteral("TID"), chosenType());
    rs.setValue(QStringLiteral("LName"), Text4->text().trimmed());
    rs.setValue(QStringLiteral("Monthly"), Val(Text2->text()));
    rs.setValue(QStringLiteral("Yearly"), Val(Text5->text()));
    rs.update();
    // The status counts are refreshed as well, because a new room or a changed type moves counts
    // between types.
    ShowRooms();
    ShowStatus();
}

void frmAdd::clearRoom()
{
    // Proposes the next room number and zero rents but leaves Combo1 as it is, so several rooms of
    // one type can be entered in a row.
    Text6->setText(QString::number(NextId(app_.db, QStringLiteral("Locations"), QStringLiteral("LID"))));
    Text2->setText(QStringLiteral("0"));
    Text5->setText(QStringLiteral("0"));
    Text4->clear();
    Text5->setFocus();
}

void frmAdd::loadRoomByNumber()
{
    // If no room has this number, the name and rents are reset but the number stays, so Save adds
    // it as a new room.
    const ResultSet rs = OpenRecordset(app_.db, "select * from QRoomsMain where LID=" + SqlNumber(ValInt(Text6->text())));
    if (rs.isEmpty()) {
        Text4->clear();
        Text5->setText(QStringLiteral("0"));
        Text2->setText(QStringLiteral("0"));
        return;
    }
    // Written in the same "number     name" form as the list entries, so chosenType can read the
    // type back.
    Combo1->setEditText(DisplayText(rs.value(0, "TID")) + QStringLiteral("     ") + DisplayText(rs.value(0, "TypeName")));
    Text4->setText(DisplayText(rs.value(0, "LName")));
    Text2->setText(DisplayText(rs.value(0, "Monthly")));
    Text5->setText(DisplayText(rs.value(0, "Yearly")));
}

void frmAdd::loadSelectedRoom()
{
    const int row = MST->dataRow();
    if (row == 0)
        return;
    Text6->setText(MST->textMatrix(row, RoomLID));
    // The grid cells are joined into the same "number     name" form that chosenType reads.
    Combo1->setEditText(MST->textMatrix(row, RoomTID) + QStringLiteral("     ") + MST->textMatrix(row, RoomTypeName));
    Text4->setText(MST->textMatrix(row, RoomLName));
    Text2->setText(MST->textMatrix(row, RoomMonthly));
    Text5->setText(MST->textMatrix(row, RoomYearly));
}

void frmAdd::deleteRoom()
{
    const int row = MST->dataRow();
    if (row == 0)
        return;
    const QString lid = SqlNumber(ValInt(MST->textMatrix(row, RoomLID)));
    // The check looks only at Monthrec rows for the room. A room with any such row cannot be
    // deleted, and the question is not asked.
    if (CountRecords(app_.db, QStringLiteral("Monthrec"), "LID=" + lid) > 0) {
        msg(QStringLiteral("Some records are attached with this location. Cannot delete it."),
                 QStringLiteral("Delete"), MsgIcon::Critical);
        return;
    }
    if (!askDelete(kDeleteQuestion))
        return;
    app_.db.exec("delete from Locations where LID=" + lid);
    // Only the rooms grid is refilled after the row is removed.
    ShowRooms();
}

void frmAdd::report()
{
    // The report lists every room ordered by type and number, without the search filter the grid
    // uses.
    ReportLayout& layout = reports_.layout(QStringLiteral("rptRooms"));
    SetReportHeader(app_, layout);
    ShowReport(reports_, layout,
               QStringLiteral("Select LID,LName,TypeName,RID,RName,Monthly,Yearly from QRoomsMain  order by TID,LID"));
}
