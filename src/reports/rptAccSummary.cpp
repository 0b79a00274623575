/*
 * Builds the layout of the monthly summary as a list-family report. A header carries the title and
 * a bold label, and a page header holds six column headings above six detail fields of the same x
 * and width. A report footer holds two rounded boxes: the first sums the three amount fields and
 * shows a net, the second shows share-holder labels. The value labels of the footer are given the
 * text "0".
 */
#include "reports/LayoutKit.h"
#include "reports/Layouts.h"

using namespace layoutkit;

// The month's summary: rent, bills and expenses per line, the net and each
// share holder's part.
std::unique_ptr<ReportLayout> layouts::rptAccSummary()
{
    auto layout =
        std::make_unique<ReportLayout>(QStringLiteral("rptAccSummary"), QStringLiteral("SumamryReport"), 9717);
    ReportSection& header = AddReportHeader(*layout, {.family = Family::List, .date = {4644, 2160, 4896, 240}});
    AddListTitle(header, layout->bodyWidth(), QStringLiteral("Summary Report"), {3960, 1404}, TextAlign::Center);
    header.add(Label(QStringLiteral("Label1"), QStringLiteral("Label1"), {36, 2160, 4290, 260}, Arial(9, true)));

    // SNO's heading spans 0 to 576, and its detail field 72 + 504 = 576 ends at the same edge;
    // every other heading shares the x and width of its field.
    AddPageHeader(*layout, Family::List,
                  {{"SNO", 0, 576, TextAlign::Right},
                   {"Head Name", 936, 1780},
                   {"Description", 2750, 1430},
                   {"Amount Due", 4210, 1700, TextAlign::Right},
                   {"Amount Rec", 5940, 1700, TextAlign::Right},
                   {"Amount Out", 7669, 1700, TextAlign::Right}});
    AddDetail(*layout,
              {{"SNO", 72, 504},
               {"HName", 936, 1780},
               {"Details", 2750, 1430, TextAlign::Left, {}, true},
               {"AmountDue", 4210, 1700, TextAlign::Right},
               {"Amountin", 5940, 1700, TextAlign::Right},
               {"AmountOut", 7669, 1700, TextAlign::Right}},
              Arial(8.25), true);
    AddPageFooter(*layout);

    ReportSection& footer = AddReportFooter(*layout, Family::List, 2268);
    const int body = layout->bodyWidth();
    const FontStyle bold = Arial(9.75, true);
    footer.add(RoundRect(QStringLiteral("Shape1"), {0, 36, body, 828}));
    footer.add(Label(QStringLiteral("lblTotal"), QStringLiteral("TOTAL:"), {54, 66, 1200, 280}, bold));
    // Sums the detail field named AmountDue. Its box spans 3520 to 5450, which is left of the
    // column's 4210 to 5910.
    footer.add(Total(QStringLiteral("fnAmountDue"), QStringLiteral("AmountDue"), TotalKind::Sum, {3520, 66, 1930, 280},
                     bold, TextAlign::Right, QStringLiteral("#,##0")));
    footer.add(Total(QStringLiteral("fnAmountin"), QStringLiteral("Amountin"), TotalKind::Sum, {5480, 66, 1930, 280},
                     bold, TextAlign::Right, QStringLiteral("#,##0")));
    // Ends at 7440 + 1929 = 9369, the same right edge as the AmountOut column (7669 + 1700).
    footer.add(Total(QStringLiteral("fnAmountOut"), QStringLiteral("AmountOut"), TotalKind::Sum, {7440, 66, 1929, 280},
                     bold, TextAlign::Right, QStringLiteral("#,##0")));
    footer.add(Label(QStringLiteral("lblNet"), QStringLiteral("NET:"), {54, 462, 1200, 300}, bold));
    // A larger bold face than the totals, in a box that also ends at 9369.
    footer.add(Label(QStringLiteral("Label6"), QStringLiteral("0"), {6940, 462, 2429, 300}, Arial(12, true),
                     TextAlign::Right));
    // The second box spans 1116 to 1116 + 828 = 1944, inside the footer's 2268.
    footer.add(RoundRect(QStringLiteral("Shape3"), {0, 1116, body, 828}));
    footer.add(
        Label(QStringLiteral("lblHolders"), QStringLiteral("Share Holders:"), {1980, 1152, 1500, 300}, bold));
    footer.add(Label(QStringLiteral("Label14"), QStringLiteral("0"), {3500, 1152, 1990, 300}, bold, TextAlign::Right));
    footer.add(Label(QStringLiteral("lblEach"), QStringLiteral("Share of Each:"), {1980, 1584, 1500, 300}, bold));
    footer.add(Label(QStringLiteral("Label15"), QStringLiteral("0"), {3500, 1584, 1990, 300}, bold, TextAlign::Right));
    return layout;
}
