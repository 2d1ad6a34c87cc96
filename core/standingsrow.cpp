#include "core/standingsrow.h"

QString StandingsRow::placeText() const
{
    if (firstPlace == lastPlace)
        return QString::number(firstPlace);
    return QString::number(firstPlace) + QChar(0x2013) + QString::number(lastPlace);
}

std::optional<PointParts> StandingsRow::tieBreakValue(TieBreak tieBreak) const
{
    switch (tieBreak) {
    case TieBreak::sonnebornBerger:
        return PointParts{sonnebornBerger, 4};
    case TieBreak::wins:
        return PointParts{wins, 1};
    case TieBreak::directEncounter:
        if (directEncounter)
            return PointParts{*directEncounter, 2};
        return std::nullopt;
    case TieBreak::koya:
        return PointParts{koya, 2};
    }
    return std::nullopt;
}
