#pragma once

#include "data/AppContext.h"
#include "data/MonthDays.h"
#include "screenkit/Controls.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class DateEntrySet;
class FlexGrid;
class QAbstractButton;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;

// The key of nobody chosen: keys are whole numbers from 1 up, so a ledger or
// list shown for it holds its headings only.
inline constexpr qint64 kNobodyChosen = -1;

// The base of every screen: it holds the AppContext and gives a screen its
// controls, guarded handlers, grids, questions and window placement, so the
// screen itself reads as its control list plus its routines.
class Screen : public QWidget {
    Q_OBJECT
public:
    // `name` is the form's name (object name); `caption` its window title.
    Screen(AppContext& app, const char* name, const QString& caption, QWidget* parent = nullptr);
    // Drops the onLeave handlers first: the fields lose the focus as they are
    // torn down, on a screen already half gone.
    ~Screen() override;

    // Brings a tab to the front; screens without tabs ignore it.
    virtual void selectTab(int index);

    AppContext& app() const { return app_; }

protected:
    using Handler = std::function<void()>;

    // A control of type W, made with `args`, with its object name set.
    template <typename W, typename... Args>
    W* make(const char* name, Args&&... args)
    {
        return named(new W(std::forward<Args>(args)...), name);
    }

    // Connects the click (or Enter, change, double click) to the handler;
    // a failure inside shows its description and the screen goes on.
    void onClick(QAbstractButton* button, Handler handler);
    void onEnter(QWidget* field, Handler handler);
    void onTextChange(QLineEdit* field, Handler handler);
    void onDoubleClick(FlexGrid* grid, Handler handler);
    // Runs the handler each time the user leaves the field; not when a
    // pop-up or another window takes the focus (leavesField).
    void onLeave(QWidget* field, Handler handler);
    // Runs work as a handler does; false when it failed.
    bool guard(const Handler& work);

    // Fills a grid from a statement and sets its column widths (twips) and
    // the columns aligned left, always together.
    void fillGrid(FlexGrid& grid, const QString& sql, std::initializer_list<int> widths,
                  std::initializer_list<int> leftAligned = {});

    // A message box of the program.
    MsgAnswer msg(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons = MsgButtons::Ok,
                  MsgAnswer defaultButton = MsgAnswer::Ok);
    // A deletion's question: question icon, Yes/No with No the default.
    bool askDelete(const QString& question, const QString& title = QStringLiteral("Delete"));

    // Runs a statement whose failure the screen deliberately passes over;
    // false when it failed.
    bool tryExec(const QString& sql);

    // The date of a date-entry set; when its boxes name no day of the solar
    // calendar (31 of month 7, month 13), a message naming the field ("From Date") and what was
    // typed, and none. Every screen refuses dates here.
    std::optional<SolarDate> dateOf(const DateEntrySet& set, const QString& field);

    // True when the amount of every box has at most 15 digits; else a
    // message and the first box that does not fit gets the focus.
    bool amountsFit(std::initializer_list<QLineEdit*> boxes);

    // Tab moves through the controls in this order (a date-entry set: its
    // day, month and year boxes).
    void tabOrder(std::initializer_list<QWidget*> controls);

    // Closes the screen, a child window of the main window or a window of its own.
    void closeScreen();
    // Escape closes the screen (dialogs: windows of their own).
    void escapeCloses();

    // A window of a fixed size with no maximise or minimise button, centred
    // on the screen at its first showing and left where the user puts it.
    void fixedWindow(int width, int height);

    void showEvent(QShowEvent* event) override;

    AppContext& app_;

private:
    bool centreOnShow_ = false;
    bool shown_ = false;
};

// Closes a screen: its child window when it has one.
void closeScreen(QWidget* screen);

// Puts a screen into the main window's area as a child window that is
// deleted when closed; shown maximised, "restored" it keeps a size it can be
// used at. The caller shows it.
QMdiSubWindow* addChildScreen(QMdiArea* area, QWidget* screen);
