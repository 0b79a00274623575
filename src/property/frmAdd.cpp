#include "frmAdd.h"

#include "AccessRoutines.h"
#include "AppContext.h"
#include "FlexGrid.h"
#include "KeyRules.h"
#include "NumericText.h"
#include "Recordset.h"
#include "ReportRegistry.h"
#include "ShowReport.h"
#include "SqlDialect.h"
#include "ValueFormat.h"
#include "WanButtonPNG.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kDeleteQuestion = QStringLiteral("Do yu want to delete this record?");
const QString kUpdateTip = QStringLiteral("Update the selected record");

template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

WanButtonPNG* pictureButton(const char* name, const QString& caption, QStyle::StandardPixmap picture,
                            const QString& tip, QWidget* parent)
{
    auto* b = named(new WanButtonPNG(caption, parent), name);
    b->setPicture(parent->style()->standardIcon(picture).pixmap(20, 20));
    b->setToolTip(tip);
    return b;
}

} // namespace

frmAdd::frmAdd(AppContext& app, ReportRegistry& reports, QWidget* parent)
    : QWidget(parent), app_(app), reports_(reports)
{
    setObjectName(QStringLiteral("frmAdd"));
    setWindowTitle(QStringLiteral("Master Data"));
    // A fixed-size window with no maximise or minimise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    SST = named(new QTabWidget(this), "SST");
    buildTypesTab();
    buildRoomsTab();
    buildVacancyTab();
    WanButton5 = pictureButton("WanButton5", QStringLiteral("Close"), QStyle::SP_DialogCloseButton,
                               QStringLiteral("Close"), this);
    connect(WanButton5, &QAbstractButton::clicked, this, [this] { window()->close(); });

    auto* root = new QVBoxLayout(this);
    root->addWidget(SST);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(WanButton5);
    root->addLayout(bottom);
    attachRules();

    setFixedSize(900, 620);

    app_.guarded([this] {
        ClearAll();
        ShowTypes();
        ShowRooms();
    });
    selectTab(1);
}

void frmAdd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (centred_)
        return;
    centred_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmAdd::buildTypesTab()
{
    auto* tab = new QWidget;
    Frame1 = named(new QFrame(tab), "Frame1");
    Frame1->setFrameShape(QFrame::StyledPanel);
    Text1 = named(new QLineEdit(Frame1), "Text1");
    Text1->setReadOnly(true);
    Text3 = named(new QLineEdit(Frame1), "Text3");
    WanButton1 = pictureButton("WanButton1", {}, QStyle::SP_DialogSaveButton, QStringLiteral("Save the type"), Frame1);
    WanButton3 = pictureButton("WanButton3", {}, QStyle::SP_FileIcon, QStringLiteral("New type"), Frame1);
    MSM = named(new FlexGrid(Frame1), "MSM");
    WanButton4 = pictureButton("WanButton4", {}, QStyle::SP_TrashIcon, QStringLiteral("Delete the selected type"), Frame1);
    WanButton15 = pictureButton("WanButton15", {}, QStyle::SP_ArrowUp, kUpdateTip, Frame1);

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

    connect(WanButton1, &QAbstractButton::clicked, this, [this] { app_.guarded([this] { saveType(); }); });
    connect(WanButton3, &QAbstractButton::clicked, this, [this] { app_.guarded([this] { newType(); }); });
    connect(WanButton15, &QAbstractButton::clicked, this, [this] { loadType(); });
    connect(WanButton4, &QAbstractButton::clicked, this, [this] { app_.guarded([this] { deleteType(); }); });
}

