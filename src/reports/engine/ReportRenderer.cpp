/*
 * Lays a ReportLayout out into pages and paints them onto a PageCanvas, either a QPainter through
 * PainterCanvas or the PDF writer. The Renderer lays out the whole report once at construction and
 * keeps only where each page starts (PageStart). Painting a page lays that page out again from its
 * start to get its Bands, then paints each band's controls. Text is measured against a QPdfWriter
 * at kResolution for every target, so the screen, the printer and the PDF wrap alike.
 * ReportDocument wraps the Renderer for page models and printing, and the free functions build
 * documents and write PDFs, falling back to QPdfWriter when the writer cannot embed a font.
 */
#include "reports/engine/ReportRenderer.h"

#include "data/ValueFormat.h"
#include "reports/engine/PageCanvas.h"
#include "reports/engine/PdfWriter.h"
#include "reports/engine/TextFit.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <unordered_map>

std::vector<PrintedText> PageModel::inSection(const QString& section) const
{
    // Section names are compared ignoring case; the texts keep their print order.
    std::vector<PrintedText> out;
    for (const auto& t : texts)
        if (t.section.compare(section, Qt::CaseInsensitive) == 0)
            out.push_back(t);
    return out;
}

std::vector<PrintedText> PageModel::withText(const QString& text) const
{
    std::vector<PrintedText> out;
    for (const auto& t : texts)
        if (t.text == text)
            out.push_back(t);
    return out;
}

std::vector<PrintedText> PageModel::onPage(int page) const
{
    std::vector<PrintedText> out;
    for (const auto& t : texts)
        if (t.page == page)
            out.push_back(t);
    return out;
}

void PainterCanvas::fill(const QRectF& rect, const QColor& color)
{
    painter_.fillRect(rect, color);
}

void PainterCanvas::line(const QLineF& line, const QColor& color, double width)
{
    painter_.setPen(QPen(color, width));
    painter_.drawLine(line);
}

void PainterCanvas::frame(const QRectF& rect, const QColor& color, double width)
{
    painter_.setPen(QPen(color, width));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(rect);
}

void PainterCanvas::roundedRect(const QRectF& rect, double radiusX, double radiusY, const QColor& color, double width,
                                const QColor& fill)
{
    painter_.setPen(QPen(color, width));
    // An invalid fill colour means no fill. The radii are in device units, like the rest of the
    // canvas.
    painter_.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    painter_.drawRoundedRect(rect, radiusX, radiusY);
}

void PainterCanvas::picture(const QRectF& rect, const QImage& image)
{
    painter_.drawImage(rect, image);
}

void PainterCanvas::text(const BoxText& text, QPointF topLeft, const QColor& color)
{
    painter_.setPen(color);
    text.draw(painter_, topLeft);
}

namespace {

constexpr int kRoundRadius = 90;   // twips
constexpr double kMargin = 567;    // twips: the content starts 10 mm from the paper's edges
const QString kContinued = QStringLiteral(" (continued)");

QString valueText(const QVariant& v, const ReportControl& c, bool isYesNo)
{
    // Without a format, DisplayText is used and told whether the column is yes/no; otherwise the
    // text of FormatValue's result.
    if (c.format.isEmpty())
        return DisplayText(v, isYesNo);
    return FormatValue(v, c.format).toString();
}

// One placed instance of a section: which section it is, for which group and row, at what y, and
// how tall after growth.
struct Band {
    const ReportSection* section = nullptr;
    int group = -1;   // index of the group, for group bands and totals
    int row = -1;     // detail row; for a group header the parent row
    int y = 0;        // twips from the top of the page
    int height = 0;
    int growth = 0;        // extra height from growing boxes
    int growFrom = 0;      // controls at or below this y move down by `growth`
    bool continued = false;   // a group header repeated on the next page of its group
};

// Where a page's layout starts: enough to lay that page out again alone.
struct PageStart {
    int group = 0;
    int step = -1;      // -1 the group's heading, then its rows, then its footer
    int lastRow = 0;    // the row the page's heading prints from
    bool continued = false;   // starts with the group's heading marked as continued
};

// A compensated sum, so thousands of cents add up to the cent.
struct Sum {
    double sum = 0, lost = 0;
    qlonglong count = 0;
    void add(const QVariant& value)
    {
        bool ok = false;
        const double v = value.toDouble(&ok);
        // A value that does not convert to a number is skipped here, but the caller has already
        // counted it.
        if (!ok)
            return;
        const double t = sum + v;
        // Keeps the low-order bits lost in sum + v, taking whichever operand is larger in
        // magnitude as exact. For example, with sum 1e16 and v 1, t = 1e16 and lost += (1e16 −
        // 1e16) + 1 = 1, so the 1 survives in lost.
        lost += std::fabs(sum) >= std::fabs(v) ? (sum - t) + v : (v - t) + sum;
        sum = t;
    }
};

} // namespace

