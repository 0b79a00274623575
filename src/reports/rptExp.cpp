/*
 * Lays out the expense list in the list family. It has a centred title, three header labels, six
 * column headings over their detail fields, and a report footer that sums Amount in the "#,##0"
 * format.
 */
#include "reports/LayoutKit.h"
#include "reports/Layouts.h"

using namespace layoutkit;

// Expenses found on the expenses screen's "Search and Report" tab.
std::unique_ptr<ReportLayout> layouts::rptExp()
{
    auto layout = std::make_unique<ReportLayout>(QStringLiteral("rptExp"), QStringLiteral("Expense Report"), 9717);
    ReportSection& header = AddReportHeader(*layout, {.family = Family::List, .date = {5292, 2016, 0, 240}});
    AddListTitle(header, layout->bodyWidth(), QStringLiteral("Expense Report"), {3960, 1404}, TextAlign::Center);
    // Label1 and Label2 carry their own names as text and Label3 carries none. The first two stand
    // on the left, and the third stands on the right at the date's x of 5292.
    header.add(Label(QStringLiteral("Label1"), QStringLiteral("Label1"), {36, 2016, 4290, 260}, Arial(9, true)));
    header.add(Label(QStringLiteral("Label2"), QStringLiteral("Label2"), {0, 2304, 4290, 260}, Arial(9, true)));
    header.add(Label(QStringLiteral("Label3"), {}, {5292, 2340, 4290, 260}, Arial(9, true)));

    AddPageHeader(*layout, Family::List,
                  {{"SNO", 0, 468, TextAlign::Right},
                   {"Date", 540, 1044},
                   {"Head", 1620, 576},
                   {"Name", 2232, 1908},
                   {"Details", 4176, 3024},
                   {"Amount", 7705, 1700, TextAlign::Right}});
    AddDetail(*layout,
              {{"SNO", 72, 432},
               {"Dated", 540, 1044, TextAlign::Left, "dd-MM-yyyy"},
               {"HD", 1620, 540},
               {"Name", 2196, 1944},
               {"Details", 4176, 3024, TextAlign::Left, {}, true},
               {"Amount", 7705, 1700, TextAlign::Right}},
              Arial(8.25), true);
    AddPageFooter(*layout);
    ReportSection& footer = AddReportFooter(*layout, Family::List, 420);
    // The total starts at 7760 but ends at 7760+1645=9405, the right edge of the Amount heading
    // and field (7705+1700).
    footer.add(Total(QStringLiteral("fnAmount"), QStringLiteral("Amount"), TotalKind::Sum, {7760, 72, 1645, 260},
                     Arial(8.25, true), TextAlign::Right, QStringLiteral("#,##0")));
    return layout;
}
