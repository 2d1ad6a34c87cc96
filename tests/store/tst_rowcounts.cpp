#include "childrun.h"
#include "filecontents.h"
#include "schedulelistings.h"
#include "store/drawstore.h"
#include "store/recordsource.h"
#include "store/schema.h"
#include "store/storebuilder.h"
#include "store/storeconnection.h"
#include "store/storefile.h"
#include "store/zrebpages.h"
#include "store/zrebtable.h"
#include "storefixture.h"
#include "storelook.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace {

using Counts = QList<QList<qint64>>;

// What the counts hold and what they should hold, read from the file by a plain connection:
// (system, round, rows) of every round with rows, then (system, rows) of every system with
// rows, then the rows left out of them.
struct CountsSeen
{
    Counts rounds;
    Counts systems;
    qint64 uncounted = -1;
    bool operator==(const CountsSeen &) const = default;
};

char *toString(const CountsSeen &seen)
{
    QString text;
    for (const auto &row : seen.rounds)
        text += QStringLiteral("(%1 %2: %3)").arg(row[0]).arg(row[1]).arg(row[2]);
    text += QStringLiteral(" | ");
    for (const auto &row : seen.systems)
        text += QStringLiteral("(%1: %2)").arg(row[0]).arg(row[1]);
    text += QStringLiteral(" | uncounted %1").arg(seen.uncounted);
    return qstrdup(qPrintable(text));
}

// The counts the store keeps beside Zreb.
CountsSeen countsKept(StoreLook &look)
{
    const Counts uncounted = look.numbers(QStringLiteral("SELECT Rows FROM ZrebUncountedRows"));
    return {look.numbers(QStringLiteral("SELECT System, Kolo, Rows FROM ZrebRoundRows "
                                        "WHERE Rows > 0 ORDER BY System, Kolo")),
            look.numbers(QStringLiteral("SELECT System, Rows FROM ZrebSystemRows "
                                        "WHERE Rows > 0 ORDER BY System")),
            uncounted.size() == 1 ? uncounted[0][0] : -1};
}

// The counts as Zreb's rows give them, counted here.
CountsSeen countsStored(StoreLook &look)
{
    const QString counted =
        QStringLiteral("typeof(System) = 'integer' AND typeof(Kolo) = 'integer'");
    const Counts uncounted =
        look.numbers(QStringLiteral("SELECT count(*) FROM Zreb WHERE NOT (%1)").arg(counted));
    return {look.numbers(QStringLiteral("SELECT System, Kolo, count(*) FROM Zreb WHERE %1 "
                                        "GROUP BY System, Kolo ORDER BY System, Kolo")
                             .arg(counted)),
            look.numbers(QStringLiteral("SELECT System, count(*) FROM Zreb WHERE %1 "
                                        "GROUP BY System ORDER BY System")
                             .arg(counted)),
            uncounted.size() == 1 ? uncounted[0][0] : -1};
}

// Every row as the grid's pages read it, position by position from the end, so that no
// page is found from its neighbour.
QList<qint64> rowidsThroughPages(ZrebTable &table, const RecordSource &source, int *count)
{
    QString error;
    *count = table.count(source, &error).value_or(-1);
    ZrebPages pages;
    pages.reset(table.connection(), source, *count, &table.rowCounts());
    QList<qint64> rowids(*count);
    for (int position = *count - 1; position >= 0; position -= ZrebPages::pageSize / 3) {
        const ZrebPages::Row *row = pages.row(position);
        rowids[position] = row ? row->rowid : -1;
        pages.forget();
    }
    for (int position = 0; position < *count; ++position)
        if (const ZrebPages::Row *row = pages.row(position))
            rowids[position] = row->rowid;
    return rowids;
}

// Systems of all sizes, some rounds longer than a page, games out of order.
QString manyRows()
{
    QStringList values;
    for (int system : {4, 6, 10, 40})
        for (int round = 1; round < system; ++round)
            for (int game = system / 2; game >= 1; --game)
                values << QStringLiteral("(%1, %2, %3, %4)")
                              .arg(round)
                              .arg(game)
                              .arg(system + 1 - game)
                              .arg(system);
    for (int game = 0; game < 600; ++game) // one long round
        values << QStringLiteral("(1, %1, %2, 998)").arg(game % 7).arg(game);
    return QStringLiteral("INSERT INTO Zreb (Kolo, Bijeli, Crni, System) VALUES ") +
           values.join(u',');
}

// One of the program's own commands on the store, and whether it is to succeed.
struct Command
{
    enum Kind { Save, DeleteSystem, DeleteAll } kind;
    int system = 0; // saved with as many competitors
    bool succeeds = true;
};

Command save(int system)
{
    return {Command::Save, system};
}

Command deleteSystem(int system)
{
    return {Command::DeleteSystem, system};
}

bool carryOut(const DrawStore &store, const Command &command, QString *error)
{
    const auto system = static_cast<qint16>(command.system);
    switch (command.kind) {
    case Command::Save:
        return store.saveSystem(system, ScheduleListings(command.system).rounds, {}, error);
    case Command::DeleteSystem:
        return store.deleteSystem(system, {}, error);
    case Command::DeleteAll:
        return store.deleteAll(error);
    }
    return false;
}

// Whether the store holds every part of what the program keeps beside Zreb, of this version.
bool rowCountSchemaWhole(StoreLook &look)
{
    const Counts found = look.numbers(QStringLiteral(
        "SELECT (SELECT user_version FROM pragma_user_version), "
        "(SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN ('ZrebSystemRows', "
        "'ZrebRoundRows', 'ZrebUncountedRows')), "
        "(SELECT count(*) FROM sqlite_schema WHERE type = 'trigger' AND name IN ('ZrebRowAdded', "
        "'ZrebUncountedRowAdded', 'ZrebRowRemoved', 'ZrebUncountedRowRemoved', 'ZrebRowMoved')), "
        "(SELECT count(*) FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'Zreb')"));
    return found.size() == 1 && found[0].mid(0, 3) == QList<qint64>{1, 3, 5} && found[0][3] >= 1;
}