// Owns one rendering: the measuring device, the resolved sections, the bound columns, the
// precomputed totals and the start of every page.
class ReportDocument::Renderer {
public:
    Renderer(const ReportLayout& layout, const QPageLayout& page, const RenderOptions& options)
        : layout_(layout), data_(layout.data()), page_(page)
    {
        // Texts are laid out for the PDF's device whatever the page is painted on.
        metrics_.setResolution(kResolution);
        // The page layout is set on the metric device first, because placeOnPaper reads the
        // margins back from it.
        metrics_.setPageLayout(page);
        placeOnPaper();
        // Built after placeOnPaper, which sets scale_.
        text_ = std::make_unique<TextFitter>(metrics_, scale_);
        longDate_ = QLocale().toString(options.today, QLocale::LongFormat);

        reportHeader_ = layout.section(SectionKind::ReportHeader);
        pageHeader_ = layout.section(SectionKind::PageHeader);
        groupHeader_ = layout.section(SectionKind::GroupHeader);
        detail_ = layout.section(SectionKind::Detail);
        groupFooter_ = layout.section(SectionKind::GroupFooter);
        pageFooter_ = layout.section(SectionKind::PageFooter);
        reportFooter_ = layout.section(SectionKind::ReportFooter);
        bindColumns();
        // Held while computeTotals and the full layout read the rows.
        const ReportRows::Reading reading(data_.rows());
        computeTotals();
        // A full pass from the very start (page 1, no bands) that records every page's PageStart
        // into pages_.
        layOut(PageStart{}, 1, nullptr);
        // The page count is known only after the full pass.
        frame_.pages = int(pages_.size());
    }

    int pageCount() const { return int(pages_.size()); }
    const QPageLayout& pageLayout() const { return page_; }
    const PageModel& frame() const { return frame_; }
    const ReportRows& rows() const { return data_.rows(); }

    // `canvas` null: only what the page prints goes into `model`.
    void paintPage(PageCanvas* canvas, int page, PageModel* model)
    {
        // A page out of range paints nothing.
        if (page < 1 || page > pageCount())
            return;
        const ReportRows::Reading reading(data_.rows());
        std::vector<Band> bands;
        // Lays out only this page again from its recorded start, so its bands match those of the
        // full pass.
        layOut(pages_[size_t(page - 1)], page, &bands);
        model_ = model;
        canvas_ = canvas;
        for (const Band& band : bands)
            paintBand(band, page);
        // Cleared so that nothing draws or records outside a paint call.
        model_ = nullptr;
        canvas_ = nullptr;
    }

private:
    // The content starts an ordinary margin from the paper's edges, and
    // never outside the printer's printable area or the device's own margins.
    void placeOnPaper()
    {
        QPageLayout page = metrics_.pageLayout();
        page.setUnits(QPageLayout::Point);
        const QRectF paper = page.fullRect();
        // Points times 20 give twips. The printer's minimum margins always count; the device's own
        // margins count only outside full-page mode.
        const QMarginsF printer = page.minimumMargins() * 20;
        const QMarginsF own = page.mode() == QPageLayout::FullPageMode ? QMarginsF() : page.margins() * 20;
        // Each side takes the largest of the 10 mm margin, the printer's minimum and the device's
        // own margin.
        const double left = std::max({kMargin, printer.left(), own.left()});
        const double top = std::max({kMargin, printer.top(), own.top()});
        const double right = std::max({kMargin, printer.right(), own.right()});
        const double bottom = std::max({kMargin, printer.bottom(), own.bottom()});
        const double paperWidth = paper.width() * 20;
        const double paperHeight = paper.height() * 20;

        const double dpiX = kResolution;
        const double dpiY = kResolution;
        // Shrinks and never enlarges. For example, A4 is about 11906 twips wide, and less 2 × 567
        // leaves 10772, so an 11000-twip body gives scale 0.979 and a 9000-twip body gives 1. The
        // max(1, …) keeps a zero body width from dividing by zero.
        scale_ = std::min(1.0, (paperWidth - left - right) / std::max(1, layout_.bodyWidth()));
        kx_ = dpiX / 1440.0 * scale_;
        ky_ = dpiY / 1440.0 * scale_;
        // The usable height in unscaled layout twips, the units bands are measured in; dividing by
        // the scale lets more layout fit as it shrinks.
        pageHeight_ = int((paperHeight - top - bottom) / scale_);
        // The device origin already sits inside its own margins, so only the part beyond them
        // becomes the offset, converted to device units.
        offset_ = QPointF((left - own.left()) * dpiX / 1440.0, (top - own.top()) * dpiY / 1440.0);

        // frame_ gives the paper, the printable area and the content origin in twips.
        frame_.paper = QSize(qRound(paperWidth), qRound(paperHeight));
        frame_.printable = QRect(QPoint(qRound(printer.left()), qRound(printer.top())),
                                 QPoint(qRound(paperWidth - printer.right()), qRound(paperHeight - printer.bottom())));
        frame_.origin = QPoint(qRound(left), qRound(top));
        frame_.scale = scale_;
    }

