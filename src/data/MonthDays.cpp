#include "data/MonthDays.h"

std::array<int, 13> InitMonthDays()
{
    std::array<int, 13> days{};
    for (int month = 1; month <= 12; ++month)
        days[month] = month <= 7 ? 31 : 30;
    days[2] = 29;
    return days;
}
