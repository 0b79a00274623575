#pragma once

#include "reports/engine/ReportLayout.h"

#include <memory>
#include <optional>
#include <vector>

// The pieces the twelve layouts are built from, so that each layout file
// reads as its list of headings, boxes and totals.
namespace layoutkit {

inline const QColor kDarkBlue{0, 0, 128};
inline const QColor kRuleBlue{0, 0, 192};

enum class Family { List, Ledger };

ReportControl Label(const QString& name, const QString& caption, QRect rect, FontStyle font,
                    TextAlign align = TextAlign::Left, QColor color = Qt::black);
ReportControl Field(const QString& name, const QString& column, QRect rect, FontStyle font,
                    TextAlign align = TextAlign::Left, const QString& format = {}, bool grows = false);
ReportControl Total(const QString& name, const QString& column, TotalKind kind, QRect rect, FontStyle font,
                    TextAlign align = TextAlign::Right, const QString& format = {});
ReportControl Line(const QString& name, QRect rect);
ReportControl Rule(const QString& name, QRect rect, QColor color = Qt::black);   // a filled bar
ReportControl RoundRect(const QString& name, QRect rect);
ReportControl Picture(const QString& name, QRect rect);

// The common report header: where its monogram, business lines and date go.
struct ReportHeaderPlacement {
    Family family = Family::List;
    QRect mono{108, 36, 1476, 1356};
    int textX = 1638;
    int top = 0;                             // of the business name; the other lines follow
    QRect date{5040, 2016, 0, 240};          // lblDate; width 0 runs to the body's right edge
    TextAlign dateAlign = TextAlign::Right;
    int height = 2680;
};
ReportSection& AddReportHeader(ReportLayout& layout, const ReportHeaderPlacement& opts);

// The title of a list layout: Label12, Times New Roman 11 pt bold; centred
// titles are centred on the body.
void AddListTitle(ReportSection& header, int bodyWidth, const QString& title, QPoint at, TextAlign align);
// The title of a ledger layout: Label10 in capitals, centred at (2844, 1548).
void AddLedgerTitle(ReportSection& header, const QString& title);
// The opener's caption lines of the ledger layouts, Arial 9 pt bold.
void AddCaptionLine(ReportSection& header, const QString& name, QPoint at, int width = 5700);

struct Heading {
    QString caption;
    int x;
    int width;
    TextAlign align = TextAlign::Left;
};
struct Box {
    QString column;
    int x;
    int width;
    TextAlign align = TextAlign::Left;
    QString format = {};
    bool grows = false;
};

// Section2 with the column headings: inside the rounded Shape1 (lists) or
// above the rule Shape1 (ledgers).
void AddPageHeader(ReportLayout& layout, Family family, const std::vector<Heading>& headings,
                   FontStyle font = Arial(8.25, true));
// Section1 with the field boxes in stored order, and Line1 under each row
// when asked.
ReportSection& AddDetail(ReportLayout& layout, const std::vector<Box>& boxes, FontStyle font, bool lineUnder,
                         int height = 300);
// Section3, empty.
void AddPageFooter(ReportLayout& layout);
// Section5; ledger footers open with the rule Shape2 and, when `totalsAt`
// is given, the caption "TOTALS:" in dark blue.
ReportSection& AddReportFooter(ReportLayout& layout, Family family, int height, std::optional<QPoint> totalsAt = {});

} // namespace layoutkit