void frmAdd::buildRoomsTab()
{
    auto* tab = new QWidget;
    Frame2 = named(new QFrame(tab), "Frame2");
    Frame2->setFrameShape(QFrame::StyledPanel);
    Text6 = named(new QLineEdit(Frame2), "Text6");
    Combo1 = named(new QComboBox(Frame2), "Combo1");
    Combo1->setEditable(true);   // the screen writes "number     name" into it
    Text4 = named(new QLineEdit(Frame2), "Text4");
    Text2 = named(new QLineEdit(Frame2), "Text2");
    Text5 = named(new QLineEdit(Frame2), "Text5");
    WanButton6 = pictureButton("WanButton6", QStringLiteral("Save"), QStyle::SP_DialogSaveButton, QStringLiteral("Save"), Frame2);
    WanButton8 = pictureButton("WanButton8", QStringLiteral("Clear"), QStyle::SP_DialogResetButton, QStringLiteral("Clear"), Frame2);
    Text7 = named(new QLineEdit(Frame2), "Text7");
    MST = named(new FlexGrid(Frame2), "MST");
    WanButton9 = pictureButton("WanButton9", {}, QStyle::SP_TrashIcon, QStringLiteral("Delete the selected room/shop"), Frame2);
    WanButton16 = pictureButton("WanButton16", {}, QStyle::SP_ArrowUp, kUpdateTip, Frame2);
    WanButton2 = pictureButton("WanButton2", {}, QStyle::SP_FileDialogDetailedView, QStringLiteral("Report"), Frame2);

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

    connect(WanButton6, &QAbstractButton::clicked, this, [this] { app_.guarded([this] { saveRoom(); }); });
    connect(WanButton8, &QAbstractButton::clicked, this, [this] { app_.guarded([this] { clearRoom(); }); });
    connect(Text7, &QLineEdit::textChanged, this, [this] { app_.guarded([this] { ShowRooms(); }); });
    connect(WanButton16, &QAbstractButton::clicked, this, [this] { loadSelectedRoom(); });
    connect(MST, &FlexGrid::cellDoubleClicked, this, [this] { loadSelectedRoom(); });
    connect(WanButton9, &QAbstractButton::clicked, this, [this] { app_.guarded([this] { deleteRoom(); }); });
    connect(WanButton2, &QAbstractButton::clicked, this, [this] { app_.guarded([this] { report(); }); });
}

void frmAdd::buildVacancyTab()
{
    auto* tab = new QWidget;
    Option1 = named(new QRadioButton(QStringLiteral("Vacant"), tab), "Option1");
    Option2 = named(new QRadioButton(QStringLiteral("Occupied"), tab), "Option2");
    Option1->setChecked(true);
    MSSt = named(new FlexGrid(tab), "MSSt");
    MSVac = named(new FlexGrid(tab), "MSVac");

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

    const auto refresh = [this] { app_.guarded([this] { ShowStatusRooms(); }); };
    connect(Option1, &QAbstractButton::clicked, this, refresh);
    connect(Option2, &QAbstractButton::clicked, this, refresh);
    connect(MSSt, &QAbstractItemView::clicked, this, refresh);
    connect(MSSt, &FlexGrid::currentCellChanged, this, refresh);
}

void frmAdd::attachRules()
{
    KeyRule::digitsOnly(Text2);
    KeyRule::digitsOnly(Text5);
    KeyRule::noTyping(Combo1);
    KeyRule::lockedKeyField(Text6);
    KeyRule::enterActs(Text6, [this] { app_.guarded([this] { loadRoomByNumber(); }); });
}

void frmAdd::selectTab(int index)
{
    SST->setCurrentIndex(index);
}

// ---- routines ----

void frmAdd::ClearAll()
{
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (box != Combo1->lineEdit())
            box->clear();   // clearing Text7 refills MST
    }
    Text1->setText(QString::number(NextId(app_.db, QStringLiteral("Types"), QStringLiteral("TID"))));
    Text6->setText(QString::number(NextId(app_.db, QStringLiteral("Locations"), QStringLiteral("LID"))));
    ShowStatus();
    ShowStatusRooms();
}

void frmAdd::ShowTypes()
{
    FillGrid(app_.db, QStringLiteral("Select TID,TypeName from Types  where TID>0 order by TID"), *MSM);
    MSM->setColWidths({0, 1000, 5000}, {2});
    FillList(app_.db, QStringLiteral("select TID,TypeName from Types where TID>0 order by TID"), Combo1, true);
}

void frmAdd::ShowRooms()
{
    const QString search = Text7->text().trimmed();
    const QString nameFilter = search.isEmpty() ? QString() : " and LName like " + SqlText('%' + search + '%') + ' ';
    FillGrid(app_.db,
             "Select LID,LName,TID,TypeName,RID,RName,Monthly,Yearly from QRoomsMain  where LID>0 " + nameFilter +
                 " order by TID,LID",
             *MST);
    MST->setColWidths({0, 500, 3500, 0, 1600, 600, 4000, 1000, 1000}, {2, 3});
}

void frmAdd::ShowStatus()
{
    FillGrid(app_.db, QStringLiteral("Select TID,TypeName ,Empty,Filled from QStatus order by TID"), *MSSt);
    MSSt->setColWidths({0, 500, 1200, 600, 600});
}

void frmAdd::ShowStatusRooms()
{
    const QString type = SqlNumber(ValInt(MSSt->textMatrix(MSSt->dataRow(), 1)));
    const QString renter = Option1->isChecked() ? QStringLiteral("RID=0") : QStringLiteral("RID<>0");
    FillGrid(app_.db, "Select LID,LName, Monthly from QAllLocations where " + renter + " and TID=" + type, *MSVac);
    MSVac->setColWidths({600, 660, 6315, 1275});
}

// ---- types ----