// Every row as the grid shows it in the end: counted, read through the pages, and where a
// count or a page finds the counts wrong, counted and read again the plain way, as the grid
// model does. *foundWrong says whether the counts were found wrong.
QList<qint64> rowidsAsShown(ZrebTable &table, int *count, bool *foundWrong)
{
    QList<qint64> rowids = rowidsThroughPages(table, RecordSource::allRows(), count);
    ZrebPages pages;
    pages.reset(table.connection(), RecordSource::allRows(), *count, &table.rowCounts());
    for (int position = 0; position < *count; ++position)
        pages.row(position);
    if (pages.countsFoundWrong())
        table.distrustCounts();
    *foundWrong = table.takeCountsFoundWrong();
    if (*foundWrong)
        rowids = rowidsThroughPages(table, RecordSource::allRows(), count);
    return rowids;
}

// Runs statements through a connection of its own with the triggers switched off, as another
// program may open the store.
bool withoutTriggers(const QString &path, const QStringList &statements)
{
    sqlite3 *db = nullptr;
    bool done = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE,
                                nullptr) == SQLITE_OK &&
                sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr) == SQLITE_OK;
    for (const QString &statement : statements)
        done = done && sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr,
                                    nullptr) == SQLITE_OK;
    if (!done)
        qWarning() << sqlite3_errmsg(db);
    sqlite3_close(db);
    return done;
}

// A store of another program given the counts, as the draw window gives them on opening.
void addCounts(const QString &path)
{
    QVERIFY(StoreFile::prepare(path, nullptr) == StoreFile::Preparation::Ready);
    QString error;
    QVERIFY2(StoreFile::addRowCounts(path, {}, &error), qPrintable(error));
}

} // namespace

Q_DECLARE_METATYPE(Command)

