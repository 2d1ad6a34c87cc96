#include "store/drawstore.h"

#include "core/roundgames.h"
#include "files/shownpath.h"
#include "store/batchedinsert.h"
#include "store/deletebands.h"
#include "store/schema.h"
#include "store/statement.h"
#include "store/storeconnection.h"
#include "store/storefile.h"
#include "store/writingcommand.h"

#include <QCoreApplication>

#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// About the rows removed per band of a deletion, so the window can repaint between bands.
constexpr int deleteChunk = 20000;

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
    return QCoreApplication::translate(
               "DrawStore",
               "Only %1 of its %n rows could be deleted: something in the database, such as a "
               "trigger, kept the others. Nothing was deleted.",
               nullptr, int(rows))
        .arg(deleted);
}

// Why a save whose rows the engine did not all store is not kept. Of games handed to it
// together, which were skipped is not known.
QString skippedRows(const BatchedInsert::ShortStatement &statement)
{
    const StoredGame &first = statement.first;
    if (statement.games == 1)
        return QCoreApplication::translate(
                   "DrawStore", "The database did not take the game \"%1-%2\" of round %3: "
                                "something in it, such as a trigger, skipped the row. Nothing "
                                "of the system was stored.")
            .arg(first.white)
            .arg(first.black)
            .arg(first.round);
    return QCoreApplication::translate(
               "DrawStore",
               "The database stored only %1 of the %n games handed to it together, from the "
               "game \"%3-%4\" of round %5 on: something in it, such as a trigger, skipped the "
               "row of each of the others. Nothing of the system was stored.",
               nullptr, int(statement.games))
        .arg(statement.taken)
        .arg(first.white)
        .arg(first.black)
        .arg(first.round);
}

// Whether Zreb holds a row of the system, read on an open connection.
std::optional<bool> holdsSystem(StoreConnection &connection, qint16 system)
{
    Statement probe(connection, Schema::findSystem);
    if (!probe.bind(1, system))
        return std::nullopt;
    const bool found = probe.next();
    if (probe.stepFailed())
        return std::nullopt;
    return found;
}

// The first column of the first row of a query on the system. read is false when the query
// failed; value is empty when it found no row.
struct Lookup
{
    bool read = false;
    std::optional<qint64> value;
};

Lookup lookUp(StoreConnection &connection, const char *sql, qint16 system)
{
    Statement query(connection, sql);
    if (!query.bind(1, system))
        return {};
    if (query.next())
        return {true, query.columnInt64(0)};
    return {!query.stepFailed(), std::nullopt};
}

// Why round lines cannot be stored as a system; empty when they can.
QString unstorable(const RoundGames &games)
{
    if (games.rounds() == 0)
        return QCoreApplication::translate("DrawStore", "There are no round lines to store.");
    if (games.rounds() > std::numeric_limits<qint16>::max())
        return QCoreApplication::translate("DrawStore",
                                           "It has more rounds than the store can number.");
    return {};
}

// Inserts every game as a row of the system, telling progress after each round, and the rows
// of each round in *roundRows; why not, when that failed.
QString insertGames(StoreConnection &connection, qint16 system, RoundGames &games,
                    const Progress &progress, std::vector<qint64> *roundRows)
{
    BatchedInsert insert(connection);
    if (!insert.prepared())
        return connection.problem();
    const int rounds = games.rounds();
    const auto store = [&](int round, int white, int black) {
        // A trigger may skip a row without an error; the system is stored whole or not at all.
        return insert.add({round, white, black, system}) && !insert.firstShortStatement();
    };
    roundRows->reserve(std::size_t(rounds));
    const auto roundStored = [&](int round, int gamesOfRound) {
        roundRows->push_back(gamesOfRound);
        if (progress)
            progress(round, rounds);
    };
    const bool read = games.read(store, roundStored);
    if (!read && !games.problem().isEmpty())
        return games.problem();
    const bool inserted = read && insert.flush();
    if (const auto &skipped = insert.firstShortStatement())
        return skippedRows(*skipped);
    if (!inserted)
        return connection.problem();
    return {};
}

// What a deletion of a system finds first: its rows, its lowest and highest round (none
// without a round), and how many of its rows the counts leave out.
struct SystemRows
{
    qint64 rows = 0;
    std::optional<qint64> lowest;
    std::optional<qint64> highest;
    qint64 uncounted = 0;
};

std::optional<SystemRows> systemRows(StoreConnection &connection, qint16 system)
{
    const Lookup total = lookUp(connection, Schema::countSystem, system);
    const Lookup first = lookUp(connection, Schema::lowestRound, system);
    const Lookup last = lookUp(connection, Schema::highestRound, system);
    const Lookup uncounted = lookUp(connection, Schema::countUncountedRowsOfSystem, system);
    if (!total.read || !first.read || !last.read || !uncounted.read || !total.value ||
        !uncounted.value)
        return std::nullopt;
    return SystemRows{*total.value, first.value, last.value, *uncounted.value};
}

