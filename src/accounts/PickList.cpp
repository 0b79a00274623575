/*
 * Builds a boxed list frame that stays hidden until open fills its grid from a query; the frame
 * filters the grid's key presses, so Esc hides the list and Enter hands the column-1 text of the
 * selected row to the onPick callback.
 */
#include "accounts/PickList.h"

#include "data/AccessRoutines.h"
#include "data/AppContext.h"
#include "data/FlexGrid.h"
#include "screenkit/Controls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

PickList::PickList(AppContext& app, const char* frameName, const char* gridName, const QString& caption,
                   QWidget* parent)
    : QFrame(parent), app_(app)
{
    setObjectName(QLatin1String(frameName));
    setFrameShape(QFrame::Box);
    caption_ = makeCaption("lblPick", caption, this);
    grid_ = named(new FlexGrid(this), gridName);
    grid_->setToolTip(caption);
    labelFor(caption_, grid_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption_);
    layout->addWidget(grid_, 1);
    grid_->installEventFilter(this);
    hide();
}

void PickList::open(const QString& sql, std::initializer_list<int> widths, std::initializer_list<int> leftAligned)
{
    FillGrid(app_.db, sql, *grid_);
    grid_->setColWidths(widths, leftAligned);
    show();
    raise();
    // Row 0 is treated as the heading, so the first data row is selected only when the query
    // returned at least one row.
    if (grid_->rows() > 1)
        grid_->setRow(1);
    grid_->setFocus();
}

bool PickList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != grid_ || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        hide();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const int row = grid_->dataRow();
        // A dataRow of 0 means no data row is selected; Enter is swallowed and the list stays
        // open.
        if (row == 0)
            return true;
        // The number is read before the list hides and is passed to the callback afterwards.
        const QString number = grid_->textMatrix(row, 1);
        hide();
        if (picked_)
            app_.guarded([&] { picked_(number); });
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
