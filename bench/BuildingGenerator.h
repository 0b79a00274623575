#pragma once

#include <string>

struct BuildingSize {
    int rooms = 300;
    int renters = 3000;
    int years = 10;
    int monthRecRows = 300000;
    int expenses = 50000;
    int persons = 200;
    int personRows = 20000;

    // The same building with `factor` times its history: as many more years,
    // renters (each with a hundred rows), expenses and ledger entries; the
    // rooms, heads and persons stay.
    static BuildingSize times(int factor)
    {
        BuildingSize s;
        s.years *= factor;
        s.renters *= factor;
        s.monthRecRows *= factor;
        s.expenses *= factor;
        s.personRows *= factor;
        return s;
    }
};

// Fills a copy of the delivered database at `path` with a building of the
// given size. Deterministic: the same size gives the same rows.
void GenerateBuilding(const std::string& deliveredDb, const std::string& path, const BuildingSize& size);
