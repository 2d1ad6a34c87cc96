#pragma once

#include <QString>

// What the draw window needs of the pairing window: a run for a given count.
class PairingAccess
{
public:
    virtual ~PairingAccess() = default;

    // Writes count into the competitor box and presses "Create Pairings"; the whole run,
    // which refills the combinations list, is over when this returns.
    virtual void runPairing(const QString &count) = 0;
};
