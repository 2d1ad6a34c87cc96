#include "numberedcodelinelist.h"

#include "roundlisting.h"

void NumberedCodeLineList::derive(int round, QByteArrayView codeLine, QByteArray &out) const
{
    RoundListing::appendNumberedCodeLine(round, codeLine, out);
}
