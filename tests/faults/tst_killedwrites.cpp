#include "core/evencount.h"
#include "core/roundlinelist.h"
#include "filecontents.h"
#include "files/folderleftovers.h"
#include "killsettings.h"
#include "schedulelistings.h"
#include "schedulerows.h"
#include "store/drawstore.h"
#include "store/storefile.h"
#include "storelook.h"
#include "storeworkerprocess.h"
#include "testenvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <set>
#include <thread>

namespace {

constexpr int largestSystem = 998;
constexpr qint64 largestSystemRows = 497503;
// Systems already stored beside the largest: small and large, odd and even.
const int keptSystems[] = {4, 5, 10, 64, 250};

bool saveSchedule(const QString &path, int system)
{
    const int competitors = EvenCount::of(system);
    const ScheduleListings listings(competitors);
    const RoundLineList &rounds = listings.rounds;
    QString error;
    if (!DrawStore(path).saveSystem(qint16(system), rounds, {}, &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    return true;
}

// What a look at a store found after a kill: whether the largest system was there whole,
// or the problem when the store was not in one of the two states allowed.
struct Finding
{
    bool largestStored = false;
    QString problem;
};

} // namespace

// A store command killed at a random moment leaves the store as it was before the command or
// as the command would have left it, never anything in between, and always readable; a saved
// file killed midway leaves the old file or the new one whole, and nothing beside it.
class TestKilledWrites : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    quint32 m_seed = 0;
    QString m_withoutLargest;
    QString m_withLargest;
    std::map<int, std::vector<StoredGame>> m_expected;

    // Whether every kept system is stored exactly as the rule gives it and nothing else is,
    // the largest aside; the problem otherwise.
    QString keptSystemsProblem(StoreLook &look, const std::map<int, qint64> &counts)
    {
        for (const auto &[system, rows] : counts)
            if (system != largestSystem && !m_expected.contains(system))
                return QStringLiteral("system %1 appeared with %2 rows").arg(system).arg(rows);
        for (const int system : keptSystems)
            if (look.rowsOf(system) != m_expected.at(system))
                return QStringLiteral("system %1 is not as it was stored").arg(system);
        return {};
    }

    Finding look(const QString &path, bool allOrNothing)
    {
        Finding finding;
        StoreLook look(path);
        if (!look.sound()) {
            finding.problem = QStringLiteral("the store did not open: ") + look.problem();
            return finding;
        }
        if (const QString check = look.quickCheck(); check != QLatin1String("ok")) {
            finding.problem = QStringLiteral("the file is damaged: ") + check;
            return finding;
        }
        const std::map<int, qint64> counts = look.systemCounts();
        const auto largest = counts.find(largestSystem);
        finding.largestStored = largest != counts.end();
        if (finding.largestStored && look.rowsOf(largestSystem) != m_expected.at(largestSystem))
            finding.problem = QStringLiteral("system %1 holds %2 rows, not its whole schedule")
                                  .arg(largestSystem)
                                  .arg(largest->second);
        else if (allOrNothing && !finding.largestStored && !counts.empty())
            finding.problem = QStringLiteral("the table was emptied only in part");
        else if (!allOrNothing || finding.largestStored)
            finding.problem = keptSystemsProblem(look, counts);
        if (finding.problem.isEmpty() && !look.sound())
            finding.problem = look.problem();
        return finding;
    }

    // A fresh, empty folder of the name under the test's folder.
    QString freshFolder(const QString &name)
    {
        const QString folder = m_folder.filePath(name);
        QDir(folder).removeRecursively();
        return QDir().mkpath(folder) ? folder : QString();
    }

    // Copies the base store into a fresh folder of its own and returns the copy's path.
    QString copyOf(const QString &base, int run)
    {
        const QString folder = m_folder.filePath(QStringLiteral("run-%1").arg(run));
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        const QString path = StoreFile::pathIn(folder);
        return QFile::copy(base, path) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_seed = killSeed();
        qInfo("RR_FAULTS_SEED=%u (set it to run the same moments again)", m_seed);

        for (const int system : keptSystems)
            m_expected[system] = ScheduleRows::of(system);
        m_expected[largestSystem] = ScheduleRows::of(largestSystem);
        QCOMPARE(qint64(m_expected[largestSystem].size()), largestSystemRows);

        // Both bases are single files: the last connection to close folds its log back in.
        m_withoutLargest = m_folder.filePath(QStringLiteral("without.mdb"));
        QVERIFY(StoreFile::prepare(m_withoutLargest, nullptr) == StoreFile::Preparation::Ready);
        for (const int system : keptSystems)
            QVERIFY(saveSchedule(m_withoutLargest, system));
        m_withLargest = m_folder.filePath(QStringLiteral("with.mdb"));
        QVERIFY(QFile::copy(m_withoutLargest, m_withLargest));
        QVERIFY(saveSchedule(m_withLargest, largestSystem));
        QVERIFY(!QFile::exists(m_withLargest + QStringLiteral("-wal")));
    }

    void killedCommand_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<bool>("fromLargest");
        QTest::addColumn<bool>("allOrNothing");
        QTest::newRow("save") << QStringList{"save", QString::number(largestSystem)} << false
                              << false;
        QTest::newRow("delete") << QStringList{"delete", QString::number(largestSystem)} << true
                                << false;
        QTest::newRow("delete all") << QStringList{"deleteall"} << true << true;
    }
    void killedCommand()
    {
        QFETCH(QStringList, command);
        QFETCH(bool, fromLargest);
        QFETCH(bool, allOrNothing);
        const QString base = fromLargest ? m_withLargest : m_withoutLargest;
        QRandomGenerator random(m_seed ^ qHash(QString::fromLatin1(QTest::currentDataTag())));

        // One run to its end gives the span of the work, over which the kills are spread.
        const QString whole = copyOf(base, 0);
        QVERIFY(!whole.isEmpty());
        StoreWorkerProcess calibration;
        QElapsedTimer clock;
        QVERIFY2(calibration.start(QStringList{command.first(), whole} + command.mid(1)),
                 qPrintable(calibration.output()));
        clock.start();
        QVERIFY2(calibration.finish(), qPrintable(calibration.output()));
        // The span can be given, so that a seed gives the very same moments again.
        bool spanGiven = false;
        const qint64 givenSpan = qEnvironmentVariable("RR_FAULTS_SPAN_US").toLongLong(&spanGiven);
        const qint64 spanMicroseconds =
            spanGiven ? givenSpan : qMax<qint64>(1000, clock.nsecsElapsed() / 1000);
        const Finding afterWhole = look(whole, allOrNothing);
        QVERIFY2(afterWhole.problem.isEmpty(), qPrintable(afterWhole.problem));
        QCOMPARE(afterWhole.largestStored, !fromLargest);

        const int kills = killsPerCommand();
        std::set<qint64> moments;
        while (int(moments.size()) < kills)
            moments.insert(qint64(random.bounded(quint64(spanMicroseconds * 11 / 10))));
        std::vector<qint64> order(moments.begin(), moments.end());
        std::shuffle(order.begin(), order.end(), random);

        int foundAll = 0;
        int foundNone = 0;
        for (int run = 1; run <= kills; ++run) {
            const qint64 moment = order[std::size_t(run - 1)];
            const QString path = copyOf(base, run);
            QVERIFY(!path.isEmpty());
            {
                StoreWorkerProcess worker;
                QVERIFY2(worker.start(QStringList{command.first(), path} + command.mid(1)),
                         qPrintable(worker.output()));
                std::this_thread::sleep_for(std::chrono::microseconds(moment));
                worker.kill();
            }
            const Finding finding = look(path, allOrNothing);
            QVERIFY2(finding.problem.isEmpty(),
                     qPrintable(QStringLiteral("kill %1 at %2 µs of %3 µs (again with "
                                               "RR_FAULTS_SEED=%4 RR_FAULTS_SPAN_US=%3): %5")
                                    .arg(run)
                                    .arg(moment)
                                    .arg(spanMicroseconds)
                                    .arg(m_seed)
                                    .arg(finding.problem)));
            ++(finding.largestStored ? foundAll : foundNone);
            QDir(QFileInfo(path).absolutePath()).removeRecursively();
        }
        QDir(QFileInfo(whole).absolutePath()).removeRecursively();
        qInfo("%s: %d kills over %lld µs, %d found all %lld rows of system %d, %d found none, "
              "%s",
              QTest::currentDataTag(), kills, spanMicroseconds, foundAll, largestSystemRows,
              largestSystem, foundNone,
              allOrNothing ? "the other systems always with them" : "other systems intact");
    }

