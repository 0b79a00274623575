#pragma once

#include "data/ResultSet.h"
#include "reports/engine/Caption.h"
#include "reports/engine/ReportRows.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

// A banded report: named sections holding named controls, all measured in
// twips from the top-left corner of their section.

enum class ControlKind { Label, Field, Total, Picture, Line, Rectangle, RoundRectangle };
enum class TextAlign { Left, Center, Right };
enum class TotalKind { Sum, Count };

enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

struct FontStyle {
    QString family = QStringLiteral("Liberation Sans");
    double pointSize = 8.25;
    bool bold = false;
};

// The faces the layouts name, matched by their metric twins.
FontStyle Arial(double points, bool bold = false);
FontStyle ArialNarrow(double points, bool bold = false);
FontStyle TimesNewRoman(double points, bool bold = false);

struct ReportControl {
    QString name;
    ControlKind kind = ControlKind::Label;
    QRect rect;                  // twips within the section
    Caption caption;             // labels; "%D" in its fixed words becomes the long date when printed
    std::vector<int> tabs;       // labels: x (in the section) where each tab-separated part of the caption starts
    QString column;              // field and total boxes
    TotalKind total = TotalKind::Sum;
    QString format;              // "dd-MM-yyyy", "0.00", "0", "#,##0" or empty
    TextAlign align = TextAlign::Left;
    bool grows = false;          // extends downward to show long text; other text boxes print on one line,
                                 // smaller when the text is too wide, down to a floor, and only then cut with "…"
    FontStyle font;
    QColor foreColor = Qt::black;
    QColor backColor;            // invalid: transparent
    int lineWidth = 15;          // twips, lines and shape borders
    QImage picture;              // picture controls; empty until loaded

    bool isText() const
    {
        return kind == ControlKind::Label || kind == ControlKind::Field || kind == ControlKind::Total;
    }
};

class ReportSection {
public:
    ReportSection(QString name, SectionKind kind, int height) : name_(std::move(name)), kind_(kind), height_(height) {}

    const QString& name() const { return name_; }
    SectionKind kind() const { return kind_; }
    int height() const { return height_; }

    // Controls in stored order.
    const std::vector<std::unique_ptr<ReportControl>>& controls() const { return controls_; }
    ReportControl* control(const QString& name) const;   // case ignored; null when absent
    ReportControl& add(ReportControl control);

    // A group header printed again on the next page when its group goes on
    // there marks this control of it " (continued)".
    const QString& continuedMark() const { return continuedMark_; }
    void setContinuedMark(const QString& control) { continuedMark_ = control; }

private:
    QString name_;
    SectionKind kind_;
    int height_;
    QString continuedMark_;
    std::vector<std::unique_ptr<ReportControl>> controls_;
};

// The rows a layout prints: either one result, each row a detail, or a
// parent result whose rows head groups of child rows.
struct ReportGroup {
    int parentRow = -1;
    std::vector<int> rows;   // rows of the detail result, in print order
    int all = 0;             // when `rows` is empty: the first `all` rows of the result, in order

    int size() const { return rows.empty() ? all : int(rows.size()); }
    int at(int i) const { return rows.empty() ? i : rows[size_t(i)]; }
};

class ReportData {
public:
    ReportData();
    static ReportData flat(ReportRows rows);
    static ReportData flat(const ResultSet& rows) { return flat(ReportRows(rows)); }
    // Children are matched to parents on `key`; parents keep their order and
    // each group its children's order. Children without a parent are left out.
    static ReportData grouped(const ResultSet& parents, const ResultSet& children, const QString& key);

    const ReportRows& rows() const { return *rows_; }
    const ReportRows* parents() const { return parents_.get(); }
    const std::vector<ReportGroup>& groups() const { return groups_; }
    bool isGrouped() const { return parents_ != nullptr; }

private:
    std::shared_ptr<const ReportRows> rows_;
    std::shared_ptr<const ReportRows> parents_;
    std::vector<ReportGroup> groups_;
};

class ReportLayout {
public:
    ReportLayout(QString name, QString previewTitle, int bodyWidth);
    ~ReportLayout();
    ReportLayout(const ReportLayout&) = delete;
    ReportLayout& operator=(const ReportLayout&) = delete;

    const QString& name() const { return name_; }
    const QString& previewTitle() const { return previewTitle_; }
    int bodyWidth() const { return bodyWidth_; }

    ReportSection& addSection(const QString& name, SectionKind kind, int height);
    ReportSection* section(const QString& name) const;   // case ignored
    ReportSection* section(SectionKind kind) const;
    ReportControl* control(const QString& section, const QString& control) const;

    // Sets a label's caption; false when the section or label is not there.
    // Text from the database goes in as inserted pieces of the caption:
    // setCaption("section4", "Label15", Caption("Renter : ").inserted(name)).
    bool setCaption(const QString& section, const QString& control, const Caption& caption);

    const ReportData& data() const { return data_; }
    void setData(ReportData data) { data_ = std::move(data); }

private:
    QString name_;
    QString previewTitle_;
    int bodyWidth_;
    std::vector<std::unique_ptr<ReportSection>> sections_;
    ReportData data_;
};
