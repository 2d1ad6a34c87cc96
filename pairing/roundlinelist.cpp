#include "roundlinelist.h"

#include "roundlisting.h"

void RoundLineList::derive(int round, QByteArrayView numberedCodeLine, QByteArray &out) const
{
    RoundListing::appendRoundLine(round, numberedCodeLine, out);
}
