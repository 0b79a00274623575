/*
 * Lays out the renter transaction ledger with a title, two caption lines, and eight headings over
 * ten detail fields. Its report footer holds the sums of Due and Rec, both in "0.00".
 */
#include "reports/LayoutKit.h"
#include "reports/Layouts.h"

using namespace layoutkit;

// Every renter transaction of the chosen room/shop, renter and dates.
std::unique_ptr<ReportLayout> layouts::rptRentRep()
{
    auto layout = std::make_unique<ReportLayout>(QStringLiteral("rptRentRep"), QStringLiteral("Rent Report"), 10119);
    ReportSection& header = AddReportHeader(
        *layout, {.family = Family::Ledger, .mono = {108, 36, 1695, 1440}, .textX = 1980, .date = {5940, 1944, 0, 240}});
    AddLedgerTitle(header, QStringLiteral("RENT REPORT"));
    // Label11 takes the default width and Label15 is 9000 wide; they sit below the title at y 1944
    // and 2304.
    AddCaptionLine(header, QStringLiteral("Label11"), {0, 1944});
    AddCaptionLine(header, QStringLiteral("Label15"), {0, 2304}, 9000);

    const FontStyle headings = ArialNarrow(9, true);
    AddPageHeader(*layout, Family::Ledger,
                  {{"TrID", 0, 600},
                   {"Date", 648, 1000},
                   {"Renter Name", 1764, 1400},
                   {"Room Name", 3204, 1500},
                   {"Month", 4752, 800},
                   {"Details", 5616, 1640},
                   {"Amount Due", 7290, 1380, TextAlign::Right},
                   {"Received", 8700, 1380, TextAlign::Right}},
                  headings);
    // Two headings each cover two fields, each ID in a 390-wide box before its name. Renter Name
    // (1764 to 3164) is filled by RID and RName, and Room Name (3204 to 4704) by LID and LName.
    AddDetail(*layout,
              {{"TrID", 0, 600, TextAlign::Center},
               {"TrDate", 648, 1008, TextAlign::Left, "dd-MM-yyyy"},
               {"RID", 1692, 390},
               {"RName", 2160, 1008},
               {"LID", 3204, 390},
               {"LName", 3672, 1044},
               {"Mont", 4752, 828},
               {"Details", 5616, 1640},
               {"Due", 7290, 1380, TextAlign::Right, "0.00"},
               {"Rec", 8700, 1380, TextAlign::Right, "0.00"}},
              ArialNarrow(8.25), false, 280);
    AddPageFooter(*layout);

    ReportSection& footer = AddReportFooter(*layout, Family::Ledger, 420, QPoint(5580, 72));
    footer.add(Total(QStringLiteral("fnDue"), QStringLiteral("Due"), TotalKind::Sum, {7060, 72, 1500, 260}, headings,
                     TextAlign::Right, QStringLiteral("0.00")));
    // It ends at 8580+1500=10080, like the Rec field (8700+1380) and the Received heading.
    footer.add(Total(QStringLiteral("fnRec"), QStringLiteral("Rec"), TotalKind::Sum, {8580, 72, 1500, 260}, headings,
                     TextAlign::Right, QStringLiteral("0.00")));
    return layout;
}
