// The store worker: a process of its own that runs one store command on a store file through
// the program's store code, or holds the store's write lock, so that the fault tests can kill
// it at any moment or keep the program waiting on it.
//
//   storeworker save <file> <system>       stores the schedule of the system
//   storeworker delete <file> <system>     deletes the system
//   storeworker deleteall <file>           deletes every system
//   storeworker hold <file> [milliseconds] takes the write lock and holds it for that long,
//                                          or until its standard input ends; on a store
//                                          kept with a rollback journal, readers are kept
//                                          out too
//   storeworker csv|text <file> <competitors> <program folder> unnamed|named
//                                          writes the CSV or text file of the schedule, noting
//                                          what it builds under a name in the program folder;
//                                          named: as where the file system has no unnamed files
//   storeworker build <file> <program folder> makes the file being built for file under a
//                                          noted name, writes into it and waits to be killed
//
// It writes "started" (or "locked") on its standard output just before the work begins, then
// "done" or "failed: " and the reason, and ends with 0 only when the work was done.

#include "core/competitornames.h"
#include "core/evencount.h"
#include "core/roundlinelist.h"
#include "core/tournamentplan.h"
#include "core/tournamentrounds.h"
#include "files/buildingfile.h"
#include "formats/csvexport.h"
#include "formats/textexport.h"
#include "schedulelistings.h"
#include "store/drawstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <sqlite3.h>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

void say(const char *text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int usage()
{
    std::fputs("usage: storeworker save|delete <file> <system> | deleteall <file> | "
               "hold <file> [milliseconds] | "
               "csv|text <file> <competitors> <program folder> unnamed|named | "
               "build <file> <program folder>\n",
               stderr);
    return 2;
}

int finished(bool done, const QString &error)
{
    if (done) {
        say("done");
        return 0;
    }
    say(qPrintable(QStringLiteral("failed: ") + error));
    return 1;
}

int save(const QString &path, qint16 system)
{
    const int competitors = EvenCount::of(system);
    const ScheduleListings listings(competitors);
    const RoundLineList &rounds = listings.rounds;
    QString error;
    say("started");
    const bool saved = DrawStore(path).saveSystem(system, rounds, {}, &error);
    return finished(saved, error);
}

// Holds the write lock the way another program would: its own engine connection, a write
// transaction begun at once and never committed. Begun exclusive, so that on a store without
// a write-ahead log it takes the lock that also keeps readers out; with the log, readers go on.
int hold(const QString &path, int milliseconds)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString reason = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return finished(false, reason);
    }
    say("locked");
    if (milliseconds >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    } else {
        std::string line;
        while (std::getline(std::cin, line)) {
        }
    }
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    say("released");
    return 0;
}

// Writes the schedule of competitors as the program saves it, the CSV file or the text file.
int exportFile(const QString &kind, const QString &path, int competitors, const QString &folder,
               const QString &naming)
{
    if (naming != QLatin1String("unnamed") && naming != QLatin1String("named"))
        return usage();
    BuildingFile::keepRecordsIn(folder);
    BuildingFile::setUnnamedFilesRefused(naming == QLatin1String("named"));
    QString error;
    if (kind == QLatin1String("csv")) {
        say("started");
        return finished(CsvExport::write(path,
                                         TournamentRounds(PairingTable::asListed, competitors, 1),
                                         CompetitorNames(), TournamentPlan(), {},
                                         &error) == CsvExport::Outcome::Made,
                        error);
    }
    const ScheduleListings listings(competitors);
    say("started");
    return finished(TextExport::write(path, listings.rounds, {}, &error), error);
}

int buildAndWait(const QString &path, const QString &folder)
{
    BuildingFile::keepRecordsIn(folder);
    BuildingFile building(path);
    if (!building.isMade() || ::write(building.handle(), "half built", 10) != 10)
        return finished(false, building.problem());
    say("started");
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 2)
        return usage();
    const QString &command = arguments.at(0);
    const QString &path = arguments.at(1);
    if ((command == QLatin1String("csv") || command == QLatin1String("text")) &&
        arguments.size() == 5) {
        bool numeric = false;
        const int competitors = arguments.at(2).toInt(&numeric);
        return numeric ? exportFile(command, path, competitors, arguments.at(3), arguments.at(4))
                       : usage();
    }
    if (command == QLatin1String("build") && arguments.size() == 3)
        return buildAndWait(path, arguments.at(2));
    bool numeric = arguments.size() < 3;
    const int number = numeric ? -1 : arguments.at(2).toInt(&numeric);
    if (!numeric)
        return usage();

    if (command == QLatin1String("save") && arguments.size() == 3)
        return save(path, static_cast<qint16>(number));
    if (command == QLatin1String("delete") && arguments.size() == 3) {
        QString error;
        say("started");
        const bool deleted = DrawStore(path).deleteSystem(static_cast<qint16>(number), {}, &error);
        return finished(deleted, error);
    }
    if (command == QLatin1String("deleteall") && arguments.size() == 2) {
        QString error;
        say("started");
        return finished(DrawStore(path).deleteAll(&error), error);
    }
    if (command == QLatin1String("hold"))
        return hold(path, number);
    return usage();
}
