#pragma once

#include "reports/engine/PageModel.h"
#include "reports/engine/ReportLayout.h"

#include <QDate>
#include <QPageLayout>

class QPagedPaintDevice;

struct RenderOptions {
    QDate today;   // the date "%D" prints
};

// Lays the layout's data out in pages and paints them on `device`: the one
// paint routine of the preview, the printer and PDF files. The content starts
// 10 mm from the paper's edges (further in where the printer cannot print);
// when the layout is wider than that it is scaled down to fit. Bands never
// split across pages; a group going on to a new page repeats its heading,
// marked as continued, and the totals after a group's or the report's last
// row stay on that row's page. Every text keeps inside its box (TextFit.h).
// Returns what was printed.
PageModel RenderReport(const ReportLayout& layout, QPagedPaintDevice& device, const RenderOptions& options);

// The paper and margins of the default printer.
QPageLayout DefaultPageLayout();

// Renders into a PDF file on the given paper. False when the file cannot be
// written.
bool RenderReportToPdf(const ReportLayout& layout, const QString& path, const RenderOptions& options,
                       const QPageLayout& page, PageModel* model = nullptr);
