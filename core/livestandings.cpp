#include "core/livestandings.h"

#include "core/roundpairings.h"

LiveStandings::LiveStandings(const TournamentRounds &rounds, ResultTable results, GamePoints points,
                             const TieBreaks &tieBreaks)
    : m_rounds(rounds), m_results(std::move(results)), m_tally(rounds.competitors(), points),
      m_tieBreaks(tieBreaks),
      m_standings(Standings::counted(RoundPairings(m_rounds), m_results, m_tally, tieBreaks,
                                     m_groupOf, m_places))
{
}

std::vector<LiveStandings::PlayedGame> LiveStandings::gamesOf(int white, int black) const
{
    std::vector<PlayedGame> games;
    games.reserve(std::size_t(m_rounds.rounds()) * 2);
    for (int round = 1; round <= m_rounds.rounds(); ++round) {
        const TournamentRounds::Seat seat = m_rounds.seatOf(round, white);
        if (seat.board > 0)
            games.push_back({round, seat.board, seat.white, seat.black});
    }
    for (int round = 1; round <= m_rounds.rounds(); ++round) {
        const TournamentRounds::Seat seat = m_rounds.seatOf(round, black);
        if (seat.board > 0 && seat.white != white && seat.black != white)
            games.push_back({round, seat.board, seat.white, seat.black});
    }
    return games;
}

void LiveStandings::change(int round, int board, GameResult result)
{
    const GameResult before = m_results.result(round, board);
    const GameResult after = result;
    if (after == before)
        return;
    m_results.setResult(round, board, after);
    int white = 0;
    int black = 0;
    m_rounds.forEachGame(round, [&](int atBoard, int atWhite, int atBlack) {
        if (atBoard == board) {
            white = atWhite;
            black = atBlack;
        }
    });
    // Sonneborn-Berger and Koya weigh a game by the opponent's points: every game of the two
    // is taken out as it was weighed and weighed again once their points are new.
    // Without either the full count leaves them at 0, and so does this.
    const bool weighs =
        m_tieBreaks.contains(TieBreak::sonnebornBerger) || m_tieBreaks.contains(TieBreak::koya);
    const std::vector<PlayedGame> games =
        weighs ? gamesOf(white, black) : std::vector<PlayedGame>();
    for (const PlayedGame &game : games) {
        const bool isChanged = game.round == round && game.board == board;
        m_tally.unweigh(game.white, game.black,
                        isChanged ? before : m_results.result(game.round, game.board));
    }
    m_tally.uncount(white, black, before);
    m_tally.count(white, black, after);
    m_tally.finishCounting();
    for (const PlayedGame &game : games)
        m_tally.weigh(game.white, game.black, m_results.result(game.round, game.board));
    reencounter(white, black);
}

void LiveStandings::reencounter(int white, int black)
{
    Standings standings(m_tally, m_tieBreaks);
    if (standings.directEncounterKey() < 0) {
        standings.rank(m_tally, nullptr);
        m_standings = std::move(standings);
        return;
    }
    standings.fillKeys(m_tally, nullptr);
    std::vector<int> groupOf;
    const int groups = standings.directEncounterGroups(groupOf);

    // A group stands as it was when it has the same members as a group before, and neither of
    // the two whose game changed: the games among them are as they were.
    std::vector<std::vector<int>> members(static_cast<std::size_t>(groups));
    for (std::size_t c = 1; c < groupOf.size(); ++c)
        if (groupOf[c] >= 0)
            members[std::size_t(groupOf[c])].push_back(int(c));
    std::vector<int> oldSizes;
    for (const int group : m_groupOf)
        if (group >= 0) {
            if (std::size_t(group) >= oldSizes.size())
                oldSizes.resize(std::size_t(group) + 1);
            ++oldSizes[std::size_t(group)];
        }
    std::vector<int> recountOf(groupOf.size(), -1);
    int recounted = 0;
    qint64 recountedMembers = 0;
    for (const std::vector<int> &group : members) {
        const int old = m_groupOf[std::size_t(group.front())];
        bool stands = old >= 0 && oldSizes[std::size_t(old)] == int(group.size());
        for (const int c : group)
            stands = stands && c != white && c != black && m_groupOf[std::size_t(c)] == old;
        if (stands)
            continue;
        for (const int c : group)
            recountOf[std::size_t(c)] = recounted;
        ++recounted;
        recountedMembers += qint64(group.size());
    }

    DirectEncounter encounter(recountOf, recounted, m_tally.gamePoints());
    if (recounted > 0) {
        const bool byMembers = recountedMembers * m_rounds.rounds() <= m_results.games();
        // Each game within a group once: from its white's side.
        const auto walk = [&](auto &&visit) {
            if (!byMembers) {
                Standings::walk(RoundPairings(m_rounds), m_results, visit);
                return;
            }
            for (std::size_t c = 1; c < recountOf.size(); ++c) {
                if (recountOf[c] < 0)
                    continue;
                for (int round = 1; round <= m_rounds.rounds(); ++round) {
                    const TournamentRounds::Seat seat = m_rounds.seatOf(round, int(c));
                    if (seat.board > 0 && seat.white == int(c) &&
                        recountOf[std::size_t(seat.black)] == recountOf[c])
                        visit(seat.white, seat.black, m_results.result(round, seat.board));
                }
            }
        };
        walk([&](int w, int b, GameResult result) { encounter.count(w, b, result); });
        if (encounter.finishCounting())
            walk([&](int w, int b, GameResult result) { encounter.keep(w, b, result); });
    }
    encounter.finish();
    m_places.rank.resize(groupOf.size());
    m_places.score.resize(groupOf.size());
    Standings::take(encounter, recountOf, m_places);
    m_groupOf = std::move(groupOf);
    standings.rank(m_tally, &m_places);
    m_standings = std::move(standings);
}
