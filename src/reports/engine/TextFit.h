#pragma once

#include "reports/engine/Caption.h"
#include "reports/engine/ReportLayout.h"

#include <QFont>
#include <QHash>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <utility>

class QPaintDevice;
class QPainter;
class QTextLayout;

// Text laid out for one box, ready to paint: one line that fits the box's
// width, or the wrapped lines of a growing box. Sizes are device units.
class BoxText {
public:
    BoxText();
    BoxText(const BoxText&);
    BoxText& operator=(const BoxText&);
    BoxText(BoxText&&) noexcept;
    BoxText& operator=(BoxText&&) noexcept;
    ~BoxText();

    QString drawn;             // what the painter gets, direction isolates included
    QString reads;             // the characters as they read, "…" where cut
    double points = 0;         // the layout's point size it prints at
    bool rightToLeft = false;  // the direction of the text's paragraph
    QRectF inked;              // where the characters stand, from the box's top-left
    double height = 0;         // of all its lines

    // Paints with the box's top-left corner at `topLeft`.
    void draw(QPainter& painter, QPointF topLeft) const;
    // The lines as laid out, for a painter that draws their glyphs itself.
    const QTextLayout* layout() const;
    // Room for what such a painter made of the text, shared by every copy of
    // it, so that a text drawn again costs nothing; `owner` says whose it is.
    // Only for a text with a layout.
    QByteArray& memo(quint64 owner) const;

private:
    friend class TextFitter;
    struct Shared;
    void setLayout(std::unique_ptr<QTextLayout> layout);
    std::shared_ptr<Shared> layout_;   // shared by the copies of a text laid out once
};

// Lays out the texts of a rendering. A line too wide for its box prints
// smaller, down to a floor of 70% of its size (6 points at the least), and
// only then is cut with "…": in a caption, in its inserted pieces, never in
// its fixed words. A number is never cut: at the floor it prints whole. Inserted pieces among fixed words are isolated in their own
// direction; a text alone takes its own direction, so a wrapped right-to-left
// text starts at its box's right edge.
class TextFitter {
public:
    // `scale` shrinks the layout's points when the page is narrower than it.
    TextFitter(const QPaintDevice& device, double scale);

    BoxText line(const FontStyle& font, std::span<const CaptionPiece> pieces, double width, TextAlign align);
    BoxText line(const FontStyle& font, const QString& text, double width, TextAlign align);
    // A number, at `points` or smaller where it needs to be, never cut.
    BoxText number(const FontStyle& font, const QString& text, double width, TextAlign align, double points);
    // Lines broken between words (within a word only when it is wider than
    // the box); a text of one word prints smaller on one line when it can.
    BoxText wrapped(const FontStyle& font, const QString& text, double width, TextAlign align);

    static double floorPoints(double points);
    // The size, on the steps tried, `points` shrinks to when scaled by `ratio`.
    static double scaledPoints(double points, double ratio);
    // A signed amount or count: digits with grouping commas and one decimal point.
    static bool isNumber(const QString& text);

private:
    BoxText fit(const FontStyle& font, std::span<const CaptionPiece> pieces, double width, TextAlign align,
                double points, bool cut);
    const QFont& font(const FontStyle& style, double points);
    std::unique_ptr<QTextLayout> layOut(const QString& text, const QFont& font, bool rightToLeft, double width,
                                        TextAlign align, bool wrap) const;

    // A report repeats its names, months and amounts: a line laid out once is
    // drawn again wherever the same text prints in a box of the same kind.
    struct LineKey {
        const FontStyle* style;
        double width;
        double points;   // a number's largest size; 0 for a text
        TextAlign align;
        QString text;
        bool operator==(const LineKey&) const = default;
        friend size_t qHash(const LineKey& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.style, k.width, k.points, int(k.align), k.text);
        }
    };
    BoxText remembered(LineKey key, const std::function<BoxText()>& layOutNow);

    const QPaintDevice& device_;
    double scale_;
    QHash<LineKey, BoxText> lines_;
    double padding_;   // device units
    // Fonts by the font settings of their control (which outlives a rendering) and
    // size in steps of a quarter point.
    using FontKey = std::pair<const FontStyle*, int>;
    QHash<FontKey, QFont> fonts_;
};
