/*
 * Gives the layouts their controls and sections. Small factories each fill one ReportControl with
 * its kind, rect, font and own properties. The Add functions put sections named Section1 to
 * Section5 into a ReportLayout and fill them with those controls, sizing rules and lines from
 * layout.bodyWidth(). Section and control names are the same in every layout, so openers can find
 * them by name, for example Section1 in FillReport and Section4 with Mono in SetReportHeader.
 */
#include "reports/LayoutKit.h"

namespace layoutkit {

ReportControl Label(const QString& name, const QString& caption, QRect rect, FontStyle font, TextAlign align,
                    QColor color)
{
    ReportControl c;
    c.name = name;
    c.kind = ControlKind::Label;
    c.caption = caption;
    c.rect = rect;
    c.font = font;
    c.align = align;
    c.foreColor = color;
    return c;
}

ReportControl Field(const QString& name, const QString& column, QRect rect, FontStyle font, TextAlign align,
                    const QString& format, bool grows)
{
    ReportControl c;
    c.name = name;
    c.kind = ControlKind::Field;
    c.column = column;
    c.rect = rect;
    c.font = font;
    c.align = align;
    c.format = format;
    c.grows = grows;
    return c;
}

ReportControl Total(const QString& name, const QString& column, TotalKind kind, QRect rect, FontStyle font,
                    TextAlign align, const QString& format)
{
    // Starts from Field so a total shares its column binding, format and rect, then turns into a
    // Total of the given kind; grows stays false.
    ReportControl c = Field(name, column, rect, font, align, format);
    c.kind = ControlKind::Total;
    c.total = kind;
    return c;
}

ReportControl Line(const QString& name, QRect rect)
{
    ReportControl c;
    c.name = name;
    c.kind = ControlKind::Line;
    c.rect = rect;
    return c;
}

ReportControl Rule(const QString& name, QRect rect, QColor color)
{
    ReportControl c;
    c.name = name;
    c.kind = ControlKind::Rectangle;
    c.rect = rect;
    // The bar is drawn by its fill colour; nothing else is set.
    c.backColor = color;
    return c;
}

ReportControl RoundRect(const QString& name, QRect rect)
{
    ReportControl c;
    c.name = name;
    c.kind = ControlKind::RoundRectangle;
    c.rect = rect;
    return c;
}

ReportControl Picture(const QString& name, QRect rect)
{
    ReportControl c;
    c.name = name;
    c.kind = ControlKind::Picture;
    c.rect = rect;
    return c;
}

ReportSection& AddReportHeader(ReportLayout& layout, const ReportHeaderPlacement& opts)
{
    const int body = layout.bodyWidth();
    // The section's height also places the rule: with the default 2680, Shape4 sits at y 2620 and
    // is 15 high.
    ReportSection& s = layout.addSection(QStringLiteral("Section4"), SectionKind::ReportHeader, opts.height);
    s.add(Picture(QStringLiteral("Mono"), opts.mono));
    // The captions are placeholders. The three business lines start at top, top + 432 and top +
    // 858, and openers put the real text in them by control name.
    s.add(Label(QStringLiteral("Lbcomp"), QStringLiteral("Label12"), {opts.textX, opts.top, 6585, 400},
                Arial(14, true)));
    s.add(Label(QStringLiteral("lbadd"), QStringLiteral("Label13"), {opts.textX, opts.top + 432, 6585, 330},
                Arial(11, true)));
    s.add(Label(QStringLiteral("Lbcont"), QStringLiteral("Label14"), {opts.textX, opts.top + 858, 6585, 300},
                Arial(10, true)));
    QRect date = opts.date;
    // A width of 0 or less runs the date to the body's right edge, e.g. x 5940 gets width
    // bodyWidth() - 5940.
    if (date.width() <= 0)
        date.setWidth(body - date.x());
    s.add(Label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date :    %D"), date, Arial(8.25),
                opts.dateAlign));
    // Lists get a blue rule and ledgers a black one.
    s.add(Rule(QStringLiteral("Shape4"), {0, opts.height - 60, body, 15},
               opts.family == Family::List ? kRuleBlue : QColor(Qt::black)));
    return s;
}

