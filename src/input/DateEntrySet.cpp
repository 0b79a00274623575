/*
 * Builds one date-entry set from a DateSetConfig: a caption, a borderless frame of digit-only
 * boxes (no day box when monthOnly) and one hidden pick list per box. A double click on an enabled
 * box fills its list from the boxes' current values, moves the list onto the enclosing screen,
 * places it under the box and focuses it. Clicking or activating an item copies it into the box
 * and hides the list. Leaving a box refills it from the working date when empty and holds the day
 * to the month's length, and leaving a list hides it.
 */
#include "input/DateEntrySet.h"

#include "data/AppContext.h"
#include "input/DateConerter.h"
#include "input/KeyRules.h"
#include "input/NumericText.h"
#include "data/Twips.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QVBoxLayout>

DateSetConfig DateSetFor(DateSetKind kind)
{
    // Starts from the DateSetConfig defaults; each case sets only what differs. List heights are
    // in twips.
    DateSetConfig c;
    switch (kind) {
    case DateSetKind::RenterFrom:
        c.suffix = QStringLiteral("1");
        // With monthCheck off, leaving the month box neither clamps it to 12 nor shortens the day.
        c.monthCheck = false;
        c.dayListHeight = c.yearListHeight = 5145;
        break;
    case DateSetKind::AllotmentFrom:
        c.suffix = QStringLiteral("2");
        c.monthCheck = false;
        // The year list runs from year-10 to year+59, which is 70 items; in 7 columns that is 10
        // rows.
        c.yearsAfter = 59;
        c.dayColumns = 4;
        c.monthColumns = 2;
        c.yearColumns = 7;
        break;
    case DateSetKind::LedgerDate:
        c.dayListHeight = c.yearListHeight = 3540;
        c.dayColumns = c.yearColumns = 2;
        break;
    case DateSetKind::BillDate:
    case DateSetKind::ExpenseDate:
        c.dayListHeight = c.yearListHeight = 6540;
        break;
    case DateSetKind::ExpenseFrom:
    case DateSetKind::ExpenseTo:
        c.suffix = kind == DateSetKind::ExpenseFrom ? QStringLiteral("1") : QStringLiteral("2");
        c.dayListHeight = c.yearListHeight = 6540;
        c.enabled = false;
        break;
    case DateSetKind::InvestorFrom:
        c.suffix = QStringLiteral("1");
        c.dayListHeight = c.yearListHeight = 6540;
        break;
    case DateSetKind::InvestorTo:
        c.suffix = QStringLiteral("2");
        c.dayListHeight = c.yearListHeight = 5145;
        break;
    case DateSetKind::PersonLedgerDate:
        c.dayListHeight = 4040;
        c.yearListHeight = 3540;
        c.dayColumns = c.yearColumns = 2;
        break;
    case DateSetKind::SummaryMonth:
        // No day box and no day list; date() then takes day 1.
        c.monthOnly = true;
        c.yearColumns = 9;
        break;
    case DateSetKind::ReportFrom:
    case DateSetKind::ReportTo:
        c.suffix = kind == DateSetKind::ReportFrom ? QStringLiteral("1") : QStringLiteral("2");
        c.dayListHeight = c.yearListHeight = 5145;
        break;
    }
    return c;
}

namespace {

QLineEdit* makeBox(QWidget* parent, const QString& name, int maxLength, int digits)
{
    auto* box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setAlignment(Qt::AlignCenter);
    // Width fits one more zero than the box takes, plus 14 pixels of margin: the year box measures
    // "00000".
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(digits + 1, u'0')) + 14);
    KeyRule::digitsOnly(box);
    return box;
}