    // A save of the CSV or text file into a folder other than the program's, killed at random
    // moments, on either way of building it: unnamed, nothing is ever left beside the file;
    // under a noted name, what is left is gone once the program starts again. The file itself
    // is always the old one or the new one whole.
    void killedSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("named");
        for (const bool named : {false, true}) {
            const char *route = named ? "named" : "unnamed";
            QTest::addRow("CSV, %s", route) << "csv"
                                            << "Berger1000.csv" << named;
            QTest::addRow("text, %s", route) << "text"
                                             << "Berger999.txt" << named;
        }
    }
    void killedSave()
    {
        QFETCH(QString, kind);
        QFETCH(QString, fileName);
        QFETCH(bool, named);
        const QString competitors = QStringLiteral("1000");
        const QString naming = named ? QStringLiteral("named") : QStringLiteral("unnamed");
        QRandomGenerator random(m_seed ^ qHash(QString::fromLatin1(QTest::currentDataTag())));
        const QByteArray good("the good file\r\n");

        // One run to its end gives the new file and the span of the work.
        const QString programFolder = freshFolder(QStringLiteral("program"));
        const QString wholeFolder = freshFolder(QStringLiteral("whole"));
        QVERIFY(!programFolder.isEmpty() && !wholeFolder.isEmpty());
        const QString whole = QDir(wholeFolder).filePath(fileName);
        StoreWorkerProcess calibration;
        QElapsedTimer clock;
        QVERIFY2(calibration.start({kind, whole, competitors, programFolder, naming}),
                 qPrintable(calibration.output()));
        clock.start();
        QVERIFY2(calibration.finish(), qPrintable(calibration.output()));
        const qint64 spanMicroseconds = qMax<qint64>(1000, clock.nsecsElapsed() / 1000);
        const QByteArray complete = bytesOf(whole);
        QVERIFY(complete.size() > 1000000);
        QCOMPARE(namesIn(wholeFolder), QStringList{fileName});

        const int kills = killsPerCommand();
        int foundOld = 0;
        for (int run = 1; run <= kills; ++run) {
            const qint64 moment = qint64(random.bounded(quint64(spanMicroseconds * 11 / 10)));
            const QString other = freshFolder(QStringLiteral("other"));
            const QString path = QDir(other).filePath(fileName);
            QVERIFY(writeFile(path, good));
            {
                StoreWorkerProcess worker;
                QVERIFY2(worker.start({kind, path, competitors, programFolder, naming}),
                         qPrintable(worker.output()));
                std::this_thread::sleep_for(std::chrono::microseconds(moment));
                worker.kill();
            }
            const QString when = QStringLiteral("kill %1 at %2 µs of %3 µs")
                                     .arg(run)
                                     .arg(moment)
                                     .arg(spanMicroseconds);
            // Unnamed while it is written, the file gets a name beside the target only once it
            // is complete, for the moment of its rename into place, noted for the next start.
            if (!named)
                for (const QString &name : namesIn(other))
                    QVERIFY2(name == fileName || bytesOf(QDir(other).filePath(name)) == complete,
                             qPrintable(when + QStringLiteral(": ") + name));
            // What the draw window's load clears.
            FolderLeftovers::clear(programFolder);
            QVERIFY2(namesIn(other) == QStringList{fileName},
                     qPrintable(when + QStringLiteral(": ") + namesIn(other).join(u' ')));
            QVERIFY2(namesIn(programFolder).isEmpty(),
                     qPrintable(when + QStringLiteral(": ") + namesIn(programFolder).join(u' ')));
            const QByteArray left = bytesOf(path);
            QVERIFY2(left == good || left == complete,
                     qPrintable(when + QStringLiteral(": a file of %1 bytes").arg(left.size())));
            foundOld += left == good ? 1 : 0;
        }
        qInfo("%s: %d kills over %lld µs, %d found the old file, %d the new one",
              QTest::currentDataTag(), kills, spanMicroseconds, foundOld, kills - foundOld);
    }
};

QTEST_GUILESS_MAIN(TestKilledWrites)
#include "tst_killedwrites.moc"
