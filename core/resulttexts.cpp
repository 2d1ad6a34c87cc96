#include "core/resulttexts.h"

#include "core/competitornames.h"

#include <QCoreApplication>

namespace ResultTexts {

QString shown(GameResult result)
{
    switch (result) {
    case GameResult::none:
        return QString();
    case GameResult::whiteWins:
        return QStringLiteral("1\u20130");
    case GameResult::blackWins:
        return QStringLiteral("0\u20131");
    case GameResult::draw:
        return QStringLiteral("\u00bd\u2013\u00bd");
    case GameResult::whiteWinsByForfeit:
        return QStringLiteral("+/\u2212");
    case GameResult::blackWinsByForfeit:
        return QStringLiteral("\u2212/+");
    case GameResult::bothForfeit:
        return QStringLiteral("\u2212/\u2212");
    }
    return QString();
}

QString spoken(GameResult result)
{
    switch (result) {
    case GameResult::none:
        return QCoreApplication::translate("ResultTexts", "no result");
    case GameResult::whiteWins:
        return QCoreApplication::translate("ResultTexts", "white wins");
    case GameResult::blackWins:
        return QCoreApplication::translate("ResultTexts", "black wins");
    case GameResult::draw:
        return QCoreApplication::translate("ResultTexts", "draw");
    case GameResult::whiteWinsByForfeit:
        return QCoreApplication::translate("ResultTexts", "white wins by forfeit");
    case GameResult::blackWinsByForfeit:
        return QCoreApplication::translate("ResultTexts", "black wins by forfeit");
    case GameResult::bothForfeit:
        return QCoreApplication::translate("ResultTexts", "both forfeit");
    }
    return QString();
}

QString competitor(int number, const CompetitorNames &names)
{
    const QString name = names.nameOf(number);
    return name.isEmpty() ? QString::number(number) : QString::number(number) + u' ' + name;
}

QString points(qint64 halfPoints)
{
    return points(PointParts{halfPoints, 2});
}

QString points(PointParts value)
{
    static const QString quarterFractions[] = {QString(), QStringLiteral("\u00bc"),
                                               QStringLiteral("\u00bd"), QStringLiteral("\u00be")};
    const qint64 whole = value.count / value.perPoint;
    const QString &fraction = quarterFractions[value.count % value.perPoint * 4 / value.perPoint];
    if (fraction.isEmpty())
        return QString::number(whole);
    return whole == 0 ? fraction : QString::number(whole) + fraction;
}

QString caption(TieBreak tieBreak)
{
    switch (tieBreak) {
    case TieBreak::sonnebornBerger:
        return QCoreApplication::translate("ResultTexts", "SB");
    case TieBreak::wins:
        return QCoreApplication::translate("ResultTexts", "Wins");
    case TieBreak::directEncounter:
        return QCoreApplication::translate("ResultTexts", "DE");
    case TieBreak::koya:
        return QCoreApplication::translate("ResultTexts", "Koya");
    }
    return QString();
}

} // namespace ResultTexts
