#include "core/roundlinelist.h"

#include "core/roundlisting.h"

void RoundLineList::derive(int round, QByteArrayView numberedCodeLine, QByteArray &out) const
{
    RoundListing::appendRoundLine(round, numberedCodeLine, out);
}