    // Column numbers are looked up once per rendering, not per row.
    void bindColumns()
    {
        const ReportRows& rows = data_.rows();
        for (const ReportSection* s : {reportHeader_, pageHeader_, groupHeader_, detail_, groupFooter_, pageFooter_,
                                       reportFooter_}) {
            if (!s)
                continue;
            // Group headers of grouped data read the parent result; every other section reads the
            // detail rows.
            const ReportRows& source = (s == groupHeader_ && data_.parents()) ? *data_.parents() : rows;
            for (const auto& c : s->controls())
                if (c->kind == ControlKind::Field || c->kind == ControlKind::Total)
                    columnOf_.insert(c.get(), source.columnIndex(c->column));
        }
    }

    QString totalText(const ReportControl& c, const Sum& total) const
    {
        // A count needs no column; a sum with no bound column prints nothing.
        if (c.total == TotalKind::Count)
            return c.format.isEmpty() ? QString::number(total.count) : FormatValue(total.count, c.format).toString();
        if (columnOf_.value(&c, -1) < 0)
            return {};
        // The compensation is added back once, at the end.
        const double sum = total.sum + total.lost;
        return c.format.isEmpty() ? DisplayText(sum) : FormatValue(sum, c.format).toString();
    }

    // Every total of the report and of each group, in one reading of the rows.
    void computeTotals()
    {
        struct Wanted {
            const ReportControl* control;
            int column;
            bool ofGroup;
        };
        std::vector<Wanted> wanted;
        // Report totals live in these sections and run over every row placed in any group.
        for (const ReportSection* s : {reportHeader_, pageHeader_, detail_, pageFooter_, reportFooter_})
            if (s)
                for (const auto& c : s->controls())
                    if (c->kind == ControlKind::Total)
                        wanted.push_back({c.get(), columnOf_.value(c.get(), -1), false});
        // Group totals are kept only when a group band exists, with one map per group.
        if (groupFooter_ || groupHeader_) {
            groupTotals_.resize(data_.groups().size());
            for (const ReportSection* s : {groupHeader_, groupFooter_})
                if (s)
                    for (const auto& c : s->controls())
                        if (c->kind == ControlKind::Total)
                            wanted.push_back({c.get(), columnOf_.value(c.get(), -1), true});
        }
        if (wanted.empty())
            return;
        std::vector<Sum> report(wanted.size());
        const ReportRows& rows = data_.rows();
        for (size_t g = 0; g < data_.groups().size(); ++g) {
            const ReportGroup& group = data_.groups()[g];
            std::vector<Sum> ofGroup(wanted.size());
            for (int i = 0; i < group.size(); ++i) {
                const int r = group.at(i);
                for (size_t w = 0; w < wanted.size(); ++w) {
                    // Every wanted total counts the row, but only a sum with a bound column adds
                    // its value.
                    Sum& sum = wanted[w].ofGroup ? ofGroup[w] : report[w];
                    ++sum.count;
                    if (wanted[w].control->total == TotalKind::Sum && wanted[w].column >= 0)
                        sum.add(rows.value(r, wanted[w].column));
                }
            }
            for (size_t w = 0; w < wanted.size(); ++w)
                if (wanted[w].ofGroup)
                    groupTotals_[g].insert(wanted[w].control, totalText(*wanted[w].control, ofGroup[w]));
        }
        for (size_t w = 0; w < wanted.size(); ++w)
            if (!wanted[w].ofGroup)
                reportTotals_.insert(wanted[w].control, totalText(*wanted[w].control, report[w]));
    }

