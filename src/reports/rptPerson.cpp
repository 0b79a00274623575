/*
 * Lays out the persons list with a left-aligned title and six headings over their detail fields.
 * Its report footer shows the number of rows and the sum of Balance, both in "#,##0".
 */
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
                   {"Position", 2916, 2200},
                   {"Contact #", 5160, 1330},
                   {"CNIC #", 6520, 1150},
                   {"Balance", 7696, 1700, TextAlign::Right}});
    // The detail row takes the default height, unlike the ledger layouts, which pass one.
    AddDetail(*layout,
              {{"SID", 72, 540},
               {"SName", 648, 2232},
               {"Positions", 2916, 2200},
               {"Contact", 5160, 1330},
               {"RegNo", 6520, 1150},
               {"Balance", 7696, 1700, TextAlign::Right}},
              Arial(8.25), true);
    AddPageFooter(*layout);
    ReportSection& footer = AddReportFooter(*layout, Family::List, 420);
    footer.add(Label(QStringLiteral("lblTotal"), QStringLiteral("Total:"), {0, 72, 900, 260}, Arial(8.25, true)));
    // With no column, the Count total counts the detail rows; it is shown just after the Total:
    // caption, which ends at 900.
    footer.add(Total(QStringLiteral("fnCount"), {}, TotalKind::Count, {1008, 72, 900, 260}, Arial(8.25, true),
                     TextAlign::Left, QStringLiteral("#,##0")));
    // It uses the same span as the Balance field, 7696 to 9396, so the right-aligned sum lines up
    // under it.
    footer.add(Total(QStringLiteral("fnBalance"), QStringLiteral("Balance"), TotalKind::Sum, {7696, 72, 1700, 260},
                     Arial(8.25, true), TextAlign::Right, QStringLiteral("#,##0")));
    return layout;
}