void frmAdd::saveType()
{
    if (Text1->text().trimmed().isEmpty())
        Text1->setText(QString::number(NextId(app_.db, QStringLiteral("Types"), QStringLiteral("TID"))));
    if (Text3->text().trimmed().isEmpty()) {
        app_.msg(QStringLiteral("Enter Type Name please."), QStringLiteral("Type"), MsgIcon::Critical);
        Text3->setFocus();
        return;
    }
    Recordset rs(app_.db, QStringLiteral("Types"), "TID=" + SqlNumber(ValInt(Text1->text())));
    if (rs.eof()) {
        rs.addNew();
        rs.setValue(QStringLiteral("TID"), NextId(app_.db, QStringLiteral("Types"), QStringLiteral("TID")));
    }
    rs.setValue(QStringLiteral("TypeName"), Text3->text().trimmed());
    rs.update();
    ShowTypes();
}

void frmAdd::newType()
{
    Text1->setText(QString::number(NextId(app_.db, QStringLiteral("Types"), QStringLiteral("TID"))));
    Text3->clear();
    Text3->setFocus();
}

void frmAdd::loadType()
{
    const int row = MSM->dataRow();
    if (row == 0)
        return;
    Text1->setText(MSM->textMatrix(row, 1));
    Text3->setText(MSM->textMatrix(row, 2));
}

void frmAdd::deleteType()
{
    const int row = MSM->dataRow();
    if (row == 0 || !askDelete())
        return;
    // Rooms of the type keep its number.
    app_.db.exec("delete from Types where TID=" + SqlNumber(ValInt(MSM->textMatrix(row, 1))));
    ShowTypes();
}

// ---- rooms ----

int frmAdd::chosenType() const
{
    return int(ValInt(Combo1->currentText().left(4)));
}

void frmAdd::saveRoom()
{
    if (Combo1->currentText().trimmed().isEmpty()) {
        app_.msg(QStringLiteral("Enter Room Type please."), QStringLiteral("Type"), MsgIcon::Critical);
        Text3->setFocus();
        SST->setCurrentIndex(0);
        return;
    }
    if (Text4->text().trimmed().isEmpty()) {
        app_.msg(QStringLiteral("Enter Room Name please."), QStringLiteral("Room Name"), MsgIcon::Critical);
        Text4->setFocus();
        return;
    }
    for (QLineEdit* rent : {Text2, Text5})
        if (Val(rent->text()) <= 0)
            rent->setText(QStringLiteral("0"));

    const qint64 lid = ValInt(Text6->text());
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
    ShowRooms();
    ShowStatus();
}

void frmAdd::clearRoom()
{
    Text6->setText(QString::number(NextId(app_.db, QStringLiteral("Locations"), QStringLiteral("LID"))));
    Text2->setText(QStringLiteral("0"));
    Text5->setText(QStringLiteral("0"));
    Text4->clear();
    Text5->setFocus();
}

void frmAdd::loadRoomByNumber()
{
    const ResultSet rs = OpenRecordset(app_.db, "select * from QRoomsMain where LID=" + SqlNumber(ValInt(Text6->text())));
    if (rs.isEmpty()) {
        Text4->clear();
        Text5->setText(QStringLiteral("0"));
        Text2->setText(QStringLiteral("0"));
        return;
    }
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
    Text6->setText(MST->textMatrix(row, 1));
    Combo1->setEditText(MST->textMatrix(row, 3) + QStringLiteral("     ") + MST->textMatrix(row, 4));
    Text4->setText(MST->textMatrix(row, 2));
    Text2->setText(MST->textMatrix(row, 7));
    Text5->setText(MST->textMatrix(row, 8));
}

void frmAdd::deleteRoom()
{
    const int row = MST->dataRow();
    if (row == 0)
        return;
    const QString lid = SqlNumber(ValInt(MST->textMatrix(row, 1)));
    if (CountRecords(app_.db, QStringLiteral("Monthrec"), "LID=" + lid) > 0) {
        app_.msg(QStringLiteral("Some records are attached with this location. Cannot delete it."),
                 QStringLiteral("Delete"), MsgIcon::Critical);
        return;
    }
    if (!askDelete())
        return;
    app_.db.exec("delete from Locations where LID=" + lid);
    ShowRooms();
}

bool frmAdd::askDelete()
{
    return app_.msg(kDeleteQuestion, QStringLiteral("Delete"), MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No) ==
           MsgAnswer::Yes;
}

void frmAdd::report()
{
    ReportLayout& layout = reports_.layout(QStringLiteral("rptRooms"));
    SetReportHeader(app_, layout);
    ShowReport(app_, layout,
               QStringLiteral("Select LID,LName,TypeName,RID,RName,Monthly,Yearly from QRoomsMain  order by TID,LID"));
}
