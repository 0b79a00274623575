#pragma once

#include "reports/engine/ReportLayout.h"

#include <QRect>
#include <QString>
#include <vector>

// What a rendering put on paper, for checks that look at the printed
// report rather than at pixels. Positions are layout twips: x as stored in
// the layout, y from the top of the page's printable area.
struct PrintedText {
    int page = 0;   // from 1
    QString section;
    QString control;
    QString text;
    QRect box;
    TextAlign align = TextAlign::Left;
};

struct PrintedPicture {
    int page = 0;
    QString section;
    QString control;
    QRect box;
};

struct PageModel {
    int pages = 0;
    std::vector<PrintedText> texts;
    std::vector<PrintedPicture> pictures;

    // Texts of one section (case ignored), in print order.
    std::vector<PrintedText> inSection(const QString& section) const;
    // Texts equal to `text`, in print order.
    std::vector<PrintedText> withText(const QString& text) const;
    std::vector<PrintedText> onPage(int page) const;
};
