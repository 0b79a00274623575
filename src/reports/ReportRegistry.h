#pragma once

#include "reports/engine/ReportLayout.h"

#include <QStringList>
#include <map>
#include <memory>

class AppContext;
class ReportPreview;

// The layouts of one running program and their preview windows: each layout
// is made the first time an opener asks for it and kept, with its captions,
// monogram and data, until the registry goes; its one preview window is made
// the first time it is shown and kept beside it. Owned beside the AppContext
// by whoever owns that (the main window); it must go before the QApplication
// does.
class ReportRegistry {
public:
    explicit ReportRegistry(AppContext& app);
    ~ReportRegistry();
    ReportRegistry(const ReportRegistry&) = delete;
    ReportRegistry& operator=(const ReportRegistry&) = delete;

    // The layout of that name (case ignored); throws std::invalid_argument
    // for a name that is not one of the twelve.
    ReportLayout& layout(const QString& name);
    // The layout when it has been made already, else null.
    ReportLayout* made(const QString& name) const;
    // The twelve names, as the layouts spell them.
    static QStringList layoutNames();

    // The layout's one preview window, made on first use; throws
    // std::invalid_argument for a layout that is not one of this registry's.
    ReportPreview& preview(ReportLayout& layout);
    // The preview of the layout of that name (case ignored) when it has been
    // made, else null.
    ReportPreview* existingPreview(const QString& name) const;

    AppContext& app() { return app_; }

private:
    AppContext& app_;
    std::map<QString, std::unique_ptr<ReportLayout>> layouts_;     // keyed by lower-case name
    std::map<QString, std::unique_ptr<ReportPreview>> previews_;   // the same keys; go before their layouts
};
