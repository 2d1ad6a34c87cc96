#include "windows/pairingwindowtable.h"

// The captions are the window's own in every language; the names a screen reader gives its
// controls are translated.
QList<ControlRow> PairingWindowTable::rows()
{
    using Kind = ControlRow::Kind;
    return {
        {"txtPlayers", Kind::ClearingNumberBox, nullptr, QRect(120, 120, 1695, 285),
         QStringLiteral("10"), tr("Number of competitors")},
        {"cmdGo", Kind::Button, nullptr, QRect(120, 480, 1695, 495),
         QStringLiteral("Create Pairings"), QStringLiteral("Create Pairings")},
        {"List1", Kind::RoundList, nullptr, QRect(1920, 120, 8895, 6690), QString(), tr("Rounds")},
        // The steps of the run, which only the run itself presses.
        {"cmdCal", Kind::HiddenButton, nullptr, QRect(), QStringLiteral("Calculate")},
        {"cmdPrepisi", Kind::HiddenButton, nullptr, QRect(), QStringLiteral("Prepiši")},
        {"cmdIzdvoji", Kind::HiddenButton, nullptr, QRect(), QStringLiteral("Izdvoji")},
    };
}
