/*
 * Lays out the rooms/shops list with a centred title and seven headings with their detail fields.
 * Its report footer has a TOTAL: caption and the count of rows.
 */
#include "reports/LayoutKit.h"
#include "reports/Layouts.h"

using namespace layoutkit;

// Every room/shop with its type, its renter and its rents.
std::unique_ptr<ReportLayout> layouts::rptRooms()
{
    auto layout = std::make_unique<ReportLayout>(QStringLiteral("rptRooms"), QStringLiteral("Rooms Report"), 9570);
    ReportSection& header = AddReportHeader(*layout, {.family = Family::List});
    AddListTitle(header, layout->bodyWidth(), QStringLiteral("Rooms Report"), {3960, 1404}, TextAlign::Center);

    AddPageHeader(*layout, Family::List,
                  {{"ID", 0, 576, TextAlign::Center},
                   {"Room/Shop", 612, 1656},
                   {"Type", 2304, 1404},
                   {"RID", 3744, 684},
                   {"Renter Name", 4464, 1480},
                   {"Monthly", 5970, 1700, TextAlign::Right},
                   {"Yearly", 7696, 1700, TextAlign::Right}});
    // Monthly and Yearly are right-aligned in 5970 to 7670 and 7696 to 9396, the same spans as
    // their headings.
    AddDetail(*layout,
              {{"LID", 36, 504, TextAlign::Center},
               {"LName", 612, 1656},
               {"TypeName", 2304, 1404},
               {"RID", 3744, 684, TextAlign::Left, {}, true},
               {"RName", 4464, 1480},
               {"Monthly", 5970, 1700, TextAlign::Right},
               {"Yearly", 7696, 1700, TextAlign::Right}},
              Arial(8.25), true);
    AddPageFooter(*layout);
    ReportSection& footer = AddReportFooter(*layout, Family::List, 420);
    footer.add(Label(QStringLiteral("lblTotal"), QStringLiteral("TOTAL:"), {0, 72, 1200, 260}, Arial(8.25, true)));
    // The only total is a count, shown left-aligned from 1332 after the caption; neither Monthly
    // nor Yearly is summed.
    footer.add(Total(QStringLiteral("fnCount"), {}, TotalKind::Count, {1332, 72, 1000, 260}, Arial(8.25, true),
                     TextAlign::Left));
    return layout;
}