// Deletes the rows of the system's rounds a band of rounds at a time, lowest first, along the
// index on (System, Kolo, …): as fast as one statement, with room to repaint between bands.
// How many rows went, or nothing when the engine refused.
std::optional<qint64> deleteRounds(StoreConnection &connection, qint16 system,
                                   const SystemRows &found, const Progress &progress)
{
    if (!found.lowest || !found.highest || found.rows <= 0)
        return 0;
    const qint64 highest = *found.highest;
    const qint64 width = DeleteBands::width(*found.lowest, highest, found.rows, deleteChunk);
    Statement band(connection, Schema::deleteRoundsUpTo);
    if (!band.bind(1, system))
        return std::nullopt;
    qint64 done = 0;
    for (qint64 from = *found.lowest;;) {
        const bool lastBand = DeleteBands::isLast(from, width, highest);
        const qint64 upTo = lastBand ? highest : from + width - 1;
        if (!band.bind(2, upTo) || !band.run())
            return std::nullopt;
        done += connection.changes();
        if (progress)
            progress(qMin(done, found.rows), found.rows);
        if (lastBand)
            return done;
        from = upTo + 1;
    }
}

} // namespace

DrawStore::DrawStore(QString storePath) : m_storePath(std::move(storePath)) {}

std::optional<bool> DrawStore::systemExists(qint16 system, QString *error) const
{
    const QString head = QCoreApplication::translate(
                             "DrawStore", "The database file \"%1\" could not be searched for "
                                          "system %2.")
                             .arg(ShownPath::of(m_storePath))
                             .arg(system);
    QString problem;
    const std::unique_ptr<StoreConnection> connection = StoreFile::open(m_storePath, &problem);
    if (!connection) {
        fail(error, head, problem);
        return std::nullopt;
    }
    const std::optional<bool> found = holdsSystem(*connection, system);
    if (!found)
        fail(error, head, connection->problem());
    return found;
}

bool DrawStore::saveSystem(qint16 system, const LineList &roundLines, const Progress &progress,
                           QString *error) const
{
    const QString head = QCoreApplication::translate(
                             "DrawStore", "System %1 was not stored in the database file \"%2\".")
                             .arg(system)
                             .arg(ShownPath::of(m_storePath));
    RoundGames games(roundLines);
    if (const QString refused = unstorable(games); !refused.isEmpty())
        return fail(error, head, refused);

    WritingCommand command(m_storePath);
    if (!command.ready())
        return fail(error, head, command.problem());
    StoreConnection &connection = command.connection();

    // Checked inside the transaction, so no other writer can slip a copy in between.
    const std::optional<bool> stored = holdsSystem(connection, system);
    if (!stored)
        return fail(error, head, connection.problem());
    if (*stored)
        return fail(
            error, head,
            QCoreApplication::translate("DrawStore", "The database already holds this system."));

    std::vector<qint64> roundRows;
    if (const QString problem = insertGames(connection, system, games, progress, &roundRows);
        !problem.isEmpty())
        return fail(error, head, problem);
    if (!command.counts().systemStored(system, roundRows, connection.lastInsertedRowid()) ||
        !command.commit())
        return fail(error, head, command.problem());
    return true;
}

bool DrawStore::deleteSystem(qint16 system, const Progress &progress, QString *error) const
{
    const QString head =
        QCoreApplication::translate("DrawStore",
                                    "System %1 was not deleted from the database file \"%2\".")
            .arg(system)
            .arg(ShownPath::of(m_storePath));
    WritingCommand command(m_storePath);
    if (!command.ready())
        return fail(error, head, command.problem());
    StoreConnection &connection = command.connection();

    const std::optional<SystemRows> found = systemRows(connection, system);
    if (!found)
        return fail(error, head, connection.problem());
    const qint64 rows = found->rows;
    const std::optional<qint64> done = deleteRounds(connection, system, *found, progress);
    if (!done)
        return fail(error, head, connection.problem());
    // Whatever no band reached: rows without a round.
    Statement rest(connection, Schema::deleteSystem);
    if (!rest.bind(1, system) || !rest.run())
        return fail(error, head, connection.problem());
    // A trigger may keep a row without an error; the system goes whole or not at all.
    if (const qint64 deleted = *done + connection.changes(); deleted != rows)
        return fail(error, head, keptRows(deleted, rows));
    if (!command.counts().systemDeleted(system, found->uncounted) || !command.commit())
        return fail(error, head, command.problem());
    if (progress && *done < rows)
        progress(rows, rows);
    return true;
}

bool DrawStore::deleteAll(QString *error) const
{
    const QString head = QCoreApplication::translate(
                             "DrawStore", "The rows of the database file \"%1\" were not deleted.")
                             .arg(ShownPath::of(m_storePath));
    WritingCommand command(m_storePath);
    if (!command.ready())
        return fail(error, head, command.problem());
    StoreConnection &connection = command.connection();
    Statement count(connection, Schema::countAllRows);
    if (!count.next())
        return fail(error, head, connection.problem());
    const qint64 rows = count.columnInt64(0);
    count.reset();
    Statement removeAll(connection, Schema::deleteAll);
    if (!removeAll.run())
        return fail(error, head, connection.problem());
    // A trigger may keep a row without an error; the rows go all or none.
    if (const qint64 deleted = connection.changes(); deleted != rows)
        return fail(error, head, keptRows(deleted, rows));
    if (!command.counts().allDeleted() || !command.commit())
        return fail(error, head, command.problem());
    return true;
}
