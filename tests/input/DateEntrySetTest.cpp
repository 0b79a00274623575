// The date-entry set, through a small host widget as a screen holds it.
#include "input/DateEntrySet.h"

#include "input/DateConerter.h"
#include "TestApp.h"
#include "data/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A screen with one set and one other field to move the focus to.
class DateSetTest : public ::testing::Test, public TestApp {
protected:
    // Each call builds a new window. Replacing the unique_ptr destroys the old window and its
    // children, so set and other always point into the current one. The wait for activation lets
    // the focus changes made by the tests reach the boxes.
    DateEntrySet& host(DateSetKind kind)
    {
        window = std::make_unique<QWidget>();
        window->resize(700, 700);
        auto* column = new QVBoxLayout(window.get());
        set = new DateEntrySet(app(), DateSetFor(kind), window.get());
        other = new QLineEdit(window.get());
        other->setObjectName("other");
        column->addWidget(set);
        column->addWidget(other);
        column->addStretch();
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *set;
    }

    // Types into a box and leaves it for the other field.
    void enterAndLeave(QLineEdit* box, const QString& text)
    {
        // setText skips key filtering, and moving the focus to the other field afterwards triggers
        // what the set does when a box is left, as Tab would. Typing key by key is tested
        // separately.
        box->setFocus();
        box->setText(text);
        other->setFocus();
    }

