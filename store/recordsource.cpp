#include "store/recordsource.h"

#include "store/schema.h"

QByteArray RecordSource::whereClause() const
{
    return kind == Kind::OneRound ? Schema::oneRoundWhere() : QByteArray();
}

QVariantList RecordSource::boundValues() const
{
    if (kind == Kind::OneRound)
        return {int(round), int(system)};
    return {};
}

QList<QByteArray> RecordSource::orderKeys() const
{
    using namespace Schema;
    // Within one round of one system the display-order index is already narrowed to the
    // rows in order of white, black and identifier.
    if (kind == Kind::OneRound)
        return {fieldName(White), fieldName(Black), rowIdentifier()};
    return {fieldName(System), fieldName(Round), fieldName(White), fieldName(Black),
            rowIdentifier()};
}
