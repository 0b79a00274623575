/*
 * Lays out renters grouped with their rooms/shops. The report header has a date centred across the
 * body and the page header is almost empty. Each renter's group header holds a tinted strip, the
 * renter's fields and the room headings in a round box, followed by one detail row per room. A
 * group footer gives that renter's count and Monthly sum, and the report footer gives both over
 * all renters. The room headings live in the group header, so they repeat for each renter.
 */
#include "reports/LayoutKit.h"
#include "reports/Layouts.h"

using namespace layoutkit;

// Renters with the rooms/shops each holds, fed by DE1: a group per renter.
std::unique_ptr<ReportLayout> layouts::rptRenters()
{
    auto layout = std::make_unique<ReportLayout>(QStringLiteral("rptRenters"), QStringLiteral("Renters Report"), 8790);
    const int body = layout->bodyWidth();
    ReportSection& header = AddReportHeader(
        *layout, {.family = Family::List, .top = 36, .date = {0, 2016, body, 240}, .dateAlign = TextAlign::Center});
    AddListTitle(header, body, QStringLiteral("Renters Report"), {3960, 1404}, TextAlign::Center);

    // This section is only 6 high and has no controls, so the column headings are left to each
    // group header.
    layout->addSection(QStringLiteral("Section2"), SectionKind::PageHeader, 6);

    ReportSection& group = layout->addSection(QStringLiteral("Section6"), SectionKind::GroupHeader, 1293);
    // The strip's words stand over the renter's boxes below them.
    ReportControl strip = Label(QStringLiteral("Label14"), QStringLiteral("ID\tRenter Name\tContact\tAddress"),
                                {36, 216, body - 72, 252}, Arial(8.25, true));
    strip.tabs = {72, 648, 2952, 4788};
    strip.backColor = QColor(220, 226, 240);
    group.add(strip);
    const FontStyle renterFont = Arial(9.75, true);
    // Each renter field gets the bold 9.75 font and dark blue, and is added to the group header,
    // which the lambda holds by reference.
    auto renterBox = [&](const char* name, const char* column, QRect rect, TextAlign align) {
        ReportControl c = Field(QString::fromLatin1(name), QString::fromLatin1(column), rect, renterFont, align);
        c.foreColor = kDarkBlue;
        group.add(c);
    };
    renterBox("TRID", "RID", {72, 504, 540, 260}, TextAlign::Center);
    renterBox("TRname", "RName", {648, 504, 2268, 260}, TextAlign::Left);
    renterBox("TContact", "Contact", {2952, 504, 1800, 260}, TextAlign::Left);
    // The width body - 4788 - 36 makes the address end 36 short of the body's right edge, as the
    // strip and Line2 do (36 + body - 72).
    renterBox("TAddress", "Address", {4788, 504, body - 4788 - 36, 260}, TextAlign::Left);
    group.setContinuedMark(QStringLiteral("TRname"));
    group.add(Line(QStringLiteral("Line2"), {36, 792, body - 72, 0}));
    // The round box runs from 2919 to 8772 around the four room headings (2988 to 8700); Line3 in
    // the group footer takes the same span.
    group.add(RoundRect(QStringLiteral("Shape2"), {2919, 972, 5853, 315}));
    const FontStyle headingFont = Arial(8.25, true);
    group.add(Label(QStringLiteral("lblHead1"), QStringLiteral("ID"), {2988, 1008, 576, 240}, headingFont,
                    TextAlign::Center));
    group.add(Label(QStringLiteral("lblHead2"), QStringLiteral("Room /Shop "), {3600, 1008, 2600, 240}, headingFont));
    group.add(Label(QStringLiteral("lblHead3"), QStringLiteral("From Date"), {5900, 1008, 1080, 240}, headingFont));
    group.add(Label(QStringLiteral("lblHead4"), QStringLiteral("Monthly"), {7000, 1008, 1700, 240}, headingFont,
                    TextAlign::Right));

    AddDetail(*layout,
              {{"LID", 2988, 576, TextAlign::Center},
               {"LName", 3600, 2270},
               {"FDate", 5900, 1080, TextAlign::Left, "dd-MM-yyyy"},
               {"Monthly", 7000, 1700, TextAlign::Right, {}, true}},
              Arial(8.25), false, 270);

    ReportSection& groupFooter = layout->addSection(QStringLiteral("Section7"), SectionKind::GroupFooter, 447);
    groupFooter.add(Line(QStringLiteral("Line3"), {2919, 36, 5853, 0}));
    groupFooter.add(Label(QStringLiteral("lblTotal"), QStringLiteral("Total:"), {3024, 108, 700, 260}, headingFont));
    // A Count with no column counts the rows of this renter's group; fnCountAll below counts them
    // over the whole report.
    groupFooter.add(Total(QStringLiteral("fnCount"), {}, TotalKind::Count, {3744, 108, 800, 260}, headingFont,
                          TextAlign::Left));
    // The Monthly field, its heading and both Monthly sums end at 7000+1700=8700.
    groupFooter.add(Total(QStringLiteral("fnMonthly"), QStringLiteral("Monthly"), TotalKind::Sum,
                          {7000, 108, 1700, 260}, headingFont));

    AddPageFooter(*layout);
    ReportSection& footer = AddReportFooter(*layout, Family::List, 500);
    footer.add(Line(QStringLiteral("Line4"), {36, 72, body - 72, 0}));
    footer.add(
        Label(QStringLiteral("lblGrand"), QStringLiteral("Grand Total:"), {108, 144, 1500, 260}, headingFont));
    footer.add(Total(QStringLiteral("fnCountAll"), {}, TotalKind::Count, {3744, 144, 800, 260}, headingFont,
                     TextAlign::Left));
    footer.add(Total(QStringLiteral("fnMonthlyAll"), QStringLiteral("Monthly"), TotalKind::Sum, {7000, 144, 1700, 260},
                     headingFont));
    return layout;
}
