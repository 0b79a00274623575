#include "screenkit/Screen.h"

#include "data/AccessRoutines.h"
#include "data/DbError.h"
#include "data/FlexGrid.h"
#include "input/DateEntrySet.h"
#include "input/KeyRules.h"
#include "screenkit/Controls.h"
#include "screenkit/HouseLook.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScreen>

Screen::Screen(AppContext& app, const char* name, const QString& caption, QWidget* parent)
    : QWidget(parent), app_(app)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
}

void Screen::selectTab(int) {}

void Screen::onClick(QAbstractButton* button, Handler handler)
{
    connect(button, &QAbstractButton::clicked, this, [this, handler = std::move(handler)] { guard(handler); });
}

void Screen::onEnter(QWidget* field, Handler handler)
{
    KeyRule::enterActs(field, [this, handler = std::move(handler)] { guard(handler); });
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
    const QString typed = (set.tPDt ? set.dayText() + u'-' : QString()) + set.monthText() + u'-' + set.yearText();
    msg(field + u' ' + typed + QStringLiteral(" does not exist. Correct its day, month or year."),
        QStringLiteral("Date"), MsgIcon::Critical);
    return date;
}

void Screen::closeScreen()
{
    ::closeScreen(this);
}

void closeScreen(QWidget* screen)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget()))
        sub->close();
    else
        screen->close();
}

void Screen::fixedWindow(int width, int height)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(width, height);
    centreOnShow_ = true;
}

void Screen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    nameForAssistiveTech(this);
    greyReadOnlyBoxes(this);
    if (!centreOnShow_)
        return;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
