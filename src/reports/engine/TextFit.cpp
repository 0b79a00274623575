/*
 * Fits report text into boxes: each call turns a style, a text and a box width into a BoxText
 * whose QTextLayout is painted later. A single line is tried at its given size, then shrunk a
 * quarter point at a time down to a floor, and only then cut in its inserted pieces. A wrapped
 * text keeps its design size and breaks into lines. Fonts are cached by style pointer and
 * quarter-point step, and laid-out lines by style, width, size, alignment and text, so a repeated
 * text reuses one layout and every FontStyle passed in must outlive the fitter.
 */
#include "reports/engine/TextFit.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// Put around an inserted piece so its own direction cannot reorder the fixed words beside it;
// compose adds these only to the drawn text, never to what it reads.
constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;
const QString kEllipsis = QString(QChar(0x2026));
// Every size tried is a multiple of this, and the font cache keys sizes by it: 8.3 points is step
// lround(33.2) = 33.
constexpr double kStep = 0.25;        // points between the sizes tried
// Device units by which the inked width may pass the room and still count as fitting.
constexpr double kTolerance = 0.5;
// The constructor converts this by logical DPI and scale: at 96 dpi and scale 1, 45 × 96 / 1440 =
// 3 device units. It is taken off the room only after the first size has failed.
constexpr double kPadding = 45;       // twips of air a shrunk or cut text keeps from its box's sides    // device units a line may pass its box by (rounding)

enum class Strong { None, LeftToRight, RightToLeft };

// Direction of the first character whose class is strongly left-to-right or right-to-left; digits
// and punctuation are passed over. A text with none gives None, which callers treat as
// left-to-right.
Strong firstStrong(QStringView text)
{
    for (QChar c : text) {
        switch (c.direction()) {
        case QChar::DirL: return Strong::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL: return Strong::RightToLeft;
        default: break;
        }
    }
    return Strong::None;
}

// Absolute, so left stays left and right stays right inside a right-to-left paragraph instead of
// being mirrored.
Qt::Alignment alignment(TextAlign a)
{
    switch (a) {
    case TextAlign::Center: return Qt::AlignHCenter;
    case TextAlign::Right: return Qt::AlignRight | Qt::AlignAbsolute;
    case TextAlign::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignAbsolute;
}

// The pieces as one text: inserted pieces among fixed words are isolated in
// their own direction.
struct Composed {
    QString drawn;
    QString reads;
};

// `texts` is read by the index of `pieces`, so it needs at least as many entries.
Composed compose(std::span<const CaptionPiece> pieces, const std::vector<QString>& texts, bool isolate)
{
    Composed c;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const bool wrap = isolate && pieces[i].inserted;
        if (wrap)
            c.drawn += QChar(kFirstStrongIsolate);
        c.drawn += texts[i];
        if (wrap)
            c.drawn += QChar(kPopDirectionalIsolate);
        c.reads += texts[i];
    }
    return c;
}

// Text of one line: line breaks of a stored text print as spaces.
QString oneLine(QString text)
{
    // \r\n is replaced first so that a Windows break becomes one space, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text;
}

} // namespace

struct BoxText::Shared {
    std::unique_ptr<QTextLayout> layout;
    // Who filled memo; when a different owner asks, memo is cleared.
    quint64 owner = 0;
    QByteArray memo;
};

BoxText::BoxText() = default;
BoxText::BoxText(const BoxText&) = default;
BoxText& BoxText::operator=(const BoxText&) = default;
BoxText::BoxText(BoxText&&) noexcept = default;
BoxText& BoxText::operator=(BoxText&&) noexcept = default;
BoxText::~BoxText() = default;

void BoxText::draw(QPainter& painter, QPointF topLeft) const
{
    if (layout_)
        layout_->layout->draw(&painter, topLeft);
}

const QTextLayout* BoxText::layout() const
{
    return layout_ ? layout_->layout.get() : nullptr;
}

// Each owner only ever gets back bytes it wrote itself. Copies share layout_, so the memo is
// shared by all of them.
QByteArray& BoxText::memo(quint64 owner) const
{
    Q_ASSERT(layout_);
    if (layout_->owner != owner) {
        layout_->owner = owner;
        layout_->memo.clear();
    }
    return layout_->memo;
}

void BoxText::setLayout(std::unique_ptr<QTextLayout> layout)
{
    // Always a fresh Shared, so a text laid out again starts with an empty memo, while copies
    // taken earlier keep the old layout.
    layout_ = std::make_shared<Shared>();
    layout_->layout = std::move(layout);
}

TextFitter::TextFitter(const QPaintDevice& device, double scale)
    : device_(device), scale_(scale), padding_(kPadding * device.logicalDpiX() / 1440.0 * scale)
{
}

// 10 points: 7 / 0.25 = 28, so 7. 8 points: 5.6 rounds up to 5.75, then is raised to 6. 5 points:
// min(5, 6) = 5, so a text under 6 points never grows.
double TextFitter::floorPoints(double points)
{
    return std::min(points, std::max(6.0, std::ceil(points * 0.7 / kStep) * kStep));
}