void AddListTitle(ReportSection& header, int bodyWidth, const QString& title, QPoint at, TextAlign align)
{
    // A centred title is centred on the body where the body leaves it room.
    const int width = align == TextAlign::Center ? std::max(1800, bodyWidth - 2 * at.x()) : 4500;
    header.add(Label(QStringLiteral("Label12"), title, {at.x(), at.y(), width, 300}, TimesNewRoman(11, true), align));
}

void AddLedgerTitle(ReportSection& header, const QString& title)
{
    header.add(Label(QStringLiteral("Label10"), title, {2844, 1548, 4425, 330}, Arial(12, true), TextAlign::Center));
}

void AddCaptionLine(ReportSection& header, const QString& name, QPoint at, int width)
{
    header.add(Label(name, name, {at.x(), at.y(), width, 260}, Arial(9, true)));
}

void AddPageHeader(ReportLayout& layout, Family family, const std::vector<Heading>& headings, FontStyle font)
{
    const int body = layout.bodyWidth();
    const bool list = family == Family::List;
    // A list header is 420 high with its headings at y 96 inside the rounded box; a ledger header
    // is 390 high with its headings at y 60 above the rule at 330.
    ReportSection& s = layout.addSection(QStringLiteral("Section2"), SectionKind::PageHeader, list ? 420 : 390);
    if (list)
        s.add(RoundRect(QStringLiteral("Shape1"), {0, 36, body, 348}));
    const int y = list ? 96 : 60;
    int n = 0;
    // Headings are named lblHead1, lblHead2 and so on in the order given.
    for (const Heading& h : headings)
        s.add(Label(QStringLiteral("lblHead%1").arg(++n), h.caption, {h.x, y, h.width, 240}, font, h.align));
    if (!list)
        s.add(Rule(QStringLiteral("Shape1"), {0, 330, body, 15}));
}

ReportSection& AddDetail(ReportLayout& layout, const std::vector<Box>& boxes, FontStyle font, bool lineUnder, int height)
{
    ReportSection& s = layout.addSection(QStringLiteral("Section1"), SectionKind::Detail, height);
    // Boxes start at y 24 and end 36 above the section's bottom: the default height 300 gives
    // boxes 240 high, and AccDetail's 280 gives 220.
    const int boxHeight = height - 60;
    for (const Box& b : boxes)
        s.add(Field(QStringLiteral("txt") + b.column, b.column, {b.x, 24, b.width, boxHeight}, font, b.align, b.format,
                    b.grows));
    if (lineUnder)
        s.add(Line(QStringLiteral("Line1"), {0, height - 12, layout.bodyWidth(), 0}));
    return s;
}

void AddPageFooter(ReportLayout& layout)
{
    // Always 360 high with no controls.
    layout.addSection(QStringLiteral("Section3"), SectionKind::PageFooter, 360);
}

ReportSection& AddReportFooter(ReportLayout& layout, Family family, int height, std::optional<QPoint> totalsAt)
{
    ReportSection& s = layout.addSection(QStringLiteral("Section5"), SectionKind::ReportFooter, height);
    // The rule comes first at y 0, so totals placed below y 15 do not overlap it.
    if (family == Family::Ledger)
        s.add(Rule(QStringLiteral("Shape2"), {0, 0, layout.bodyWidth(), 15}));
    if (totalsAt)
        s.add(Label(QStringLiteral("lblTotals"), QStringLiteral("TOTALS:"), {totalsAt->x(), totalsAt->y(), 1100, 260},
                    Arial(9, true), TextAlign::Left, kDarkBlue));
    return s;
}

} // namespace layoutkit
