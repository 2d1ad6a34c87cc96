#pragma once

#include "core/gamepoints.h"
#include "core/pairingtable.h"
#include "core/tiebreak.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

// How the tournament is played beside its names, as the organiser set it: the table that
// pairs what is handed out, one or two cycles, when and where the rounds are played, and how
// its games are scored and ranked. The round lists keep their own schedule whatever it says.
struct TournamentPlan
{
    // A club hands its players FIDE's tables: the lists' own order gives runs of five of one
    // colour, which no chess player accepts.
    PairingTable table = PairingTable::fideBerger;
    // 1 or 2.
    int cycles = 1;

    // The first round's date; invalid when the rounds have no dates.
    QDate firstDate;
    // When every round starts; invalid for rounds with a date but no time.
    QTime startTime;
    // Days from one round to the next, from 1.
    int daysBetween = 7;
    // Dates set round by round: round k's is at k − 1 and stands in for the one counted from the
    // first date; a missing or invalid one is counted.
    QList<QDate> roundDates;
    QString venue;

    GamePoints points = GamePoints::classic();
    // After the points, in the order chosen.
    TieBreaks tieBreaks{TieBreak::directEncounter, TieBreak::sonnebornBerger, TieBreak::wins,
                        TieBreak::koya};

    // Whether any round has a date.
    bool hasDates() const;
    // The date of round (from 1): its own, else counted from the first date; invalid without
    // dates.
    QDate dateOf(int round) const;

    friend bool operator==(const TournamentPlan &, const TournamentPlan &) = default;
};
