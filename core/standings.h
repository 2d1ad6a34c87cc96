#pragma once

#include "core/directencounter.h"
#include "core/encounterplaces.h"
#include "core/gamepoints.h"
#include "core/resulttable.h"
#include "core/standingsrow.h"
#include "core/standingstally.h"
#include "core/tiebreak.h"

#include <array>
#include <vector>

// The standings of a round robin, from its pairing table and its results: every competitor's
// points, games played and chosen tie-breaks, in standing order, tied places shared. A pairing
// table is anything with rounds() and forEachGame(round, visit(white, black)) that walks the
// games of each round in the result table's board order; the bye is a game against the number
// above the highest competitor, and scores nothing. The work grows with the games: two walks
// over them, and for direct encounter one more, two at most.
class Standings
{
public:
    // tieBreaks in the organiser's order, each counted once however often it is named.
    template <typename Pairings>
    static Standings of(const Pairings &pairings, const ResultTable &results, int competitors,
                        GamePoints points, const TieBreaks &tieBreaks);

    // In standing order; competitors tied on everything in the order of their numbers.
    const std::vector<StandingsRow> &rows() const { return m_rows; }

private:
    friend class LiveStandings;

    // Points and up to four tie-breaks, higher first.
    using Keys = std::array<qint64, 5>;

    Standings(const StandingsTally &tally, const TieBreaks &tieBreaks);

    // Calls visit(white, black, result) for every game in order.
    template <typename Pairings, typename Visit>
    static void walk(const Pairings &pairings, const ResultTable &results, Visit &&visit);

    bool weighs() const;
    // Where direct encounter stands among the keys, or −1.
    int directEncounterKey() const;
    // The groups tied on every key before direct encounter: a group for each competitor from 0,
    // −1 for one tied with nobody; the number of groups.
    int directEncounterGroups(std::vector<int> &groupOf) const;
    // Fills the keys from the tally, direct encounter's from encounter.
    void fillKeys(const StandingsTally &tally, const EncounterPlaces *encounter);
    void rank(const StandingsTally &tally, const EncounterPlaces *encounter);
    // What encounter gave the competitors grouped in groupOf, into places.
    static void take(const DirectEncounter &encounter, const std::vector<int> &groupOf,
                     EncounterPlaces &places);

    // Standings::of with the sums left in tally (fresh), and with direct encounter chosen
    // its groups in groupOf and its outcome in places.
    template <typename Pairings>
    static Standings counted(const Pairings &pairings, const ResultTable &results,
                             StandingsTally &tally, const TieBreaks &tieBreaks,
                             std::vector<int> &groupOf, EncounterPlaces &places);

    TieBreaks m_tieBreaks;
    std::vector<Keys> m_keys;
    std::vector<StandingsRow> m_rows;
};

template <typename Pairings, typename Visit>
void Standings::walk(const Pairings &pairings, const ResultTable &results, Visit &&visit)
{
    Q_ASSERT(pairings.rounds() == results.rounds());
    const GameResult *result = results.data();
    for (int round = 1; round <= pairings.rounds(); ++round) {
        const GameResult *next = result;
        pairings.forEachGame(round, [&](int white, int black) { visit(white, black, *next++); });
        Q_ASSERT(next - result == results.boardsPerRound());
        result = next;
    }
}

template <typename Pairings>
Standings Standings::of(const Pairings &pairings, const ResultTable &results, int competitors,
                        GamePoints points, const TieBreaks &tieBreaks)
{
    StandingsTally tally(competitors, points);
    std::vector<int> groupOf;
    EncounterPlaces places;
    return counted(pairings, results, tally, tieBreaks, groupOf, places);
}

template <typename Pairings>
Standings Standings::counted(const Pairings &pairings, const ResultTable &results,
                             StandingsTally &tally, const TieBreaks &tieBreaks,
                             std::vector<int> &groupOf, EncounterPlaces &places)
{
    const GamePoints points = tally.gamePoints();
    walk(pairings, results,
         [&](int white, int black, GameResult result) { tally.count(white, black, result); });
    tally.finishCounting();
    Standings standings(tally, tieBreaks);
    if (standings.weighs())
        walk(pairings, results,
             [&](int white, int black, GameResult result) { tally.weigh(white, black, result); });
    if (standings.directEncounterKey() < 0) {
        standings.rank(tally, nullptr);
        return standings;
    }
    // Who is tied before direct encounter is known only once the tie-breaks before it are.
    standings.fillKeys(tally, nullptr);
    const int groups = standings.directEncounterGroups(groupOf);
    DirectEncounter encounter(groupOf, groups, points);
    if (groups > 0) {
        walk(pairings, results, [&](int white, int black, GameResult result) {
            encounter.count(white, black, result);
        });
        if (encounter.finishCounting())
            walk(pairings, results, [&](int white, int black, GameResult result) {
                encounter.keep(white, black, result);
            });
    }
    encounter.finish();
    take(encounter, groupOf, places);
    standings.rank(tally, &places);
    return standings;
}