// The row counts kept beside Zreb: right after every change whoever makes it, added once to
// a store without them, and every row found from them in display order.
class TestRowCounts : public QObject
{
    Q_OBJECT

private slots:
    void countsFollowEveryChange_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("rows added") << QStringList{manyRows()};
        QTest::newRow("a system deleted")
            << QStringList{manyRows(), "DELETE FROM Zreb WHERE System = 6"};
        QTest::newRow("rounds deleted")
            << QStringList{manyRows(), "DELETE FROM Zreb WHERE System = 40 AND Kolo <= 20"};
        QTest::newRow("rows moved to another round and system")
            << QStringList{manyRows(), "UPDATE Zreb SET Kolo = Kolo + 1 WHERE System = 10",
                           "UPDATE Zreb SET System = 12 WHERE System = 4 AND Kolo = 2"};
        QTest::newRow("a white changed, counts alone")
            << QStringList{manyRows(), "UPDATE Zreb SET Bijeli = 99 WHERE System = 6"};
        QTest::newRow("a round emptied and filled again")
            << QStringList{manyRows(), "UPDATE Zreb SET Kolo = NULL WHERE System = 6 AND Kolo = 1",
                           "UPDATE Zreb SET Kolo = 1 WHERE Kolo IS NULL"};
        QTest::newRow("a round left empty")
            << QStringList{manyRows(), "UPDATE Zreb SET Kolo = NULL WHERE System = 6 AND Kolo = 1"};
        QTest::newRow("rows without a system")
            << QStringList{manyRows(), "INSERT INTO Zreb (Kolo, Bijeli, Crni) VALUES (1, 2, 3)",
                           "DELETE FROM Zreb WHERE System = 4"};
        QTest::newRow("everything deleted") << QStringList{manyRows(), "DELETE FROM Zreb"};
    }
    // The changes are made by a plain connection, as the sqlite3 shell makes them.
    void countsFollowEveryChange()
    {
        QFETCH(QStringList, changes);
        StoreFixture fixture;
        QVERIFY(fixture.problem().isEmpty());
        StoreLook look(fixture.path(), StoreLook::Opening::AsItIs);
        for (const QString &change : changes)
            QVERIFY2(look.run(change), qPrintable(change));
        QCOMPARE(countsKept(look), countsStored(look));
        QVERIFY2(look.sound(), qPrintable(look.problem()));
    }

    void countsFollowTheProgramsCommands_data()
    {
        QTest::addColumn<QString>("table"); // another program's Zreb, or the program's own
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QList<Command>>("commands");
        QTest::addColumn<QStringList>("after"); // another program's changes
        const QString own;
        const QStringList otherProgramsChanges{
            "INSERT INTO Zreb (Kolo, Bijeli, Crni, System) VALUES (1, 1, 2, 8), (NULL, 3, 4, 8)",
            "DELETE FROM Zreb WHERE System = 8 AND Kolo = 2",
            "UPDATE Zreb SET System = 9 WHERE System = 8 AND Kolo = 3",
            "UPDATE Zreb SET Kolo = NULL WHERE System = 8 AND Kolo = 4"};
        const QString uncountedRow =
            QStringLiteral("INSERT INTO Zreb (Kolo, Bijeli, Crni, System) VALUES (NULL, 1, 2, 6)");

        QTest::newRow("saved into an empty store")
            << own << QStringList{} << QList<Command>{save(6), save(10)} << QStringList{};
        QTest::newRow("saved beside rows left out") << own << QStringList{manyRows(), uncountedRow}
                                                    << QList<Command>{save(8)} << QStringList{};
        QTest::newRow("saved, then changed by another program")
            << own << QStringList{manyRows()} << QList<Command>{save(8)} << otherProgramsChanges;
        QTest::newRow("saved where the system's counts are left at none")
            << own << QStringList{manyRows(), "DELETE FROM Zreb WHERE System = 10"}
            << QList<Command>{save(10)} << QStringList{};
        QTest::newRow("a system deleted")
            << own << QStringList{manyRows()} << QList<Command>{deleteSystem(40)} << QStringList{};
        QTest::newRow("a system with rows left out deleted")
            << own
            << QStringList{manyRows(), uncountedRow,
                           "UPDATE Zreb SET Kolo = NULL WHERE "
                           "System = 10 AND Kolo = 3"}
            << QList<Command>{deleteSystem(10), deleteSystem(6)} << QStringList{};
        // A row replaced leaves the system's counts wrong: the deletion takes from the rows
        // left out only those it deleted, whatever the system's counts said.
        QTest::newRow("a system with a row replaced deleted")
            << own
            << QStringList{manyRows(), "INSERT OR REPLACE INTO Zreb (rowid, Kolo, Bijeli, Crni, "
                                       "System) SELECT rowid, Kolo, Bijeli, Crni, System FROM Zreb "
                                       "WHERE System = 6 LIMIT 1"}
            << QList<Command>{deleteSystem(6)} << QStringList{};
        QTest::newRow("a system with a row replaced by one left out deleted")
            << own
            << QStringList{manyRows(), "INSERT OR REPLACE INTO Zreb (rowid, Kolo, Bijeli, Crni, "
                                       "System) SELECT rowid, NULL, Bijeli, Crni, System FROM Zreb "
                                       "WHERE System = 6 LIMIT 1"}
            << QList<Command>{deleteSystem(6)} << QStringList{};
        QTest::newRow("saved and deleted again")
            << own << QStringList{manyRows()} << QList<Command>{save(8), deleteSystem(8), save(8)}
            << otherProgramsChanges;
        QTest::newRow("everything deleted, then saved and changed")
            << own << QStringList{manyRows(), uncountedRow}
            << QList<Command>{{Command::DeleteAll}, save(8)} << otherProgramsChanges;
        QTest::newRow("a save refused part way")
            << own
            << QStringList{manyRows(),
                           "CREATE TRIGGER refuseFifth BEFORE INSERT ON Zreb WHEN NEW.System = 8 "
                           "AND (SELECT count(*) FROM Zreb WHERE System = 8) >= 4 BEGIN SELECT "
                           "RAISE(ABORT, 'refused by the test'); END"}
            << QList<Command>{{Command::Save, 8, false}}
            << QStringList{"DROP TRIGGER refuseFifth"} + otherProgramsChanges;
        QTest::newRow("a deletion refused part way")
            << own
            << QStringList{manyRows(), "CREATE TRIGGER keepOne BEFORE DELETE ON Zreb WHEN "
                                       "OLD.System = 40 AND OLD.Kolo = 39 BEGIN SELECT "
                                       "RAISE(IGNORE); END"}
            << QList<Command>{{Command::DeleteSystem, 40, false}, {Command::DeleteAll, 0, false}}
            << QStringList{"DELETE FROM Zreb WHERE System = 40 AND Kolo < 39"};
        QTest::newRow("another program's fields kept as text: rows left out")
            << "CREATE TABLE Zreb (Kolo TEXT, Bijeli, Crni, System)" << QStringList{manyRows()}
            << QList<Command>{save(8), deleteSystem(40), deleteSystem(8)} << otherProgramsChanges;
        QTest::newRow("another program's fields without a type")
            << "CREATE TABLE Zreb (Kolo, Bijeli, Crni, System)" << QStringList{manyRows()}
            << QList<Command>{save(8), deleteSystem(4)} << otherProgramsChanges;
    }
    // Saving, deleting and "Delete All" write the counts themselves; whatever they leave,
    // another program's changes after them are counted by the triggers again.
    void countsFollowTheProgramsCommands()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, before);
        QFETCH(QList<Command>, commands);
        QFETCH(QStringList, after);
        const QTemporaryDir folder;
        const QString path = StoreFile::pathIn(folder.path());
        if (table.isEmpty()) {
            QVERIFY(StoreFile::prepare(path, nullptr) == StoreFile::Preparation::Ready);
        } else {
            QVERIFY(makeDatabase(path, {table}));
            addCounts(path);
        }
        StoreLook look(path, StoreLook::Opening::AsItIs);
        for (const QString &change : before)
            QVERIFY2(look.run(change), qPrintable(change));

        const DrawStore store(path);
        for (const Command &command : commands) {
            QString error;
            QCOMPARE(carryOut(store, command, &error), command.succeeds);
            QCOMPARE(error.isEmpty(), command.succeeds);
            QCOMPARE(countsKept(look), countsStored(look));
            QVERIFY(rowCountSchemaWhole(look));
        }
        for (const QString &change : after) {
            QVERIFY2(look.run(change), qPrintable(change));
            QCOMPARE(countsKept(look), countsStored(look));
        }
        QVERIFY2(look.sound(), qPrintable(look.problem()));
    }

    void everyRowIsFoundInDisplayOrder_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<bool>("counted");
        QTest::newRow("counted rows") << QStringList{manyRows()} << true;
        QTest::newRow("after deletes and moves")
            << QStringList{manyRows(), "DELETE FROM Zreb WHERE System = 10 AND Kolo = 3",
                           "UPDATE Zreb SET System = 998, Kolo = 2 WHERE System = 40 AND Kolo = 7",
                           "UPDATE Zreb SET Bijeli = NULL WHERE System = 998 AND Crni = 5"}
            << true;
        QTest::newRow("a row without a round: found the plain way")
            << QStringList{manyRows(), "UPDATE Zreb SET Kolo = NULL WHERE rowid = 17"} << false;
    }
    void everyRowIsFoundInDisplayOrder()
    {
        QFETCH(QStringList, changes);
        QFETCH(bool, counted);
        StoreFixture fixture;
        StoreLook look(fixture.path(), StoreLook::Opening::AsItIs);
        for (const QString &change : changes)
            QVERIFY2(look.run(change), qPrintable(change));
        QList<qint64> expected;
        for (const auto &row : look.numbers(QStringLiteral(
                 "SELECT rowid FROM Zreb ORDER BY System, Kolo, Bijeli, Crni, rowid")))
            expected << row[0];

        ZrebTable table;
        QString error;
        QVERIFY2(table.open(fixture.path(), &error), qPrintable(error));
        int count = 0;
        QCOMPARE(rowidsThroughPages(table, RecordSource::allRows(), &count), expected);
        QCOMPARE(count, expected.size());
        QCOMPARE(table.rowCounts().loaded(), counted);
    }

    void wrongCountsAreFoundAndLeftAside_data()
    {
        QTest::addColumn<QStringList>("changes");                // another program's
        QTest::addColumn<QStringList>("changesWithoutTriggers"); // with its triggers off
        QTest::addColumn<QList<int>>("deletedSystems");          // then by the program
        QTest::newRow("a row replaced, which no trigger hears of")
            << QStringList{"INSERT OR REPLACE INTO Zreb (rowid, Kolo, Bijeli, Crni, System) "
                           "VALUES (5, 3, 1, 2, 40)"}
            << QStringList{} << QList<int>{};
        QTest::newRow("rows stored with the triggers off")
            << QStringList{} << QStringList{"INSERT INTO Zreb VALUES (1, 1, 2, 20), (1, 3, 4, 20)"}
            << QList<int>{};
        QTest::newRow("rows stored with the triggers off, then the others deleted")
            << QStringList{} << QStringList{"INSERT INTO Zreb VALUES (1, 1, 2, 20), (1, 3, 4, 20)"}
            << QList<int>{4, 6, 10, 40, 998};
        QTest::newRow("a row deleted with the triggers off")
            << QStringList{} << QStringList{"DELETE FROM Zreb WHERE rowid = 30"} << QList<int>{};
        QTest::newRow("a count set to two billion")
            << QStringList{"UPDATE ZrebSystemRows SET Rows = 2000000000 WHERE System = 6",
                           "UPDATE ZrebRoundRows SET Rows = 2000000000 WHERE System = 6 AND "
                           "Kolo = 1"}
            << QStringList{} << QList<int>{};
        QTest::newRow("a row's count moved to the next round")
            << QStringList{"UPDATE ZrebRoundRows SET Rows = Rows - 1 WHERE System = 10 AND "
                           "Kolo = 3",
                           "UPDATE ZrebRoundRows SET Rows = Rows + 1 WHERE System = 10 AND "
                           "Kolo = 4"}
            << QStringList{} << QList<int>{};
        QTest::newRow("a count below none")
            << QStringList{"UPDATE ZrebRoundRows SET Rows = -1 WHERE System = 40 AND Kolo = 2"}
            << QStringList{} << QList<int>{};
    }
    // Counts that another program left wrong never make the grid show a row that is not
    // there or hide one that is: where a count or a page finds them wrong, every row is
    // counted and read the plain way.
    void wrongCountsAreFoundAndLeftAside()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, changesWithoutTriggers);
        QFETCH(QList<int>, deletedSystems);
        StoreFixture fixture;
        StoreLook look(fixture.path(), StoreLook::Opening::AsItIs);
        QVERIFY(look.run(manyRows()));
        for (const QString &change : changes)
            QVERIFY2(look.run(change), qPrintable(change));
        QVERIFY(withoutTriggers(fixture.path(), changesWithoutTriggers));
        const DrawStore store(fixture.path());
        for (const int system : deletedSystems) {
            QString error;
            QVERIFY2(store.deleteSystem(qint16(system), {}, &error), qPrintable(error));
        }
        QList<qint64> expected;
        for (const auto &row : look.numbers(QStringLiteral(
                 "SELECT rowid FROM Zreb ORDER BY System, Kolo, Bijeli, Crni, rowid")))
            expected << row[0];
        QVERIFY(countsKept(look) != countsStored(look));

        ZrebTable table;
        QString error;
        QVERIFY2(table.open(fixture.path(), &error), qPrintable(error));
        int count = 0;
        bool foundWrong = false;
        QCOMPARE(rowidsAsShown(table, &count, &foundWrong), expected);
        QCOMPARE(count, expected.size());
        QVERIFY(foundWrong);
        QVERIFY(!table.rowCounts().loaded());

        // Counted anew, they are relied on again.
        QVERIFY2(StoreFile::recountRows(fixture.path(), {}, &error), qPrintable(error));
        QCOMPARE(countsKept(look), countsStored(look));
        table.trustCountsAgain();
        QCOMPARE(rowidsAsShown(table, &count, &foundWrong), expected);
        QVERIFY(!foundWrong);
        QVERIFY(table.rowCounts().loaded());
    }

    void rowsLeftOutMiscountedAreCountedAtStart_data()
    {
        QTest::addColumn<QList<Command>>("commandsBefore");
        QTest::addColumn<QStringList>("changes");                // another program's
        QTest::addColumn<QStringList>("changesWithoutTriggers"); // with its triggers off
        QTest::addColumn<QList<Command>>("commandsAfter");       // after every row was shown
        QTest::addColumn<bool>("miscounted"); // the rows left out, when the walk ends
        const QList<Command> saved{save(4), save(6), save(10)};
        const QString leaveOut =
            QStringLiteral("UPDATE Zreb SET Kolo = NULL WHERE rowid = (SELECT min(rowid) FROM "
                           "Zreb WHERE System = 6)");
        const QString replaceRowOf6 = QStringLiteral(
            "INSERT OR REPLACE INTO Zreb (rowid, Kolo, Bijeli, Crni, System) SELECT rowid, %1, "
            "Bijeli, Crni, System FROM Zreb WHERE System = 6 LIMIT 1");
        // The program's own deletion keeps the rows left out right, whatever another program
        // did to the counts before.
        QTest::newRow("a row replaced, then its system deleted")
            << QList<Command>{save(4), save(6), save(8), save(10), deleteSystem(8)}
            << QStringList{replaceRowOf6.arg("Kolo")} << QStringList{}
            << QList<Command>{deleteSystem(6)} << false;
        QTest::newRow("a row replaced by one left out, then its system deleted")
            << saved << QStringList{replaceRowOf6.arg("NULL")} << QStringList{}
            << QList<Command>{deleteSystem(6)} << false;
        QTest::newRow("a row left out stored with the triggers off, then its system deleted")
            << saved << QStringList{} << QStringList{"INSERT INTO Zreb VALUES (NULL, 1, 2, 6)"}
            << QList<Command>{deleteSystem(6)} << false;
        // Another program leaves the count of the rows left out wrong, and no row shows it.
        QTest::newRow("a row left out replaced by one counted")
            << saved << QStringList{leaveOut, replaceRowOf6.arg("1")} << QStringList{}
            << QList<Command>{} << true;
        QTest::newRow("a row left out deleted with the triggers off")
            << saved << QStringList{leaveOut} << QStringList{"DELETE FROM Zreb WHERE Kolo IS NULL"}
            << QList<Command>{} << true;
        QTest::newRow("rows left out counted where there are none")
            << saved << QStringList{"UPDATE ZrebUncountedRows SET Rows = 3"} << QStringList{}
            << QList<Command>{save(8)} << true;
        QTest::newRow("the count of the rows left out deleted")
            << saved << QStringList{"DELETE FROM ZrebUncountedRows"} << QStringList{}
            << QList<Command>{} << true;
    }
    // Counts that say rows are left out make the grid count every row the plain way, as it
    // must for rows that are; where no row is left out, or fewer, the next start counts them
    // again, once, and they serve again.
    void rowsLeftOutMiscountedAreCountedAtStart()
    {
        QFETCH(QList<Command>, commandsBefore);
        QFETCH(QStringList, changes);
        QFETCH(QStringList, changesWithoutTriggers);
        QFETCH(QList<Command>, commandsAfter);
        QFETCH(bool, miscounted);
        StoreFixture fixture;
        StoreLook look(fixture.path(), StoreLook::Opening::AsItIs);
        const DrawStore store(fixture.path());
        const auto carryOutAll = [&](const QList<Command> &commands) {
            for (const Command &command : commands) {
                QString error;
                QVERIFY2(carryOut(store, command, &error), qPrintable(error));
            }
        };
        carryOutAll(commandsBefore);
        for (const QString &change : changes)
            QVERIFY2(look.run(change), qPrintable(change));
        QVERIFY(withoutTriggers(fixture.path(), changesWithoutTriggers));
        QList<qint64> expected;
        for (const auto &row : look.numbers(QStringLiteral(
                 "SELECT rowid FROM Zreb ORDER BY System, Kolo, Bijeli, Crni, rowid")))
            expected << row[0];
        int count = 0;
        bool foundWrong = false;
        {
            ZrebTable table;
            QString error;
            QVERIFY2(table.open(fixture.path(), &error), qPrintable(error));
            QCOMPARE(rowidsAsShown(table, &count, &foundWrong), expected);
        }
        carryOutAll(commandsAfter);
        QCOMPARE(look.numbers(QStringLiteral("SELECT count(*) FROM Zreb WHERE Kolo IS NULL")),
                 Counts{{0}});
        expected.clear();
        for (const auto &row : look.numbers(QStringLiteral(
                 "SELECT rowid FROM Zreb ORDER BY System, Kolo, Bijeli, Crni, rowid")))
            expected << row[0];
        QCOMPARE(countsKept(look) != countsStored(look), miscounted);
        if (miscounted) {
            // Into the state: the counts are never found wrong, only never used.
            ZrebTable table;
            QString error;
            QVERIFY2(table.open(fixture.path(), &error), qPrintable(error));
            QCOMPARE(rowidsAsShown(table, &count, &foundWrong), expected);
            QVERIFY(!foundWrong);
            QVERIFY(!table.rowCounts().loaded());
        }

        // Out of it at the next start, with progress, and only then.
        for (const bool counting : {miscounted, false}) {
            qint64 lastDone = -1;
            qint64 lastTotal = -1;
            QVERIFY(StoreFile::prepare(fixture.path(), nullptr) == StoreFile::Preparation::Ready);
            QString error;
            QVERIFY2(StoreFile::addRowCounts(
                         fixture.path(),
                         [&](qint64 done, qint64 total) {
                             lastDone = done;
                             lastTotal = total;
                         },
                         &error),
                     qPrintable(error));
            QCOMPARE(lastTotal > 0, counting);
            QCOMPARE(lastDone, lastTotal);
            QCOMPARE(look.numbers(QStringLiteral("SELECT Rows FROM ZrebUncountedRows")),
                     Counts{{0}});
            QCOMPARE(countsKept(look), countsStored(look));
            QVERIFY(rowCountSchemaWhole(look));
            ZrebTable table;
            QVERIFY2(table.open(fixture.path(), &error), qPrintable(error));
            QCOMPARE(rowidsAsShown(table, &count, &foundWrong), expected);
            QVERIFY(!foundWrong);
            QVERIFY(table.rowCounts().loaded());
        }
        QVERIFY2(look.sound(), qPrintable(look.problem()));
    }

    void storeWithoutCountsGetsThemOnce_data()
    {
        QTest::addColumn<QStringList>("making");
        QTest::addColumn<QStringList>("indexes"); // the indexes on Zreb afterwards
        const QString rows =
            QStringLiteral("INSERT INTO Zreb VALUES (2, 1, 4, 4), (1, 2, 3, 4), (1, 1, 6, 6)");
        const QStringList own{"ZrebDisplayOrder"};
        QTest::newRow("made by another program")
            << QStringList{"CREATE TABLE Zreb (Kolo, Bijeli, Crni, System)", rows} << own;
        QTest::newRow("made by another program with its own index in display order")
            << QStringList{"CREATE TABLE Zreb (Kolo, Bijeli, Crni, System)",
                           "CREATE INDEX TheirOrder ON Zreb (system, kolo, bijeli, crni, Kolo)",
                           rows}
            << QStringList{"TheirOrder"};
        QTest::newRow("made by another program with indexes in other orders")
            << QStringList{"CREATE TABLE Zreb (Kolo, Bijeli, Crni, System)",
                           "CREATE INDEX Backwards ON Zreb (System, Kolo DESC, Bijeli, Crni)",
                           "CREATE INDEX Partly ON Zreb (System, Kolo, Bijeli, Crni) WHERE "
                           "Kolo > 0",
                           "CREATE INDEX Folded ON Zreb (System, Kolo, Bijeli COLLATE NOCASE, "
                           "Crni)",
                           "CREATE UNIQUE INDEX Once ON Zreb (System, Kolo, Bijeli, Crni)",
                           rows}
            << QStringList{"Backwards", "Folded", "Once", "Partly", "ZrebDisplayOrder"};
        // As an earlier version of the program made its stores: the counts' tables and
        // triggers of its own definition, and no version in the file.
        QTest::newRow("made by an earlier version")
            << QStringList{"CREATE TABLE Zreb (Kolo INTEGER, Bijeli INTEGER, Crni INTEGER, System "
                           "INTEGER) STRICT",
                           "CREATE INDEX ZrebDisplayOrder ON Zreb (System, Kolo, Bijeli, Crni)",
                           "CREATE TABLE ZrebSystemRows (System INTEGER PRIMARY KEY, Rows INTEGER "
                           "NOT NULL)",
                           "CREATE TABLE ZrebRoundRows (System INTEGER NOT NULL, Kolo INTEGER NOT "
                           "NULL, Rows INTEGER NOT NULL, PRIMARY KEY (System, Kolo)) WITHOUT ROWID",
                           "CREATE TABLE ZrebUncountedRows (Rows INTEGER NOT NULL)",
                           "INSERT INTO ZrebUncountedRows VALUES (0)",
                           "CREATE TRIGGER ZrebRowAdded AFTER INSERT ON Zreb BEGIN SELECT 1; END",
                           rows}
            << own;
    }
    // A store made without counts, by another program, gets them once, and one made by an
    // earlier version of the program gets this version's: Zreb keeps its shape.
    void storeWithoutCountsGetsThemOnce()
    {
        QFETCH(QStringList, making);
        QFETCH(QStringList, indexes);
        const QTemporaryDir folder;
        const QString path = StoreFile::pathIn(folder.path());
        QVERIFY(makeDatabase(path, making));
        QVERIFY(StoreFile::prepare(path, nullptr) == StoreFile::Preparation::Ready);
        qint64 lastDone = -1;
        qint64 lastTotal = -1;
        QString error;
        QVERIFY2(StoreFile::addRowCounts(
                     path,
                     [&](qint64 done, qint64 total) {
                         lastDone = done;
                         lastTotal = total;
                     },
                     &error),
                 qPrintable(error));
        QVERIFY(lastTotal > 0);
        QCOMPARE(lastDone, lastTotal);
        {
            StoreLook look(path, StoreLook::Opening::AsItIs);
            QCOMPARE(countsKept(look), countsStored(look));
            QCOMPARE(look.names(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = "
                                               "'index' AND tbl_name = 'Zreb' ORDER BY name")),
                     indexes);
            QCOMPARE(look.numbers(QStringLiteral("SELECT Kolo, Bijeli, Crni, System FROM Zreb "
                                                 "ORDER BY rowid")),
                     (Counts{{2, 1, 4, 4}, {1, 2, 3, 4}, {1, 1, 6, 6}}));
            QVERIFY(rowCountSchemaWhole(look));
            QVERIFY(look.run(QStringLiteral("INSERT INTO Zreb VALUES (3, 1, 2, 4)")));
            QCOMPARE(countsKept(look), countsStored(look));
            QVERIFY2(look.sound(), qPrintable(look.problem()));
        }
        lastTotal = -1;
        QVERIFY(StoreFile::addRowCounts(
            path, [&](qint64, qint64 total) { lastTotal = total; }, &error));
        QCOMPARE(lastTotal, -1); // nothing to add the second time
    }

    // The triggers that keep the counts, as the file keeps them, in every store the program
    // makes: opened for the first time, or built whole from games.
    void triggersAreKeptAsWritten_data()
    {
        QTest::addColumn<bool>("built");
        QTest::newRow("opened") << false;
        QTest::newRow("built") << true;
    }

    void triggersAreKeptAsWritten()
    {
        QFETCH(bool, built);
        QTemporaryDir folder;
        const QString path = StoreFile::pathIn(folder.path());
        if (built) {
            StoreBuilder builder(path);
            QVERIFY2(builder.ready(), qPrintable(builder.problem()));
            QVERIFY(builder.add({1, 1, 2, 4}));
            QVERIFY2(builder.finish(), qPrintable(builder.problem()));
        }
        StoreLook look(path, built ? StoreLook::Opening::AsItIs : StoreLook::Opening::Prepared);
        QVERIFY2(look.sound(), qPrintable(look.problem()));
        const QList<QStringList> kept = look.texts(QStringLiteral(
            "SELECT name, sql FROM sqlite_schema WHERE type='trigger' ORDER BY name"));
        const QList<QStringList> expected{
            {QStringLiteral("ZrebRowAdded"),
             QStringLiteral(
                 "CREATE TRIGGER ZrebRowAdded AFTER INSERT ON Zreb WHEN typeof(NEW.System) = "
                 "'integer' AND typeof(NEW.Kolo) = 'integer' BEGIN\n"
                 "  INSERT INTO ZrebSystemRows (System, Rows) SELECT NEW.System, 1 WHERE true\n"
                 "    ON CONFLICT (System) DO UPDATE SET Rows = Rows + 1;\n"
                 "  INSERT INTO ZrebRoundRows (System, Kolo, Rows) SELECT NEW.System, NEW.Kolo, "
                 "1 WHERE true\n"
                 "    ON CONFLICT (System, Kolo) DO UPDATE SET Rows = Rows + 1;\n"
                 "END")},
            {QStringLiteral("ZrebRowMoved"),
             QStringLiteral(
                 "CREATE TRIGGER ZrebRowMoved AFTER UPDATE OF System, Kolo ON Zreb BEGIN\n"
                 "  UPDATE ZrebSystemRows SET Rows = Rows - 1 WHERE typeof(OLD.System) = "
                 "'integer' AND typeof(OLD.Kolo) = 'integer' AND System = OLD.System;\n"
                 "  UPDATE ZrebRoundRows SET Rows = Rows - 1 WHERE typeof(OLD.System) = "
                 "'integer' AND typeof(OLD.Kolo) = 'integer' AND System = OLD.System AND Kolo = "
                 "OLD.Kolo;\n"
                 "  UPDATE ZrebUncountedRows SET Rows = Rows - 1 WHERE NOT (typeof(OLD.System) = "
                 "'integer' AND typeof(OLD.Kolo) = 'integer');\n"
                 "  INSERT INTO ZrebSystemRows (System, Rows) SELECT NEW.System, 1 WHERE "
                 "typeof(NEW.System) = 'integer' AND typeof(NEW.Kolo) = 'integer'\n"
                 "    ON CONFLICT (System) DO UPDATE SET Rows = Rows + 1;\n"
                 "  INSERT INTO ZrebRoundRows (System, Kolo, Rows) SELECT NEW.System, NEW.Kolo, "
                 "1 WHERE typeof(NEW.System) = 'integer' AND typeof(NEW.Kolo) = 'integer'\n"
                 "    ON CONFLICT (System, Kolo) DO UPDATE SET Rows = Rows + 1;\n"
                 "  UPDATE ZrebUncountedRows SET Rows = Rows + 1 WHERE NOT (typeof(NEW.System) = "
                 "'integer' AND typeof(NEW.Kolo) = 'integer');\n"
                 "END")},
            {QStringLiteral("ZrebRowRemoved"),
             QStringLiteral(
                 "CREATE TRIGGER ZrebRowRemoved AFTER DELETE ON Zreb WHEN typeof(OLD.System) = "
                 "'integer' AND typeof(OLD.Kolo) = 'integer' BEGIN\n"
                 "  UPDATE ZrebSystemRows SET Rows = Rows - 1 WHERE System = OLD.System;\n"
                 "  UPDATE ZrebRoundRows SET Rows = Rows - 1 WHERE System = OLD.System AND Kolo "
                 "= OLD.Kolo;\n"
                 "END")},
            {QStringLiteral("ZrebUncountedRowAdded"),
             QStringLiteral("CREATE TRIGGER ZrebUncountedRowAdded AFTER INSERT ON Zreb WHEN NOT "
                            "(typeof(NEW.System) = 'integer' AND typeof(NEW.Kolo) = 'integer') "
                            "BEGIN\n"
                            "  UPDATE ZrebUncountedRows SET Rows = Rows + 1;\n"
                            "END")},
            {QStringLiteral("ZrebUncountedRowRemoved"),
             QStringLiteral("CREATE TRIGGER ZrebUncountedRowRemoved AFTER DELETE ON Zreb WHEN NOT "
                            "(typeof(OLD.System) = 'integer' AND typeof(OLD.Kolo) = 'integer') "
                            "BEGIN\n"
                            "  UPDATE ZrebUncountedRows SET Rows = Rows - 1;\n"
                            "END")},
        };
        QCOMPARE(kept, expected);
    }

    // The version in the file says which definition the row-count schema is of: a trigger written
    // otherwise than the program writes it, the same in what it does, is not counted again.
    void currentRowCountSchemaIsLeftAsItIs()
    {
        StoreFixture fixture;
        StoreLook look(fixture.path(), StoreLook::Opening::AsItIs);
        QVERIFY(look.run(manyRows()));
        QVERIFY(look.run(QStringLiteral("DROP TRIGGER ZrebRowAdded")));
        QVERIFY(look.run(QStringLiteral(
            "CREATE TRIGGER ZrebRowAdded AFTER INSERT ON Zreb\n"
            "  WHEN typeof(NEW.System) = 'integer' AND typeof(NEW.Kolo) = 'integer'\n"
            "BEGIN\n"
            "  INSERT INTO ZrebSystemRows (System, Rows) SELECT NEW.System, 1\n"
            "    ON CONFLICT (System) DO UPDATE SET Rows = Rows + 1;\n"
            "  INSERT INTO ZrebRoundRows (System, Kolo, Rows) SELECT NEW.System, NEW.Kolo, 1\n"
            "    ON CONFLICT (System, Kolo) DO UPDATE SET Rows = Rows + 1;\n"
            "END")));
        const QStringList before = look.definitions();
        bool counted = false;
        QString error;
        QVERIFY2(StoreFile::addRowCounts(
                     fixture.path(), [&](qint64, qint64) { counted = true; }, &error),
                 qPrintable(error));
        QVERIFY(!counted);
        QCOMPARE(look.definitions(), before);
        QVERIFY(look.run(QStringLiteral("INSERT INTO Zreb VALUES (1, 1, 2, 20)")));
        QCOMPARE(countsKept(look), countsStored(look));
    }

    void missingPartIsMadeAgain_data()
    {
        QTest::addColumn<QString>("spoiling");
        QTest::addColumn<Command>("command");
        const QList<QPair<QString, QString>> spoilings{
            {"the rows left out", "DROP TABLE ZrebUncountedRows"},
            {"the round counts", "DROP TABLE ZrebRoundRows"},
            {"the system counts", "DROP TABLE ZrebSystemRows"},
            {"a trigger", "DROP TRIGGER ZrebRowRemoved"},
            {"the index", "DROP INDEX ZrebDisplayOrder"},
            {"the version", "PRAGMA user_version = 0"},
        };
        const QList<QPair<QString, Command>> commands{
            {"save", save(8)},
            {"delete", deleteSystem(40)},
            {"delete all", {Command::DeleteAll}},
        };
        for (const auto &[part, spoiling] : spoilings)
            for (const auto &[name, command] : commands)
                QTest::addRow("%s dropped, %s", qPrintable(part), qPrintable(name))
                    << spoiling << command;
    }
    // What another program dropped of the row-count schema is made again, by the next command as
    // by the next start, and the command goes through.
    void missingPartIsMadeAgain()
    {
        QFETCH(QString, spoiling);
        QFETCH(Command, command);
        StoreFixture fixture;
        StoreLook look(fixture.path(), StoreLook::Opening::AsItIs);
        QVERIFY(look.run(manyRows()));
        QVERIFY(look.run(spoiling));
        QString error;
        QVERIFY2(carryOut(DrawStore(fixture.path()), command, &error), qPrintable(error));
        QVERIFY(rowCountSchemaWhole(look));
        QCOMPARE(countsKept(look), countsStored(look));

        QVERIFY(look.run(spoiling));
        QVERIFY2(StoreFile::addRowCounts(fixture.path(), {}, &error), qPrintable(error));
        QVERIFY(rowCountSchemaWhole(look));
        QCOMPARE(countsKept(look), countsStored(look));
        QVERIFY2(look.sound(), qPrintable(look.problem()));
    }

    void failedCountingSaysWhy_data()
    {
        QTest::addColumn<Command>("command");
        QTest::newRow("save") << save(8);
        QTest::newRow("delete") << deleteSystem(40);
        QTest::newRow("delete all") << Command{Command::DeleteAll};
    }
    // A command whose counting the engine refuses says what the engine said.
    void failedCountingSaysWhy()
    {
        QFETCH(Command, command);
        StoreFixture fixture;
        StoreLook look(fixture.path(), StoreLook::Opening::AsItIs);
        QVERIFY(look.run(manyRows()));
        for (const char *table : {"ZrebRoundRows", "ZrebSystemRows"})
            for (const char *event : {"INSERT", "UPDATE", "DELETE"})
                QVERIFY(look.run(QStringLiteral("CREATE TRIGGER refuse%1%2 BEFORE %2 ON %1 BEGIN "
                                                "SELECT RAISE(ABORT, 'refused by the test'); END")
                                     .arg(QLatin1String(table), QLatin1String(event))));
        const QList<StoredRecord> before = look.table();
        QString error;
        QVERIFY(!carryOut(DrawStore(fixture.path()), command, &error));
        QVERIFY2(error.contains(QLatin1String("refused by the test")), qPrintable(error));
        QCOMPARE(look.table(), before);
    }

    // Counting a store of many rows reports its progress as it goes, always forward, ending
    // at its total.
    void countingReportsProgressAsItGoes()
    {
        const QTemporaryDir folder;
        const QString path = StoreFile::pathIn(folder.path());
        QVERIFY(
            makeDatabase(path, {"CREATE TABLE Zreb (Kolo, Bijeli, Crni, System)",
                                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                                "WHERE i < 59999) INSERT INTO Zreb "
                                "SELECT i % 59 + 1, i % 7, i % 11, i / 1000 FROM n"}));
        QVERIFY(StoreFile::prepare(path, nullptr) == StoreFile::Preparation::Ready);
        QList<QPair<qint64, qint64>> reports;
        QString error;
        QVERIFY2(StoreFile::addRowCounts(
                     path,
                     [&](qint64 done, qint64 total) {
                         reports.append({done, total});
                     },
                     &error),
                 qPrintable(error));
        QVERIFY(reports.size() > 2);
        for (qsizetype i = 0; i < reports.size(); ++i) {
            QCOMPARE(reports[i].second, reports.first().second);
            QVERIFY(reports[i].first <= reports[i].second);
            if (i > 0)
                QVERIFY(reports[i].first >= reports[i - 1].first);
        }
        QVERIFY(reports.first().first < reports.first().second);
        QCOMPARE(reports.last().first, reports.last().second);
        StoreLook look(path, StoreLook::Opening::AsItIs);
        QCOMPARE(countsKept(look), countsStored(look));
        QVERIFY2(look.sound(), qPrintable(look.problem()));
    }

    // A store this program may only read is shown as it is, its rows counted the plain way.
    // Root may write to any file, so then the test runs again as nobody.
    void storeOnlyReadKeepsItsShape()
    {
        RR_RUN_AGAIN_AS_CHILD();
        QTemporaryDir folder;
        const QString path = StoreFile::pathIn(folder.path());
        QVERIFY(
            makeDatabase(path, {"CREATE TABLE Zreb (Kolo INTEGER, Bijeli INTEGER, Crni INTEGER, "
                                "System INTEGER)",
                                "INSERT INTO Zreb VALUES (1, 1, 4, 4), (1, 2, 3, 4)"}));
        const QByteArray before = bytesOf(path);
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                         QFile::ReadGroup | QFile::ExeGroup |
                                                         QFile::ReadOther | QFile::ExeOther));
        const auto writableAgain = qScopeGuard([&folder] {
            QFile::setPermissions(folder.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });

        QString error;
        QVERIFY2(StoreFile::addRowCounts(path, {}, &error), qPrintable(error));
        {
            ZrebTable table;
            QVERIFY2(table.open(path, &error), qPrintable(error));
            int count = 0;
            const QList<qint64> rowids = rowidsThroughPages(table, RecordSource::allRows(), &count);
            QCOMPARE(count, 2);
            QCOMPARE(rowids, (QList<qint64>{1, 2}));
            QVERIFY(!table.rowCounts().loaded());
        }
        QCOMPARE(bytesOf(path), before);
    }
};

QTEST_MAIN(TestRowCounts)
#include "tst_rowcounts.moc"
