/*
 * Turns standings rows into table cells, headers and spoken text for the views. show() hands in
 * the rows and tie-breaks together; the column count, the cells and the headers are worked out
 * from them, five fixed columns first and one per tie-break after those. Names are looked up when
 * a cell is asked for and not kept with the rows.
 */
#include "windows/standingsmodel.h"

#include "core/competitornames.h"
#include "core/resulttexts.h"

StandingsModel::StandingsModel(const CompetitorNames &names, QObject *parent)
    : QAbstractTableModel(parent), m_names(names)
{
}

void StandingsModel::show(std::vector<StandingsRow> rows, const TieBreaks &tieBreaks)
{
    // While the row count and the tie-breaks stay the same, so does the shape of the table;
    // changed data is then enough and the views keep their selection and scroll position. Anything
    // else needs a reset.
    const bool sameColumns = tieBreaks == m_tieBreaks && rows.size() == m_rows.size();
    if (sameColumns) {
        // Most results move few lines; the views repaint what they show either way.
        m_rows = std::move(rows);
        // An empty table has no last cell; 10 rows with 2 tie-breaks are reported from (0, 0) to
        // (9, 6).
        if (!m_rows.empty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    m_tieBreaks = tieBreaks;
    endResetModel();
}

int StandingsModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: no cell has rows beneath it.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int StandingsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(fixedColumns + m_tieBreaks.size());
}

QString StandingsModel::text(const StandingsRow &row, int column) const
{
    switch (column) {
    case placeColumn:
        return row.placeText();
    case numberColumn:
        return QString::number(row.competitor);
    case nameColumn:
        return m_names.nameOf(row.competitor);
    case pointsColumn:
        return ResultTexts::points(row.points);
    case gamesColumn:
        return QString::number(row.gamesPlayed);
    default:
        break;
    }
    // Column 5 is the first tie-break, at position 0; one without a value shows an empty cell.
    const std::optional<PointParts> value =
        row.tieBreakValue(m_tieBreaks.at(column - fixedColumns));
    return value ? ResultTexts::points(*value) : QString();
}

QVariant StandingsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const StandingsRow &row = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return text(row, index.column());
    case Qt::TextAlignmentRole:
        return int((index.column() == nameColumn ? Qt::AlignLeft : Qt::AlignRight) |
                   Qt::AlignVCenter);
    // The whole row is spoken, whichever of its cells is asked.
    case Qt::AccessibleTextRole: {
        QString spoken = tr("Place %1, %2, %3 points, %4 games")
                             .arg(row.placeText(), ResultTexts::competitor(row.competitor, m_names),
                                  ResultTexts::points(row.points))
                             .arg(row.gamesPlayed);
        for (int k = 0; k < m_tieBreaks.size(); ++k)
            spoken += tr(", %1 %2").arg(spokenName(m_tieBreaks.at(k)), text(row, fixedColumns + k));
        return spoken;
    }
    default:
        return {};
    }
}

QVariant StandingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    // Answered before the other roles are turned away; only the tie-break columns have a tool tip.
    if (role == Qt::ToolTipRole && section >= fixedColumns)
        return spokenName(m_tieBreaks.at(section - fixedColumns));
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case placeColumn:
        return tr("Place");
    case numberColumn:
        return tr("No.");
    case nameColumn:
        return tr("Name");
    case pointsColumn:
        return tr("Points");
    case gamesColumn:
        return tr("Games");
    default:
        return ResultTexts::caption(m_tieBreaks.at(section - fixedColumns));
    }
}

QString StandingsModel::spokenName(TieBreak tieBreak)
{
    switch (tieBreak) {
    case TieBreak::sonnebornBerger:
        return tr("Sonneborn-Berger");
    case TieBreak::wins:
        return tr("number of wins");
    case TieBreak::directEncounter:
        return tr("direct encounter");
    case TieBreak::koya:
        return tr("Koya");
    }
    // Reached only by a value that is none of the four above.
    return QString();
}
