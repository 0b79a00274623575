// Calendar adjustment: stepping the shown date and storing the day offset.
#include "ShellFixture.h"

#include "input/DateConerter.h"
#include "input/WanButtonPNG.h"
#include "shell/frmCalendar2.h"

#include <QLineEdit>

namespace {

class CalendarTest : public ShellTest {
protected:
    std::unique_ptr<frmCalendar2> open()
    {
        auto screen = std::make_unique<frmCalendar2>(app());
        screen->show();
        return screen;
    }

    static QStringList shown(const frmCalendar2& s)
    {
        return {s.tPDt1->text(), s.tPMnt1->text(), s.tPyr1->text()};
    }

    static QStringList solar(const QDate& d)
    {
        const auto p = ConvertToSolar(d);
        return {p[0], p[1], p[2]};
    }

    void clicks(frmCalendar2& s, const char* steps)
    {
        for (const char* c = steps; *c; ++c)
            QTest::mouseClick(*c == '<' ? s.Command77 : s.Command88, Qt::LeftButton);
    }

    int stored() { return scalar("select Vallu2 from Info where NBR=4").toInt(); }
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
    const std::vector<Case> cases = {
        {0, "<<<", true, -3}, {4, "<<>", true, 3}, {4, "<<>", false, 4}, {-2, "", true, -2}, {1, ">>>>>", true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        exec(QString("update Info set Vallu2=%1 where NBR=4").arg(c.before));
        app().dayOffset = c.before;
        auto screen = open();
        EXPECT_EQ(shown(*screen), solar(clock().day.addDays(c.before)));
        clicks(*screen, c.steps);
        if (c.save) {
            QTest::mouseClick(screen->Command111, Qt::LeftButton);
            EXPECT_EQ(screen->pendingSteps(), 0);
        }
        EXPECT_EQ(stored(), c.after);
        EXPECT_EQ(app().dayOffset, c.after);
        // Opening again shows the stored working date.
        auto again = open();
        EXPECT_EQ(shown(*again), solar(clock().day.addDays(c.after)));
    }
    EXPECT_TRUE(messages().shown.empty());
}

TEST_F(CalendarTest, StepsAcrossTheYearsEndChangeMonthAndYear)
{
    clock().day = QDate(2027, 3, 21);
    auto screen = open();
    EXPECT_EQ(screen->windowTitle(), "");
    const QStringList newYear = shown(*screen);
    EXPECT_EQ(newYear.mid(0, 2), QStringList({"1", "1"}));
    clicks(*screen, "<");
    EXPECT_EQ(shown(*screen)[1], "12");
    EXPECT_EQ(shown(*screen)[2].toInt(), newYear[2].toInt() - 1);
    clicks(*screen, ">");
    EXPECT_EQ(shown(*screen), newYear);
    EXPECT_TRUE(screen->tPDt1->isReadOnly());
}
