/*
 * Builds and queries the banded report model: the face helpers, lookups of sections and controls
 * that ignore case, caption setting, and the row sets a layout prints. Sections and controls are
 * held through unique pointers, so a reference returned by an add method stays valid as more are
 * added. ReportData shares its rows through shared pointers, so a copy is cheap and keeps the rows
 * alive on its own.
 */
#include "reports/engine/ReportLayout.h"

#include <QHash>

FontStyle Arial(double points, bool bold)
{
    // Each helper swaps the named face for its metric-compatible family and keeps the requested
    // size and weight.
    return {QStringLiteral("Liberation Sans"), points, bold};
}

FontStyle ArialNarrow(double points, bool bold)
{
    return {QStringLiteral("Liberation Sans Narrow"), points, bold};
}

FontStyle TimesNewRoman(double points, bool bold)
{
    return {QStringLiteral("Liberation Serif"), points, bold};
}

ReportControl* ReportSection::control(const QString& name) const
{
    // A linear scan in stored order, so when two names differ only in case the first one wins.
    for (const auto& c : controls_)
        if (c->name.compare(name, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

ReportControl& ReportSection::add(ReportControl control)
{
    controls_.push_back(std::make_unique<ReportControl>(std::move(control)));
    return *controls_.back();
}

// Starts with an empty row set, so rows() can always be dereferenced, and with no groups, so
// nothing prints as detail.
ReportData::ReportData() : rows_(std::make_shared<ReportRows>()) {}

ReportData ReportData::flat(ReportRows rows)
{
    ReportData d;
    d.rows_ = std::make_shared<const ReportRows>(std::move(rows));
    ReportGroup all;
    // A single group with no explicit row list: ReportGroup::at(i) then maps i straight to row i,
    // for all rowCount rows.
    all.all = d.rows_->rowCount();
    d.groups_.push_back(std::move(all));
    return d;
}

ReportData ReportData::grouped(const ResultSet& parents, const ResultSet& children, const QString& key)
{
    ReportData d;
    d.rows_ = std::make_shared<const ReportRows>(children);
    d.parents_ = std::make_shared<const ReportRows>(parents);

    // One pass over each result: children are sorted into their parents' groups by key.
    const int parentKey = d.parents_->columnIndex(key);
    const int childKey = d.rows_->columnIndex(key);
    QHash<QString, int> groupOfKey;
    // One group per parent, in parent order, including parents that end up with no children.
    d.groups_.resize(size_t(d.parents_->rowCount()));
    for (int p = 0; p < d.parents_->rowCount(); ++p) {
        d.groups_[size_t(p)].parentRow = p;
        // Keys compare as text. QHash::insert replaces an existing key, so when two parents share
        // a key, the children join the later parent's group and the earlier group stays empty.
        groupOfKey.insert(d.parents_->value(p, parentKey).toString(), p);
    }
    for (int r = 0; r < d.rows_->rowCount(); ++r) {
        const auto it = groupOfKey.constFind(d.rows_->value(r, childKey).toString());
        if (it != groupOfKey.constEnd())
            d.groups_[size_t(*it)].rows.push_back(r);
    }
    return d;
}

ReportLayout::ReportLayout(QString name, QString previewTitle, int bodyWidth)
    : name_(std::move(name)), previewTitle_(std::move(previewTitle)), bodyWidth_(bodyWidth)
{
}

ReportLayout::~ReportLayout() = default;

ReportSection& ReportLayout::addSection(const QString& name, SectionKind kind, int height)
{
    sections_.push_back(std::make_unique<ReportSection>(name, kind, height));
    return *sections_.back();
}

ReportSection* ReportLayout::section(const QString& name) const
{
    for (const auto& s : sections_)
        if (s->name().compare(name, Qt::CaseInsensitive) == 0)
            return s.get();
    return nullptr;
}

ReportSection* ReportLayout::section(SectionKind kind) const
{
    for (const auto& s : sections_)
        if (s->kind() == kind)
            return s.get();
    return nullptr;
}

ReportControl* ReportLayout::control(const QString& sectionName, const QString& controlName) const
{
    const ReportSection* s = section(sectionName);
    return s ? s->control(controlName) : nullptr;
}

bool ReportLayout::setCaption(const QString& sectionName, const QString& controlName, const Caption& caption)
{
    ReportControl* c = control(sectionName, controlName);
    // Only labels carry captions, so a field or any other kind is refused just as a missing
    // control is.
    if (!c || c->kind != ControlKind::Label)
        return false;
    c->caption = caption;
    return true;
}
