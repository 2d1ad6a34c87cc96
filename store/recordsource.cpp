#include "store/recordsource.h"

#include "store/schema.h"

const char *RecordSource::countStatement() const
{
    return kind == Kind::OneRound ? Schema::countOneRound : Schema::countAllRows;
}

QVariantList RecordSource::boundValues() const
{
    if (kind == Kind::OneRound)
        return {int(round), int(system)};
    return {};
}

QList<int> RecordSource::orderKeys() const
{
    using namespace Schema;
    // Within one round of one system the display-order index is already narrowed to the
    // rows in order of white, black and identifier.
    if (kind == Kind::OneRound)
        return {White, Black, rowIdentifier};
    return {System, Round, White, Black, rowIdentifier};
}
