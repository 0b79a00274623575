/*
 * Shows one report layout in a main window, a page at a time, and prints it or saves it as PDF.
 * refresh() builds a ReportDocument from the layout's current data, and repaintPage() renders only
 * the current page into a pixmap sized by the fit mode. Each layout records the database's change
 * count, and every action that would read the rows again first compares it, refusing with a
 * message once the data has moved on. Closing drops the document and the layout's data, so
 * refresh() is needed to show the report again.
 */
#include "reports/engine/ReportPreview.h"

#include "data/AppContext.h"
#include "reports/engine/ReportLayout.h"
#include "reports/engine/ReportRenderer.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolBar>
#include <algorithm>

ReportPreview::ReportPreview(ReportLayout& layout, AppContext& app)
    : layout_(layout), app_(app), paper_(DefaultPageLayout())
{
    setObjectName(layout.name() + QStringLiteral("Preview"));
    setWindowTitle(layout.previewTitle());

    view_ = new QScrollArea(this);
    view_->setObjectName(QStringLiteral("pages"));
    view_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    view_->setBackgroundRole(QPalette::Dark);
    picture_ = new QLabel;
    picture_->setObjectName(QStringLiteral("page"));
    view_->setWidget(picture_);
    setCentralWidget(view_);

    QToolBar* bar = addToolBar(tr("Preview"));
    bar->setObjectName(QStringLiteral("previewBar"));
    bar->setMovable(false);
    // Creates a toolbar action with an object name and wires its trigger to the given lambda; the
    // action is returned so callers can add shortcuts.
    auto add = [&](const QString& text, const QString& name, auto slot) {
        QAction* a = bar->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add(tr("Print..."), QStringLiteral("actPrint"), [this] { print(); })->setShortcut(QKeySequence::Print);
    add(tr("Save as PDF..."), QStringLiteral("actPdf"), [this] { saveAsPdf(); });
    bar->addSeparator();
    add(tr("First"), QStringLiteral("actFirst"), [this] { showPage(1); });
    // Stepping past either end does nothing harmful, because showPage clamps to the valid range.
    add(tr("Previous"), QStringLiteral("actPrevious"), [this] { showPage(page_ - 1); })
        ->setShortcut(QKeySequence::MoveToPreviousPage);
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    pageLabel_->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(pageLabel_);
    add(tr("Next"), QStringLiteral("actNext"), [this] { showPage(page_ + 1); })
        ->setShortcut(QKeySequence::MoveToNextPage);
    add(tr("Last"), QStringLiteral("actLast"), [this] { showPage(pageCount()); });
    bar->addSeparator();
    add(tr("Zoom In"), QStringLiteral("actZoomIn"), [this] { zoomBy(1.25); });
    add(tr("Zoom Out"), QStringLiteral("actZoomOut"), [this] { zoomBy(0.8); });
    add(tr("Fit Width"), QStringLiteral("actFitWidth"), [this] {
        // The fit modes work out the width from the viewport on every repaint and resize; only
        // Zoom keeps a fixed scale.
        fit_ = Fit::Width;
        repaintPage();
    });
    add(tr("Whole Page"), QStringLiteral("actFitPage"), [this] {
        fit_ = Fit::Page;
        repaintPage();
    });
    bar->addSeparator();
    add(tr("Close"), QStringLiteral("actClose"), [this] { close(); });

    resize(960, 760);
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::refresh()
{
    document_.reset();   // the old pages go before the new are laid out
    allPages_.reset();
    document_ = std::make_unique<ReportDocument>(layout_, paper_, RenderOptions{app_.clock->today()});
    // Taken right after the layout, so stale() compares against the data the pages were built
    // from.
    laidOutAt_ = app_.db.changeCount();
    page_ = 1;
    repaintPage();
}

int ReportPreview::pageCount() const
{
    return document_ ? document_->pageCount() : 0;
}

// The pages read their rows again when painted: once the books changed they
// would no longer match the layout made of them.
bool ReportPreview::stale() const
{
    return document_ && app_.db.isOpen() && app_.db.changeCount() != laidOutAt_;
}

bool ReportPreview::refusedAsStale()
{
    if (!stale())
        return false;
    app_.msg(tr("The books changed after this report was made. Make the report again to see what they hold now."),
             layout_.previewTitle(), MsgIcon::Information);
    return true;
}

void ReportPreview::showPage(int page)
{
    // With no pages the range collapses to page 1. The same-page check comes before the staleness
    // check, so asking for the current page never shows the message.
    page = std::clamp(page, 1, std::max(1, pageCount()));
    if (page == page_ || refusedAsStale())
        return;
    page_ = page;
    repaintPage();
    view_->verticalScrollBar()->setValue(0);
}

const PageModel& ReportPreview::pageModel() const
{
    // Built on first use because it reads every page; it stays cached until refresh() or
    // closeEvent resets it.
    if (!allPages_)
        allPages_ = pageModel(1, pageCount());
    return *allPages_;
}

PageModel ReportPreview::pageModel(int first, int last) const
{
    return document_ ? document_->pageModel(first, last) : PageModel();
}

QImage ReportPreview::pagePicture(int page, int width) const
{
    if (!document_ || page < 1 || page > pageCount())
        return {};
    const QRectF paper = paper_.fullRectPixels(ReportDocument::kResolution);
    // Scales document device units to image pixels; the height keeps the paper's aspect and is
    // rounded to the nearest pixel.
    const double scale = width / paper.width();
    QImage image(width, int(paper.height() * scale + 0.5), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    // The document paints from the device's own origin, inside its margins.
    painter.translate(paper_.paintRectPixels(ReportDocument::kResolution).topLeft());
    document_->paintPage(painter, page);
    return image;
}

void ReportPreview::repaintPage()
{
    showPageNumber();
    if (!document_ || stale())
        return;
    const QRectF paper = paper_.fullRectPixels(ReportDocument::kResolution);
    // Leaves 16 pixels of slack in each direction inside the viewport.
    const QSize room = view_->viewport()->size() - QSize(16, 16);
    int width = 0;
    switch (fit_) {
    case Fit::Width:
        width = room.width();
        break;
    case Fit::Page:
        // The width at which the whole page height fits. For example, an 800 by 600 room with A4
        // (about 0.707 wide per unit high) gives min(800, 600 × 0.707) = 424 pixels.
        width = int(std::min(double(room.width()), room.height() * paper.width() / paper.height()));
        break;
    case Fit::Zoom:
        // Zoom 1 means the paper's real width in inches times the screen's logical DPI.
        width = int(paper.width() / ReportDocument::kResolution * logicalDpiX() * zoom_);
        break;
    }
    width = std::clamp(width, 100, 6000);
    // Rendered in physical pixels and tagged with the device pixel ratio, so the page shows at its
    // logical size with full detail on high-DPI screens.
    const QImage image = pagePicture(page_, int(width * devicePixelRatioF()));
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    picture_->setPixmap(pixmap);
    picture_->resize(pixmap.deviceIndependentSize().toSize());
}

void ReportPreview::zoomBy(double factor)
{
    const QRectF paper = paper_.fullRectPixels(ReportDocument::kResolution);
    // Derives the zoom actually on screen from the picture's width, so zooming out of a fit mode
    // continues from what is shown; for example, a shown zoom of 0.9 times 1.25 gives 1.125.
    const double shown = picture_->width() / (paper.width() / ReportDocument::kResolution * logicalDpiX());
    zoom_ = std::clamp(shown * factor, 0.2, 5.0);
    fit_ = Fit::Zoom;
    repaintPage();
}

void ReportPreview::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A fixed zoom does not follow the window. A hidden window skips the work until showEvent.
    if (fit_ != Fit::Zoom && isVisible())
        repaintPage();
}

// The page was first drawn before the window had its size: fit it to the window now.
void ReportPreview::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (fit_ != Fit::Zoom)
        repaintPage();
}

// A closed preview lets its pages and their rows go (with them the copy a
// long report reads its pages from): the report is made again to be shown.
void ReportPreview::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // A close that was ignored keeps the pages and the data.
    if (!event->isAccepted())
        return;
    document_.reset();
    allPages_.reset();
    // Replacing the data releases the rows the layout held; the document's shared hold on them was
    // dropped just above.
    layout_.setData(ReportData());
}

