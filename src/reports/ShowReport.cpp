#include "reports/ShowReport.h"

#include "data/AppContext.h"
#include "data/DbError.h"
#include "data/InfoRows.h"
#include "reports/engine/ReportPreview.h"

#include <QDir>
#include <QImage>

namespace {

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
    const QDir folder(app.databaseFolder());
    for (const QString& name : folder.entryList(QDir::Files))
        if (name.compare(QStringLiteral("mono.jpg"), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    return {};
}

} // namespace

bool FillReport(AppContext& app, ReportLayout& layout, const QString& sql)
{
    ResultSet rows;
    try {
        rows = app.db.select(sql);
    } catch (const DbError& e) {
        app.msg(e.description(), QStringLiteral("Error"), MsgIcon::Critical);
        return false;
    }
    // The layout now takes new data: a result that cannot fill it leaves no
    // preview of the old data on screen.
    HidePreview(layout);
    ReportSection* detail = layout.section(QStringLiteral("Section1"));
    const int boxes = detail ? fieldBoxCount(*detail) : 0;
    if (rows.columnCount() < boxes) {
        app.msg(QStringLiteral("The report \"%1\" needs %2 columns, but its query returns %3.")
                    .arg(layout.previewTitle())
                    .arg(boxes)
                    .arg(rows.columnCount()),
                QStringLiteral("Error"), MsgIcon::Critical);
        return false;
    }
    if (detail) {
        int k = 0;
        for (const auto& c : detail->controls())
            if (c->kind == ControlKind::Field)
                c->column = rows.columns().at(k++);
    }
    layout.setData(ReportData::flat(std::move(rows)));
    return true;
}

void HidePreview(ReportLayout& layout)
{
    if (ReportPreview* open = layout.existingPreview(); open && open->isVisible())
        open->hide();
}

void ShowPreview(AppContext& app, ReportLayout& layout)
{
    ReportPreview& preview = layout.preview(app);
    preview.refresh();
    preview.show();
    preview.raise();
    preview.activateWindow();
}

bool ShowReport(AppContext& app, ReportLayout& layout, const QString& sql)
{
    if (!FillReport(app, layout, sql))
        return false;
    ShowPreview(app, layout);
    return true;
}

void SetReportHeader(AppContext& app, ReportLayout& layout)
{
    const QString path = monogramPath(app);
    if (!path.isEmpty()) {
        QImage picture;
        if (ReportControl* mono = layout.control(QStringLiteral("section4"), QStringLiteral("mono"));
            mono && picture.load(path))
            mono->picture = picture;
    }
    layout.setCaption(QStringLiteral("Section4"), QStringLiteral("Lbcomp"), InfoRows::businessName(app.db));
    layout.setCaption(QStringLiteral("Section4"), QStringLiteral("Lbadd"), InfoRows::address(app.db));
    layout.setCaption(QStringLiteral("Section4"), QStringLiteral("LbCont"), InfoRows::contact(app.db));
}
