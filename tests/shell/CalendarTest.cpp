// Calendar adjustment: stepping the shown date and storing the day offset.
#include "ShellFixture.h"

#include "data/InfoRows.h"
#include "input/DateConerter.h"
#include "input/WanButtonPNG.h"
#include "shell/frmCalendar2.h"

#include <QLineEdit>

namespace {

// shownDate reads day, month and year in that order, and solar must give ConvertToSolar's first
// three parts in the same order for the comparisons to hold.
class CalendarTest : public ShellScreenTest<frmCalendar2> {
protected:
    QStringList shownDate() { return {text("tPDt1"), text("tPMnt1"), text("tPyr1")}; }

    static QStringList solar(const QDate& d)
    {
        const auto p = ConvertToSolar(d);
        return {p[0], p[1], p[2]};
    }

    void clicks(const char* steps)
    {
        // Each '<' clicks Command77 (one day back) and any other character clicks Command88, so
        // "<<>" is two steps back and one forward.
        for (const char* c = steps; *c; ++c)
            QTest::mouseClick(get<WanButtonPNG>(*c == '<' ? "Command77" : "Command88"), Qt::LeftButton);
    }

    // Sets the offset both in Info row 4's Vallu2 and in the app's dayOffset, so each case starts
    // from a known state whichever one the screen reads.
    void storeOffset(int days)
    {
        t.exec(QString("update Info set Vallu2=%1 where NBR=4").arg(days));
        t.app().dayOffset = days;
    }

    int stored() { return t.scalar("select Vallu2 from Info where NBR=4").toInt(); }
};

}  // namespace

TEST_F(CalendarTest, StepsAndSaveStoreTheOffset)
{
    struct Case {
        int before;
        const char* steps;
        bool save;
        int after;
    };
    // Worked example: from 4, "<<>" saved gives 4-2+1 = 3; unsaved, the stored 4 stays, so steps
    // count only once Command111 is clicked.
    const std::vector<Case> cases = {
        {0, "<<<", true, -3}, {4, "<<>", true, 3}, {4, "<<>", false, 4}, {-2, "", true, -2}, {1, ">>>>>", true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        storeOffset(c.before);
        open();
        EXPECT_EQ(shownDate(), solar(t.clock().day.addDays(c.before)));
        clicks(c.steps);
        if (c.save) {
            click("Command111");
            // A save leaves no steps pending.
            EXPECT_EQ(screen->pendingSteps(), 0);
        }
        EXPECT_EQ(stored(), c.after);
        EXPECT_EQ(t.app().dayOffset, c.after);
        // Opening again shows the stored working date.
        open();
        // A fresh opening shows the clock's day plus the stored offset, not any unsaved steps.
        EXPECT_EQ(shownDate(), solar(t.clock().day.addDays(c.after)));
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(CalendarTest, StepsAcrossTheYearsEndChangeMonthAndYear)
{
    // The test expects this day to show as day 1 of month 1.
    t.clock().day = QDate(2027, 3, 21);
    EXPECT_EQ(open().windowTitle(), "");
    const QStringList newYear = shownDate();
    EXPECT_EQ(newYear.mid(0, 2), QStringList({"1", "1"}));
    clicks("<");
    EXPECT_EQ(shownDate()[1], "12");
    // One step back from day 1 of month 1 lands in month 12 of the year before.
    EXPECT_EQ(shownDate()[2].toInt(), newYear[2].toInt() - 1);
    clicks(">");
    EXPECT_EQ(shownDate(), newYear);
    EXPECT_TRUE(get<QLineEdit>("tPDt1")->isReadOnly());
}

// At about a hundred years either way a further step does nothing, and a save
// there stores the bound: the offset never wraps round.
TEST_F(CalendarTest, TheOffsetStopsAtItsBound)
{
    const int limit = InfoRows::kDayOffsetLimit;
    struct Case {
        int before;
        const char* steps;
        int after;
    };
    // At limit, ">" is refused. From limit-1, ">>>" stops at limit after one step. Stepping back
    // from limit is still allowed.
    const std::vector<Case> cases = {
        {limit, ">", limit}, {limit - 1, ">>>", limit}, {-limit, "<<", -limit}, {limit, "<", limit - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        storeOffset(c.before);
        open();
        clicks(c.steps);
        // The shown date follows the clamped offset, not the number of clicks.
        EXPECT_EQ(shownDate(), solar(t.clock().day.addDays(c.after)));
        click("Command111");
        EXPECT_EQ(stored(), c.after);
        EXPECT_EQ(t.app().dayOffset, c.after);
    }
    EXPECT_TRUE(shown().empty());
}

// The boxes the user cannot type into do not look like boxes to type into.
TEST_F(CalendarTest, TheDateBoxesLookReadOnly)
{
    open();
    // A plain editable box gives the Base colour to compare against; each date box must differ
    // from it.
    QLineEdit editable;
    editable.show();
    for (const char* name : {"tPDt1", "tPMnt1", "tPyr1"}) {
        auto* box = get<QLineEdit>(name);
        EXPECT_NE(box->palette().color(QPalette::Base), editable.palette().color(QPalette::Base)) << name;
    }
}
