#include "formats/csvexport.h"

#include "core/bergerfilename.h"
#include "core/competitornames.h"
#include "core/schedule.h"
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
    const int bye = names.byeIn(competitors);
    QList<QByteArray> cells(competitors + 1);
    for (int number = 1; number <= competitors; ++number) {
        QByteArray &cell = cells[number];
        appendNumber(cell, number);
        cell += ',';
        cell += number == bye ? QByteArrayLiteral("bye") : field(names.nameOf(number));
    }
    return cells;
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

Outcome write(const QString &path, int competitors, const CompetitorNames &names,
              const CancellableProgress &progress, QString *error)
{
    ReplacingFile file(path);
    QString reason;
    if (!file.open(&reason))
        return fail(error, path, reason);

    const Schedule schedule(competitors);
    const QList<QByteArray> cells = competitorCells(competitors, names);
    const qint64 total = qint64(schedule.rounds()) * schedule.gamesPerRound();
    qint64 done = 0;
    BatchWriter writer(file.file());
    QByteArray batch;
    batch.reserve(BatchWriter::batchCapacity);
    batch += "Round,Board,White,White name,Black,Black name\r\n";
    for (int round = 1; round <= schedule.rounds(); ++round) {
        QByteArray roundCell;
        appendNumber(roundCell, round);
        roundCell += ',';
        int board = 0;
        schedule.forEachGame(round, [&](int white, int black) {
            batch += roundCell;
            appendNumber(batch, ++board);
            batch += ',';
            batch += cells[white];
            batch += ',';
            batch += cells[black];
            batch += "\r\n";
        });
        done += schedule.gamesPerRound();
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
