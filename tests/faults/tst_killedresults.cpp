#include "core/resulttable.h"
#include "filecontents.h"
#include "files/buildingfile.h"
#include "formats/resultsfile.h"
#include "killsettings.h"
#include "testenvironment.h"
#include "typedresults.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// More results than a worker types before it is killed: the file is written anew whole every
// 4096 of them.
constexpr qint64 typedAtMost = 1000000;
constexpr int latestKill = 9000;

const QByteArray neighbour = "Round Robin competitors\nClub night\nAnn\nBob\n";

// The last result the worker said it kept, -1 for none; every line it wrote is read.
qint64 lastKept(const QByteArray &output, QString *failure)
{
    qint64 last = -1;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("kept "))
            last = line.mid(5).toLongLong();
        else if (line.startsWith("failed"))
            *failure = QString::fromUtf8(line);
    }
    return last;
}

} // namespace

// The results file under kills: a worker typing results is killed with SIGKILL at moments
// drawn from a seed, after which every result it said it kept reads back, at most the one in
// flight besides, and nothing else in the folder is touched.
class TestKilledResults : public QObject
{
    Q_OBJECT

private slots:
    void killedWhileTyping_data()
    {
        QTest::addColumn<QString>("naming");
        QTest::newRow("unnamed files") << QStringLiteral("unnamed");
        QTest::newRow("named files") << QStringLiteral("named");
    }
    void killedWhileTyping()
    {
        QFETCH(QString, naming);
        const quint32 seed = killSeed();
        QRandomGenerator moments(seed);
        for (int kill = 0; kill < killsPerCommand(); ++kill) {
            const int killAfter = int(moments.bounded(latestKill));
            const quint32 typingSeed = seed * 1000u + quint32(kill);
            const QString where = QStringLiteral("seed %1, kill %2 after result %3")
                                      .arg(seed)
                                      .arg(kill)
                                      .arg(killAfter);
            QTemporaryDir folder;
            const QString names = folder.filePath(QStringLiteral("competitors.txt"));
            QVERIFY(writeFile(names, neighbour));

            // Results typed by an earlier run, that the killed one must not lose either.
            const qint64 earlier = kill % 3 == 0 ? 0 : 500;
            QByteArray output;
            if (earlier > 0)
                QVERIFY2(runWorker(folder.path(), typingSeed + 7777u, earlier, naming, -1, &output),
                         qPrintable(where));
            QString failure;
            const qint64 earlierKept = lastKept(output, &failure);
            QCOMPARE(earlierKept, earlier - 1);

            QVERIFY2(runWorker(folder.path(), typingSeed, typedAtMost, naming, killAfter, &output),
                     qPrintable(where));
            const qint64 reported = lastKept(output, &failure);
            QVERIFY2(failure.isEmpty(), qPrintable(where + ": " + failure));
            QVERIFY2(reported >= killAfter, qPrintable(where));

            ResultTable expected(TypedResults::rounds, TypedResults::boards);
            for (qint64 k = 0; k < earlier; ++k) {
                const TypedResults::Typed typed = TypedResults::at(typingSeed + 7777u, k);
                expected.setResult(typed.round, typed.board, typed.result);
            }
            for (qint64 k = 0; k <= reported; ++k) {
                const TypedResults::Typed typed = TypedResults::at(typingSeed, k);
                expected.setResult(typed.round, typed.board, typed.result);
            }
            const TypedResults::Typed inFlight = TypedResults::at(typingSeed, reported + 1);

            // The program's start clears what a copy ended midway left, then reads the results.
            BuildingFile::clearLeftovers(folder.path());
            ResultsFile results(folder.path());
            QCOMPARE(results.open(TypedResults::schedule), ResultsFile::Opening::opened);
            for (int round = 1; round <= TypedResults::rounds; ++round)
                for (int board = 1; board <= TypedResults::boards; ++board) {
                    const GameResult found = results.results().result(round, board);
                    const bool flying = round == inFlight.round && board == inFlight.board &&
                                        found == inFlight.result;
                    QVERIFY2(found == expected.result(round, board) || flying,
                             qPrintable(QStringLiteral("%1: round %2 board %3")
                                            .arg(where)
                                            .arg(round)
                                            .arg(board)));
                }
            QCOMPARE(bytesOf(names), neighbour);
            QStringList left = namesIn(folder.path());
            left.removeOne(QStringLiteral("building-files"));
            QVERIFY2(left ==
                         (QStringList{QStringLiteral("competitors.txt"), ResultsFile::fileName()}),
                     qPrintable(where + ": " + left.join(QLatin1String(", "))));
        }
    }

private:
    // Runs the worker to type count results; with killAfter from 0, kills it with SIGKILL as
    // soon as it said it kept that one. *output is everything it wrote. False when it did not
    // start, or ended by itself where it was to be killed, or failed where not.
    static bool runWorker(const QString &folder, quint32 typingSeed, qint64 count,
                          const QString &naming, int killAfter, QByteArray *output)
    {
        QProcess worker;
        worker.setProcessChannelMode(QProcess::SeparateChannels);
        worker.start(QStringLiteral(RESULTSWORKER),
                     {folder, QString::number(typingSeed), QString::number(count), naming});
        if (!worker.waitForStarted(30000))
            return false;
        output->clear();
        if (killAfter < 0) {
            const bool finished = worker.waitForFinished(120000) &&
                                  worker.exitStatus() == QProcess::NormalExit &&
                                  worker.exitCode() == 0;
            *output = worker.readAllStandardOutput();
            return finished;
        }
        const QByteArray wanted = "kept " + QByteArray::number(killAfter) + '\n';
        const QDeadlineTimer deadline(120000);
        while (!output->contains(wanted) && !deadline.hasExpired() &&
               worker.state() == QProcess::Running) {
            worker.waitForReadyRead(100);
            *output += worker.readAllStandardOutput();
        }
        const bool running = worker.state() == QProcess::Running;
        worker.kill();
        worker.waitForFinished(30000);
        *output += worker.readAllStandardOutput();
        return running && output->contains(wanted);
    }
};

QTEST_GUILESS_MAIN(TestKilledResults)
#include "tst_killedresults.moc"