    // A label's caption with "%D" of its fixed words replaced by the date.
    Caption captionOf(const ReportControl& c) const
    {
        Caption out;
        for (const CaptionPiece& p : c.caption.pieces()) {
            // Inserted pieces, the text from the data, pass through untouched, so a "%D" inside
            // them is never replaced.
            if (p.inserted)
                out.inserted(p.text);
            else
                out.fixed(QString(p.text).replace(QStringLiteral("%D"), longDate_));
        }
        return out;
    }

    // The value a field or total box prints.
    QString valueOf(const ReportControl& c, const Band& band) const
    {
        switch (c.kind) {
        case ControlKind::Field: {
            // Fields in a group header read the parent row; all others read the band's detail row.
            const bool fromParent = band.section == groupHeader_ && data_.parents();
            const ReportRows& source = fromParent ? *data_.parents() : data_.rows();
            const int col = columnOf_.value(&c, -1);
            if (col < 0)
                return {};
            return valueText(source.value(band.row, col), c, source.isBoolColumn(col));
        }
        case ControlKind::Total:
            // Totals in group bands use their own group's figures; anywhere else, or for a group
            // index out of range, the report's figures are used.
            if ((band.section == groupFooter_ || band.section == groupHeader_) && band.group >= 0
                && size_t(band.group) < groupTotals_.size())
                return groupTotals_[size_t(band.group)].value(&c);
            return reportTotals_.value(&c);
        case ControlKind::Label:
            // A label's value is its whole caption text with the date substituted, which growth
            // and number fitting then use.
            return captionOf(c).text();
        default:
            return {};
        }
    }

    Band measure(const ReportSection* s, int group, int row)
    {
        Band b;
        b.section = s;
        b.group = group;
        b.row = row;
        // Height starts at the section's design height, and growFrom starts below every control,
        // so nothing moves unless a box grows.
        b.height = s->height();
        b.growFrom = s->height();
        for (const auto& c : s->controls()) {
            if (!c->grows || !c->isText())
                continue;
            const QString text = valueOf(*c, b);
            if (text.isEmpty() || TextFitter::isNumber(text))   // a number prints on one line
                continue;
            const BoxText wrapped = text_->wrapped(c->font, text, c->rect.width() * kx_, c->align);
            // The needed height is converted from device units back to twips and rounded up; for
            // example, wrapped text needing 300 twips in a 240-twip box gives extra 60.
            const int needTwips = int(std::ceil(wrapped.height / ky_));
            const int extra = needTwips - c->rect.height();
            if (extra > 0) {
                b.growth = std::max(b.growth, extra);
                // QRect::bottom is the last row inside the box, so +1 is its lower edge. The band
                // grows by the largest extra, and everything from the highest growing box's edge
                // moves down.
                b.growFrom = std::min(b.growFrom, c->rect.bottom() + 1);
            }
        }
        b.height += b.growth;
        return b;
    }

    // The page footer's height is reserved at the bottom of every page.
    int bottom() const { return pageHeight_ - (pageFooter_ ? pageFooter_->height() : 0); }

    void place(Band b)
    {
        // Places without checking for room; callers go through ensure or put when a page break may
        // be due.
        b.y = y_;
        y_ += b.height;
        if (bands_)
            bands_->push_back(b);
    }

    void startPage()
    {
        ++pageNumber_;
        // Only the full pass records where pages start, so a single-page pass never adds to
        // pages_.
        if (!bands_)
            pages_.push_back(at_);
        y_ = 0;
        // The report header prints on page 1 only. The page header is measured for the row last
        // reached, so its fields show that row.
        if (pageNumber_ == 1 && reportHeader_)
            place(measure(reportHeader_, -1, 0));
        if (pageHeader_)
            place(measure(pageHeader_, -1, lastRow_));
        // Until a body band is placed, ensure never breaks, so an oversized band still gets a
        // page.
        fresh_ = true;
    }

    void finishPage()
    {
        if (!pageFooter_)
            return;
        Band b = measure(pageFooter_, -1, lastRow_);
        // The footer sits at the page bottom, or right after the content when the content ran past
        // the bottom.
        b.y = std::max(y_, pageHeight_ - b.height);
        if (bands_)
            bands_->push_back(b);
    }

