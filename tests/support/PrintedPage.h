#pragma once

#include "reports/ReportRegistry.h"
#include "reports/engine/PageModel.h"
#include "reports/engine/ReportPreview.h"

#include <QStringList>
#include <stdexcept>

// What the preview of the layout of that name (case ignored) shows now.
// Throws, which fails the test, when that report has not been shown.
inline const PageModel& PrintedPage(const ReportRegistry& reports, const QString& layout)
{
    const ReportPreview* preview = reports.existingPreview(layout);
    if (!preview)
        throw std::runtime_error("no preview of " + layout.toStdString());
    return preview->pageModel();
}

// The texts the control of that name (case ignored) printed, in print order:
// for a field of the detail section, its column.
inline QStringList PrintedColumn(const PageModel& page, const QString& control)
{
    QStringList texts;
    for (const PrintedText& p : page.texts)
        if (p.control.compare(control, Qt::CaseInsensitive) == 0)
            texts << p.text;
    return texts;
}

// The one text the control printed; "<a|b>" when it printed none or several.
inline QString PrintedOnce(const PageModel& page, const QString& control)
{
    const QStringList texts = PrintedColumn(page, control);
    return texts.size() == 1 ? texts.front() : "<" + texts.join(u'|') + ">";
}