    static QStringList items(const QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    // Both ends are included, and from > to gives an empty list: range(1, 0) is what a day list
    // with no days should match.
    static QStringList range(int from, int to)
    {
        QStringList out;
        for (int i = from; i <= to; ++i)
            out << QString::number(i);
        return out;
    }

    void pick(QListWidget* list, const QString& text)
    {
        // The text must match exactly one item. The list scrolls to it so that its rectangle lies
        // in the viewport before the click lands on its center.
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->scrollToItem(found[0]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    }

    // Columns of items in the list's visible width.
    static int visibleColumns(const QListWidget* list)
    {
        // Items in one column share a left edge, so counting the distinct left edges inside the
        // viewport counts the columns. Edges at x 0, 40 and 80 make 3, and columns scrolled off to
        // the side are not counted.
        QSet<int> lefts;
        for (int i = 0; i < list->count(); ++i) {
            const QRect r = list->visualItemRect(list->item(i));
            if (r.left() >= 0 && r.left() < list->viewport()->width())
                lefts.insert(r.left());
        }
        return int(lefts.size());
    }

    QStringList working()
    {
        // The working date as solar fields, the same form the boxes hold.
        const auto p = ConvertToSolar(app().workingDate());
        return {p[0], p[1], p[2]};
    }

    std::unique_ptr<QWidget> window;
    DateEntrySet* set = nullptr;
    QLineEdit* other = nullptr;
};

}  // namespace

TEST_F(DateSetTest, TheThirteenSetsDifferAsConfigured)
{
    struct Case {
        DateSetKind kind;
        const char* suffix;
        bool monthOnly;
        bool monthCheck;
        int lastYear;         // of the year list for year 1405
        int dayHeight;        // twips, 0 for the list's own
        int yearHeight;
        int dayColumns;
        int monthColumns;
        int yearColumns;
        bool enabled;
    };
    using K = DateSetKind;
    // The year list starts ten years before the year in the box, 1395 for 1405, while its end
    // differs from one kind to another. Heights are in twips and are converted to pixels before
    // comparing.
    const std::vector<Case> cases = {
        {K::RenterFrom, "1", false, false, 1455, 5145, 5145, 1, 1, 1, true},
        {K::AllotmentFrom, "2", false, false, 1464, 0, 0, 4, 2, 7, true},
        {K::LedgerDate, "", false, true, 1455, 3540, 3540, 2, 1, 2, true},
        {K::BillDate, "", false, true, 1455, 6540, 6540, 1, 1, 1, true},
        {K::ExpenseDate, "", false, true, 1455, 6540, 6540, 1, 1, 1, true},
        {K::ExpenseFrom, "1", false, true, 1455, 6540, 6540, 1, 1, 1, false},
        {K::ExpenseTo, "2", false, true, 1455, 6540, 6540, 1, 1, 1, false},
        {K::InvestorFrom, "1", false, true, 1455, 6540, 6540, 1, 1, 1, true},
        {K::InvestorTo, "2", false, true, 1455, 5145, 5145, 1, 1, 1, true},
        {K::PersonLedgerDate, "", false, true, 1455, 4040, 3540, 2, 1, 2, true},
        {K::SummaryMonth, "", true, true, 1455, 0, 0, 0, 1, 9, true},
        {K::ReportFrom, "1", false, true, 1455, 5145, 5145, 1, 1, 1, true},
        {K::ReportTo, "2", false, true, 1455, 5145, 5145, 1, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        DateEntrySet& s = host(c.kind);
        const QString x = c.suffix;
        EXPECT_EQ(s.caption->text(), c.monthOnly ? "Month   Year" : " Day  Month   Year");
        // Each object name carries the kind's suffix, so two sets on one screen keep separate
        // names. A month-only set has neither a day box nor a day list.
        EXPECT_EQ(window->findChild<QLineEdit*>("tPDt" + x) != nullptr, !c.monthOnly);
        EXPECT_EQ(window->findChild<QListWidget*>("PlstD" + x) != nullptr, !c.monthOnly);
        ASSERT_EQ(window->findChild<QLineEdit*>("tPMnt" + x), s.tPMnt);
        ASSERT_EQ(window->findChild<QLineEdit*>("tPyr" + x), s.tPyr);
        EXPECT_EQ(window->findChild<QListWidget*>("PlstM" + x), s.PlstM);
        EXPECT_EQ(window->findChild<QListWidget*>("PLstY" + x), s.PLstY);
        for (QLineEdit* box : {s.tPDt, s.tPMnt, s.tPyr}) {
            if (!box)
                continue;
            EXPECT_EQ(box->text(), "0");
            EXPECT_EQ(box->isEnabled(), c.enabled);
            EXPECT_EQ(box->maxLength(), box == s.tPyr ? 4 : 2);
        }
        // Every list starts hidden.
        for (QListWidget* list : {s.PlstD, s.PlstM, s.PLstY})
            EXPECT_TRUE(list == nullptr || list->isHidden());
        if (!c.enabled) {
            // On a disabled kind a double-click must not open the year list. The boxes are then
            // enabled so the remaining checks can run.
            QTest::mouseDClick(s.tPyr, Qt::LeftButton);
            EXPECT_TRUE(s.PLstY->isHidden()) << "a disabled box opens no list";
            s.setBoxesEnabled(true);
        }

        s.tPMnt->setFocus();
        // Month 15 is typed while the focus is in the month box, then the box is left. Kinds that
        // check the month hold it to 12 and then day 31 to 29, the length of month 12 in that
        // year; the other kinds keep 15 and 31.
        s.setTexts("31", "15", "1405");
        other->setFocus();
        EXPECT_EQ(s.monthText(), c.monthCheck ? "12" : "15");
        if (!c.monthOnly)
            EXPECT_EQ(s.dayText(), c.monthCheck ? "29" : "31");   // month 12 of a common year

        // A list may add a scroll bar, so heights are compared within one scroll bar's width.
        const int bar = s.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QTest::mouseDClick(s.tPyr, Qt::LeftButton);
        ASSERT_TRUE(s.PLstY->isVisible());
        EXPECT_EQ(items(s.PLstY), range(1395, c.lastYear));
        EXPECT_EQ(visibleColumns(s.PLstY), c.yearColumns);
        if (c.yearHeight)
            EXPECT_NEAR(s.PLstY->height(), TwipsToPixels(c.yearHeight, &s), bar);
        QTest::mouseDClick(s.tPMnt, Qt::LeftButton);
        // Opening the month list closes the open year list.
        EXPECT_TRUE(s.PLstY->isHidden());
        EXPECT_EQ(visibleColumns(s.PlstM), c.monthColumns);
        if (!c.monthOnly) {
            // Month 1 has 31 days, so its day list has enough items to fill the columns being
            // counted.
            s.setTexts("1", "1", "1405");
            QTest::mouseDClick(s.tPDt, Qt::LeftButton);
            EXPECT_EQ(visibleColumns(s.PlstD), c.dayColumns);
            if (c.dayHeight)
                EXPECT_NEAR(s.PlstD->height(), TwipsToPixels(c.dayHeight, &s), bar);
        }
    }
}

TEST_F(DateSetTest, ShowWorkingDateTakesTodayPlusTheOffset)
{
    app().dayOffset = -10;
    // The offset moves the working date ten days back. The expected fields come from
    // ConvertToSolar, and date() must agree with FieldsToDate of the same three fields.
    DateEntrySet& s = host(DateSetKind::BillDate);
    s.ShowWorkingDate();
    const auto want = ConvertToSolar(QDate(2026, 11, 30));
    EXPECT_EQ(QStringList({s.dayText(), s.monthText(), s.yearText()}), QStringList({want[0], want[1], want[2]}));
    EXPECT_EQ(s.date(), FieldsToDate(want[0], want[1], want[2]));

    // host replaces the window. A month-only set fills only its month and year from the working
    // date.
    DateEntrySet& month = host(DateSetKind::SummaryMonth);
    month.ShowWorkingDate();
    EXPECT_EQ(QStringList({month.monthText(), month.yearText()}), QStringList({want[1], want[2]}));
}

// 21 May is 31 Ordibehesht: the working date of that day is a date like any other.
TEST_F(DateSetTest, TheWorkingDateOfDay31OfMonth2IsADate)
{
    // daysTo gives the signed number of days between the two days, so adding it as the offset puts
    // the working date on day 31 of month 2.
    app().dayOffset = int(QDate(2026, 12, 10).daysTo(QDate(2026, 5, 21)));
    DateEntrySet& s = host(DateSetKind::LedgerDate);
    s.ShowWorkingDate();
    EXPECT_EQ(QStringList({s.dayText(), s.monthText(), s.yearText()}), QStringList({"31", "2", "1405"}));
    ASSERT_TRUE(s.date().has_value());
    EXPECT_EQ(s.date()->toText(), "1405-02-31");
}

TEST_F(DateSetTest, LeavingTheDayHoldsItToTheMonth)
{
    struct Case {
        DateSetKind kind;
        const char* month;
        const char* year;
        const char* day;
        const char* message;   // nullptr: none
        const char* title;
        const char* after;
    };
    using K = DateSetKind;
    const char* const maxDays = "Max Days";
    const std::vector<Case> cases = {
        {K::LedgerDate, "2", "1405", "31", nullptr, nullptr, "31"},
        {K::LedgerDate, "4", "1405", "31", nullptr, nullptr, "31"},
        {K::LedgerDate, "6", "1405", "32", "Maximum days in the month are 31", maxDays, "31"},
        {K::LedgerDate, "7", "1405", "31", "Maximum days in the month are 30", maxDays, "30"},
        {K::LedgerDate, "11", "1405", "30", nullptr, nullptr, "30"},
        {K::LedgerDate, "12", "1405", "30", "Maximum days in the month are 29", maxDays, "29"},
        {K::LedgerDate, "12", "1403", "30", nullptr, nullptr, "30"},
        {K::LedgerDate, "12", "", "30", "Maximum days in the month are 29", maxDays, "29"},
        {K::LedgerDate, "0", "1405", "5", "Month must be from 1 to 12.", "Month", "5"},
        {K::RenterFrom, "13", "1405", "5", "Month must be from 1 to 12.", "Month", "5"},   // no month check there
        {K::RenterFrom, "0", "1405", "5", "Month must be from 1 to 12.", "Month", "5"},
        {K::RenterFrom, "99", "1405", "3", "Month must be from 1 to 12.", "Month", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.day) + "/" + c.month + "/" + c.year);
        DateEntrySet& s = host(c.kind);
        // Messages are cleared so the count below covers only this one leave.
        messages().shown.clear();
        // The day is set to "1" first and then replaced by the typed value, so the check sees what
        // happens when the day box is left.
        s.setTexts("1", c.month, c.year);
        enterAndLeave(s.tPDt, c.day);
        EXPECT_EQ(s.dayText(), c.after);
        if (c.message) {
            ASSERT_EQ(messages().shown.size(), 1u);
            EXPECT_EQ(messages().last().text, c.message);
            EXPECT_EQ(messages().last().title, c.title);
            EXPECT_EQ(messages().last().icon, MsgIcon::Information);
            EXPECT_EQ(messages().last().buttons, MsgButtons::Ok);
        } else {
            EXPECT_TRUE(messages().shown.empty());
        }
    }
}

TEST_F(DateSetTest, BoxesLeftEmptyTakeTheWorkingDatesPart)
{
    DateEntrySet& s = host(DateSetKind::ExpenseDate);
    // Filled with other values first, so each box that is then emptied shows the working date's
    // part when it is left, with no message.
    s.setTexts("5", "3", "1400");
    const QStringList today = working();
    enterAndLeave(s.tPDt, " ");
    EXPECT_EQ(s.dayText(), today[0]);
    enterAndLeave(s.tPMnt, "");
    EXPECT_EQ(s.monthText(), today[1]);
    enterAndLeave(s.tPyr, "  ");
    EXPECT_EQ(s.yearText(), today[2]);
    EXPECT_TRUE(messages().shown.empty());
}

TEST_F(DateSetTest, TheBoxesTakeDigitsOnly)
{
    DateEntrySet& s = host(DateSetKind::ExpenseDate);
    s.tPyr->setFocus();
    s.tPyr->clear();
    // keyClicks sends one key at a time. The non-digits are dropped, leaving "14056", and the
    // four-character limit keeps "1405".
    QTest::keyClicks(s.tPyr, "1a-4.0 56");
    EXPECT_EQ(s.yearText(), "1405");
}

TEST_F(DateSetTest, PickListsFollowTheBoxes)
{
    DateEntrySet& s = host(DateSetKind::ExpenseDate);
    struct Case {
        const char* month;
        const char* year;
        int days;
    };
    // Month 0 and an empty month give no days, which matches the 0 days MonthDays reports for a
    // month outside 1–12. An empty year counts as a common year.
    const std::vector<Case> cases = {{"2", "1405", 31}, {"6", "1405", 31}, {"7", "1405", 30}, {"12", "1405", 29},
                                     {"12", "1403", 30}, {"12", "", 29},    {"0", "1405", 0},  {"", "1405", 0}};
    for (const Case& c : cases) {
        s.setTexts("1", c.month, c.year);
        QTest::mouseDClick(s.tPDt, Qt::LeftButton);
        EXPECT_EQ(items(s.PlstD), range(1, c.days)) << c.month << "-" << c.year;
    }
    QTest::mouseDClick(s.tPMnt, Qt::LeftButton);
    EXPECT_EQ(items(s.PlstM), range(1, 12));
    // Opening a list moves the focus into it.
    EXPECT_EQ(QApplication::focusWidget(), s.PlstM);
    s.setTexts("1", "1", "");
    QTest::mouseDClick(s.tPyr, Qt::LeftButton);
    // An empty year box counts as year 0, so the list runs from -10 to 50.
    EXPECT_EQ(items(s.PLstY), range(-10, 50));
}

TEST_F(DateSetTest, PicksFillTheBoxAndHideTheList)
{
    DateEntrySet& s = host(DateSetKind::ExpenseDate);
    s.setTexts("31", "6", "1405");

    QTest::mouseDClick(s.tPMnt, Qt::LeftButton);
    // Picking month 8 while the day is 31 holds the day to 30 without the message that leaving the
    // day box would show.
    pick(s.PlstM, "8");
    EXPECT_EQ(s.monthText(), "8");
    EXPECT_EQ(s.dayText(), "30") << "held to the new month without a message";
    EXPECT_TRUE(s.PlstM->isHidden());
    // After a pick the focus goes back to the box the list belongs to.
    EXPECT_EQ(QApplication::focusWidget(), s.tPMnt);

    QTest::mouseDClick(s.tPDt, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), s.PlstD);
    pick(s.PlstD, "3");
    EXPECT_EQ(s.dayText(), "3");
    EXPECT_TRUE(s.PlstD->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), s.tPDt);

    QTest::mouseDClick(s.tPyr, Qt::LeftButton);
    pick(s.PLstY, "1398");
    EXPECT_EQ(s.yearText(), "1398");
    EXPECT_TRUE(s.PLstY->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), s.tPyr);
    EXPECT_TRUE(messages().shown.empty());

    // Clicking elsewhere hides an open list and changes nothing.
    QTest::mouseDClick(s.tPyr, Qt::LeftButton);
    ASSERT_TRUE(s.PLstY->isVisible());
    // A click on the other field hides the open list without changing the year.
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_TRUE(s.PLstY->isHidden());
    EXPECT_EQ(s.yearText(), "1398");
}

TEST_F(DateSetTest, EnablingTogetherKeepsTheTexts)
{
    // ExpenseFrom starts with its boxes disabled. Enabling and disabling switch all three boxes
    // together and keep their texts.
    DateEntrySet& s = host(DateSetKind::ExpenseFrom);
    s.ShowWorkingDate();
    const QStringList before = {s.dayText(), s.monthText(), s.yearText()};
    s.setBoxesEnabled(true);
    for (QLineEdit* b : {s.tPDt, s.tPMnt, s.tPyr})
        EXPECT_TRUE(b->isEnabled());
    s.setBoxesEnabled(false);
    for (QLineEdit* b : {s.tPDt, s.tPMnt, s.tPyr})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(QStringList({s.dayText(), s.monthText(), s.yearText()}), before);
}
