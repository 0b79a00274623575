#pragma once

#include "reports/engine/PageCanvas.h"

#include <QFile>
#include <QHash>
#include <QPageLayout>
#include <QRawFont>
#include <QString>
#include <memory>
#include <vector>

class QTextLayout;

// Writes a PDF page by page, each page to the file as soon as it is done, so
// memory does not grow with the pages. Texts are drawn from the glyphs their
// layout already placed: each font is embedded once, cut down to the glyphs
// used, and a text repeated costs only its bytes. Only TrueType outlines can
// be embedded, bold and slanted only where the font itself is; a text in
// another font makes the writer fail with `unsupportedFont()` set, so the
// caller can write the file another way.
class PdfWriter final : public PageCanvas {
public:
    // Device units are `resolution` dots per inch from the page layout's
    // paint rectangle, as on a QPdfWriter of that layout and resolution.
    PdfWriter(const QString& path, const QPageLayout& page, int resolution, const QString& title);
    ~PdfWriter() override;

    bool isOpen() const;
    void newPage();
    // Ends the last page and the file. False when anything failed.
    bool finish();
    bool unsupportedFont() const { return unsupported_; }

    void fill(const QRectF& rect, const QColor& color) override;
    void line(const QLineF& line, const QColor& color, double width) override;
    void frame(const QRectF& rect, const QColor& color, double width) override;
    void roundedRect(const QRectF& rect, double radiusX, double radiusY, const QColor& color, double width,
                     const QColor& fill) override;
    void picture(const QRectF& rect, const QImage& image) override;
    void text(const BoxText& text, QPointF topLeft, const QColor& color) override;

private:
    struct Font;
    int newObject();
    void beginObject(int object);
    void write(const QByteArray& bytes);
    void writeStream(int object, const QByteArray& dictionary, const QByteArray& data);
    void endPage();
    void setFill(const QColor& color);
    void setStroke(const QColor& color, double width);
    QByteArray textCode(const BoxText& text);
    void readGlyphs(const QTextLayout& laid);
    Font* fontOf(const QRawFont& raw);
    Font* embeddedFont(const QRawFont& raw);
    void writeFont(Font& font);

    QFile file_;
    bool failed_ = false;
    bool unsupported_ = false;
    const quint64 id_;   // whose memo a text's code is
    QString title_;
    QRectF paper_;       // points
    QPointF origin_;     // points, of the device's origin from the paper's top-left
    double unit_;        // points per device unit
    std::vector<qint64> offsets_;   // of each object, by number
    std::vector<int> pages_;        // page objects
    int resources_ = 0;
    QByteArray content_;            // of the page being drawn
    bool inPage_ = false;
    QColor fillColor_, strokeColor_;
    double strokeWidth_ = -1;
    std::vector<std::unique_ptr<Font>> fonts_;
    QHash<QString, Font*> fontByName_;
    std::vector<std::pair<QRawFont, Font*>> rawFonts_;
    QHash<qint64, int> images_;     // image cache key to object
};
