#pragma once

#include "reports/engine/ReportLayout.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

// What a rendering put on paper, for checks that look at the printed
// report rather than at pixels. Positions are layout twips: x as stored in
// the layout, y from the top of the page's content (inside its margin).
struct PrintedText {
    int page = 0;   // from 1
    QString section;
    QString control;
    QString text;   // as it reads, "…" where it was cut
    QRect box;
    TextAlign align = TextAlign::Left;
    QString drawn;             // what the painter got, direction isolates included
    double points = 0;         // the size it printed at, in the layout's points
    QRectF inked;              // where its characters stand, in the frame of `box`
    bool rightToLeft = false;  // the direction of its paragraph
};

struct PrintedPicture {
    int page = 0;
    QString section;
    QString control;
    QRect box;
};

struct PageModel {
    int pages = 0;
    // In twips from the paper's top-left corner: the paper, the printer's
    // printable area and where the layout's top-left corner prints. The
    // layout prints at `scale`, below 1 when it is wider than the page.
    QSize paper;
    QRect printable;
    QPoint origin;
    double scale = 1;
    std::vector<PrintedText> texts;
    std::vector<PrintedPicture> pictures;

    // Texts of one section (case ignored), in print order.
    std::vector<PrintedText> inSection(const QString& section) const;
    // Texts equal to `text`, in print order.
    std::vector<PrintedText> withText(const QString& text) const;
    std::vector<PrintedText> onPage(int page) const;
};
