#pragma once

#include <QAbstractTableModel>
#include <vector>

class CompetitorNames;
class ResultTable;
class TournamentRounds;

// One round's games as the Results window lists them: a row a board (board, white's number
// and name, the result, black's number and name), and after them, apart, the line of the one
// who sits the round out. The games come from the rounds' closed form when a round is shown;
// the results are read from the table at each paint.
class RoundGamesModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        boardColumn,
        whiteColumn,
        whiteNameColumn,
        resultColumn,
        blackColumn,
        blackNameColumn,
        columns
    };

    // rounds, names and results must outlive the model; round 1 is shown.
    RoundGamesModel(const TournamentRounds &rounds, const CompetitorNames &names,
                    const ResultTable &results, QObject *parent = nullptr);

    // Shows round (1 … rounds).
    void showRound(int round);
    int round() const { return m_round; }

    // The games on boards: rows 0 … boards() − 1 are boards 1 … boards().
    int boards() const { return int(m_games.size()); }
    // The row of the bye's line, −1 when everyone plays.
    int byeRow() const { return m_bye ? boards() : -1; }

    // The result of board (from 1) of round has changed.
    void resultChanged(int round, int board);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Game
    {
        int white = 0;
        int black = 0;
    };

    QVariant gameData(int row, int column, int role) const;
    QVariant byeData(int column, int role) const;
    // "Board 3, 4 Dan Ray against 7 Eve Adams, draw".
    QString spokenGame(int row) const;

    const TournamentRounds &m_rounds;
    const CompetitorNames &m_names;
    const ResultTable &m_results;
    int m_round = 1;
    std::vector<Game> m_games;
    int m_bye = 0;
};