    // Starts a new page unless `need` fits; a band taller than a page goes on
    // a page of its own rather than never. True when a page was started;
    // when one page alone is laid out, it ends there instead.
    bool ensure(int need)
    {
        if (ended_)
            return true;
        if (fresh_ || y_ + need <= bottom())
            return false;
        finishPage();
        // A single-page pass stops here; the next page is laid out by its own call.
        if (bands_) {
            ended_ = true;
            return true;
        }
        startPage();
        return true;
    }

    void put(const Band& b)
    {
        ensure(b.height);
        // ended_ stays set, so every later band of a single-page pass is dropped.
        if (ended_)
            return;
        place(b);
        fresh_ = false;
    }

    // The totals after a group's last row, which stay on that row's page.
    int tailOf(size_t g, int last)
    {
        // The group footer, plus the report footer after the last group, both measured for the
        // last row.
        int tail = groupFooter_ ? measure(groupFooter_, int(g), last).height : 0;
        if (reportFooter_ && g + 1 == data_.groups().size())
            tail += measure(reportFooter_, -1, last).height;
        return tail;
    }

    // Lays pages out from `from`, the start of page `page`: every page to
    // the end, noting where each starts, or with `bands` only that page,
    // its bands into `bands`. Either way each page comes out the same.
    void layOut(const PageStart& from, int page, std::vector<Band>* bands)
    {
        bands_ = bands;
        ended_ = false;
        // startPage increments the number first, so the first page of the pass gets number `page`.
        pageNumber_ = page - 1;
        lastRow_ = from.lastRow;
        at_ = from;
        startPage();
        bool continued = from.continued;
        const auto& groups = data_.groups();
        size_t g = size_t(from.group);
        int step = from.step;
        // Works through each group in steps: −1 places the heading, 0 to n−1 place the rows, and n
        // places the footer before moving on to the next group.
        while (!ended_ && g < groups.size()) {
            const ReportGroup& group = groups[g];
            const int n = group.size();
            // A page started now records this group and step, so laying it out again restarts
            // here.
            at_ = PageStart{int(g), step, lastRow_, false};
            if (step < 0) {
                if (groupHeader_) {
                    // A group's heading stays with its first row.
                    const Band head = measure(groupHeader_, int(g), group.parentRow);
                    // The heading plus the first row, and the group's tail too when that row is
                    // also the last or there are no rows, so a heading never ends a page alone.
                    int need = head.height;
                    if (detail_ && n > 0)
                        need += measure(detail_, int(g), group.at(0)).height;
                    if (!detail_ || n <= 1)
                        need += tailOf(g, n == 0 ? lastRow_ : group.at(n - 1));
                    ensure(need);
                    // put finds the room that ensure just made.
                    put(head);
                }
                step = 0;
            } else if (step < n && detail_) {
                lastRow_ = group.at(step);
                // A break before this row starts a page marked continued, so laying that page out
                // again repeats the heading as well.
                at_ = PageStart{int(g), step, lastRow_, groupHeader_ != nullptr};
                const Band row = measure(detail_, int(g), lastRow_);
                // The last row carries the group's tail, so the footer totals never stand alone on
                // a page.
                const int need = row.height + (step + 1 == n ? tailOf(g, lastRow_) : 0);
                // continued covers the first row of a pass that began in the middle of a group;
                // the full pass starts with it false.
                if (ensure(need) || continued) {
                    // In a single-page pass the break means this page is done.
                    if (ended_)
                        break;
                    if (groupHeader_) {
                        // The group goes on: its heading again, marked as continued.
                        Band again = measure(groupHeader_, int(g), group.parentRow);
                        again.continued = true;
                        place(again);
                    }
                }
                continued = false;
                place(row);
                fresh_ = false;
                ++step;
            } else {
                // The footer step: a page started by put below resumes at the footer.
                at_.step = n;
                if (groupFooter_)
                    put(measure(groupFooter_, int(g), lastRow_));
                ++g;
                step = -1;
            }
        }
        if (!ended_ && g == groups.size()) {
            // Past all groups, so a page started here holds only the report footer.
            at_ = PageStart{int(g), 0, lastRow_, false};
            if (reportFooter_)
                put(measure(reportFooter_, -1, lastRow_));
            if (!ended_)
                finishPage();
        }
        bands_ = nullptr;
    }

    QRectF toDevice(const QRect& twips, int bandY) const
    {
        // The offset plus the twips times each axis's factor; for example, at scale 1, 1440 twips
        // are exactly kResolution device units.
        return QRectF(offset_.x() + twips.x() * kx_, offset_.y() + (bandY + twips.y()) * ky_, twips.width() * kx_,
                      twips.height() * ky_);
    }

