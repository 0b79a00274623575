/*
 * Builds the ledger layout of one renter's account from the layoutkit helpers, fresh on each call:
 * a report header with the title and the caption lines Label11 and Label15, seven column headings,
 * seven bound detail boxes, an empty page footer and a report footer with the sums of Due and Rec.
 * FillReport later binds the detail boxes to the query's columns by position, so the stored order
 * of the boxes, not their x positions, decides which column each one shows. Label11 and Label15
 * carry their own names as text, and the footer's Label12 carries "0".
 */
#include "reports/LayoutKit.h"
#include "reports/Layouts.h"

using namespace layoutkit;

// One renter's ledger: charges and receipts with the balance.
std::unique_ptr<ReportLayout> layouts::AccDetail()
{
    auto layout =
        std::make_unique<ReportLayout>(QStringLiteral("AccDetail"), QStringLiteral("Customer Account Details"), 10119);
    // Ledger family makes the rule under the header black; the date's width of 0 lets
    // AddReportHeader stretch lblDate from x 5940 to the body's right edge.
    ReportSection& header = AddReportHeader(
        *layout, {.family = Family::Ledger, .mono = {108, 36, 1695, 1440}, .textX = 1980, .date = {5940, 1944, 0, 240}});
    AddLedgerTitle(header, QStringLiteral("RENTER ACCOUNT DETAILS"));
    AddCaptionLine(header, QStringLiteral("Label11"), {0, 1944});
    // Label15 is widened to 9000 from the default 5700 of AddCaptionLine.
    AddCaptionLine(header, QStringLiteral("Label15"), {0, 2304}, 9000);

    const FontStyle headings = ArialNarrow(9, true);
    // Each heading sits over its detail box at about the same x, e.g. "Amount Due" and Due both
    // start at 7290 with width 1380, right-aligned.
    AddPageHeader(*layout, Family::Ledger,
                  {{"Date", 36, 1100},
                   {"Ref #", 1260, 560},
                   {"Detail", 1872, 2900},
                   {"Month", 4800, 1120},
                   {"Location", 5950, 1300},
                   {"Amount Due", 7290, 1380, TextAlign::Right},
                   {"Received", 8700, 1380, TextAlign::Right}},
                  headings);
    // Stored order: Mont is bound last although it prints left of LName.
    AddDetail(*layout,
              {{"TrDate", 0, 1150, TextAlign::Left, "dd-MM-yyyy"},
               {"TrID", 1188, 600, TextAlign::Center},
               {"Details", 1836, 2930},
               {"LName", 5950, 1310},
               {"Due", 7290, 1380, TextAlign::Right, "0.00"},
               {"Rec", 8700, 1380, TextAlign::Right, "0.00"},
               {"Mont", 4800, 1120}},
              ArialNarrow(8.25), false, 280);
    AddPageFooter(*layout);

    // The ledger footer opens with the rule Shape2 at y 0, so "TOTALS:" and the two sums at y 72
    // print just below it, and "Balance:" a row further down at 540.
    ReportSection& footer = AddReportFooter(*layout, Family::Ledger, 985, QPoint(5580, 72));
    // Sums the Due column in a box 1500 wide that ends at 8560, right-aligned under "Amount Due".
    footer.add(Total(QStringLiteral("fnDue"), QStringLiteral("Due"), TotalKind::Sum, {7060, 72, 1500, 260}, headings,
                     TextAlign::Right, QStringLiteral("0.00")));
    footer.add(Total(QStringLiteral("fnRec"), QStringLiteral("Rec"), TotalKind::Sum, {8580, 72, 1500, 260}, headings,
                     TextAlign::Right, QStringLiteral("0.00")));
    footer.add(Label(QStringLiteral("lblBalance"), QStringLiteral("Balance:"), {5580, 540, 1100, 260}, Arial(9, true),
                     TextAlign::Left, kDarkBlue));
    // Nothing in this function computes a balance; the label holds "0" as its text.
    footer.add(Label(QStringLiteral("Label12"), QStringLiteral("0"), {8250, 540, 1830, 260}, Arial(9, true),
                     TextAlign::Right));
    return layout;
}
