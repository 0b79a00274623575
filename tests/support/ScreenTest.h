#pragma once

#include "PrintedPage.h"
#include "TestApp.h"
#include "data/FlexGrid.h"
#include "reports/ReportRegistry.h"
#include "screenkit/Screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Failures name the texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// The one fixture of the screen tests: a fresh program folder (TestApp), the
// program's report layouts, and the screen under test driven by the object
// names of its controls, as a user drives it.
template <typename S>
class ScreenTest : public ::testing::Test {
protected:
    explicit ScreenTest(const TestApp::PasswordsFor& passwordsFor = {}) : t(passwordsFor) {}

    // Makes and shows the screen: S(app, args...).
    template <typename... Args>
    S& open(Args&&... args)
    {
        screen = std::make_unique<S>(t.app(), std::forward<Args>(args)...);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        return *screen;
    }

    // Makes the screen and shows it as the program shows a child screen:
    // maximised in the area of a main window, which owns it from then on.
    template <typename... Args>
    S& openAsChild(Args&&... args)
    {
        host = std::make_unique<QMainWindow>();
        auto* area = new QMdiArea(host.get());
        host->setCentralWidget(area);
        host->resize(1200, 900);
        host->show();
        child = new S(t.app(), std::forward<Args>(args)...);
        addChildScreen(area, child)->showMaximized();
        QApplication::setActiveWindow(host.get());
        return *child;
    }

    // The screen shown: by open() or, while it is open, by openAsChild().
    S* shownScreen() const { return screen ? screen.get() : child.data(); }

    // The child screen is closed and gone (closed windows are deleted later).
    bool childGone()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return child.isNull();
    }

    // The control of that object name; a failure when there is none.
    template <typename W = QWidget>
    W* get(const char* name) const
    {
        W* w = shownScreen()->template findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void click(const char* button) { get<QAbstractButton>(button)->click(); }
    // Types into a box as the keyboard does (key rules apply), after emptying it.
    void type(const char* box, const QString& text)
    {
        auto* edit = get<QLineEdit>(box);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    void key(const char* control, Qt::Key k) { QTest::keyClick(get(control), k); }
    // Sets a box's text directly, as a paste does.
    void set(const char* box, const QString& text) { get<QLineEdit>(box)->setText(text); }
    QString text(const char* box) const { return get<QLineEdit>(box)->text(); }
    void setCombo(const char* combo, const QString& text) { get<QComboBox>(combo)->setEditText(text); }

    // Chooses a data row of a grid as a click would.
    void choose(const char* grid, int row, int col = 1)
    {
        auto* g = get<FlexGrid>(grid);
        g->setCurrentIndex(g->model()->index(row, col));
    }
    // A click of the mouse on a data row of a grid, as a user gives it: on
    // column `col`, by default column 1 or else the first one shown.
    void clickRow(const char* grid, int row, int col = -1) { mouseOnRow(grid, row, col, false); }
    // A double click of the mouse on a data row: the row becomes current and
    // the grid reports it to the screen's handler, as a user's double click.
    void doubleClickRow(const char* grid, int row, int col = -1) { mouseOnRow(grid, row, col, true); }
    QString cell(const char* grid, int row, int col) const { return get<FlexGrid>(grid)->textMatrix(row, col); }
    // The texts of a grid's column below its heading row.
    QStringList column(const char* grid, int col) const
    {
        auto* g = get<FlexGrid>(grid);
        QStringList values;
        for (int r = 1; r < g->rows(); ++r)
            values << g->textMatrix(r, col);
        return values;
    }

    // What the report of that layout shows now; the test fails when it was not shown.
    const PageModel& printedPage(const QString& layout) const { return PrintedPage(reports, layout); }
    // The report of that layout is shown on the screen now.
    bool reportShown(const QString& layout) const
    {
        const ReportPreview* preview = reports.existingPreview(layout);
        return preview && preview->isVisible();
    }
    // The texts a report control printed (a detail field: its column) and
    // the one text a control printed, by the control's name.
    static QStringList printedColumn(const PageModel& page, const QString& control)
    {
        return PrintedColumn(page, control);
    }
    static QString printedOnce(const PageModel& page, const QString& control) { return PrintedOnce(page, control); }

    // The next question is answered with `a`.
    void answer(MsgAnswer a) { t.messages().answers.push_back(a); }
    const std::vector<Message>& shown() { return t.messages().shown; }
    // The text of the last message shown, or empty when none was.
    QString lastMessage() { return shown().empty() ? QString() : shown().back().text; }

    TestApp t;
    ReportRegistry reports{t.app()};
    std::unique_ptr<S> screen;
    std::unique_ptr<QMainWindow> host;   // the main window of openAsChild()
    QPointer<S> child;

private:
    void mouseOnRow(const char* grid, int row, int col, bool twice)
    {
        auto* g = get<FlexGrid>(grid);
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(row >= 1 && row < g->rows()) << grid << " has no data row " << row;
        const auto shows = [g](int c) { return c < g->cols() && !g->isColumnHidden(c) && g->columnWidth(c) > 0; };
        for (int c : {1, 0, 2, 3, 4, 5, 6, 7, 8})
            if (col < 0 && shows(c))
                col = c;
        ASSERT_GE(col, 0) << grid << " shows no column";
        const QModelIndex index = g->model()->index(row, col);
        g->scrollTo(index);
        const QRect r = g->visualRect(index);
        ASSERT_TRUE(r.isValid() && g->viewport()->rect().contains(r.center())) << grid << " row " << row;
        // The events of the mouse: press and release, then, for a double
        // click, the double click and its release.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        if (twice) {
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, r.center());
        }
    }
};
