#include "store/drawstore.h"

#include "core/linelist.h"
#include "core/roundlinescan.h"
#include "store/commandcounts.h"
#include "store/engineproblem.h"
#include "store/schema.h"
#include "store/statement.h"
#include "store/storeconnection.h"
#include "store/storefile.h"
#include "store/writetransaction.h"

#include <QDir>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <sqlite3.h>

namespace {

// About the rows removed per step of a deletion, so the window can repaint between steps.
constexpr int deleteChunk = 20000;

// The file as the user reads it in a message.
QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The cut-out text of a competitor number as its value: one to three decimal digits.
std::optional<int> competitorNumber(QByteArrayView digits)
{
    if (digits.isEmpty() || digits.size() > 3)
        return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Sets *error when the caller asked for it.
bool fail(QString *error, const QString &head, const QString &reason)
{
    if (error)
        *error = head + QLatin1Char(' ') + reason;
    return false;
}

// Why a deletion that removed fewer rows than there were is not kept.
QString keptRows(qint64 deleted, qint64 rows)
{
    return QStringLiteral("Only %1 of its %2 rows could be deleted: something in the database, "
                          "such as a trigger, kept the others. Nothing was deleted.")
        .arg(deleted)
        .arg(rows);
}

// Whether Zreb holds a row of the system, read on an open connection.
std::optional<bool> holdsSystem(sqlite3 *db, qint16 system)
{
    Statement probe(db, Schema::findSystem);
    if (!probe.bind(1, system))
        return std::nullopt;
    const int stepped = probe.step();
    if (stepped == SQLITE_ROW)
        return true;
    if (stepped == SQLITE_DONE)
        return false;
    return std::nullopt;
}

// The first column of the first row of a query on the system. read is false when the query
// failed; value is empty when it found no row.
struct Lookup
{
    bool read = false;
    std::optional<qint64> value;
};

Lookup lookUp(sqlite3 *db, const QByteArray &sql, qint16 system)
{
    Statement query(db, sql);
    if (!query.bind(1, system))
        return {};
    const int stepped = query.step();
    if (stepped == SQLITE_DONE)
        return {true, std::nullopt};
    if (stepped != SQLITE_ROW)
        return {};
    return {true, query.columnInt64(0)};
}

// What every writing command begins with: the store opened, a write transaction begun on it and
// the row counts in the command's hands. problem() says why not, in the program's words.
class WritingCommand
{
public:
    explicit WritingCommand(const QString &storePath)
        : m_connection(StoreFile::open(storePath, &m_problem))
    {
        if (!m_connection)
            return;
        sqlite3 *const db = m_connection->handle();
        m_transaction.emplace(db);
        if (!m_transaction->begun()) {
            m_problem = EngineProblem::of(db);
            return;
        }
        m_counts.emplace(db);
        if (!m_counts->ready()) {
            m_problem = m_counts->problem();
            return;
        }
        m_ready = true;
    }

    bool ready() const { return m_ready; }
    const QString &problem() const { return m_problem; }
    sqlite3 *db() const { return m_connection->handle(); }
    CommandCounts &counts() { return *m_counts; }
    // Puts the counting triggers back and commits.
    bool commit()
    {
        if (!m_counts->finish())
            return false;
        if (m_transaction->commit())
            return true;
        m_problem = EngineProblem::of(db());
        return false;
    }
    // Why the counts or the commit failed, read when they failed; else the engine's last
    // refusal on the connection.
    QString failure() const
    {
        if (!m_counts->ready())
            return m_counts->problem();
        return m_problem.isEmpty() ? EngineProblem::of(db()) : m_problem;
    }

private:
    QString m_problem; // before the connection, which reports into it
    std::unique_ptr<StoreConnection> m_connection;
    std::optional<WriteTransaction> m_transaction;
    std::optional<CommandCounts> m_counts;
    bool m_ready = false;
};

} // namespace

DrawStore::DrawStore(QString storePath) : m_storePath(std::move(storePath)) {}

std::optional<bool> DrawStore::systemExists(qint16 system, QString *error) const
{
    const QString head = QStringLiteral("The database file \"%1\" could not be searched for "
                                        "system %2.")
                             .arg(shownPath(m_storePath))
                             .arg(system);
    QString problem;
    const std::unique_ptr<StoreConnection> connection = StoreFile::open(m_storePath, &problem);
    if (!connection) {
        fail(error, head, problem);
        return std::nullopt;
    }
    const std::optional<bool> found = holdsSystem(connection->handle(), system);
    if (!found)
        fail(error, head, EngineProblem::of(connection->handle()));
    return found;
}

bool DrawStore::saveSystem(qint16 system, const LineList &roundLines, const Progress &progress,
                           QString *error) const
{
    const QString head = QStringLiteral("System %1 was not stored in the database file \"%2\".")
                             .arg(system)
                             .arg(shownPath(m_storePath));
    const int rounds = roundLines.lineCount();
    if (rounds == 0)
        return fail(error, head, QStringLiteral("There are no round lines to store."));
    if (rounds > std::numeric_limits<qint16>::max())
        return fail(error, head, QStringLiteral("It has more rounds than the store can number."));

    WritingCommand command(m_storePath);
    if (!command.ready())
        return fail(error, head, command.problem());
    sqlite3 *const db = command.db();
    CommandCounts &counts = command.counts();

    // Checked inside the transaction, so no other writer can slip a copy in between.
    const std::optional<bool> stored = holdsSystem(db, system);
    if (!stored)
        return fail(error, head, EngineProblem::of(db));
    if (*stored)
        return fail(error, head, QStringLiteral("The database already holds this system."));

    Statement insert(db, Schema::insertRow);
    if (!insert.bind(4, system))
        return fail(error, head, EngineProblem::of(db));
    sqlite3_stmt *const row = insert.get();

    QByteArray line;
    QString problem;
    std::vector<qint64> roundRows;
    roundRows.reserve(std::size_t(rounds));
    for (int k = 1; k <= rounds; ++k) {
        line.resize(0);
        roundLines.appendLine(k - 1, line);
        if (sqlite3_bind_int(row, 1, k) != SQLITE_OK)
            return fail(error, head, EngineProblem::of(db));
        qsizetype games = 0;
        const bool scanned =
            RoundLineScan::scan(line, [&](QByteArrayView whiteText, QByteArrayView blackText) {
                const std::optional<int> white = competitorNumber(whiteText);
                const std::optional<int> black = competitorNumber(blackText);
                if (!white || !black) {
                    problem =
                        QStringLiteral("Round %1 holds the game \"%2-%3\", whose competitor "
                                       "numbers are not both whole numbers.")
                            .arg(k)
                            .arg(QString::fromLatin1(whiteText), QString::fromLatin1(blackText));
                    return false;
                }
                sqlite3_bind_int(row, 2, *white);
                sqlite3_bind_int(row, 3, *black);
                if (sqlite3_step(row) != SQLITE_DONE) {
                    problem = EngineProblem::of(db);
                    sqlite3_reset(row);
                    return false;
                }
                sqlite3_reset(row);
                // A trigger may skip a row without an error; the system is stored whole or
                // not at all.
                if (sqlite3_changes64(db) != 1) {
                    problem = QStringLiteral("The database did not take the game \"%1-%2\" of "
                                             "round %3: something in it, such as a trigger, "
                                             "skipped the row. Nothing of the system was stored.")
                                  .arg(*white)
                                  .arg(*black)
                                  .arg(k);
                    return false;
                }
                ++games;
                return true;
            });
        if (!scanned)
            return fail(error, head, problem);
        // Every game of a round line holds one "-"; a game the scan could not cut out (a
        // competitor number of four or more digits) would otherwise vanish or pair wrongly.
        if (games != line.count('-'))
            return fail(error, head,
                        QStringLiteral("Round %1 holds a game that cannot be cut out of its "
                                       "line: competitor numbers have at most three digits.")
                            .arg(k));
        roundRows.push_back(games);
        if (progress)
            progress(k, rounds);
    }
    if (!counts.systemStored(system, roundRows, sqlite3_last_insert_rowid(db)) || !command.commit())
        return fail(error, head, command.failure());
    return true;
}

bool DrawStore::deleteSystem(qint16 system, const Progress &progress, QString *error) const
{
    const QString head = QStringLiteral("System %1 was not deleted from the database file \"%2\".")
                             .arg(system)
                             .arg(shownPath(m_storePath));
    WritingCommand command(m_storePath);
    if (!command.ready())
        return fail(error, head, command.problem());
    sqlite3 *const db = command.db();
    CommandCounts &counts = command.counts();

    const Lookup total = lookUp(db, Schema::countSystem, system);
    const Lookup first = lookUp(db, Schema::lowestRound, system);
    const Lookup last = lookUp(db, Schema::highestRound, system);
    if (!total.read || !first.read || !last.read || !total.value)
        return fail(error, head, EngineProblem::of(db));
    const qint64 rows = *total.value;

    // The rows go a band of rounds at a time, lowest first, along the index on (System,
    // Kolo, …): as fast as one statement, with room to repaint between bands. The width
    // makes about deleteChunk rows a band however the rounds are spread.
    qint64 done = 0;
    if (first.value && last.value && rows > 0) {
        const qint64 lowest = *first.value;
        const qint64 highest = *last.value;
        const long double span = static_cast<long double>(highest) - lowest + 1;
        const qint64 width = static_cast<qint64>(std::clamp<long double>(
            span * deleteChunk / rows, 1,
            std::min<long double>(span, std::numeric_limits<qint64>::max())));
        Statement band(db, Schema::deleteRoundsUpTo);
        if (!band.bind(1, system))
            return fail(error, head, EngineProblem::of(db));
        for (qint64 from = lowest;;) {
            const bool lastBand = static_cast<long double>(highest) - from < width;
            const qint64 upTo = lastBand ? highest : from + width - 1;
            if (!band.bind(2, upTo) || band.step() != SQLITE_DONE)
                return fail(error, head, EngineProblem::of(db));
            band.reset();
            done += sqlite3_changes64(db);
            if (progress)
                progress(qMin(done, rows), rows);
            if (lastBand)
                break;
            from = upTo + 1;
        }
    }
    // Whatever no band reached: rows without a round.
    Statement rest(db, Schema::deleteSystem);
    if (!rest.bind(1, system) || rest.step() != SQLITE_DONE)
        return fail(error, head, EngineProblem::of(db));
    // A trigger may keep a row without an error; the system goes whole or not at all.
    if (const qint64 deleted = done + sqlite3_changes64(db); deleted != rows)
        return fail(error, head, keptRows(deleted, rows));
    if (!counts.systemDeleted(system, rows) || !command.commit())
        return fail(error, head, command.failure());
    if (progress && done < rows)
        progress(rows, rows);
    return true;
}

bool DrawStore::deleteAll(QString *error) const
{
    const QString head = QStringLiteral("The rows of the database file \"%1\" were not deleted.")
                             .arg(shownPath(m_storePath));
    WritingCommand command(m_storePath);
    if (!command.ready())
        return fail(error, head, command.problem());
    sqlite3 *const db = command.db();
    CommandCounts &counts = command.counts();
    Statement count(db, Schema::countAllRows);
    if (count.step() != SQLITE_ROW)
        return fail(error, head, EngineProblem::of(db));
    const qint64 rows = count.columnInt64(0);
    count.reset();
    Statement removeAll(db, Schema::deleteAll);
    if (removeAll.step() != SQLITE_DONE)
        return fail(error, head, EngineProblem::of(db));
    // A trigger may keep a row without an error; the rows go all or none.
    if (const qint64 deleted = sqlite3_changes64(db); deleted != rows)
        return fail(error, head, keptRows(deleted, rows));
    if (!counts.allDeleted() || !command.commit())
        return fail(error, head, command.failure());
    return true;
}
