#include "recordsource.h"

QString RecordSource::fromClause() const
{
    // Kolo and System are whole-number fields: "=" selects exactly the rows whose decimal
    // text is the number's, which is what a digit-only pattern match would select.
    if (kind == Kind::OneRound)
        return QStringLiteral(" FROM Zreb WHERE Kolo = ? AND System = ?");
    return QStringLiteral(" FROM Zreb");
}

QString RecordSource::orderClause(bool reversed) const
{
    // rowid last gives equal rows a fixed place; the display-order index serves both ways.
    if (kind == Kind::OneRound)
        return reversed ? QStringLiteral(" ORDER BY Bijeli DESC, Crni DESC, rowid DESC")
                        : QStringLiteral(" ORDER BY Bijeli, Crni, rowid");
    return reversed
               ? QStringLiteral(" ORDER BY System DESC, Kolo DESC, Bijeli DESC, Crni DESC, rowid DESC")
               : QStringLiteral(" ORDER BY System, Kolo, Bijeli, Crni, rowid");
}

QVariantList RecordSource::boundValues() const
{
    if (kind == Kind::OneRound)
        return {int(round), int(system)};
    return {};
}
