#pragma once

#include "reports/DE1.h"
#include "reports/engine/ReportLayout.h"

#include <QStringList>
#include <map>
#include <memory>

class AppContext;

// The layouts of one running program: each is made the first time an opener
// asks for it and kept, with its captions, monogram, data and preview window,
// until the registry goes. Owned beside the AppContext by whoever owns that
// (the main window); it must go before the QApplication does.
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

    DE1& de1() { return de1_; }
    AppContext& app() { return app_; }

private:
    AppContext& app_;
    DE1 de1_;
    std::map<QString, std::unique_ptr<ReportLayout>> layouts_;   // keyed by lower-case name
};
