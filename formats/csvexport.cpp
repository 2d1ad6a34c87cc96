#include "formats/csvexport.h"

#include "core/bergerfilename.h"
#include "core/competitornames.h"
#include "core/resulttable.h"
#include "core/tournamentplan.h"
#include "core/tournamentrounds.h"
#include "files/replacingfile.h"
#include "files/shownpath.h"
#include "formats/batchwriter.h"

#include <QCoreApplication>
#include <QList>

#include <charconv>

namespace CsvExport {

namespace {

Outcome fail(QString *error, const QString &path, const QString &reason)
{
    if (error)
        *error =
            QCoreApplication::translate("CsvExport", "The CSV file \"%1\" was not written: %2.")
                .arg(ShownPath::of(path), reason);
    return Outcome::Failed;
}

void appendNumber(QByteArray &out, int number)
{
    char digits[12];
    const char *end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end - digits);
}

// Every competitor's two cells, number and name, made once: a game's row is then its round,
// its board and two of these.
QList<QByteArray> competitorCells(int competitors, const CompetitorNames &names)
{
    QList<QByteArray> cells(competitors + 1);
    for (int number = 1; number <= competitors; ++number) {
        QByteArray &cell = cells[number];
        appendNumber(cell, number);
        cell += ',';
        cell += field(names.nameOf(number));
    }
    return cells;
}

// The cells every row of a round begins with: its number, and its date and time when the
// rounds have dates (empty where one has none).
QByteArray roundCells(int round, const TournamentPlan &plan, bool dated)
{
    QByteArray cells;
    appendNumber(cells, round);
    cells += ',';
    if (dated) {
        const QDate date = plan.dateOf(round);
        if (date.isValid())
            cells += date.toString(Qt::ISODate).toLatin1();
        cells += ',';
        if (date.isValid() && plan.startTime.isValid())
            cells += plan.startTime.toString(QStringLiteral("HH:mm")).toLatin1();
        cells += ',';
    }
    return cells;
}

// A game's result as FIDE's files write it, forfeits with "+" and "-". A forfeit's cell begins
// with a sign a spreadsheet would take for a formula (and show as an error), so it gets the "'"
// that field() puts before such a name.
QByteArrayView resultCell(GameResult result)
{
    switch (result) {
    case GameResult::none:
        break;
    case GameResult::whiteWins:
        return "1-0";
    case GameResult::blackWins:
        return "0-1";
    case GameResult::draw:
        return "1/2-1/2";
    case GameResult::whiteWinsByForfeit:
        return "'+/-";
    case GameResult::blackWinsByForfeit:
        return "'-/+";
    case GameResult::bothForfeit:
        return "'-/-";
    }
    return {};
}

} // namespace

QString fileName(int competitors)
{
    return BergerFileName::forSystem(qint16(competitors), BergerFileName::csvExtension);
}

QByteArray field(const QString &name)
{
    QString text = name;
    static const QString formulaStarts = QStringLiteral("=+-@\t");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        text.prepend(QLatin1Char('\''));
    QByteArray bytes = text.toUtf8();
    if (bytes.contains('"') || bytes.contains(',') || bytes.contains('\r') || bytes.contains('\n'))
        bytes = '"' + bytes.replace("\"", "\"\"") + '"';
    return bytes;
}

Outcome write(const QString &path, const TournamentRounds &rounds, const CompetitorNames &names,
              const TournamentPlan &plan, const CancellableProgress &progress, QString *error,
              const ResultTable *results)
{
    Q_ASSERT(!results || (results->rounds() == rounds.rounds() &&
                          results->boardsPerRound() == rounds.boards()));
    ReplacingFile file(path);
    QString reason;
    if (!file.open(&reason))
        return fail(error, path, reason);

    const bool dated = plan.hasDates();
    const QList<QByteArray> cells = competitorCells(rounds.competitors(), names);
    const qint64 total = qint64(rounds.rounds()) * rounds.boards();
    qint64 done = 0;
    BatchWriter writer(file.file());
    QByteArray batch;
    batch.reserve(BatchWriter::batchCapacity);
    batch += dated ? QByteArrayLiteral("Round,Date,Time,Board,White,White name,Black,Black name")
                   : QByteArrayLiteral("Round,Board,White,White name,Black,Black name");
    batch += results ? QByteArrayLiteral(",Result\r\n") : QByteArrayLiteral("\r\n");
    for (int round = 1; round <= rounds.rounds(); ++round) {
        const QByteArray roundCell = roundCells(round, plan, dated);
        rounds.forEachGame(round, [&](int board, int white, int black) {
            batch += roundCell;
            appendNumber(batch, board);
            batch += ',';
            batch += cells[white];
            batch += ',';
            batch += cells[black];
            if (results) {
                batch += ',';
                batch.append(resultCell(results->result(round, board)));
            }
            batch += "\r\n";
        });
        if (const int sitsOut = rounds.bye(round)) {
            batch += roundCell;
            batch += ',';
            batch += cells[sitsOut];
            batch += results ? ",,bye,\r\n" : ",,bye\r\n";
        }
        done += rounds.boards();
        if (batch.size() >= BatchWriter::batchSize) {
            if (!writer.hand(batch))
                return fail(error, path, writer.problem());
            if (progress && !progress(done, total))
                return Outcome::Cancelled;
        }
    }
    if (!writer.hand(batch) || !writer.finish())
        return fail(error, path, writer.problem());
    if (!file.commit(&reason))
        return fail(error, path, reason);
    if (progress)
        progress(total, total);
    return Outcome::Made;
}

} // namespace CsvExport