    // The band's numbers print at one size: as large as the tightest of them
    // allows, never below their floor and never cut.
    void fitNumbers(const Band& band)
    {
        numbers_.clear();
        double ratio = 1;
        for (const auto& cp : band.section->controls()) {
            const ReportControl& c = *cp;
            // Tabbed labels and the continued mark are laid out separately and keep their own
            // sizes.
            if (!c.isText() || (c.kind == ControlKind::Label && !c.tabs.empty()) || isContinuedMark(c, band))
                continue;
            QString value = valueOf(c, band);
            if (!TextFitter::isNumber(value))
                continue;
            BoxText text = text_->number(c.font, value, c.rect.width() * kx_, c.align, c.font.pointSize);
            // ratio ends as the smallest size ratio any number needed to fit its box, or 1 when
            // all fit.
            ratio = std::min(ratio, text.points / c.font.pointSize);
            numbers_.emplace(&c, std::move(text));
        }
        if (ratio >= 1)
            return;
        for (auto& [c, text] : numbers_) {
            // All the band's numbers shrink to the same ratio, and those already smaller keep
            // their fit. For example, one number needing 6.6 of 8.25 points gives a ratio of 0.8
            // for every number.
            const double points = TextFitter::scaledPoints(c->font.pointSize, ratio);
            if (text.points > points)
                text = text_->number(c->font, text.reads, c->rect.width() * kx_, c->align, points);
        }
    }

    bool isContinuedMark(const ReportControl& c, const Band& band) const
    {
        return band.continued && c.name.compare(band.section->continuedMark(), Qt::CaseInsensitive) == 0;
    }

    void paintBand(const Band& band, int page)
    {
        fitNumbers(band);
        PageCanvas* p = canvas_;
        for (const auto& cp : band.section->controls()) {
            const ReportControl& c = *cp;
            QRect r = c.rect;
            if (band.growth > 0) {
                // Controls at or below growFrom move down, and growing boxes above it stretch. For
                // example, a box at y 0, 240 high, needing 300 sets growth 60 and growFrom 240, so
                // a control at y 240 moves to 300.
                if (c.rect.y() >= band.growFrom)
                    r.translate(0, band.growth);
                else if (c.grows)
                    r.setHeight(r.height() + band.growth);
            }
            const QRectF d = toDevice(r, band.y);
            switch (c.kind) {
            case ControlKind::Label:
            case ControlKind::Field:
            case ControlKind::Total:
                paintText(c, band, d, r.translated(0, band.y), page);
                break;
            case ControlKind::Picture:
                if (!c.picture.isNull()) {
                    // Pictures keep their aspect ratio inside the box, anchored at its top-left.
                    const QSizeF fit = QSizeF(c.picture.size()).scaled(d.size(), Qt::KeepAspectRatio);
                    if (p)
                        p->picture(QRectF(d.topLeft(), fit), c.picture);
                    if (model_)
                        model_->pictures.push_back({page, band.section->name(), c.name, r.translated(0, band.y)});
                }
                break;
            case ControlKind::Line:
                if (p)
                    p->line(QLineF(d.topLeft(), d.bottomRight()), c.foreColor, std::max(1.0, c.lineWidth * kx_));
                break;
            case ControlKind::Rectangle:
                if (!p)
                    break;
                // A rectangle with a back colour is filled without a frame; otherwise it is only
                // framed.
                if (c.backColor.isValid())
                    p->fill(d, c.backColor);
                else
                    p->frame(d, c.foreColor, std::max(1.0, c.lineWidth * kx_));
                break;
            case ControlKind::RoundRectangle:
                if (p)
                    p->roundedRect(d, kRoundRadius * kx_, kRoundRadius * ky_, c.foreColor,
                                   std::max(1.0, c.lineWidth * kx_), c.backColor);
                break;
            }
        }
    }

