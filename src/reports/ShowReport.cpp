/*
 * Fills report layouts with data and shows them in their preview windows. FillReport reads the
 * query's column names and types, binds the layout's detail fields to those columns by position
 * and gives the layout a streamed row source. ShowReport then shows the preview. FillRentersReport
 * and ShowRentersReport do the same for the grouped renters data from DE1, and also set the
 * business header. A database error becomes a critical message and a false result, and any open
 * preview is hidden before new data goes in.
 */
#include "reports/ShowReport.h"

#include "data/AppContext.h"
#include "data/DbError.h"
#include "data/InfoRows.h"
#include "reports/DE1.h"
#include "reports/ReportRegistry.h"
#include "reports/engine/ReportPreview.h"

#include <QDir>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QImage>

namespace {

// Counts Field controls only; labels, lines and totals are not bound to query columns here.
int fieldBoxCount(const ReportSection& detail)
{
    int n = 0;
    for (const auto& c : detail.controls())
        if (c->kind == ControlKind::Field)
            ++n;
    return n;
}

QString monogramPath(const AppContext& app)
{
    // Takes the first entry named mono.jpg in any letter case from the database folder; an empty
    // result means there is none.
    const QDir folder(app.databaseFolder());
    for (const QString& name : folder.entryList(QDir::Files))
        if (name.compare(QStringLiteral("mono.jpg"), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    return {};
}

} // namespace

bool FillReport(ReportRegistry& reports, ReportLayout& layout, const QString& sql)
{
    AppContext& app = reports.app();
    // Only the rows' number is kept: a page's rows are read again when it
    // is laid out, so a long history never stands in memory.
    ReportRows rows;
    try {
        QStringList columns;
        std::vector<bool> boolColumns;
        app.db.selectEach(sql, [&](QSqlQuery& query) {
            const QSqlRecord record = query.record();
            for (int i = 0; i < record.count(); ++i) {
                columns << record.fieldName(i);
                boolColumns.push_back(record.field(i).metaType().id() == QMetaType::Bool);
            }
        });
        rows = ReportRows::streamed(app.db, sql, columns, boolColumns);
    } catch (const DbError& e) {
        app.msg(e.description(), QStringLiteral("Error"), MsgIcon::Critical);
        return false;
    }
    // The layout now takes new data: a result that cannot fill it leaves no
    // preview of the old data on screen.
    HidePreview(reports, layout);
    ReportSection* detail = layout.section(QStringLiteral("Section1"));
    // Without a Section1 there are no boxes, so any column count passes.
    const int boxes = detail ? fieldBoxCount(*detail) : 0;
    // A detail with 7 field boxes and a query of 6 columns gives "needs 7 columns, but its query
    // returns 6" and false, with the preview already hidden; extra columns stay unbound.
    if (rows.columnCount() < boxes) {
        app.msg(QStringLiteral("The report \"%1\" needs %2 columns, but its query returns %3.")
                    .arg(layout.previewTitle())
                    .arg(boxes)
                    .arg(rows.columnCount()),
                QStringLiteral("Error"), MsgIcon::Critical);
        return false;
    }
    if (detail) {
        // The k-th field box in stored order takes the k-th column's name, so the SELECT must list
        // columns in the order of the boxes.
        int k = 0;
        for (const auto& c : detail->controls())
            if (c->kind == ControlKind::Field)
                c->column = rows.columns().at(k++);
    }
    layout.setData(ReportData::flat(std::move(rows)));
    return true;
}

void HidePreview(ReportRegistry& reports, const ReportLayout& layout)
{
    if (ReportPreview* open = reports.existingPreview(layout.name()); open && open->isVisible())
        open->hide();
}

void ShowPreview(ReportRegistry& reports, ReportLayout& layout)
{
    // The preview is made on first use; refresh runs before show so the window shows the data just
    // set.
    ReportPreview& preview = reports.preview(layout);
    preview.refresh();
    preview.show();
    preview.raise();
    preview.activateWindow();
}

bool ShowReport(ReportRegistry& reports, ReportLayout& layout, const QString& sql)
{
    if (!FillReport(reports, layout, sql))
        return false;
    ShowPreview(reports, layout);
    return true;
}

bool FillRentersReport(ReportRegistry& reports)
{
    AppContext& app = reports.app();
    DE1 source(app.db);
    try {
        source.requery();
    } catch (const DbError& e) {
        app.msg(e.description(), QStringLiteral("Error"), MsgIcon::Critical);
        return false;
    }
    // The layout is fetched only after the query succeeds, and the header is set again on every
    // fill.
    ReportLayout& layout = reports.layout(QStringLiteral("rptRenters"));
    SetReportHeader(app, layout);
    HidePreview(reports, layout);
    layout.setData(source.rentals());
    return true;
}

bool ShowRentersReport(ReportRegistry& reports)
{
    if (!FillRentersReport(reports))
        return false;
    ShowPreview(reports, reports.layout(QStringLiteral("rptRenters")));
    return true;
}

void SetReportHeader(AppContext& app, ReportLayout& layout)
{
    const QString path = monogramPath(app);
    if (!path.isEmpty()) {
        QImage picture;
        // The monogram is replaced only when the Mono control exists and the file loads; otherwise
        // the picture the control already holds stays.</thinking>No comments go to `frmReport.h`,
        // `DE1.h`, `LayoutKit.h`, `Layouts.h` or `ReportRegistry.h`, because none of their lines
        // carry a number. The comments come to roughly 700 words, close to the per-file targets.
        if (ReportControl* mono = layout.control(QStringLiteral("section4"), QStringLiteral("mono"));
            mono && picture.load(path))
            mono->picture = picture;
    }
    // The business's lines are text from the database: cut, when too long, with "…".
    layout.setCaption(QStringLiteral("Section4"), QStringLiteral("Lbcomp"), Caption::fromData(InfoRows::businessName(app.db)));
    layout.setCaption(QStringLiteral("Section4"), QStringLiteral("Lbadd"), Caption::fromData(InfoRows::address(app.db)));
    layout.setCaption(QStringLiteral("Section4"), QStringLiteral("LbCont"), Caption::fromData(InfoRows::contact(app.db)));
}