double TextFitter::scaledPoints(double points, double ratio)
{
    if (ratio >= 1)
        return points;
    // 10 points by ratio 0.8 gives step 32, so 8; by 0.5 it gives 5, clamped up to the floor of 7.
    // The 1e-9 stops a product a hair under a whole step from being floored one step lower.
    return std::clamp(std::floor(points * ratio / kStep + 1e-9) * kStep, floorPoints(points), points);
}

bool TextFitter::isNumber(const QString& text)
{
    bool digit = false, point = false;
    // "-1,234.5" passes. A comma counts only after a digit and before the point, a minus only as
    // the first character, and a second point fails: "1.2.3" is false. A text with no digit, such
    // as "." or "-", is false.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c == u'.' && !point)
            point = true;
        else if (!(c == u',' && digit && !point) && !(c == u'-' && i == 0))
            return false;
    }
    return digit;
}

const QFont& TextFitter::font(const FontStyle& style, double points)
{
    // Sizes within a quarter point share one font. The key stays in layout points, while the scale
    // is applied only to the font that is built.
    const FontKey key{&style, int(std::lround(points / kStep))};
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        QFont f(style.family);
        f.setPointSizeF(points * scale_);
        f.setBold(style.bold);
        // Built against the device, so its metrics match what will be painted.
        it = fonts_.insert(key, QFont(f, &device_));
    }
    return *it;
}

std::unique_ptr<QTextLayout> TextFitter::layOut(const QString& text, const QFont& font, bool rightToLeft,
                                                double width, TextAlign align, bool wrap) const
{
    auto layout = std::make_unique<QTextLayout>(text, font, &device_);
    QTextOption option(alignment(align));
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    double y = 0;
    // Lines after the first move down by their leading. Without wrapping, the loop stops after the
    // first line, so the whole text sits on that one line.
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        if (line.lineNumber() > 0)
            y += line.leading();
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        if (!wrap)
            break;
    }
    layout->endLayout();
    return layout;
}

BoxText TextFitter::remembered(LineKey key, const std::function<BoxText()>& layOutNow)
{
    if (const auto it = lines_.constFind(key); it != lines_.constEnd())
        return *it;
    // The whole memory is dropped at 20000 entries rather than evicting one by one; BoxTexts
    // already handed out keep their layouts.
    if (lines_.size() >= 20000)   // a bounded memory of lines, whatever the report's length
        lines_.clear();
    BoxText box = layOutNow();
    lines_.insert(std::move(key), box);
    return box;
}

BoxText TextFitter::line(const FontStyle& style, const QString& text, double width, TextAlign align)
{
    // Points 0 in the key keeps a text apart from a number with the same characters.
    return remembered({&style, width, 0, align, text}, [&] {
        const CaptionPiece one{text, true};
        return line(style, std::span<const CaptionPiece>(&one, 1), width, align);
    });
}

// This overload is not remembered: each call lays its pieces out again.
BoxText TextFitter::line(const FontStyle& style, std::span<const CaptionPiece> pieces, double width, TextAlign align)
{
    return fit(style, pieces, width, align, style.pointSize, true);
}

BoxText TextFitter::number(const FontStyle& style, const QString& text, double width, TextAlign align, double points)
{
    return remembered({&style, width, points, align, text}, [&] {
        const CaptionPiece one{text, true};
        return fit(style, std::span<const CaptionPiece>(&one, 1), width, align, points, false);
    });
}

