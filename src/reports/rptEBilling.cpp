/*
 * Builds the electricity billing layout section by section. It has a ledger report header with its
 * title and caption line, a page header of column headings, one detail row per reading, the page
 * footer, and a report footer that sums the Due column. Each right-aligned heading and its detail
 * field share one right edge, so their text lines up.
 */
#include "reports/LayoutKit.h"
#include "reports/Layouts.h"

using namespace layoutkit;

// One renter's electricity bills from the meter readings.
std::unique_ptr<ReportLayout> layouts::rptEBilling()
{
    auto layout =
        std::make_unique<ReportLayout>(QStringLiteral("rptEBilling"), QStringLiteral("E Billing Accounts"), 10119);
    ReportSection& header = AddReportHeader(
        *layout, {.family = Family::Ledger, .mono = {108, 36, 1695, 1440}, .textX = 1980, .date = {5940, 1944, 0, 240}});
    AddLedgerTitle(header, QStringLiteral("E BILLING ACCOUNT DETAILS"));
    AddCaptionLine(header, QStringLiteral("Label11"), {0, 2304}, 9000);

    const FontStyle headings = ArialNarrow(9, true);
    AddPageHeader(*layout, Family::Ledger,
                  {{"Date", 36, 1100},
                   {"Ref #", 1260, 560},
                   {"Month", 2088, 1100},
                   {"Prev.R", 3384, 916, TextAlign::Right},
                   {"Present R", 4860, 940, TextAlign::Right},
                   {"Units", 6156, 844, TextAlign::Right},
                   {"Unit Cost", 7460, 1200, TextAlign::Right},
                   {"Amount Due", 8690, 1390, TextAlign::Right}},
                  headings);
    // Fields pair with the headings above by right edge. PrevReading (3312+988) and Prev.R
    // (3384+916) both end at 4300, and NewReading and Present R both end at 5800.
    AddDetail(*layout,
              {{"TrDate", 0, 1150, TextAlign::Left, "dd-MM-yyyy"},
               {"TrID", 1188, 600, TextAlign::Center},
               {"Mont", 2088, 1100},
               {"PrevReading", 3312, 988, TextAlign::Right},
               {"NewReading", 4752, 1048, TextAlign::Right},
               {"Units", 6156, 844, TextAlign::Right},
               {"KWPrice", 7460, 1200, TextAlign::Right, "0"},
               {"Due", 8690, 1390, TextAlign::Right, "0.00"}},
              ArialNarrow(8.25), false, 280);
    AddPageFooter(*layout);

    ReportSection& footer = AddReportFooter(*layout, Family::Ledger, 420, QPoint(5580, 72));
    // The sum ends at 8580+1500=10080, the same right edge as the Due field and the Amount Due
    // heading.
    footer.add(Total(QStringLiteral("fnDue"), QStringLiteral("Due"), TotalKind::Sum, {8580, 72, 1500, 260}, headings,
                     TextAlign::Right, QStringLiteral("0.00")));
    return layout;
}
