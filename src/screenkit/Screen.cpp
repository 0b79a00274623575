/*
 * Implements the screen base class: each handler is routed through AppContext::guarded, and grid
 * filling, message boxes and statements go through the shared database and message service. The
 * first showEvent completes setup, naming widgets for assistive technology, greying read-only
 * boxes and, for fixed windows, centring. Child screens are placed in the main window's area with
 * a restored size derived from their content.
 */
#include "screenkit/Screen.h"

#include "data/AccessRoutines.h"
#include "data/DbError.h"
#include "data/FlexGrid.h"
#include "input/DateEntrySet.h"
#include "input/KeyRules.h"
#include "input/NumericText.h"
#include "screenkit/Controls.h"
#include "screenkit/HouseLook.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QShortcut>

#include <vector>

Screen::Screen(AppContext& app, const char* name, const QString& caption, QWidget* parent)
    : QWidget(parent), app_(app)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    paintScreenBackground(this);   // every screen, so none can forget it
}

Screen::~Screen()
{
    KeyRule::stopLeaveActions(this);
}

void Screen::selectTab(int) {}

void Screen::onClick(QAbstractButton* button, Handler handler)
{
    // Each wrapper captures the handler by move and runs it through guard, so a failure is
    // reported and the screen goes on.
    connect(button, &QAbstractButton::clicked, this, [this, handler = std::move(handler)] { guard(handler); });
}

void Screen::onEnter(QWidget* field, Handler handler)
{
    KeyRule::enterActs(field, [this, handler = std::move(handler)] { guard(handler); });
}

void Screen::onLeave(QWidget* field, Handler handler)
{
    KeyRule::onLeave(field, [this, handler = std::move(handler)] { guard(handler); });
}

void Screen::onTextChange(QLineEdit* field, Handler handler)
{
    connect(field, &QLineEdit::textChanged, this, [this, handler = std::move(handler)] { guard(handler); });
}

void Screen::onDoubleClick(FlexGrid* grid, Handler handler)
{
    connect(grid, &FlexGrid::cellDoubleClicked, this, [this, handler = std::move(handler)] { guard(handler); });
}

bool Screen::guard(const Handler& work)
{
    return app_.guarded(work);
}

void Screen::fillGrid(FlexGrid& grid, const QString& sql, std::initializer_list<int> widths,
                      std::initializer_list<int> leftAligned)
{
    FillGrid(app_.db, sql, grid);
    grid.setColWidths(widths, leftAligned);
}

MsgAnswer Screen::msg(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                      MsgAnswer defaultButton)
{
    return app_.msg(text, title, icon, buttons, defaultButton);
}

bool Screen::askDelete(const QString& question, const QString& title)
{
    return msg(question, title, MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No) == MsgAnswer::Yes;
}

bool Screen::tryExec(const QString& sql)
{
    try {
        // Only DbError is turned into false; any other exception propagates to the caller.
        app_.db.exec(sql);
        return true;
    } catch (const DbError&) {
        return false;
    }
}

std::optional<SolarDate> Screen::dateOf(const DateEntrySet& set, const QString& field)
{
    const std::optional<SolarDate> date = set.date();
    if (date)
        return date;
    // The day part is included only when the set has a day box. For example, boxes "31", "13" and
    // "99" give "From Date 31-13-99 does not exist…".
    const QString typed = (set.tPDt ? set.dayText() + u'-' : QString()) + set.monthText() + u'-' + set.yearText();
    msg(field + u' ' + typed + QStringLiteral(" does not exist. Correct its day, month or year."),
        QStringLiteral("Date"), MsgIcon::Critical);
    return date;
}

bool Screen::amountsFit(std::initializer_list<QLineEdit*> boxes)
{
    for (QLineEdit* box : boxes) {
        // Checking stops at the first box that does not fit, so only one message is shown.
        if (!AmountFits(box->text())) {
            msg(QStringLiteral("An amount has at most 15 digits."), QStringLiteral("Amount"), MsgIcon::Critical);
            box->setFocus();
            return false;
        }
    }
    return true;
}

void Screen::tabOrder(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* w : controls) {
        std::vector<QWidget*> stops{w};
        if (auto* set = qobject_cast<DateEntrySet*>(w)) {
            stops.clear();
            // A date-entry set is replaced by whichever of its day, month and year boxes exist.
            for (QWidget* box : {static_cast<QWidget*>(set->tPDt), static_cast<QWidget*>(set->tPMnt),
                                 static_cast<QWidget*>(set->tPyr)})
                if (box)
                    stops.push_back(box);
        }
        for (QWidget* stop : stops) {
            // Each stop is chained after the previous one; the first stop has no predecessor and
            // is only remembered.
            if (previous)
                setTabOrder(previous, stop);
            previous = stop;
        }
    }
}

void Screen::closeScreen()
{
    ::closeScreen(this);
}

void closeScreen(QWidget* screen)
{
    // Inside the main window's area, the sub-window is closed, because closing only the screen
    // would leave its empty frame behind.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget()))
        sub->close();
    else
        screen->close();
}

void Screen::escapeCloses()
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { closeScreen(); });
}

namespace {

// Three quarters of the area, or the screen's own content when that is larger,
// never more than the area.
QSize restoredSize(const QMdiSubWindow* sub, const QWidget* screen, const QSize& area)
{
    // The content size is the larger of the size hint and the extent of the children.
    QSize content = screen->sizeHint();
    const QRect children = screen->childrenRect();
    content = content.expandedTo(QSize(children.right() + 1, children.bottom() + 1));
    // The sub-window's frame and title bar are added, so the content itself gets the computed
    // room.
    content += sub->size() - sub->contentsRect().size();   // the frame and title bar
    QSize size = content.expandedTo(area * 3 / 4);
    // For example, an area of 1200×800 gives at least 900×600. An empty area, such as a viewport
    // not yet laid out, leaves the size unbounded.
    return area.isEmpty() ? size : size.boundedTo(area);
}

}  // namespace

QMdiSubWindow* addChildScreen(QMdiArea* area, QWidget* screen)
{
    QMdiSubWindow* sub = area->addSubWindow(screen);
    // The sub-window deletes itself, and the screen with it, when closed.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->resize(restoredSize(sub, screen, area->viewport()->size()));
    return sub;
}

void Screen::fixedWindow(int width, int height)
{
    // No maximise or minimise hint is given, so only the title, system menu and close button
    // appear.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(width, height);
    centreOnShow_ = true;
}

void Screen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Everything below runs on the first showing only, so a user-moved window is not re-centred.
    if (shown_)
        return;
    shown_ = true;
    nameForAssistiveTech(this);
    greyReadOnlyBoxes(this);
    if (!centreOnShow_)
        return;
    // The widget's centre is moved onto the centre of the available area. For example, a 400×300
    // window (rect centre 199,149) on 1920×1040 (centre 960,520) moves to 761,371.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
