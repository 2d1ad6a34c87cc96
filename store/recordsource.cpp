#include "store/recordsource.h"

#include "store/schema.h"

namespace {

QString field(Schema::Field field)
{
    return QString::fromLatin1(Schema::fieldName(field));
}

} // namespace

QString RecordSource::whereClause() const
{
    // Kolo and System are whole-number fields: "=" selects exactly the rows whose decimal
    // text is the number's, which is what a digit-only pattern match would select.
    if (kind == Kind::OneRound)
        return QStringLiteral(" WHERE %1 = ? AND %2 = ?")
            .arg(field(Schema::Round), field(Schema::System));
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
        return {field(Schema::White), field(Schema::Black), QStringLiteral("rowid")};
    return {field(Schema::System), field(Schema::Round), field(Schema::White), field(Schema::Black),
            QStringLiteral("rowid")};
}
