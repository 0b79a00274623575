#pragma once

class AppContext;

// The program-wide day offset of the working date, read from its settings
// row as a whole number and held to its range.
void loadDayOffset(AppContext& app);