    // `box` in twips of the page, `d` the same box on the device.
    void paintText(const ReportControl& c, const Band& band, const QRectF& d, const QRect& box, int page)
    {
        // The back colour is painted before the text so the text lies on top; the text is still
        // recorded when there is no canvas.
        if (canvas_ && c.backColor.isValid())
            canvas_->fill(d, c.backColor);
        if (c.kind == ControlKind::Label && !c.tabs.empty()) {
            paintTabbed(c, band, d, box, page);
            return;
        }
        BoxText text;
        // A number fitted by fitNumbers is moved out; each control is painted once per band, so
        // the fitted text is not needed again.
        if (auto number = numbers_.find(&c); number != numbers_.end()) {
            text = std::move(number->second);
        } else if (c.kind == ControlKind::Label) {
            const Caption caption = captionOf(c);
            // Labels keep their pieces, so fixed and inserted parts reach the fitter separately.
            text = text_->line(c.font, caption.pieces(), d.width(), c.align);
        } else if (c.grows) {
            text = text_->wrapped(c.font, valueOf(c, band), d.width(), c.align);
        } else if (isContinuedMark(c, band)) {
            // The continued mark prints its value as inserted text, followed by " (continued)" as
            // fixed text.
            const CaptionPiece marked[] = {{valueOf(c, band), true}, {kContinued, false}};
            text = text_->line(c.font, marked, d.width(), c.align);
        } else {
            text = text_->line(c.font, valueOf(c, band), d.width(), c.align);
        }
        if (canvas_)
            canvas_->text(text, d.topLeft(), c.foreColor);
        record(c, band, box, text, page);
    }

    // A caption whose tab-separated parts start at the label's tab stops,
    // each kept inside its own stretch of the label.
    void paintTabbed(const ReportControl& c, const Band& band, const QRectF& d, const QRect& box, int page)
    {
        QStringList parts = captionOf(c).text().split(u'\t');
        while (size_t(parts.size()) > c.tabs.size())   // parts without a stop of their own share the last
            parts[parts.size() - 2] += u' ' + parts.takeLast();
        const int end = c.rect.x() + c.rect.width();
        for (int i = 0; i < parts.size(); ++i) {
            // Each part spans from its stop to the next stop, and the last part to the label's
            // right edge; a stop past that edge gives zero width.
            const int from = std::min(c.tabs[size_t(i)], end);
            const int to = size_t(i + 1) < c.tabs.size() ? c.tabs[size_t(i + 1)] : end;
            const QRect cell(from, box.y(), std::max(0, to - from), box.height());
            BoxText text = text_->line(c.font, parts[i], cell.width() * kx_, TextAlign::Left);
            if (canvas_)
                canvas_->text(text, QPointF(offset_.x() + cell.x() * kx_, d.y()), c.foreColor);
            record(c, band, cell, text, page);
        }
    }

    void record(const ReportControl& c, const Band& band, const QRect& box, const BoxText& text, int page)
    {
        if (!model_)
            return;
        PrintedText printed;
        printed.page = page;
        printed.section = band.section->name();
        printed.control = c.name;
        printed.text = text.reads;
        printed.box = box;
        printed.align = c.align;
        printed.drawn = text.drawn;
        printed.points = text.points;
        // The inked area comes back in device units relative to the box and is converted to twips
        // of the page.
        printed.inked = QRectF(box.x() + text.inked.x() / kx_, box.y() + text.inked.y() / ky_,
                               text.inked.width() / kx_, text.inked.height() / ky_);
        printed.rightToLeft = text.rightToLeft;
        model_->texts.push_back(std::move(printed));
    }

    const ReportLayout& layout_;
    const ReportData data_;   // its own hold on the rows: the layout may take new data meanwhile
    const QPageLayout page_;
    QBuffer sink_;               // the metric device writes nothing
    QPdfWriter metrics_{&sink_};
    PageCanvas* canvas_ = nullptr;   // of the page being painted; null when only its model is wanted
    PageModel* model_ = nullptr;
    double scale_ = 1;
    // Device units per twip on each axis, with the content scale included.
    double kx_ = 1;
    double ky_ = 1;
    // The usable page height in unscaled twips.
    int pageHeight_ = 0;
    QPointF offset_;   // device units from the device's origin to the content's
    QString longDate_;
    std::unique_ptr<TextFitter> text_;
    PageModel frame_;   // the paper and the number of pages

    const ReportSection* reportHeader_ = nullptr;
    const ReportSection* pageHeader_ = nullptr;
    const ReportSection* groupHeader_ = nullptr;
    const ReportSection* detail_ = nullptr;
    const ReportSection* groupFooter_ = nullptr;
    const ReportSection* pageFooter_ = nullptr;
    const ReportSection* reportFooter_ = nullptr;

    QHash<const ReportControl*, int> columnOf_;
    std::unordered_map<const ReportControl*, BoxText> numbers_;   // of the band being painted
    QHash<const ReportControl*, QString> reportTotals_;
    std::vector<QHash<const ReportControl*, QString>> groupTotals_;

