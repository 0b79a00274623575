#pragma once

#include <array>

// Largest day of each month of the solar calendar, indexed by month 1 to 12;
// entry 0 is 0. The program's context holds it from the start.
std::array<int, 13> InitMonthDays();
