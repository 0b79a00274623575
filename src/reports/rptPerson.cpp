#include "reports/LayoutKit.h"
#include "reports/Layouts.h"

using namespace layoutkit;

// The persons of the general accounts with their balances.
std::unique_ptr<ReportLayout> layouts::rptPerson()
{
    auto layout = std::make_unique<ReportLayout>(QStringLiteral("rptPerson"), QStringLiteral("Persons Report"), 9576);
    ReportSection& header = AddReportHeader(*layout, {.family = Family::List});
    AddListTitle(header, layout->bodyWidth(), QStringLiteral("Persons Report"), {2124, 1404}, TextAlign::Left);

    AddPageHeader(*layout, Family::List,
                  {{"ID", 0, 540, TextAlign::Right},
                   {"Person Name", 648, 2232},
                   {"Position", 2916, 2448},
                   {"Contact #", 5400, 1692},
                   {"CNIC #", 7128, 1152},
                   {"Balance", 8568, 828, TextAlign::Right}});
    AddDetail(*layout,
              {{"SID", 72, 540},
               {"SName", 648, 2232},
               {"Positions", 2916, 2448},
               {"Contact", 5400, 1692},
               {"RegNo", 7128, 1152},
               {"Balance", 8316, 1080, TextAlign::Right}},
              Arial(8.25), true);
    AddPageFooter(*layout);
    ReportSection& footer = AddReportFooter(*layout, Family::List, 420);
    footer.add(Label(QStringLiteral("lblTotal"), QStringLiteral("Total:"), {0, 72, 900, 260}, Arial(8.25, true)));
    footer.add(Total(QStringLiteral("fnCount"), {}, TotalKind::Count, {1008, 72, 900, 260}, Arial(8.25, true),
                     TextAlign::Left, QStringLiteral("#,##0")));
    footer.add(Total(QStringLiteral("fnBalance"), QStringLiteral("Balance"), TotalKind::Sum, {8028, 72, 1368, 260},
                     Arial(8.25, true), TextAlign::Right, QStringLiteral("#,##0")));
    return layout;
}
