#pragma once

#include "core/standingsrow.h"
#include "core/tiebreak.h"

#include <QAbstractTableModel>
#include <vector>

class CompetitorNames;

// The standings as the Results window shows them: place ("3–4" when shared), number, name,
// points, games played, then the chosen tie-breaks in their order.
class StandingsModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { placeColumn, numberColumn, nameColumn, pointsColumn, gamesColumn, fixedColumns };

    // names must outlive the model.
    explicit StandingsModel(const CompetitorNames &names, QObject *parent = nullptr);

    // Shows rows, in standing order, with the tie-breaks' columns.
    void show(std::vector<StandingsRow> rows, const TieBreaks &tieBreaks);

    const std::vector<StandingsRow> &rows() const { return m_rows; }
    const TieBreaks &tieBreaks() const { return m_tieBreaks; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A tie-break in words for a screen reader; its caption is ResultTexts::caption().
    static QString spokenName(TieBreak tieBreak);

private:
    QString text(const StandingsRow &row, int column) const;

    const CompetitorNames &m_names;
    std::vector<StandingsRow> m_rows;
    TieBreaks m_tieBreaks;
};
