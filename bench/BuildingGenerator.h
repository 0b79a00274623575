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
};

// Fills a copy of the delivered database at `path` with a building of the
// given size. Deterministic: the same size gives the same rows.
void GenerateBuilding(const std::string& deliveredDb, const std::string& path, const BuildingSize& size);