BoxText TextFitter::fit(const FontStyle& style, std::span<const CaptionPiece> pieces, double width, TextAlign align,
                        double first, bool cut)
{
    bool anyFixed = false, anyInserted = false;
    std::vector<QString> texts;
    texts.reserve(pieces.size());
    for (const CaptionPiece& p : pieces) {
        (p.inserted ? anyInserted : anyFixed) = true;
        texts.push_back(oneLine(p.text));
    }
    // The paragraph takes the direction of the fixed words; a text from the
    // database alone takes its own.
    Strong strong = Strong::None;
    // Fixed pieces are searched before inserted ones, so a caption of English fixed words around
    // an Arabic name stays left-to-right, with the name isolated.
    for (bool inserted : {false, true})
        for (size_t i = 0; i < pieces.size() && strong == Strong::None; ++i)
            if (pieces[i].inserted == inserted)
                strong = firstStrong(texts[i]);
    const bool rightToLeft = strong == Strong::RightToLeft;
    const bool isolate = anyFixed && anyInserted;

    BoxText box;
    double room = width;   // what the text may take of the box's width
    double ascent = -1;
    // Measured once per fit, at the design size, and only if a smaller size is laid out.
    auto designAscent = [&] {
        if (ascent < 0)
            ascent = QFontMetricsF(font(style, style.pointSize), &device_).ascent();
        return ascent;
    };
    auto layAt = [&](const Composed& c, double points) {
        box.drawn = c.drawn;
        box.reads = c.reads;
        box.points = points;
        box.rightToLeft = rightToLeft;
        box.setLayout(layOut(c.drawn, font(style, points), rightToLeft, width, align, false));
        QTextLine l = box.layout_->layout->lineAt(0);
        // A smaller text stands on the same baseline as its neighbours.
        if (l.isValid() && points < style.pointSize)
            l.setPosition(QPointF(0, std::max(0.0, designAscent() - l.ascent())));
        box.inked = l.isValid() ? l.naturalTextRect() : QRectF();
        box.height = l.isValid() ? l.y() + l.height() : 0;
        // On the first try the room is the whole width; after that it is the width less padding_.
        return box.inked.width() <= room + kTolerance;
    };

    Composed composed = compose(pieces, texts, isolate);
    const double design = style.pointSize;
    const double floor = floorPoints(design);
    // Done when the first size fits, when there is nothing to draw, or when a number is already at
    // or below the floor and cannot shrink further.
    if (layAt(composed, first) || composed.drawn.isEmpty() || (!cut && first <= floor))
        return box;

    // Smaller, from the size the width suggests, down to the floor; a text
    // made to fit keeps a little air on its sides, so it never touches the
    // next box's text.
    room = std::max(1.0, width - padding_);
    // The guess is proportional: first 10, room 100, inked 125 gives 10 × 100 / 125 = 8 points.
    // The clamp keeps it at least one step under the size that failed and no lower than the floor.
    double points = std::floor(first * room / std::max(1.0, box.inked.width()) / kStep) * kStep;
    points = std::clamp(points, floor, first - kStep);
    while (true) {
        if (layAt(composed, points))
            return box;
        if (points <= floor)
            break;
        points = std::max(floor, points - kStep);
    }
    // A number is returned as laid out at the floor, even if it is wider than its box.
    if (!cut)   // a number prints whole
        return box;

    // Still too wide at the floor: cut the widest inserted piece, then the next.
    const QFontMetricsF metrics(font(style, floor), &device_);
    // Bounded rounds: a piece cut to "…" alone is skipped afterwards, so the loop cannot spin on
    // one piece.
    for (size_t round = 0; round < 2 * pieces.size() + 1; ++round) {
        const double excess = box.inked.width() - room;
        if (excess <= kTolerance)
            return box;
        int widest = -1;
        double widestWidth = 0;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (!pieces[i].inserted || texts[i] == kEllipsis)
                continue;
            // Measured alone at the floor size, which can differ from its width inside the
            // composed line; the next round checks the real width again.
            const double w = metrics.horizontalAdvance(texts[i]);
            if (widest < 0 || w > widestWidth) {
                widest = int(i);
                widestWidth = w;
            }
        }
        if (widest < 0)
            break;
        // Elided from the original text of the piece, not from an earlier cut, to its width less
        // the excess and one unit more.
        const QString cut = metrics.elidedText(oneLine(pieces[size_t(widest)].text), Qt::ElideRight,
                                               widestWidth - excess - 1);
        texts[size_t(widest)] = cut.isEmpty() ? kEllipsis : cut;
        composed = compose(pieces, texts, isolate);
        layAt(composed, floor);
    }
    // No inserted piece is left to cut. The whole reading text is elided and laid out without
    // isolates, so drawn and reads are the same.
    if (box.inked.width() > room + kTolerance) {
        // Fixed words longer than their box: the layout's fault, cut at the end.
        const QString cut = metrics.elidedText(composed.reads, Qt::ElideRight, room - 1);
        layAt({cut, cut}, floor);
    }
    return box;
}

BoxText TextFitter::wrapped(const FontStyle& style, const QString& stored, double width, TextAlign align)
{
    // One word (an amount, a number) is better smaller than broken; broken
    // only rather than cut.
    bool oneWord = !stored.isEmpty();
    for (QChar c : stored)
        oneWord = oneWord && !c.isSpace();
    if (oneWord) {
        BoxText single = line(style, stored, width, align);
        // A one-word text has no breaks for oneLine to change, so reads differs from stored only
        // when line cut it. In that case it is wrapped instead.
        if (single.reads == stored)
            return single;
    }
    // Line breaks of the stored text stay line breaks.
    QString text = stored;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    // A line separator breaks a line without starting a new paragraph, so every line keeps the one
    // direction found below.
    text.replace(u'\n', QChar::LineSeparator);
    const bool rightToLeft = firstStrong(text) == Strong::RightToLeft;
    BoxText box;
    box.drawn = text;
    box.reads = stored;
    box.points = style.pointSize;
    box.rightToLeft = rightToLeft;
    const QFont& f = font(style, style.pointSize);
    box.setLayout(layOut(text, f, rightToLeft, width, align, true));
    // Right-to-left lines start at the box's right edge.
    if (rightToLeft && align == TextAlign::Left && box.layout_->layout->lineCount() > 1)
        box.setLayout(layOut(text, f, rightToLeft, width, TextAlign::Right, true));
    const QTextLayout& laid = *box.layout_->layout;
    for (int i = 0; i < laid.lineCount(); ++i) {
        const QTextLine l = laid.lineAt(i);
        // inked covers every line, and height ends at the bottom of the last one.
        box.inked = box.inked.isNull() ? l.naturalTextRect() : box.inked.united(l.naturalTextRect());
        box.height = l.y() + l.height();
    }
    return box;
}
