#pragma once

#include "data/FlexGrid.h"

// A double click on a data row of a grid: the row becomes current and the
// grid reports the double click, as a mouse gives them.
inline void doubleClickRow(FlexGrid* grid, int row, int col = 1)
{
    const QModelIndex index = grid->model()->index(row, col);
    grid->setCurrentIndex(index);
    emit grid->doubleClicked(index);
}
