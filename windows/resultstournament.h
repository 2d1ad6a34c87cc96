#pragma once

#include "core/competitornames.h"
#include "core/tournamentrounds.h"

// The tournament the Results window takes results for: its competitors' names and title, and
// the rounds its pairing table, its number of competitors and its cycles make.
struct ResultsTournament
{
    CompetitorNames names;
    TournamentRounds rounds;
};
