#include "core/numberedcodelinelist.h"

#include "core/roundlisting.h"

void NumberedCodeLineList::derive(int round, QByteArrayView codeLine, QByteArray &out) const
{
    RoundListing::appendNumberedCodeLine(round, codeLine, out);
}
