/*
 * Turns one round of a tournament into table rows. showRound() copies the round's pairs and the
 * number of whoever sits out into m_games and m_bye, and the row count and cell texts follow from
 * these two. Results are not copied but looked up in the shared table, so after a change
 * resultChanged() only has to make the views ask again. Rows count from 0 and boards from 1, so a
 * board is its row plus one throughout.
 */
#include "windows/roundgamesmodel.h"

#include "core/competitornames.h"
#include "core/resulttable.h"
#include "core/resulttexts.h"
#include "core/tournamentrounds.h"

RoundGamesModel::RoundGamesModel(const TournamentRounds &rounds, const CompetitorNames &names,
                                 const ResultTable &results, QObject *parent)
    : QAbstractTableModel(parent), m_rounds(rounds), m_names(names), m_results(results)
{
    showRound(1);
}

void RoundGamesModel::showRound(int round)
{
    Q_ASSERT(round >= 1 && round <= m_rounds.rounds());
    // The number of rows and every cell may change, so the views are told to drop all they hold.
    // Both m_games and m_bye must be set before endResetModel(), when views ask again.
    beginResetModel();
    m_round = round;
    m_games.clear();
    m_games.reserve(std::size_t(m_rounds.boards()));
    // Rows take the order in which the games are delivered: the first becomes row 0, shown as
    // board 1.
    m_rounds.forEachGame(round, [&](int, int white, int black) {
        m_games.push_back({white, black});
    });
    m_bye = m_rounds.bye(round);
    endResetModel();
}

void RoundGamesModel::resultChanged(int round, int board)
{
    // A round not on show has no rows to repaint; its results are looked up when it is shown.
    if (round != m_round)
        return;
    // The whole row is reported, not just the result cell, because every cell's accessible text
    // speaks the result. Board 3 gives row 2, columns 0 to 5.
    emit dataChanged(index(board - 1, 0), index(board - 1, columns - 1));
}

int RoundGamesModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, hence 0 under a valid parent. Four boards and a bye give
    // five rows, the bye in row 4; m_bye is 0 when nobody sits out.
    return parent.isValid() ? 0 : boards() + (m_bye ? 1 : 0);
}

int RoundGamesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns);
}

QVariant RoundGamesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole) {
        const bool number = index.column() == boardColumn || index.column() == whiteColumn ||
                            index.column() == blackColumn;
        if (index.column() == resultColumn)
            return int(Qt::AlignCenter);
        return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    if (index.row() < boards())
        return gameData(index.row(), index.column(), role);
    return byeData(index.column(), role);
}

QVariant RoundGamesModel::gameData(int row, int column, int role) const
{
    if (role == Qt::AccessibleTextRole)
        return spokenGame(row);
    if (role != Qt::DisplayRole)
        return {};
    const Game &game = m_games[std::size_t(row)];
    switch (column) {
    case boardColumn:
        return row + 1;
    case whiteColumn:
        return game.white;
    case whiteNameColumn:
        return m_names.nameOf(game.white);
    case resultColumn:
        return ResultTexts::shown(m_results.result(m_round, row + 1));
    case blackColumn:
        return game.black;
    case blackNameColumn:
        return m_names.nameOf(game.black);
    default:
        return {};
    }
}

// The one who sits out is listed in White's columns, and the board and Black's columns stay empty.
QVariant RoundGamesModel::byeData(int column, int role) const
{
    if (role == Qt::AccessibleTextRole)
        return tr("%1 sits out this round").arg(ResultTexts::competitor(m_bye, m_names));
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case whiteColumn:
        return m_bye;
    case whiteNameColumn:
        return m_names.nameOf(m_bye);
    case resultColumn:
        return tr("bye");
    default:
        return {};
    }
}

QString RoundGamesModel::spokenGame(int row) const
{
    const Game &game = m_games[std::size_t(row)];
    // The three texts go in through one arg() call, so a name that happens to contain "%4" is not
    // taken for a place to fill.
    return tr("Board %1, %2 against %3, %4")
        .arg(row + 1)
        .arg(ResultTexts::competitor(game.white, m_names),
             ResultTexts::competitor(game.black, m_names),
             ResultTexts::spoken(m_results.result(m_round, row + 1)));
}

QVariant RoundGamesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case boardColumn:
        return tr("Board");
    case whiteColumn:
        return tr("White");
    case whiteNameColumn:
    case blackNameColumn:
        return tr("Name");
    case resultColumn:
        return tr("Result");
    case blackColumn:
        return tr("Black");
    default:
        return {};
    }
}
