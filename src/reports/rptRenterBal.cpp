/*
 * Lays out the renter balance summary with a title, one caption line, and eight headings with
 * their detail fields. Its report footer sums DueAmt, RecAmt and Balance with the format "0".
 */
#include "reports/LayoutKit.h"
#include "reports/Layouts.h"

using namespace layoutkit;

// Each renter's total charged, received and the balance.
std::unique_ptr<ReportLayout> layouts::rptRenterBal()
{
    auto layout =
        std::make_unique<ReportLayout>(QStringLiteral("rptRenterBal"), QStringLiteral("Renter Balance"), 10476);
    ReportSection& header = AddReportHeader(
        *layout, {.family = Family::Ledger, .mono = {108, 36, 1695, 1440}, .textX = 1980, .date = {5940, 1944, 0, 240}});
    AddLedgerTitle(header, QStringLiteral("RENTER BALANCE SUMMARY"));
    AddCaptionLine(header, QStringLiteral("Label15"), {0, 2304}, 9000);

    const FontStyle headings = ArialNarrow(9, true);
    // Headings use Arial Narrow 9 bold, the same font as the footer sums.
    AddPageHeader(*layout, Family::Ledger,
                  {{"RID", 0, 420},
                   {"Renter Name", 468, 2300},
                   {"Address", 2808, 1860},
                   {"Contact #", 4700, 1070},
                   {"Reg #", 5800, 950},
                   {"Due Amount", 6780, 1200, TextAlign::Right},
                   {"Rec Amount", 8010, 1200, TextAlign::Right},
                   {"Balance", 9240, 1200, TextAlign::Right}},
                  headings);
    // Fields are placed by their x, not by their order in the list. RegNo comes last yet sits at
    // 5800 under the Reg # heading, between Contact and DueAmt.
    AddDetail(*layout,
              {{"RID", 0, 432, TextAlign::Center},
               {"RName", 468, 2304},
               {"Address", 2808, 1860},
               {"Contact", 4700, 1070},
               {"DueAmt", 6780, 1200, TextAlign::Right, "0"},
               {"RecAmt", 8010, 1200, TextAlign::Right, "0"},
               {"Balance", 9240, 1200, TextAlign::Right, "0"},
               {"RegNo", 5800, 950}},
              ArialNarrow(8.25), true, 290);
    AddPageFooter(*layout);

    ReportSection& footer = AddReportFooter(*layout, Family::Ledger, 420, QPoint(72, 36));
    footer.add(Total(QStringLiteral("fnDueAmt"), QStringLiteral("DueAmt"), TotalKind::Sum, {6500, 36, 1300, 260},
                     headings, TextAlign::Right, QStringLiteral("0")));
    footer.add(Total(QStringLiteral("fnRecAmt"), QStringLiteral("RecAmt"), TotalKind::Sum, {7820, 36, 1300, 260},
                     headings, TextAlign::Right, QStringLiteral("0")));
    // The three sums step by 1320 from 6500, each 1300 wide. The last ends at 9140+1300=10440, the
    // right edge of the Balance field.
    footer.add(Total(QStringLiteral("fnBalance"), QStringLiteral("Balance"), TotalKind::Sum, {9140, 36, 1300, 260},
                     headings, TextAlign::Right, QStringLiteral("0")));
    return layout;
}
