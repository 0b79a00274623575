/*
 * Hands out the twelve layouts and their preview windows, each made on first request and cached.
 * The kMakers table pairs each name with its factory. layout() looks up the lower-cased name in
 * the cache and otherwise scans the table, so names match in any case and each layout is built at
 * most once. preview() accepts only the exact layout object cached under that name and then makes
 * its ReportPreview once.
 */
#include "reports/ReportRegistry.h"

#include "data/AppContext.h"
#include "reports/Layouts.h"
#include "reports/engine/ReportPreview.h"

#include <stdexcept>

namespace {

struct Maker {
    const char* name;
    std::unique_ptr<ReportLayout> (*make)();
};

constexpr Maker kMakers[] = {
    {"rptExp", &layouts::rptExp},
    {"rptPerson", &layouts::rptPerson},
    {"rptRooms", &layouts::rptRooms},
    {"rptInv", &layouts::rptInv},
    {"rptAccSummary", &layouts::rptAccSummary},
    {"rptRenters", &layouts::rptRenters},
    {"AccDetail", &layouts::AccDetail},
    {"rptEBilling", &layouts::rptEBilling},
    {"rptRentRep", &layouts::rptRentRep},
    {"rptBillingRep", &layouts::rptBillingRep},
    {"rptRenterBal", &layouts::rptRenterBal},
    {"rptPersonalAcc", &layouts::rptPersonalAcc},
};

} // namespace

ReportRegistry::ReportRegistry(AppContext& app) : app_(app) {}

ReportRegistry::~ReportRegistry() = default;

ReportLayout& ReportRegistry::layout(const QString& name)
{
    // Lower-casing the key makes "rptExp" and "RPTEXP" reach the same entry.
    const QString key = name.toLower();
    if (auto it = layouts_.find(key); it != layouts_.end())
        return *it->second;
    // Only on a cache miss does it scan the table; emplace stores the new layout and returns a
    // reference to the stored one.
    for (const Maker& m : kMakers)
        if (key == QString::fromLatin1(m.name).toLower())
            return *layouts_.emplace(key, m.make()).first->second;
    // An unknown name throws and leaves the cache unchanged.
    throw std::invalid_argument("no report layout named " + name.toStdString());
}

ReportLayout* ReportRegistry::made(const QString& name) const
{
    const auto it = layouts_.find(name.toLower());
    return it == layouts_.end() ? nullptr : it->second.get();
}

QStringList ReportRegistry::layoutNames()
{
    QStringList names;
    for (const Maker& m : kMakers)
        names << QString::fromLatin1(m.name);
    return names;
}

ReportPreview& ReportRegistry::preview(ReportLayout& layout)
{
    const QString key = layout.name().toLower();
    // Compares addresses, so a layout of the same name made outside the registry is refused even
    // though its name matches.
    if (made(key) != &layout)
        throw std::invalid_argument("the layout " + layout.name().toStdString() + " is not one of the registry's");
    // The first lookup inserts an empty pointer, which is filled on the next line.
    std::unique_ptr<ReportPreview>& preview = previews_[key];
    if (!preview)
        preview = std::make_unique<ReportPreview>(layout, app_);
    return *preview;
}

ReportPreview* ReportRegistry::existingPreview(const QString& name) const
{
    const auto it = previews_.find(name.toLower());
    return it == previews_.end() ? nullptr : it->second.get();
}
