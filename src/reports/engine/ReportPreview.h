#pragma once

#include "reports/engine/PageModel.h"

#include <QMainWindow>
#include <QPrinter>

class AppContext;
class QLabel;
class QPrintPreviewWidget;
class ReportLayout;

// The modeless preview of one layout: pages as they will print, with
// printing through the system's print dialog and saving as PDF.
class ReportPreview : public QMainWindow {
    Q_OBJECT

public:
    ReportPreview(ReportLayout& layout, AppContext& app);
    ~ReportPreview() override;

    // Renders the layout's present data and captions again.
    void refresh();
    // What the latest rendering printed.
    const PageModel& pageModel() const { return model_; }

    void print();
    void saveAsPdf();                      // asks for the file name through the program's dialogs
    bool savePdf(const QString& path);     // shows a message when the file cannot be written

private:
    void paintPages(QPrinter* printer);
    void showPageNumber();

    ReportLayout& layout_;
    AppContext& app_;
    QPrinter printer_;
    QPrintPreviewWidget* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    PageModel model_;
};
