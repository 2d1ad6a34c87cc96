#include "formats/trfexport.h"

#include "core/competitornames.h"
#include "core/resulttable.h"
#include "core/roundpairings.h"
#include "core/standings.h"
#include "core/tournamentrounds.h"
#include "files/replacingfile.h"
#include "files/shownpath.h"
#include "formats/batchwriter.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace TrfExport {

namespace {

// The format's columns, counted from 1.
constexpr int startRankLast = 8;
constexpr int nameFirst = 15;
constexpr int nameWidth = 33;
constexpr int pointsLast = 84;
constexpr int rankLast = 89;
// Round k's field begins at firstRoundColumn + (k − 1) × roundWidth and fills its first eight
// columns: the opponent's number in four, the colour in the sixth, the result in the eighth.
constexpr int firstRoundColumn = 92;
constexpr int roundWidth = 10;
constexpr int roundFieldWidth = 8;

// One competitor's round: whom they meet, with which colour, and the result's code. A round
// without a game is the round robin's bye: no opponent, no colour, and nothing scored, which
// the format writes as a zero-point bye.
struct Seat
{
    qint16 opponent = 0;
    char colour = '-';
    char result = 'Z';
};

// The competitors' rounds are gathered for this many seats at a time (16 MB), a block of
// competitors with all their rounds, so that memory stays bounded for the largest tournament;
// each block walks every game once, so larger blocks mean fewer walks.
constexpr qsizetype seatsPerBlock = qsizetype(1) << 22;

Outcome fail(QString *error, const QString &path, const QString &reason)
{
    if (error)
        *error = QCoreApplication::translate(
                     "TrfExport", "The tournament report file \"%1\" was not written: %2.")
                     .arg(ShownPath::of(path), reason);
    return Outcome::Failed;
}

// A line of fixed columns: each field is put at its column, blanks filling the gap before it.
// Columns count characters, not bytes, so that a name in UTF-8 keeps the fields after it in
// place.
class ColumnLine
{
public:
    ColumnLine(const char *code, qsizetype capacity) : m_columns(int(qstrlen(code)))
    {
        m_bytes.reserve(capacity);
        m_bytes += code;
    }

    // text, of size bytes, begins at column and takes characters columns.
    void put(int column, const char *text, qsizetype size, int characters)
    {
        Q_ASSERT(column > m_columns);
        m_bytes.append(column - 1 - m_columns, ' ');
        m_bytes.append(text, size);
        m_columns = column - 1 + characters;
    }
    void put(int column, const QByteArray &text, int characters)
    {
        put(column, text.constData(), text.size(), characters);
    }
    // ASCII text ending at lastColumn.
    void putRight(int lastColumn, const QByteArray &text)
    {
        put(lastColumn - int(text.size()) + 1, text, int(text.size()));
    }

