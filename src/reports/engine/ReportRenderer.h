#pragma once

#include "reports/engine/PageModel.h"
#include "reports/engine/ReportLayout.h"

#include <QDate>
#include <QPageLayout>
#include <memory>

class PdfWriter;
class QPagedPaintDevice;
class QPainter;

struct RenderOptions {
    QDate today;   // the date "%D" prints
};

// A layout's data laid out in pages, in one pass that keeps only where each
// page starts; a page is laid out again from there and painted when it is
// shown or printed, its rows read again when they are streamed, and what it
// prints is recorded only when asked. The content starts 10 mm from
// the paper's edges (further in where the printer cannot print); when the
// layout is wider than that it is scaled down to fit. Bands never split
// across pages; a group going on to a new page repeats its heading, marked
// as continued, and the totals after a group's or the report's last row stay
// on that row's page. Every text keeps inside its box (TextFit.h). Texts are
// laid out once, for the PDF's resolution, whatever the page is painted on:
// the preview, the printer and the PDF draw the same lines.
class ReportDocument {
public:
    static constexpr int kResolution = 1200;   // dots per inch of the layout of its texts

    // The layout's present data on the given paper.
    ReportDocument(const ReportLayout& layout, const QPageLayout& page, const RenderOptions& options);
    ~ReportDocument();
    ReportDocument(const ReportDocument&) = delete;
    ReportDocument& operator=(const ReportDocument&) = delete;

    int pageCount() const;
    const QPageLayout& pageLayout() const;

    // Paints one page (from 1) with the painter in the coordinates of a
    // device of the document's page layout at kResolution; records what it
    // printed into `model` when given.
    void paintPage(QPainter& painter, int page, PageModel* model = nullptr);
    // What pages `first` to `last` print, without painting them.
    PageModel pageModel(int first, int last);
    // Paints every page on a device of the same page layout, at its own
    // resolution. False when the device cannot be painted on.
    bool print(QPagedPaintDevice& device, PageModel* model = nullptr);
    // Writes every page into the PDF and ends it. False when it failed.
    bool print(PdfWriter& pdf, PageModel* model = nullptr);

private:
    class Renderer;
    std::unique_ptr<Renderer> renderer_;
};

// Lays the layout out for the device's paper and prints every page on it.
// Returns what was printed.
PageModel RenderReport(const ReportLayout& layout, QPagedPaintDevice& device, const RenderOptions& options);

// The paper and margins of the default printer.
QPageLayout DefaultPageLayout();

// Writes the document's pages to a PDF file with our own writer
// (PdfWriter.h), through Qt's engine when a font needs it. False when the
// file cannot be written.
bool WritePdf(ReportDocument& document, const QString& path, const QString& title, PageModel* model = nullptr);
// The same through Qt's PDF engine: the way for fonts whose outlines our
// writer cannot embed (PdfWriter.h), slower and larger.
bool WriteQtPdf(ReportDocument& document, const QString& path, const QString& title, PageModel* model = nullptr);
// Renders into a PDF file on the given paper. False when the file cannot be
// written.
bool RenderReportToPdf(const ReportLayout& layout, const QString& path, const RenderOptions& options,
                       const QPageLayout& page, PageModel* model = nullptr);