    std::vector<PageStart> pages_;
    std::vector<Band>* bands_ = nullptr;   // of the one page being laid out again
    PageStart at_;   // where the layout stands
    int pageNumber_ = 0;   // of the page being laid out
    // Set when a single-page pass reaches the end of its page.
    bool ended_ = false;
    // Twips from the top of the page being laid out.
    int y_ = 0;
    // The detail row last placed; page headers and footers print from it.
    int lastRow_ = 0;
    // True while the page holds only its headers.
    bool fresh_ = true;
};

ReportDocument::ReportDocument(const ReportLayout& layout, const QPageLayout& page, const RenderOptions& options)
    : renderer_(std::make_unique<Renderer>(layout, page, options))
{
}

ReportDocument::~ReportDocument() = default;

int ReportDocument::pageCount() const
{
    return renderer_->pageCount();
}

const QPageLayout& ReportDocument::pageLayout() const
{
    return renderer_->pageLayout();
}

void ReportDocument::paintPage(QPainter& painter, int page, PageModel* model)
{
    // Paints in the painter's current transform, in device units at kResolution.
    PainterCanvas canvas(painter);
    renderer_->paintPage(&canvas, page, model);
}

PageModel ReportDocument::pageModel(int first, int last)
{
    PageModel model = renderer_->frame();
    const ReportRows::Reading reading(renderer_->rows());   // pages in order read the rows once
    // Pages are clipped to 1 through pageCount, and all of them append to one model after the
    // frame.
    for (int page = std::max(1, first); page <= std::min(last, pageCount()); ++page)
        renderer_->paintPage(nullptr, page, &model);
    return model;
}

bool ReportDocument::print(QPagedPaintDevice& device, PageModel* model)
{
    // The frame is written even when painting then fails.
    if (model)
        *model = renderer_->frame();
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // Laid out at the document's resolution, painted at the device's.
    painter.scale(device.logicalDpiX() / double(kResolution), device.logicalDpiY() / double(kResolution));
    PainterCanvas canvas(painter);
    const ReportRows::Reading reading(renderer_->rows());   // pages in order read the rows once
    for (int page = 1; page <= pageCount(); ++page) {
        // The device starts on its first page, so only later pages need newPage.
        if (page > 1)
            device.newPage();
        renderer_->paintPage(&canvas, page, model);
    }
    painter.end();
    return true;
}

bool ReportDocument::print(PdfWriter& pdf, PageModel* model)
{
    if (model)
        *model = renderer_->frame();
    if (!pdf.isOpen())
        return false;
    const ReportRows::Reading reading(renderer_->rows());
    // Stops as soon as the writer closes after a failure.
    for (int page = 1; page <= pageCount() && pdf.isOpen(); ++page) {
        pdf.newPage();
        renderer_->paintPage(&pdf, page, model);
    }
    // finish is false when anything failed, including a failure that closed the writer earlier.
    return pdf.finish();
}

PageModel RenderReport(const ReportLayout& layout, QPagedPaintDevice& device, const RenderOptions& options)
{
    ReportDocument document(layout, device.pageLayout(), options);
    PageModel model;
    document.print(device, &model);
    return model;
}

QPageLayout DefaultPageLayout()
{
    // The default printer's page layout.
    return QPrinter().pageLayout();
}

bool WriteQtPdf(ReportDocument& document, const QString& path, const QString& title, PageModel* model)
{
    QFile file(path);
    // Truncates an existing file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QPdfWriter writer(&file);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tenora"));
    writer.setResolution(ReportDocument::kResolution);
    writer.setPageLayout(document.pageLayout());
    if (!document.print(writer, model))
        return false;
    // File errors during writing make the result false.
    return file.error() == QFileDevice::NoError;
}

bool WritePdf(ReportDocument& document, const QString& path, const QString& title, PageModel* model)
{
    PdfWriter pdf(path, document.pageLayout(), ReportDocument::kResolution, title);
    if (document.print(pdf, model))
        return true;
    // Any other failure is final; only a font that cannot be embedded gets a second try.
    if (!pdf.unsupportedFont())
        return false;
    // The failed pass may have filled part of the model, so it starts empty again.
    if (model)
        *model = {};
    // Writes to the same path again, truncating whatever the first writer left.
    return WriteQtPdf(document, path, title, model);
}

bool RenderReportToPdf(const ReportLayout& layout, const QString& path, const RenderOptions& options,
                       const QPageLayout& page, PageModel* model)
{
    ReportDocument document(layout, page, options);
    // The PDF's title is the layout's preview title.
    return WritePdf(document, path, layout.previewTitle(), model);
}