void ReportPreview::showPageNumber()
{
    pageLabel_->setText(tr("Page %1 of %2").arg(page_).arg(pageCount()));
}

void ReportPreview::print()
{
    if (refusedAsStale())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(paper_);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print %1").arg(layout_.previewTitle()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Another paper needs its own pages.
    if (printer.pageLayout().isEquivalentTo(paper_) && document_) {
        document_->print(printer);
        return;
    }
    // Built for the printer's layout with today's date, printed and then discarded; the preview's
    // own document is untouched.
    ReportDocument other(layout_, printer.pageLayout(), RenderOptions{app_.clock->today()});
    other.print(printer);
}

void ReportPreview::saveAsPdf()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = app_.dialogs->saveFile(tr("Save as PDF"), folder, tr("PDF files (*.pdf)"),
                                          layout_.previewTitle() + QStringLiteral(".pdf"));
    if (path.isEmpty())
        return;
    // The check ignores case, so a name already ending in upper-case ".PDF" is kept as it is.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    savePdf(path);
}

bool ReportPreview::savePdf(const QString& path)
{
    // Lets savePdf be called before anything was shown.
    if (!document_)
        refresh();
    if (refusedAsStale())
        return false;
    // WritePdf may fall back to the platform's PDF writer for fonts it cannot embed, so false
    // means neither writer produced the file.
    if (WritePdf(*document_, path, layout_.previewTitle()))
        return true;
    app_.msg(tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)), tr("Save as PDF"),
             MsgIcon::Critical);
    return false;
}
