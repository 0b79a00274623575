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
// paint routine of the preview, the printer and PDF files. Bands never split
// across pages; when the layout is wider than the printable area it is
// scaled down to fit. Returns what was printed.
PageModel RenderReport(const ReportLayout& layout, QPagedPaintDevice& device, const RenderOptions& options);

// The paper and margins of the default printer.
QPageLayout DefaultPageLayout();

// Renders into a PDF file on the given paper. False when the file cannot be
// written.
bool RenderReportToPdf(const ReportLayout& layout, const QString& path, const RenderOptions& options,
                       const QPageLayout& page, PageModel* model = nullptr);