// The screen the set lives on: the lists are shown over its other controls.
QWidget* screenOf(QWidget* w)
{
    // Stops at a window, or at the widget sitting directly in an MDI sub-window, so lists go
    // inside the sub-window's content and not onto its frame.
    while (!w->isWindow() && w->parentWidget() && !qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

}  // namespace

DateEntrySet::DateEntrySet(AppContext& app, const DateSetConfig& config, QWidget* parent)
    : QWidget(parent), app_(app), config_(config)
{
    const QString& s = config_.suffix;
    setObjectName(QStringLiteral("DateSet") + s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);

    caption = new QLabel(config_.monthOnly ? QStringLiteral("Month   Year") : QStringLiteral(" Day  Month   Year"), this);
    caption->setObjectName(QStringLiteral("LblDate") + s);
    column->addWidget(caption);

    boxFrame = new QFrame(this);
    boxFrame->setObjectName(QStringLiteral("FrmDate") + s);
    boxFrame->setFrameShape(QFrame::NoFrame);
    auto* row = new QHBoxLayout(boxFrame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    column->addWidget(boxFrame);

    // Null here for the month-only set; every later use of tPDt and PlstD checks for that.
    tPDt = config_.monthOnly ? nullptr : makeBox(boxFrame, QStringLiteral("tPDt") + s, 2, 2);
    tPMnt = makeBox(boxFrame, QStringLiteral("tPMnt") + s, 2, 2);
    tPyr = makeBox(boxFrame, QStringLiteral("tPyr") + s, 4, 4);
    for (QLineEdit* box : {tPDt, tPMnt, tPyr}) {
        if (!box)
            continue;
        row->addWidget(box);
        // The set watches its boxes for double clicks and for focus leaving; see eventFilter.
        box->installEventFilter(this);
    }
    row->addStretch();

    PlstD = config_.monthOnly ? nullptr : makeList(QStringLiteral("PlstD") + s, config_.dayColumns);
    PlstM = makeList(QStringLiteral("PlstM") + s, config_.monthColumns);
    PLstY = makeList(QStringLiteral("PLstY") + s, config_.yearColumns);

    // ExpenseFrom and ExpenseTo start with their boxes disabled.
    setBoxesEnabled(config_.enabled);
}

DateEntrySet::~DateEntrySet()
{
    // Lists shown once live on the screen; take them along.
    for (const QPointer<QListWidget>& list : lists_) {
        // A list still parented to this set is deleted with it as a child. Only lists moved onto
        // the screen are deleted here, and QPointer skips those the screen has already destroyed.
        if (list && list->parentWidget() != this)
            delete list.data();
    }
}

QListWidget* DateEntrySet::makeList(const QString& name, int columns)
{
    auto* list = new QListWidget(this);
    list->setObjectName(name);
    list->hide();
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFlow(QListView::TopToBottom);
    // With top-to-bottom flow, wrapping fills column after column. A single column scrolls
    // vertically only.
    list->setWrapping(columns > 1);
    list->setHorizontalScrollBarPolicy(columns > 1 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->installEventFilter(this);
    // Both a click and keyboard activation pick the item.
    connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem* item) { pick(list, item->text()); });
    connect(list, &QListWidget::itemActivated, this,
            [this, list](QListWidgetItem* item) { pick(list, item->text()); });
    lists_.emplace_back(list);
    return list;
}

void DateEntrySet::setBoxesEnabled(bool on)
{
    for (QLineEdit* box : {tPDt, tPMnt, tPyr}) {
        if (box)
            box->setEnabled(on);
    }
}

void DateEntrySet::setTexts(const QString& day, const QString& month, const QString& year)
{
    if (tPDt)
        tPDt->setText(day);
    tPMnt->setText(month);
    tPyr->setText(year);
}

QString DateEntrySet::dayText() const
{
    return tPDt ? tPDt->text() : QString();
}

QString DateEntrySet::monthText() const
{
    return tPMnt->text();
}

QString DateEntrySet::yearText() const
{
    return tPyr->text();
}

std::optional<SolarDate> DateEntrySet::date() const
{
    // The month-only set has no day box, so its date is the first of the month.
    return FieldsToDate(tPDt ? tPDt->text() : QStringLiteral("1"), tPMnt->text(), tPyr->text());
}

QString DateEntrySet::workingPart(int slot) const
{
    // Slot 0 is the day, 1 the month, 2 the year, in the order ConvertToSolar returns them.
    return ConvertToSolar(app_.workingDate())[size_t(slot)];
}

void DateEntrySet::ShowWorkingDate()
{
    const auto parts = ConvertToSolar(app_.workingDate());
    if (tPDt)
        tPDt->setText(parts[0]);
    tPMnt->setText(parts[1]);
    tPyr->setText(parts[2]);
}

// The length of the boxes' month in the boxes' year; 0 for a month outside
// 1 to 12: no day fits it.
int DateEntrySet::largestDay() const
{
    const qint64 month = ValInt(tPMnt->text());
    const qint64 year = ValInt(tPyr->text());
    if (month < 1 || month > 12)
        return 0;
    // A year outside 1 to 9999, including an empty or non-numeric year box, is passed to MonthDays
    // as 0.
    return MonthDays(int(month), year > 0 && year <= 9999 ? int(year) : 0);
}

void DateEntrySet::placeList(QListWidget* list, QLineEdit* under, int heightTwips, int columns)
{
    QWidget* host = screenOf(this);
    if (list->parentWidget() != host)
        list->setParent(host);
    const QFontMetrics fm(list->font());
    const int rowHeight = fm.height() + 4;
    const int columnWidth = fm.horizontalAdvance(QStringLiteral("00000")) + 14;
    const int frame = 2 * list->frameWidth();
    // Without a configured height the list is eight rows high plus its frame.
    int height = heightTwips > 0 ? TwipsToPixels(heightTwips, this) : 8 * rowHeight + frame;
    // A single column leaves room for a vertical scroll bar. With several columns the fixed grid
    // cells make items line up, and the height grows by a horizontal scroll bar instead.
    const int width = columns * columnWidth + frame + (columns > 1 ? 0 : list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    if (columns > 1) {
        list->setGridSize(QSize(columnWidth, rowHeight));
        height += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    }
    // The top-left corner is the box's bottom-left, in the host's coordinates. It is pushed left
    // so the list's right edge stays inside the host, and pushed up when the list would pass the
    // host's bottom, but never above the host's top.
    QPoint at = under->mapTo(host, QPoint(0, under->height()));
    if (host->width() > 0)
        at.setX(qMax(0, qMin(at.x(), host->width() - width)));
    if (host->height() > 0 && at.y() + height > host->height())
        at.setY(qMax(0, host->height() - height));
    list->setGeometry(QRect(at, QSize(width, height)));
}

void DateEntrySet::ShowDatePicker(int kind)
{
    QListWidget* list = nullptr;
    QLineEdit* box = nullptr;
    int height = 0;
    int columns = 1;
    QStringList items;
    // Kind 1 does nothing on a month-only set. A day list for an invalid month is empty because
    // largestDay gives 0.
    if (kind == 1 && tPDt) {
        list = PlstD;
        box = tPDt;
        height = config_.dayListHeight;
        columns = config_.dayColumns;
        const int days = largestDay();
        for (int d = 1; d <= days; ++d)
            items << QString::number(d);
    } else if (kind == 2) {
        list = PlstM;
        box = tPMnt;
        columns = config_.monthColumns;
        for (int m = 1; m <= 12; ++m)
            items << QString::number(m);
    } else if (kind == 3) {
        list = PLstY;
        box = tPyr;
        height = config_.yearListHeight;
        columns = config_.yearColumns;
        const qint64 year = ValInt(tPyr->text());
        // Example: year box 1405 with yearsAfter 50 lists 1395 to 1455, 61 items; a box reading 0
        // lists -10 to 50.
        for (qint64 y = year - 10; y <= year + config_.yearsAfter; ++y)
            items << QString::number(y);
    }
    if (!list)
        return;
    list->clear();
    list->addItems(items);
    placeList(list, box, height, columns);
    list->show();
    list->raise();
    // Focus moves to the list, so leaving it without a pick hides it through eventFilter.
    list->setFocus(Qt::OtherFocusReason);
}

void DateEntrySet::pick(QListWidget* list, const QString& text)
{
    // Any list other than the day and month lists is the year list.
    QLineEdit* box = list == PlstD ? tPDt : list == PlstM ? tPMnt : tPyr;
    box->setText(text);
    box->setFocus(Qt::OtherFocusReason);
    list->hide();
    // Only a new month can make the day too large, so only a month pick shortens the day.
    if (list == PlstM)
        holdDayToMonth();
}

// The day box takes the month's largest day when it is past it.
void DateEntrySet::holdDayToMonth()
{
    if (!tPDt)
        return;
    const int largest = largestDay();
    // Example: when largestDay gives 30 and the day box holds 31, the box becomes 30. When the
    // month is invalid, largestDay gives 0 and the day box is emptied.
    if (Val(tPDt->text()) > largest)
        tPDt->setText(largest > 0 ? QString::number(largest) : QString());
}

void DateEntrySet::dayCheck()
{
    // An empty day box takes the working date's day before the checks run.
    if (tPDt->text().trimmed().isEmpty())
        tPDt->setText(workingPart(0));
    const qint64 month = ValInt(tPMnt->text());
    // Here only a warning is shown and the day is left as typed.
    if (month < 1 || month > 12) {
        // No month length to hold the day to: the month itself is wrong.
        app_.msg(QStringLiteral("Month must be from 1 to 12."), QStringLiteral("Month"), MsgIcon::Information,
                 MsgButtons::Ok);
        return;
    }
    const int largest = largestDay();
    if (Val(tPDt->text()) > largest) {
        const QString days = largest > 0 ? QString::number(largest) : QString();
        app_.msg(QStringLiteral("Maximum days in the month are ") + days, QStringLiteral("Max Days"),
                 MsgIcon::Information, MsgButtons::Ok);
        tPDt->setText(days);
    }
}

void DateEntrySet::monthCheck()
{
    if (tPMnt->text().trimmed().isEmpty())
        tPMnt->setText(workingPart(1));
    // Only values above 12 are clamped. A month of 0 stays, and holdDayToMonth then empties the
    // day box, since largestDay gives 0.
    if (Val(tPMnt->text()) > 12)
        tPMnt->setText(QStringLiteral("12"));
    holdDayToMonth();
}

void DateEntrySet::yearCheck()
{
    if (tPyr->text().trimmed().isEmpty())
        tPyr->setText(workingPart(2));
}

bool DateEntrySet::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on a disabled box, or on anything else, is passed on unhandled. On an enabled
    // box it opens the picker and is consumed.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == tPDt && tPDt->isEnabled())
            ShowDatePicker(1);
        else if (watched == tPMnt && tPMnt->isEnabled())
            ShowDatePicker(2);
        else if (watched == tPyr && tPyr->isEnabled())
            ShowDatePicker(3);
        else
            return false;
        return true;
    }
    // leavesField ignores focus lost to a popup or to another window, so the message box raised by
    // dayCheck does not start the checks again.
    if (leavesField(event)) {
        if (watched == tPDt && tPDt)
            dayCheck();
        else if (watched == tPMnt && config_.monthCheck)
            monthCheck();
        else if (watched == tPyr)
            yearCheck();
        else if (watched == PlstD || watched == PlstM || watched == PLstY)
            static_cast<QWidget*>(watched)->hide();
    }
    // Leaving is never consumed, so the boxes' own focus handling and any FieldRules filter still
    // see the event.
    return false;
}
