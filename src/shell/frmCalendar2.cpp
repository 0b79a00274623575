/*
 * Shifts the program's working date by whole days. The hidden QDateEdit DTP holds the date as
 * shown, the three read-only boxes show it split by ConvertToSolar, and steps_ counts the days
 * moved since the last save. step keeps app_.dayOffset plus steps_ within the range InfoRows
 * allows. save stores that sum, reloads the offset into app_ and resets steps_.
 */
#include "shell/frmCalendar2.h"

#include "data/InfoRows.h"
#include "data/Twips.h"
#include "input/DateConerter.h"
#include "input/KeyRules.h"
#include "input/WanButtonPNG.h"
#include "screenkit/HouseLook.h"
#include "shell/DayOffset.h"
#include "shell/ScreenRegistry.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// A read-only box of the shown date, wide enough for its digits.
QLineEdit* makeDateBox(const char* name, int digits, const QString& role)
{
    QLineEdit* box = makeBox(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignCenter);
    box->setAccessibleName(role);
    setPointFont(box, 20, true);
    // The width is the advance of digits+1 zeros plus 240 twips of padding; for the year box that
    // is the advance of "00000" plus 240 twips.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(digits + 1, u'0')) + TwipsToPixels(240, box));
    return box;
}

}  // namespace

frmCalendar2::frmCalendar2(AppContext& app, QWidget* parent) : Screen(app, "frmCalendar2", QString(), parent)
{

    Frame1 = make<QFrame>("Frame1", this);
    Frame1->setFixedSize(TwipsToPixels(7800), TwipsToPixels(4800));
    Frame1->move(0, TwipsToPixels(600));
    auto* column = new QVBoxLayout(Frame1);

    Label1 = makeTitleBand("Label1", QStringLiteral("CALENDAR DATE ADJUSTMENT"));
    Label1->setFixedHeight(TwipsToPixels(600));
    column->addWidget(Label1);

    Label2 = makeCaption("Label2", QStringLiteral("SET TODAY DATE"));
    Label2->setAlignment(Qt::AlignCenter);
    setPointFont(Label2, 12, true);
    column->addWidget(Label2);

    // The spaces place each caption roughly over its box.
    Label12 = makeCaption("Label12", QStringLiteral(" Day       Month       Year"), nullptr, false);
    Label12->setAlignment(Qt::AlignCenter);
    column->addWidget(Label12);

    auto* row = new QHBoxLayout;
    Command77 = makeButton("Command77", QString());
    Command77->setPicture(housePicture(QStringLiteral("left.png")));
    Command77->setToolTip(QStringLiteral("One day back"));
    Command77->setAccessibleName(QStringLiteral("One day back"));
    Command88 = makeButton("Command88", QString());
    Command88->setPicture(housePicture(QStringLiteral("right.png")));
    Command88->setToolTip(QStringLiteral("One day forward"));
    Command88->setAccessibleName(QStringLiteral("One day forward"));
    tPDt1 = makeDateBox("tPDt1", 2, QStringLiteral("Day"));
    tPMnt1 = makeDateBox("tPMnt1", 2, QStringLiteral("Month"));
    tPyr1 = makeDateBox("tPyr1", 4, QStringLiteral("Year"));
    row->addStretch();
    row->addWidget(Command77);
    row->addWidget(tPDt1);
    row->addWidget(tPMnt1);
    row->addWidget(tPyr1);
    row->addWidget(Command88);
    row->addStretch();
    column->addLayout(row);

    auto* buttons = new QHBoxLayout;
    Command111 = makeActionButton("Command111", Action::Save, QStringLiteral("Save"));
    Command555 = makeActionButton("Command555", Action::Close, QStringLiteral("Close"));
    buttons->addStretch();
    buttons->addWidget(Command111);
    buttons->addWidget(Command555);
    buttons->addStretch();
    column->addStretch();
    column->addLayout(buttons);

    DTP = make<QDateEdit>("DTP", this);
    // The control only holds the date. The range is widened beyond QDateEdit's default minimum so
    // that setDate and addDays are not clamped.
    DTP->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    DTP->hide();

    onClick(Command77, [this] { step(-1); });
    onClick(Command88, [this] { step(1); });
    onClick(Command111, [this] { save(); });
    onClick(Command555, [this] { closeScreen(); });
    for (WanButtonPNG* b : {Command77, Command88, Command111, Command555})
        KeyRule::buttonKeys(b);

    // Loading.
    DTP->setDate(app_.workingDate());
    // steps_ counts from the working date just loaded into DTP.
    steps_ = 0;
    showDate();
}

void frmCalendar2::showDate()
{
    // The parts come as day, month and year at indices 0, 1 and 2.
    const auto parts = ConvertToSolar(DTP->date());
    tPDt1->setText(parts[0]);
    tPMnt1->setText(parts[1]);
    tPyr1->setText(parts[2]);
}

// One day back or forward; a step that would take the offset out of its range
// does nothing.
void frmCalendar2::step(int days)
{
    // The sum is formed in qint64. dayOffsetInRange returns a value that differs from its argument
    // when the argument is out of range. For example, with dayOffset 5, steps_ 2 and days 1, the
    // value 8 must come back unchanged for the step to happen.
    const qint64 offset = qint64(app_.dayOffset) + steps_ + days;
    if (InfoRows::dayOffsetInRange(offset) != offset)
        return;
    steps_ += days;
    DTP->setDate(DTP->date().addDays(days));
    showDate();
}

void frmCalendar2::save()
{
    // The stored value is the offset at load plus every unsaved step.
    InfoRows::saveDayOffset(app_.db, qint64(app_.dayOffset) + steps_);
    // After the reload app_.dayOffset holds the saved value, so steps_ goes back to zero to keep
    // their sum equal to the date in DTP.
    loadDayOffset(app_);
    steps_ = 0;
}

void frmCalendar2::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    // Frame1 is placed by hand rather than by a layout, so it is centred again on every resize.
    centreHorizontally(Frame1);
}
