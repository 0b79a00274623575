#include "reports/engine/ReportRenderer.h"

#include "data/ValueFormat.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

std::vector<PrintedText> PageModel::inSection(const QString& section) const
{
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

namespace {

constexpr int kRoundRadius = 90;   // twips

QString valueText(const QVariant& v, const ReportControl& c, bool isYesNo)
{
    if (c.format.isEmpty())
        return DisplayText(v, isYesNo);
    return FormatValue(v, c.format).toString();
}

Qt::Alignment qtAlign(TextAlign a)
{
    switch (a) {
    case TextAlign::Center: return Qt::AlignHCenter;
    case TextAlign::Right: return Qt::AlignRight;
    case TextAlign::Left: break;
    }
    return Qt::AlignLeft;
}

struct Band {
    const ReportSection* section = nullptr;
    int group = -1;   // index of the group, for group bands and totals
    int row = -1;     // detail row; for a group header the parent row
    int y = 0;        // twips from the top of the page
    int height = 0;
    int growth = 0;        // extra height from growing boxes
    int growFrom = 0;      // controls at or below this y move down by `growth`
};

struct Page {
    std::vector<Band> bands;
};

class Renderer {
public:
    Renderer(const ReportLayout& layout, QPagedPaintDevice& device, const RenderOptions& options)
        : layout_(layout), data_(layout.data()), device_(device)
    {
        const double dpiX = device.logicalDpiX();
        const double dpiY = device.logicalDpiY();
        const double widthTwips = device.width() * 1440.0 / dpiX;
        scale_ = std::min(1.0, widthTwips / std::max(1, layout.bodyWidth()));
        kx_ = dpiX / 1440.0 * scale_;
        ky_ = dpiY / 1440.0 * scale_;
        pageHeight_ = int(device.height() / ky_);
        longDate_ = QLocale().toString(options.today, QLocale::LongFormat);

        reportHeader_ = layout.section(SectionKind::ReportHeader);
        pageHeader_ = layout.section(SectionKind::PageHeader);
        groupHeader_ = layout.section(SectionKind::GroupHeader);
        detail_ = layout.section(SectionKind::Detail);
        groupFooter_ = layout.section(SectionKind::GroupFooter);
        pageFooter_ = layout.section(SectionKind::PageFooter);
        reportFooter_ = layout.section(SectionKind::ReportFooter);
        bindColumns();
        computeTotals();
    }

    PageModel run()
    {
        paginate();
        PageModel model;
        model.pages = int(pages_.size());
        QPainter painter;
        if (!painter.begin(&device_))
            return model;
        painter.setRenderHint(QPainter::Antialiasing);
        for (size_t p = 0; p < pages_.size(); ++p) {
            if (p > 0)
                device_.newPage();
            for (const Band& band : pages_[p].bands)
                paintBand(painter, band, int(p) + 1, model);
        }
        painter.end();
        return model;
    }

private:
    // Column numbers are looked up once per rendering, not per row.
    void bindColumns()
    {
        const ResultSet& rows = data_.rows();
        for (const ReportSection* s : {reportHeader_, pageHeader_, groupHeader_, detail_, groupFooter_, pageFooter_,
                                       reportFooter_}) {
            if (!s)
                continue;
            const ResultSet& source = (s == groupHeader_ && data_.parents()) ? *data_.parents() : rows;
            for (const auto& c : s->controls())
                if (c->kind == ControlKind::Field || c->kind == ControlKind::Total)
                    columnOf_.insert(c.get(), source.columnIndex(c->column));
        }
    }

    QString totalText(const ReportControl& c, const std::vector<int>& rows) const
    {
        if (c.total == TotalKind::Count) {
            const qlonglong n = qlonglong(rows.size());
            return c.format.isEmpty() ? QString::number(n) : FormatValue(n, c.format).toString();
        }
        const int col = columnOf_.value(&c, -1);
        if (col < 0)
            return {};
        double sum = 0;
        for (int r : rows) {
            bool ok = false;
            const double v = data_.rows().value(r, col).toDouble(&ok);
            if (ok)
                sum += v;
        }
        return c.format.isEmpty() ? DisplayText(sum) : FormatValue(sum, c.format).toString();
    }

    void computeTotals()
    {
        std::vector<int> all;
        for (const auto& g : data_.groups())
            all.insert(all.end(), g.rows.begin(), g.rows.end());
        for (const ReportSection* s : {reportHeader_, pageHeader_, detail_, pageFooter_, reportFooter_}) {
            if (!s)
                continue;
            for (const auto& c : s->controls())
                if (c->kind == ControlKind::Total)
                    reportTotals_.insert(c.get(), totalText(*c, all));
        }
        if (groupFooter_ || groupHeader_) {
            groupTotals_.resize(data_.groups().size());
            for (size_t g = 0; g < data_.groups().size(); ++g)
                for (const ReportSection* s : {groupHeader_, groupFooter_})
                    if (s)
                        for (const auto& c : s->controls())
                            if (c->kind == ControlKind::Total)
                                groupTotals_[g].insert(c.get(), totalText(*c, data_.groups()[g].rows));
        }
    }

    const QFont& fontOf(const ReportControl& c)
    {
        auto it = fonts_.find(&c);
        if (it == fonts_.end()) {
            QFont f(c.font.family);
            f.setPointSizeF(c.font.pointSize * scale_);
            f.setBold(c.font.bold);
            it = fonts_.insert(&c, f);
        }
        return *it;
    }

    const QFontMetricsF& metricsOf(const ReportControl& c)
    {
        auto it = metrics_.find(&c);
        if (it == metrics_.end())
            it = metrics_.insert(&c, QFontMetricsF(fontOf(c), &device_));
        return *it;
    }

    QString textOf(const ReportControl& c, const Band& band) const
    {
        switch (c.kind) {
        case ControlKind::Label: {
            QString s = c.caption;
            return s.replace(QStringLiteral("%D"), longDate_);
        }
        case ControlKind::Field: {
            const bool fromParent = band.section == groupHeader_ && data_.parents();
            const ResultSet& source = fromParent ? *data_.parents() : data_.rows();
            const int col = columnOf_.value(&c, -1);
            if (col < 0)
                return {};
            return valueText(source.value(band.row, col), c, source.isBoolColumn(col));
        }
        case ControlKind::Total:
            if ((band.section == groupFooter_ || band.section == groupHeader_) && band.group >= 0
                && size_t(band.group) < groupTotals_.size())
                return groupTotals_[size_t(band.group)].value(&c);
            return reportTotals_.value(&c);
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
        b.height = s->height();
        b.growFrom = s->height();
        for (const auto& c : s->controls()) {
            if (!c->grows || !c->isText())
                continue;
            const QString text = textOf(*c, b);
            if (text.isEmpty())
                continue;
            const QRectF need = metricsOf(*c).boundingRect(QRectF(0, 0, c->rect.width() * kx_, 1e6),
                                                            Qt::TextWordWrap | qtAlign(c->align), text);
            const int needTwips = int(std::ceil(need.height() / ky_));
            const int extra = needTwips - c->rect.height();
            if (extra > 0) {
                b.growth = std::max(b.growth, extra);
                b.growFrom = std::min(b.growFrom, c->rect.bottom() + 1);
            }
        }
        b.height += b.growth;
        return b;
    }

    int bottom() const { return pageHeight_ - (pageFooter_ ? pageFooter_->height() : 0); }

    void place(Band b)
    {
        b.y = y_;
        y_ += b.height;
        pages_.back().bands.push_back(b);
    }

    void startPage()
    {
        pages_.emplace_back();
        y_ = 0;
        if (pages_.size() == 1 && reportHeader_)
            place(measure(reportHeader_, -1, 0));
        if (pageHeader_)
            place(measure(pageHeader_, -1, lastRow_));
        fresh_ = true;
    }

    void finishPage()
    {
        if (!pageFooter_)
            return;
        Band b = measure(pageFooter_, -1, lastRow_);
        b.y = std::max(y_, pageHeight_ - b.height);
        pages_.back().bands.push_back(b);
    }

    // Starts a new page unless `need` fits; a band taller than a page goes on
    // a page of its own rather than never.
    void ensure(int need)
    {
        if (!fresh_ && y_ + need > bottom()) {
            finishPage();
            startPage();
        }
    }

    void put(const Band& b)
    {
        ensure(b.height);
        place(b);
        fresh_ = false;
    }

    void paginate()
    {
        startPage();
        const auto& groups = data_.groups();
        for (size_t g = 0; g < groups.size(); ++g) {
            const ReportGroup& group = groups[g];
            if (groupHeader_) {
                Band head = measure(groupHeader_, int(g), group.parentRow);
                // Keep a group's heading with its first row.
                int need = head.height;
                if (detail_ && !group.rows.empty())
                    need += measure(detail_, int(g), group.rows.front()).height;
                ensure(need);
                put(head);
            }
            if (detail_)
                for (int r : group.rows) {
                    lastRow_ = r;
                    put(measure(detail_, int(g), r));
                }
            if (groupFooter_)
                put(measure(groupFooter_, int(g), lastRow_));
        }
        if (reportFooter_)
            put(measure(reportFooter_, -1, lastRow_));
        finishPage();
    }

    QRectF toDevice(const QRect& twips, int bandY) const
    {
        return QRectF(twips.x() * kx_, (bandY + twips.y()) * ky_, twips.width() * kx_, twips.height() * ky_);
    }

    void paintBand(QPainter& p, const Band& band, int page, PageModel& model)
    {
        for (const auto& cp : band.section->controls()) {
            const ReportControl& c = *cp;
            QRect r = c.rect;
            if (band.growth > 0) {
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
                paintText(p, c, band, d, r, page, model);
                break;
            case ControlKind::Picture:
                if (!c.picture.isNull()) {
                    const QSizeF fit = QSizeF(c.picture.size()).scaled(d.size(), Qt::KeepAspectRatio);
                    p.drawImage(QRectF(d.topLeft(), fit), c.picture);
                    model.pictures.push_back({page, band.section->name(), c.name, r.translated(0, band.y)});
                }
                break;
            case ControlKind::Line:
                p.setPen(QPen(c.foreColor, std::max(1.0, c.lineWidth * kx_)));
                p.drawLine(QLineF(d.topLeft(), d.bottomRight()));
                break;
            case ControlKind::Rectangle:
                if (c.backColor.isValid()) {
                    p.fillRect(d, c.backColor);
                } else {
                    p.setPen(QPen(c.foreColor, std::max(1.0, c.lineWidth * kx_)));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(d);
                }
                break;
            case ControlKind::RoundRectangle:
                p.setPen(QPen(c.foreColor, std::max(1.0, c.lineWidth * kx_)));
                p.setBrush(c.backColor.isValid() ? QBrush(c.backColor) : QBrush(Qt::NoBrush));
                p.drawRoundedRect(d, kRoundRadius * kx_, kRoundRadius * ky_);
                break;
            }
        }
    }

    void paintText(QPainter& p, const ReportControl& c, const Band& band, const QRectF& d, const QRect& r, int page,
                   PageModel& model)
    {
        QString text = textOf(c, band);
        if (c.backColor.isValid())
            p.fillRect(d, c.backColor);
        if (!text.isEmpty()) {
            int flags = int(qtAlign(c.align)) | Qt::AlignTop | Qt::TextDontClip;
            if (c.grows)
                flags |= Qt::TextWordWrap;
            else if (c.kind == ControlKind::Field && c.align == TextAlign::Left)
                // A long text stops at the next column; numbers are never cut.
                text = metricsOf(c).elidedText(text, Qt::ElideRight, d.width());
            if (!c.grows)
                flags |= Qt::TextSingleLine;
            p.setFont(fontOf(c));
            p.setPen(c.foreColor);
            p.drawText(d, flags, text);
        }
        model.texts.push_back({page, band.section->name(), c.name, text, r.translated(0, band.y), c.align});
    }

    const ReportLayout& layout_;
    const ReportData& data_;
    QPagedPaintDevice& device_;
    double scale_ = 1;
    double kx_ = 1;
    double ky_ = 1;
    int pageHeight_ = 0;
    QString longDate_;

    const ReportSection* reportHeader_ = nullptr;
    const ReportSection* pageHeader_ = nullptr;
    const ReportSection* groupHeader_ = nullptr;
    const ReportSection* detail_ = nullptr;
    const ReportSection* groupFooter_ = nullptr;
    const ReportSection* pageFooter_ = nullptr;
    const ReportSection* reportFooter_ = nullptr;

    QHash<const ReportControl*, int> columnOf_;
    QHash<const ReportControl*, QString> reportTotals_;
    std::vector<QHash<const ReportControl*, QString>> groupTotals_;
    QHash<const ReportControl*, QFont> fonts_;
    QHash<const ReportControl*, QFontMetricsF> metrics_;

    std::vector<Page> pages_;
    int y_ = 0;
    int lastRow_ = 0;
    bool fresh_ = true;
};

} // namespace

PageModel RenderReport(const ReportLayout& layout, QPagedPaintDevice& device, const RenderOptions& options)
{
    return Renderer(layout, device, options).run();
}

QPageLayout DefaultPageLayout()
{
    return QPrinter().pageLayout();
}

bool RenderReportToPdf(const ReportLayout& layout, const QString& path, const RenderOptions& options,
                       const QPageLayout& page, PageModel* model)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QPdfWriter writer(&file);
    writer.setTitle(layout.previewTitle());
    writer.setCreator(QStringLiteral("Tenora"));
    writer.setPageLayout(page);
    PageModel printed = RenderReport(layout, writer, options);
    if (model)
        *model = std::move(printed);
    return file.error() == QFileDevice::NoError;
}
