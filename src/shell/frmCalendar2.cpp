#include "shell/frmCalendar2.h"

#include "data/AccessRoutines.h"
#include "data/AppContext.h"
#include "input/DateConerter.h"
#include "input/NumericText.h"
#include "shell/ScreenRegistry.h"
#include "screenkit/HouseLook.h"
#include "data/SqlDialect.h"
#include "data/Twips.h"
#include "input/WanButtonPNG.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

QLineEdit* dateBox(const char* name, int digits)
{
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignCenter);
    setPointFont(box, 20, true);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(digits + 1, u'0')) + 16);
    return box;
}

WanButtonPNG* button(const char* name, const QString& text)
{
    auto* b = new WanButtonPNG(text);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

frmCalendar2::frmCalendar2(AppContext& app, QWidget* parent) : QWidget(parent), app_(app)
{
    setObjectName(QStringLiteral("frmCalendar2"));
    setWindowTitle(QString());
    paintScreenBackground(this);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFixedSize(TwipsToPixels(7800), TwipsToPixels(4800));
    Frame1->move(0, TwipsToPixels(600));
    auto* column = new QVBoxLayout(Frame1);

    Label1 = new QLabel(QStringLiteral("CALENDAR DATE ADJUSTMENT"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFixedHeight(TwipsToPixels(600));
    setPointFont(Label1, 16, true);
    Label1->setStyleSheet(QStringLiteral("background: #1f569c; color: white;"));
    column->addWidget(Label1);

    Label2 = new QLabel(QStringLiteral("SET TODAY DATE"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    setPointFont(Label2, 12, true);
    column->addWidget(Label2);

    Label12 = new QLabel(QStringLiteral(" Day       Month       Year"));
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setAlignment(Qt::AlignCenter);
    column->addWidget(Label12);

    auto* row = new QHBoxLayout;
    Command77 = button("Command77", QString());
    Command77->setPicture(housePicture(QStringLiteral("left.png")));
    Command77->setToolTip(QStringLiteral("One day back"));
    Command88 = button("Command88", QString());
    Command88->setPicture(housePicture(QStringLiteral("right.png")));
    Command88->setToolTip(QStringLiteral("One day forward"));
    tPDt1 = dateBox("tPDt1", 2);
    tPMnt1 = dateBox("tPMnt1", 2);
    tPyr1 = dateBox("tPyr1", 4);
    row->addStretch();
    row->addWidget(Command77);
    row->addWidget(tPDt1);
    row->addWidget(tPMnt1);
    row->addWidget(tPyr1);
    row->addWidget(Command88);
    row->addStretch();
    column->addLayout(row);

    auto* buttons = new QHBoxLayout;
    Command111 = button("Command111", QStringLiteral("Save"));
    Command555 = button("Command555", QStringLiteral("Close"));
    buttons->addStretch();
    buttons->addWidget(Command111);
    buttons->addWidget(Command555);
    buttons->addStretch();
    column->addStretch();
    column->addLayout(buttons);

    DTP = new QDateEdit(this);
    DTP->setObjectName(QStringLiteral("DTP"));
    DTP->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    DTP->hide();

    connect(Command77, &WanButtonPNG::clicked, this, &frmCalendar2::Command77_Click);
    connect(Command88, &WanButtonPNG::clicked, this, &frmCalendar2::Command88_Click);
    connect(Command111, &WanButtonPNG::clicked, this, &frmCalendar2::Command111_Click);
    connect(Command555, &WanButtonPNG::clicked, this, [this] { CloseScreen(this); });

    // Loading.
    DTP->setDate(app_.workingDate());
    steps_ = 0;
    ShowDate();
}

void frmCalendar2::ShowDate()
{
    const auto parts = ConvertToSolar(DTP->date());
    tPDt1->setText(parts[0]);
    tPMnt1->setText(parts[1]);
    tPyr1->setText(parts[2]);
}

void frmCalendar2::Command77_Click()
{
    --steps_;
    DTP->setDate(DTP->date().addDays(-1));
    ShowDate();
}

void frmCalendar2::Command88_Click()
{
    ++steps_;
    DTP->setDate(DTP->date().addDays(1));
    ShowDate();
}

void frmCalendar2::Command111_Click()
{
    app_.guarded([this] {
        const int offset = app_.dayOffset + steps_;
        app_.db.exec(QStringLiteral("Update Info set Vallu2=") + SqlNumber(offset) + QStringLiteral(" where NBR=4"));
        app_.dayOffset = int(std::llround(
            Val(LookupText(app_.db, QStringLiteral("Info"), QStringLiteral("Vallu2"), QStringLiteral("NBR=4")))));
        steps_ = 0;
    });
}

void frmCalendar2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    centreHorizontally(Frame1);
}
