// The results worker: a process of its own that types results into the results file of a
// folder through the program's own code, so that the kill test can end it at any moment.
//
//   resultsworker <folder> <seed> <count> unnamed|named
//
// It writes "opened" once the results are read, then "kept <k>" as soon as the k-th result
// (from 0, see typedresults.h) is kept, and "failed: " and the reason on a refusal. named: as
// where the file system has no unnamed files.

#include "files/buildingfile.h"
#include "formats/resultsfile.h"
#include "typedresults.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

void say(const QByteArray &text)
{
    std::fputs(text.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 5) {
        std::fputs("usage: resultsworker <folder> <seed> <count> unnamed|named\n", stderr);
        return 2;
    }
    BuildingFile::keepRecordsIn(arguments[1]);
    BuildingFile::setUnnamedFilesRefused(arguments[4] == QLatin1String("named"));
    const quint32 seed = arguments[2].toUInt();
    const qint64 count = arguments[3].toLongLong();
    ResultsFile results(arguments[1]);
    if (results.open(TypedResults::schedule) != ResultsFile::Opening::opened) {
        say("failed: " + results.message().toUtf8());
        return 1;
    }
    say("opened");
    for (qint64 k = 0; k < count; ++k) {
        const TypedResults::Typed typed = TypedResults::at(seed, k);
        QString error;
        if (!results.keep(typed.round, typed.board, typed.result, &error)) {
            say("failed: " + error.toUtf8());
            return 1;
        }
        say("kept " + QByteArray::number(k));
    }
    return 0;
}
