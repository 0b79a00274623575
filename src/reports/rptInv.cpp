/*
 * Lays out the investor list in the list family. It has a centred title, seven headings with their
 * detail fields, and a report footer with a TOTAL: caption and the sum of the Amount column.
 */
#include "reports/LayoutKit.h"
#include "reports/Layouts.h"

using namespace layoutkit;

// The active investors and what each has put in.
std::unique_ptr<ReportLayout> layouts::rptInv()
{
    auto layout = std::make_unique<ReportLayout>(QStringLiteral("rptInv"), QStringLiteral("Investors Report"), 9570);
    ReportSection& header = AddReportHeader(*layout, {.family = Family::List});
    AddListTitle(header, layout->bodyWidth(), QStringLiteral("Investors Report"), {3960, 1404}, TextAlign::Center);

    AddPageHeader(*layout, Family::List,
                  {{"ID", 0, 576, TextAlign::Center},
                   {"Name", 612, 1656},
                   {"Contact", 2304, 1296},
                   {"Address", 3636, 2010},
                   {"F.Date", 5670, 1008},
                   {"T.Date", 6700, 972},
                   {"Investment", 7696, 1700, TextAlign::Right}});
    // The ID heading spans 0 to 576 and PID spans 36 to 540, so both centre on 288. The Investment
    // heading, the Amount field and its total all take 7696 to 9396.
    AddDetail(*layout,
              {{"PID", 36, 504, TextAlign::Center},
               {"PName", 612, 1656},
               {"Contact", 2304, 1296},
               {"Address", 3636, 2010, TextAlign::Left, {}, true},
               {"FromDate", 5670, 1008, TextAlign::Left, "dd-MM-yyyy"},
               {"ToDate", 6700, 972, TextAlign::Left, "dd-MM-yyyy"},
               {"Amount", 7696, 1700, TextAlign::Right}},
              Arial(8.25), true);
    AddPageFooter(*layout);
    ReportSection& footer = AddReportFooter(*layout, Family::List, 420);
    // The caption and the sum share the footer's top of 72 and height of 260, so they sit on one
    // line.
    footer.add(Label(QStringLiteral("lblTotal"), QStringLiteral("TOTAL:"), {0, 72, 1200, 260}, Arial(8.25, true)));
    footer.add(Total(QStringLiteral("fnAmount"), QStringLiteral("Amount"), TotalKind::Sum, {7696, 72, 1700, 260},
                     Arial(8.25, true), TextAlign::Right, QStringLiteral("#,##0")));
    return layout;
}
