#include "formats/standingscsv.h"

#include "core/competitornames.h"
#include "core/standingsrow.h"
#include "files/replacingfile.h"
#include "files/shownpath.h"
#include "formats/csvexport.h"

#include <QCoreApplication>

namespace StandingsCsv {

namespace {

QByteArray headerOf(TieBreak tieBreak)
{
    switch (tieBreak) {
    case TieBreak::sonnebornBerger:
        return QByteArrayLiteral("Sonneborn-Berger");
    case TieBreak::wins:
        return QByteArrayLiteral("Wins");
    case TieBreak::directEncounter:
        return QByteArrayLiteral("Direct encounter");
    case TieBreak::koya:
        return QByteArrayLiteral("Koya");
    }
    return QByteArray();
}

// A count (never negative) of parts as a decimal number without trailing zeros: 5 halves are
// "2.5", 25 quarters "6.25".
QByteArray decimal(PointParts value)
{
    QByteArray text = QByteArray::number(value.count / value.perPoint);
    const qint64 rest = value.count % value.perPoint;
    if (rest == 0)
        return text;
    QByteArray hundredths = QByteArray::number(rest * 100 / value.perPoint);
    if (hundredths.endsWith('0'))
        hundredths.chop(1);
    return text + '.' + hundredths;
}

} // namespace

QByteArray bytes(const std::vector<StandingsRow> &rows, const TieBreaks &tieBreaks,
                 const CompetitorNames &names)
{
    QByteArray out("Place,Number,Name,Points,Games");
    for (const TieBreak tieBreak : tieBreaks)
        out += ',' + headerOf(tieBreak);
    out += "\r\n";
    for (const StandingsRow &row : rows) {
        out += row.placeText().toUtf8();
        out += ',';
        out += QByteArray::number(row.competitor);
        out += ',';
        out += CsvExport::field(names.nameOf(row.competitor));
        out += ',';
        out += decimal(row.pointParts());
        out += ',';
        out += QByteArray::number(row.gamesPlayed);
        for (const TieBreak tieBreak : tieBreaks) {
            out += ',';
            if (const std::optional<PointParts> value = row.tieBreakValue(tieBreak))
                out += decimal(*value);
        }
        out += "\r\n";
    }
    return out;
}

bool write(const QString &path, const std::vector<StandingsRow> &rows, const TieBreaks &tieBreaks,
           const CompetitorNames &names, QString *error)
{
    ReplacingFile file(path);
    QString reason;
    const QByteArray contents = bytes(rows, tieBreaks, names);
    bool written = file.open(&reason);
    if (written && file.file().write(contents) != contents.size()) {
        reason = file.file().errorString();
        written = false;
    }
    if (written)
        written = file.commit(&reason);
    if (!written && error)
        *error = QCoreApplication::translate("StandingsCsv",
                                             "The standings were not written to \"%1\": %2.")
                     .arg(ShownPath::of(path), reason);
    return written;
}

} // namespace StandingsCsv
