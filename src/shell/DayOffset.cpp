/*
 * Loads the day offset into the AppContext from its settings row, clamped to range.
 */
#include "shell/DayOffset.h"

#include "data/AppContext.h"
#include "data/InfoRows.h"
#include "input/NumericText.h"

void loadDayOffset(AppContext& app)
{
    app.dayOffset = InfoRows::dayOffsetInRange(ValInt(InfoRows::dayOffset(app.db)));
}