    // The line with its end.
    const QByteArray &finished()
    {
        m_bytes += "\r\n";
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    int m_columns;
};

// Text on one line: a line break or tab inside would break the file's lines and columns.
QString oneLine(const QString &text)
{
    QString line = text;
    for (QChar &c : line)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    return line;
}

// Free text after the line's code, from column 5.
void appendTextLine(QByteArray &out, const char *code, const QString &text)
{
    if (text.isEmpty())
        return;
    out += code;
    out += ' ';
    out += oneLine(text).toUtf8();
    out += "\r\n";
}

void appendDateLine(QByteArray &out, const char *code, QDate date)
{
    if (date.isValid())
        appendTextLine(out, code, date.toString(QStringLiteral("yyyy/MM/dd")));
}

// The round dates, each in YY/MM/DD in the columns of its round's field.
void appendRoundDates(QByteArray &out, const QList<QDate> &dates, int rounds)
{
    ColumnLine line("132", firstRoundColumn + qsizetype(rounds) * roundWidth);
    bool any = false;
    for (int round = 1; round <= rounds && round <= dates.size(); ++round) {
        const QDate date = dates.at(round - 1);
        if (!date.isValid())
            continue;
        const QByteArray text = date.toString(QStringLiteral("yy/MM/dd")).toLatin1();
        line.put(firstRoundColumn + (round - 1) * roundWidth, text, int(text.size()));
        any = true;
    }
    if (any)
        out += line.finished();
}

QByteArray headerOf(const Details &details, const TournamentRounds &rounds,
                    const CompetitorNames &names)
{
    QByteArray out;
    appendTextLine(out, "012", names.tournament());
    appendTextLine(out, "022", details.city);
    appendDateLine(out, "042", details.start);
    appendDateLine(out, "052", details.end);
    appendTextLine(out, "062", QString::number(rounds.competitors()));
    appendRoundDates(out, details.roundDates, rounds.rounds());
    return out;
}

// Points in the format's form, with one decimal: half-points 7 are "3.5".
QByteArray pointsText(int halfPoints)
{
    return QByteArray::number(halfPoints / 2) + (halfPoints % 2 ? ".5" : ".0");
}

// The name as typed, on one line and cut to the name field. A character outside the basic
// plane is one column, though two UTF-16 units.
void putName(ColumnLine &line, const QString &name)
{
    const QString text = oneLine(name);
    qsizetype end = 0;
    int characters = 0;
    while (end < text.size() && characters < nameWidth) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() &&
                          text.at(end + 1).isLowSurrogate();
        end += pair ? 2 : 1;
        ++characters;
    }
    line.put(nameFirst, text.left(end).toUtf8(), characters);
}

// The codes of a game's result for white and for black; a game without a result has none yet.
struct Codes
{
    char white;
    char black;
};

Codes codesOf(GameResult result)
{
    switch (result) {
    case GameResult::whiteWins:
        return {'1', '0'};
    case GameResult::blackWins:
        return {'0', '1'};
    case GameResult::draw:
        return {'=', '='};
    case GameResult::whiteWinsByForfeit:
        return {'+', '-'};
    case GameResult::blackWinsByForfeit:
        return {'-', '+'};
    case GameResult::bothForfeit:
        return {'-', '-'};
    case GameResult::none:
        break;
    }
    return {' ', ' '};
}

// The seats of competitors first … last (from 1), round after round: seats[(c − first) ×
// rounds + round − 1].
std::vector<Seat> seatsOf(const TournamentRounds &rounds, const ResultTable &results, int first,
                          int last)
{
    const int count = rounds.rounds();
    std::vector<Seat> seats(std::size_t(last - first + 1) * std::size_t(count));
    const auto seat = [&](int competitor, int round) -> Seat & {
        return seats[std::size_t(competitor - first) * std::size_t(count) + std::size_t(round - 1)];
    };
    for (int round = 1; round <= count; ++round) {
        rounds.forEachGame(round, [&](int board, int white, int black) {
            const Codes codes = codesOf(results.result(round, board));
            if (white >= first && white <= last)
                seat(white, round) = {qint16(black), 'w', codes.white};
            if (black >= first && black <= last)
                seat(black, round) = {qint16(white), 'b', codes.black};
        });
    }
    return seats;
}

// A round's field: the opponent's number in four columns, "0000" for none, then the colour and
// the result's code, each after a blank.
void putRound(ColumnLine &line, int round, const Seat &seat)
{
    char field[roundFieldWidth] = {'0', '0', '0', '0', ' ', seat.colour, ' ', seat.result};
    if (seat.opponent) {
        int number = seat.opponent;
        for (int digit = 3; digit >= 0; --digit, number /= 10)
            field[digit] = number ? char('0' + number % 10) : ' ';
    }
    line.put(firstRoundColumn + (round - 1) * roundWidth, field, roundFieldWidth, roundFieldWidth);
}

void appendPlayerLine(QByteArray &out, int competitor, const QString &name, const StandingsRow &row,
                      const Seat *seats, int rounds)
{
    ColumnLine line("001", firstRoundColumn + qsizetype(rounds) * roundWidth + 3 * nameWidth);
    line.putRight(startRankLast, QByteArray::number(competitor));
    putName(line, name);
    line.putRight(pointsLast, pointsText(row.points));
    line.putRight(rankLast, QByteArray::number(row.firstPlace));
    for (int round = 1; round <= rounds; ++round)
        putRound(line, round, seats[round - 1]);
    out += line.finished();
}

} // namespace

Outcome write(const QString &path, const Details &details, const TournamentRounds &rounds,
              const ResultTable &results, GamePoints points, const TieBreaks &tieBreaks,
              const CompetitorNames &names, const CancellableProgress &progress, QString *error)
{
    Q_ASSERT(results.rounds() == rounds.rounds() && results.boardsPerRound() == rounds.boards());
    ReplacingFile file(path);
    QString reason;
    if (!file.open(&reason))
        return fail(error, path, reason);

    const int competitors = rounds.competitors();
    const Standings standings =
        Standings::of(RoundPairings(rounds), results, competitors, points, tieBreaks);
    std::vector<const StandingsRow *> rowOf(std::size_t(competitors) + 1);
    for (const StandingsRow &row : standings.rows())
        rowOf[std::size_t(row.competitor)] = &row;

    const int roundCount = rounds.rounds();
    const int perBlock = int(
        std::clamp<qsizetype>(seatsPerBlock / std::max(roundCount, 1), 1, qsizetype(competitors)));
    BatchWriter writer(file.file());
    QByteArray batch;
    batch.reserve(BatchWriter::batchCapacity);
    batch += headerOf(details, rounds, names);
    for (int first = 1; first <= competitors; first += perBlock) {
        const int last = std::min(competitors, first + perBlock - 1);
        const std::vector<Seat> seats = seatsOf(rounds, results, first, last);
        for (int competitor = first; competitor <= last; ++competitor) {
            appendPlayerLine(
                batch, competitor, names.nameOf(competitor), *rowOf[std::size_t(competitor)],
                seats.data() + std::size_t(competitor - first) * roundCount, roundCount);
            if (batch.size() >= BatchWriter::batchSize && !writer.hand(batch))
                return fail(error, path, writer.problem());
        }
        if (progress && !progress(last, competitors))
            return Outcome::Cancelled;
    }
    if (!writer.hand(batch) || !writer.finish())
        return fail(error, path, writer.problem());
    if (!file.commit(&reason))
        return fail(error, path, reason);
    return Outcome::Made;
}

} // namespace TrfExport
