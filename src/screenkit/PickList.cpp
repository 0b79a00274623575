/*
 * A pop-up list of matching rows, hidden until showRows fills it. It filters key presses on its
 * own grid and on the optional lookup box. Escape hides it, and Enter on a data row hides it and
 * then passes the row's column 1 text to the pick action.
 */
#include "screenkit/PickList.h"

#include "data/AccessRoutines.h"
#include "data/FlexGrid.h"
#include "screenkit/Controls.h"
#include "screenkit/HouseLook.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

PickList::PickList(const char* frameName, const char* gridName, const QString& captionText, QLineEdit* lookupBox,
                   QWidget* parent)
    : QFrame(parent), lookupBox_(lookupBox)
{
    setObjectName(QLatin1String(frameName));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    caption = makeCaption("PickListCaption", captionText, this);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid = named(new FlexGrid(this), gridName);
    grid->setAccessibleName(accessibleCaption(captionText));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(grid, 1);
    // Both filters are installed here, so Esc and Enter are seen before the grid or the box
    // handles them.
    grid->installEventFilter(this);
    if (lookupBox_)
        lookupBox_->installEventFilter(this);
    hide();
}

void PickList::showRows(Database& db, const QString& sql, std::initializer_list<int> widths,
                        std::initializer_list<int> leftAligned)
{
    FillGrid(db, sql, *grid);
    grid->setColWidths(widths, leftAligned);
    show();
    raise();
    // Row 0 is the heading row, so more than one row means at least one data row, and the first
    // data row is selected.
    if (grid->rows() > 1)
        grid->setCurrentIndex(grid->model()->index(1, 1));
    grid->setFocus();
}

bool PickList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape && (watched == grid || watched == lookupBox_)) {
        hide();
        // Esc is consumed in the grid but passed on in the lookup box, so the box still sees its
        // own Esc.
        return watched == grid;
    }
    if (watched == grid && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        const int row = grid->dataRow();
        // Row 0 means no data row is current; the Enter is swallowed and nothing is picked.
        if (row == 0)
            return true;
        // The key is read before hiding, and the action runs after hiding, so the action may show
        // the list again.
        const QString keyValue = grid->textMatrix(row, 1);
        hide();
        if (pick_)
            pick_(keyValue);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
