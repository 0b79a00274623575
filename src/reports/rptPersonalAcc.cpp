/*
 * Lays out one person's account ledger. It has a large title beside the mono box, two caption
 * lines, and five headings with their detail fields in 9.75-point text. A report footer carries a
 * closing balance line.
 */
#include "reports/LayoutKit.h"
#include "reports/Layouts.h"

using namespace layoutkit;

// One person's ledger of the general accounts with the closing balance.
std::unique_ptr<ReportLayout> layouts::rptPersonalAcc()
{
    auto layout = std::make_unique<ReportLayout>(QStringLiteral("rptPersonalAcc"),
                                                 QStringLiteral("General Account Details"), 10380);
    ReportSection& header = AddReportHeader(
        *layout, {.family = Family::Ledger, .mono = {72, 36, 1476, 1356}, .date = {6480, 2232, 0, 240}});
    header.add(Label(QStringLiteral("Label13"), QStringLiteral("General Acconts Details"), {1764, 1296, 6000, 420},
                     TimesNewRoman(16, true)));
    AddCaptionLine(header, QStringLiteral("Label11"), {0, 1872}, 6300);
    AddCaptionLine(header, QStringLiteral("Label15"), {0, 2232}, 6300);

    const FontStyle headings = Arial(9, true);
    AddPageHeader(*layout, Family::Ledger,
                  {{"Date", 36, 1100},
                   {"Detail", 1240, 3000},
                   {"Amt Due", 4340, 1990, TextAlign::Right},
                   {"Amt Paid", 6350, 1990, TextAlign::Right},
                   {"Balance", 8360, 1990, TextAlign::Right}},
                  headings);
    // AmtDue, AmtPaid and Balance each span 1990, starting at 4340, 6350 and 8360 and ending at
    // 6330, 8340 and 10350; the last ends just inside the width of 10380.
    AddDetail(*layout,
              {{"Dat", 0, 1200, TextAlign::Left, "dd-MM-yyyy"},
               {"Details", 1240, 3070},
               {"AmtDue", 4340, 1990, TextAlign::Right, "0.00"},
               {"AmtPaid", 6350, 1990, TextAlign::Right, "0.00"},
               {"Balance", 8360, 1990, TextAlign::Right, "0.00"}},
              Arial(9.75), false, 320);
    AddPageFooter(*layout);

    ReportSection& footer = AddReportFooter(*layout, Family::Ledger, 480);
    footer.add(Label(QStringLiteral("lblClosing"), QStringLiteral("Closing Balance "), {0, 108, 2000, 280},
                     Arial(9.75, true), TextAlign::Left, kDarkBlue));
    // This is a fixed label with the text "0", not a Total, and nothing in this layout sums a
    // column. Its right edge, 8350+2000=10350, matches the Balance column.
    footer.add(Label(QStringLiteral("Label12"), QStringLiteral("0"), {8350, 72, 2000, 280}, Arial(9.75, true), TextAlign::Right));
    return layout;
}
