#pragma once

#include "reports/engine/ReportLayout.h"

#include <QString>

class AppContext;
class ReportRegistry;

// Fills a layout from a query without showing it: the detail section's field
// boxes take the query's columns by position, in stored order; total boxes
// and other sections keep their column names. A query the database rejects,
// or one with fewer columns than the detail has field boxes, shows a message
// with the reason and leaves the layout as it was. Returns whether it filled.
// The layout is one of the registry's, whose preview of it goes off the
// screen once the query has run.
bool FillReport(ReportRegistry& reports, ReportLayout& layout, const QString& sql);

// Fills the layout and shows its preview: the one preview window of the
// layout is hidden, rebound and shown again, modeless.
bool ShowReport(ReportRegistry& reports, ReportLayout& layout, const QString& sql);

// Renders the layout's present data into its one preview window and shows
// it, modeless.
void ShowPreview(ReportRegistry& reports, ReportLayout& layout);
// Hides the layout's preview while the layout takes new data.
void HidePreview(ReportRegistry& reports, const ReportLayout& layout);

// The renters screen's "Report": re-reads DE1, sets the report header of
// rptRenters and shows its preview. A failing read shows its description.
bool ShowRentersReport(ReportRegistry& reports);
// The same without the preview, for rendering elsewhere.
bool FillRentersReport(ReportRegistry& reports);

// Puts the monogram (Mono.jpg of the Database folder, name matched without
// regard to case) and the business's name, address and contact into the
// report header. A missing file leaves the picture as it was.
void SetReportHeader(AppContext& app, ReportLayout& layout);
