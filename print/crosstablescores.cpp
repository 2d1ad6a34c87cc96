/*
 * Turns the results into a mark for each side of every game, held by cycle and pair, and files the
 * standings rows by competitor number.
 */
#include "print/crosstablescores.h"

#include "core/tournamentrounds.h"

// The first mark is White's, the second Black's. A double forfeit is a loss for both, so the two
// need not mirror each other.
std::pair<CrossTableScores::Mark, CrossTableScores::Mark>
CrossTableScores::marksOf(GameResult result)
{
    switch (result) {
    case GameResult::none:
        return {unplayed, unplayed};
    case GameResult::whiteWins:
        return {won, lost};
    case GameResult::blackWins:
        return {lost, won};
    case GameResult::draw:
        return {drawn, drawn};
    case GameResult::whiteWinsByForfeit:
        return {wonByForfeit, lostByForfeit};
    case GameResult::blackWinsByForfeit:
        return {lostByForfeit, wonByForfeit};
    case GameResult::bothForfeit:
        return {lostByForfeit, lostByForfeit};
    }
    // Reached only by a value outside the listed ones, which then counts as unplayed.
    return {unplayed, unplayed};
}

CrossTableScores::CrossTableScores(const TournamentRounds &rounds, const ResultTable &results,
                                   const std::vector<StandingsRow> &rows,
                                   const TieBreaks &tieBreaks)
    : m_competitors(rounds.competitors()),
      m_cells(std::size_t(rounds.cycles()) * std::size_t(m_competitors) *
                  std::size_t(m_competitors),
              unplayed),
      m_rows(std::size_t(m_competitors)), m_tieBreaks(tieBreaks)
{
    const int perCycle = rounds.rounds() / rounds.cycles();
    for (int round = 1; round <= rounds.rounds(); ++round) {
        const int cycle = (round - 1) / perCycle + 1;
        rounds.forEachGame(round, [&](int board, int white, int black) {
            const auto [forWhite, forBlack] = marksOf(results.result(round, board));
            m_cells[index(white, black, cycle)] = forWhite;
            m_cells[index(black, white, cycle)] = forBlack;
        });
    }
    // Rows may come in any order, since each is placed by its competitor's number: competitor 3
    // goes to index 2. Numbers out of range are skipped, a repeated one overwrites the earlier
    // row, and a competitor without a row keeps a default one.
    for (const StandingsRow &row : rows)
        if (row.competitor >= 1 && row.competitor <= m_competitors)
            m_rows[std::size_t(row.competitor - 1)] = row;
}

// The array is built on the first call and then shared, so the pointer stays valid between calls.
const QString *CrossTableScores::texts()
{
    // In the order of Mark.
    static const QString marks[] = {
        QString(),           QStringLiteral("1"), QStringLiteral("\u00bd"),
        QStringLiteral("0"), QStringLiteral("+"), QStringLiteral("\u2212")};
    return marks;
}
