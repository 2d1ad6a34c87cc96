#include "store/recordsource.h"

QString RecordSource::whereClause() const
{
    // Kolo and System are whole-number fields: "=" selects exactly the rows whose decimal
    // text is the number's, which is what a digit-only pattern match would select.
    if (kind == Kind::OneRound)
        return QStringLiteral(" WHERE Kolo = ? AND System = ?");
    return {};
}

QVariantList RecordSource::boundValues() const
{
    if (kind == Kind::OneRound)
        return {int(round), int(system)};
    return {};
}

QStringList RecordSource::orderKeys() const
{
    // Within one round of one system the display-order index is already narrowed to the
    // rows in order of white, black and rowid.
    if (kind == Kind::OneRound)
        return {QStringLiteral("Bijeli"), QStringLiteral("Crni"), QStringLiteral("rowid")};
    return {QStringLiteral("System"), QStringLiteral("Kolo"), QStringLiteral("Bijeli"),
            QStringLiteral("Crni"), QStringLiteral("rowid")};
}
