#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>

class BoxText;
class QPainter;

// What the report renderer draws a page with, in device units of the
// document's resolution from the paper's printable origin: on a QPainter
// (preview, printer) or straight into our own PDF file (PdfWriter.h).
// Both get the same boxes, so the page looks the same on each.
class PageCanvas {
public:
    virtual ~PageCanvas() = default;
    virtual void fill(const QRectF& rect, const QColor& color) = 0;
    virtual void line(const QLineF& line, const QColor& color, double width) = 0;
    virtual void frame(const QRectF& rect, const QColor& color, double width) = 0;
    // Filled with `fill` when it is valid.
    virtual void roundedRect(const QRectF& rect, double radiusX, double radiusY, const QColor& color, double width,
                             const QColor& fill) = 0;
    virtual void picture(const QRectF& rect, const QImage& image) = 0;
    virtual void text(const BoxText& text, QPointF topLeft, const QColor& color) = 0;
};

class PainterCanvas final : public PageCanvas {
public:
    explicit PainterCanvas(QPainter& painter) : painter_(painter) {}
    void fill(const QRectF& rect, const QColor& color) override;
    void line(const QLineF& line, const QColor& color, double width) override;
    void frame(const QRectF& rect, const QColor& color, double width) override;
    void roundedRect(const QRectF& rect, double radiusX, double radiusY, const QColor& color, double width,
                     const QColor& fill) override;
    void picture(const QRectF& rect, const QImage& image) override;
    void text(const BoxText& text, QPointF topLeft, const QColor& color) override;

private:
    QPainter& painter_;
};
