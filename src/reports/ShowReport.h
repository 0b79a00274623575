#pragma once

#include "reports/engine/ReportLayout.h"

#include <QString>

class AppContext;

// Fills a layout from a query without showing it: the detail section's field
// boxes take the query's columns by position, in stored order; total boxes
// and other sections keep their column names. A query the database rejects,
// or one with fewer columns than the detail has field boxes, shows a message
// with the reason and leaves the layout as it was. Returns whether it filled.
bool FillReport(AppContext& app, ReportLayout& layout, const QString& sql);

// Fills the layout and shows its preview: the one preview window of the
// layout is hidden, rebound and shown again, modeless.
bool ShowReport(AppContext& app, ReportLayout& layout, const QString& sql);

// Renders the layout's present data into its one preview window and shows
// it, modeless.
void ShowPreview(AppContext& app, ReportLayout& layout);
// Hides the layout's preview while the layout takes new data.
void HidePreview(ReportLayout& layout);

// Puts the monogram (Mono.jpg of the Database folder, name matched without
// regard to case) and the business's name, address and contact into the
// report header. A missing file leaves the picture as it was.
void SetReportHeader(AppContext& app, ReportLayout& layout);
