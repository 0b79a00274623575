#include "reports/engine/ReportPreview.h"

#include "data/AppContext.h"
#include "reports/engine/ReportLayout.h"
#include "reports/engine/ReportRenderer.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QStandardPaths>
#include <QToolBar>

ReportPreview::ReportPreview(ReportLayout& layout, AppContext& app)
    : layout_(layout), app_(app), printer_(QPrinter::HighResolution)
{
    setObjectName(layout.name() + QStringLiteral("Preview"));
    setWindowTitle(layout.previewTitle());

    view_ = new QPrintPreviewWidget(&printer_, this);
    view_->setObjectName(QStringLiteral("pages"));
    view_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    setCentralWidget(view_);
    connect(view_, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintPages);
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::showPageNumber);

    QToolBar* bar = addToolBar(tr("Preview"));
    bar->setObjectName(QStringLiteral("previewBar"));
    bar->setMovable(false);
    auto add = [&](const QString& text, const QString& name, auto slot) {
        QAction* a = bar->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add(tr("Print..."), QStringLiteral("actPrint"), [this] { print(); })->setShortcut(QKeySequence::Print);
    add(tr("Save as PDF..."), QStringLiteral("actPdf"), [this] { saveAsPdf(); });
    bar->addSeparator();
    add(tr("First"), QStringLiteral("actFirst"), [this] { view_->setCurrentPage(1); showPageNumber(); });
    add(tr("Previous"), QStringLiteral("actPrevious"), [this] {
        view_->setCurrentPage(view_->currentPage() - 1);
        showPageNumber();
    });
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    pageLabel_->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(pageLabel_);
    add(tr("Next"), QStringLiteral("actNext"), [this] {
        view_->setCurrentPage(view_->currentPage() + 1);
        showPageNumber();
    });
    add(tr("Last"), QStringLiteral("actLast"), [this] { view_->setCurrentPage(view_->pageCount()); showPageNumber(); });
    bar->addSeparator();
    add(tr("Zoom In"), QStringLiteral("actZoomIn"), [this] { view_->zoomIn(); });
    add(tr("Zoom Out"), QStringLiteral("actZoomOut"), [this] { view_->zoomOut(); });
    add(tr("Fit Width"), QStringLiteral("actFitWidth"), [this] { view_->fitToWidth(); });
    add(tr("Whole Page"), QStringLiteral("actFitPage"), [this] { view_->fitInView(); });
    bar->addSeparator();
    add(tr("Close"), QStringLiteral("actClose"), [this] { close(); });

    resize(960, 760);
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::refresh()
{
    view_->updatePreview();
}

void ReportPreview::paintPages(QPrinter* printer)
{
    model_ = RenderReport(layout_, *printer, RenderOptions{app_.clock->today()});
}

void ReportPreview::showPageNumber()
{
    pageLabel_->setText(tr("Page %1 of %2").arg(view_->currentPage()).arg(view_->pageCount()));
}

void ReportPreview::print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print %1").arg(layout_.previewTitle()));
    if (dialog.exec() == QDialog::Accepted)
        RenderReport(layout_, printer, RenderOptions{app_.clock->today()});
}

void ReportPreview::saveAsPdf()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = app_.dialogs->saveFile(tr("Save as PDF"), folder, tr("PDF files (*.pdf)"),
                                          layout_.previewTitle() + QStringLiteral(".pdf"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    savePdf(path);
}

bool ReportPreview::savePdf(const QString& path)
{
    if (RenderReportToPdf(layout_, path, RenderOptions{app_.clock->today()}, printer_.pageLayout()))
        return true;
    app_.msg(tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)), tr("Save as PDF"),
             MsgIcon::Critical);
    return false;
}
