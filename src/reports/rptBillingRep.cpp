/*
 * Builds the layout of the electricity billing report as a ledger-family report. The header has a
 * mono box, the ledger title and two caption lines. There are ten column headings in a narrow bold
 * face over twelve detail fields with date and number formats. The footer sums the Total and Rec
 * fields in the headings' face.
 */
#include "reports/LayoutKit.h"
#include "reports/Layouts.h"

using namespace layoutkit;

// The computed electricity bills of the chosen room/shop, renter and dates.
// Its query ends with "Due as Total, Rec", so the last two boxes and both
// totals fill.
std::unique_ptr<ReportLayout> layouts::rptBillingRep()
{
    auto layout =
        std::make_unique<ReportLayout>(QStringLiteral("rptBillingRep"), QStringLiteral("Billing Report"), 10119);
    ReportSection& header = AddReportHeader(
        *layout, {.family = Family::Ledger, .mono = {108, 36, 1695, 1440}, .textX = 1980, .date = {5940, 1944, 0, 240}});
    AddLedgerTitle(header, QStringLiteral("BILLING REPORT"));
    AddCaptionLine(header, QStringLiteral("Label11"), {0, 1944});
    AddCaptionLine(header, QStringLiteral("Label15"), {0, 2304}, 9000);

    // Ten columns: a size smaller than the other ledgers' headings, so "Amount Due" fits its box.
    const FontStyle headings = ArialNarrow(8.75, true);
    // Renter Name (1692 to 2932) covers two detail fields, RID and RName, and Room Name covers LID
    // and LName; the other headings match one field each.
    AddPageHeader(*layout, Family::Ledger,
                  {{"TrID", 0, 600},
                   {"Date", 648, 1000},
                   {"Renter Name", 1692, 1240},
                   {"Room Name", 2940, 1150},
                   {"Month", 4150, 560},
                   {"Prev Reading", 4740, 920, TextAlign::Right},
                   {"Present", 5700, 700, TextAlign::Right},
                   {"Units", 6440, 820, TextAlign::Right},
                   {"Amount Due", 7290, 1380, TextAlign::Right},
                   {"Received", 8700, 1380, TextAlign::Right}},
                  headings);
    // Formats are per field: dates as day-month-year, readings and units as whole numbers, and
    // amounts with two decimals, the same "0.00" the totals use.
    AddDetail(*layout,
              {{"TrID", 0, 600, TextAlign::Center},
               {"TrDate", 648, 1008, TextAlign::Left, "dd-MM-yyyy"},
               {"RID", 1692, 390},
               {"RName", 2100, 800},
               {"LID", 2940, 390},
               {"LName", 3350, 760},
               {"Mont", 4150, 560},
               {"PrevReading", 4740, 920, TextAlign::Right, "0"},
               {"NewReading", 5700, 700, TextAlign::Right, "0"},
               {"Units", 6440, 820, TextAlign::Right, "0"},
               {"Total", 7290, 1380, TextAlign::Right, "0.00"},
               {"Rec", 8700, 1380, TextAlign::Right, "0.00"}},
              ArialNarrow(8.25), false, 280);
    AddPageFooter(*layout);

    ReportSection& footer = AddReportFooter(*layout, Family::Ledger, 420, QPoint(5580, 72));
    footer.add(Total(QStringLiteral("fnTotal"), QStringLiteral("Total"), TotalKind::Sum, {7140, 72, 1460, 260},
                     headings, TextAlign::Right, QStringLiteral("0.00")));
    // Ends at 8620 + 1460 = 10080, the right edge of the Rec column (8700 + 1380). fnTotal ends at
    // 8600, left of its column's 8670.
    footer.add(Total(QStringLiteral("fnRec"), QStringLiteral("Rec"), TotalKind::Sum, {8620, 72, 1460, 260}, headings,
                     TextAlign::Right, QStringLiteral("0.00")));
    return layout;
}
