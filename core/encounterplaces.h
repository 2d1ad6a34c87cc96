#pragma once

#include <QtGlobal>

#include <vector>

// What direct encounter gave each competitor (from 1, a place for the bye above them): the rank
// within the group tied before it, higher better, and the points against that group.
struct EncounterPlaces
{
    std::vector<qint64> rank;
    std::vector<int> score;
};
