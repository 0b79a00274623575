#pragma once

#include "reports/engine/PageModel.h"

#include <QImage>
#include <QMainWindow>
#include <QPageLayout>
#include <memory>
#include <optional>

class AppContext;
class QLabel;
class QScrollArea;
class ReportDocument;
class ReportLayout;

// The modeless preview of one layout: one page at a time as it will print,
// painted when it is shown from the one layout of its texts the PDF and the
// printer get too; printing through the system's print dialog and saving as
// PDF. Only the page on screen is kept as a picture.
class ReportPreview : public QMainWindow {
    Q_OBJECT

public:
    ReportPreview(ReportLayout& layout, AppContext& app);
    ~ReportPreview() override;

    // Lays the layout's present data and captions out again; shows page 1.
    void refresh();
    int pageCount() const;
    int currentPage() const { return page_; }
    void showPage(int page);
    // What every page prints, recorded when first asked for.
    const PageModel& pageModel() const;
    // What pages `first` to `last` print.
    PageModel pageModel(int first, int last) const;
    // The page as the preview paints it, the paper `width` pixels wide.
    QImage pagePicture(int page, int width) const;

    void print();
    void saveAsPdf();                      // asks for the file name through the program's dialogs
    bool savePdf(const QString& path);     // shows a message when the file cannot be written

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Fit { Width, Page, Zoom };
    void showPageNumber();
    void repaintPage();
    bool stale() const;
    bool refusedAsStale();
    void zoomBy(double factor);

    ReportLayout& layout_;
    AppContext& app_;
    QPageLayout paper_;
    std::unique_ptr<ReportDocument> document_;
    qint64 laidOutAt_ = -1;   // the database's change count when the pages were laid out
    mutable std::optional<PageModel> allPages_;
    int page_ = 1;
    Fit fit_ = Fit::Width;
    double zoom_ = 1;   // of the paper's width in pixels per inch of paper / 96, when fit_ is Zoom
    QScrollArea* view_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};
