#pragma once

#include "core/gamepoints.h"

#include <array>
#include <vector>

// The sums of the standings, game by game: first every competitor's points, wins, games
// played over the board and games with a result; once those are final, each game again for
// Sonneborn-Berger and Koya, which weigh it by the opponent's final points. Competitors are
// numbered from 1; the number above the highest is the bye, whose games score nothing.
class StandingsTally
{
public:
    StandingsTally(int competitors, GamePoints points);

    int competitors() const { return m_competitors; }
    const GamePoints &gamePoints() const { return m_gamePoints; }

    // The first pass, once for every game of the tournament.
    void count(int white, int black, GameResult result)
    {
        add(m_counts[std::size_t(white)], m_whiteGain[std::size_t(result)]);
        add(m_counts[std::size_t(black)], m_blackGain[std::size_t(result)]);
    }
    // Takes a game counted before out of the first pass, for a result changed since; then
    // finishCounting() again.
    void uncount(int white, int black, GameResult result)
    {
        subtract(m_counts[std::size_t(white)], m_whiteGain[std::size_t(result)]);
        subtract(m_counts[std::size_t(black)], m_blackGain[std::size_t(result)]);
    }
    // Ends the first pass: the points are final.
    void finishCounting();
    // The second pass, once for every game again.
    void weigh(int white, int black, GameResult result)
    {
        const Weight &whiteWeight = m_weights[std::size_t(white)];
        const Weight &blackWeight = m_weights[std::size_t(black)];
        const qint64 whiteTakes = m_whiteTakes[std::size_t(result)];
        const qint64 blackTakes = m_blackTakes[std::size_t(result)];
        Sums &whiteSums = m_sums[std::size_t(white)];
        Sums &blackSums = m_sums[std::size_t(black)];
        whiteSums.sonnebornBerger += whiteTakes * blackWeight.points;
        whiteSums.koya += whiteTakes & blackWeight.koyaMask;
        blackSums.sonnebornBerger += blackTakes * whiteWeight.points;
        blackSums.koya += blackTakes & whiteWeight.koyaMask;
    }

    // Takes a game weighed before out of the second pass, weighed as it was: before its own
    // result or either side's points change.
    void unweigh(int white, int black, GameResult result)
    {
        const Weight &whiteWeight = m_weights[std::size_t(white)];
        const Weight &blackWeight = m_weights[std::size_t(black)];
        const qint64 whiteTakes = m_whiteTakes[std::size_t(result)];
        const qint64 blackTakes = m_blackTakes[std::size_t(result)];
        Sums &whiteSums = m_sums[std::size_t(white)];
        Sums &blackSums = m_sums[std::size_t(black)];
        whiteSums.sonnebornBerger -= whiteTakes * blackWeight.points;
        whiteSums.koya -= whiteTakes & blackWeight.koyaMask;
        blackSums.sonnebornBerger -= blackTakes * whiteWeight.points;
        blackSums.koya -= blackTakes & whiteWeight.koyaMask;
    }

    int points(int competitor) const
    {
        return low(m_counts[std::size_t(competitor)].pointsAndWins);
    }
    int wins(int competitor) const { return high(m_counts[std::size_t(competitor)].pointsAndWins); }
    int gamesPlayed(int competitor) const
    {
        return low(m_counts[std::size_t(competitor)].playedAndResulted);
    }
    qint64 sonnebornBerger(int competitor) const
    {
        return m_sums[std::size_t(competitor)].sonnebornBerger;
    }
    int koya(int competitor) const { return int(m_sums[std::size_t(competitor)].koya); }

private:
    // Two counts in the halves of one word each, so that a game's share is added in two steps.
    struct Counts
    {
        quint64 pointsAndWins = 0;
        quint64 playedAndResulted = 0;
    };
    struct Weight
    {
        qint64 points = 0;
        // All ones when the competitor's points reach half of what the games with a result
        // could have brought, else 0.
        qint64 koyaMask = 0;
    };
    struct Sums
    {
        qint64 sonnebornBerger = 0;
        qint64 koya = 0;
    };

    static void add(Counts &counts, const Counts &gain)
    {
        counts.pointsAndWins += gain.pointsAndWins;
        counts.playedAndResulted += gain.playedAndResulted;
    }
    static void subtract(Counts &counts, const Counts &gain)
    {
        counts.pointsAndWins -= gain.pointsAndWins;
        counts.playedAndResulted -= gain.playedAndResulted;
    }
    static constexpr quint64 pair(quint32 low, quint32 high) { return low | quint64(high) << 32; }
    static constexpr int low(quint64 pair) { return int(quint32(pair)); }
    static constexpr int high(quint64 pair) { return int(pair >> 32); }

    int m_competitors;
    GamePoints m_gamePoints;
    std::array<Counts, gameResultKinds> m_whiteGain;
    std::array<Counts, gameResultKinds> m_blackGain;
    std::array<qint64, gameResultKinds> m_whiteTakes;
    std::array<qint64, gameResultKinds> m_blackTakes;
    std::vector<Counts> m_counts;
    std::vector<Weight> m_weights;
    std::vector<Sums> m_sums;
};
