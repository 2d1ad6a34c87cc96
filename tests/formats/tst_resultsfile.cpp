#include "core/tournamentrounds.h"
#include "filecontents.h"
#include "formats/resultsfile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <vector>

Q_DECLARE_METATYPE(ResultsSchedule)

namespace {

struct Typed
{
    int round;
    int board;
    GameResult result;
};

using TypedList = std::vector<Typed>;

const ResultsSchedule tenListed{PairingTable::asListed, 10, 1};
const ResultsSchedule sevenBergerTwice{PairingTable::fideBerger, 7, 2};
const ResultsSchedule fourListed{PairingTable::asListed, 4, 1};

// count results over the games of schedule, walking its rounds and boards with a step that
// comes back to games already typed, so that later results replace earlier ones.
TypedList walkOf(const ResultsSchedule &schedule, int count)
{
    const TournamentRounds rounds(schedule.table, schedule.competitors, schedule.cycles);
    TypedList typed;
    for (int i = 0; i < count; ++i) {
        const int game = (i * 7) % (rounds.rounds() * rounds.boards());
        typed.push_back({game / rounds.boards() + 1, game % rounds.boards() + 1,
                         GameResult(1 + (i % (gameResultKinds - 1)))});
    }
    return typed;
}

ResultTable expectedOf(const ResultsSchedule &schedule, const TypedList &typed)
{
    const TournamentRounds rounds(schedule.table, schedule.competitors, schedule.cycles);
    ResultTable table(rounds.rounds(), rounds.boards());
    for (const Typed &t : typed)
        table.setResult(t.round, t.board, t.result);
    return table;
}

bool sameResults(const ResultTable &a, const ResultTable &b)
{
    return a.rounds() == b.rounds() && a.boardsPerRound() == b.boardsPerRound() &&
           std::equal(a.data(), a.data() + a.games(), b.data());
}

// Types every result into the results of schedule in folder; false at the first refusal.
bool typeAll(const QString &folder, const ResultsSchedule &schedule, const TypedList &typed)
{
    ResultsFile results(folder);
    if (results.open(schedule) != ResultsFile::Opening::opened)
        return false;
    QString error;
    for (const Typed &t : typed)
        if (!results.keep(t.round, t.board, t.result, &error)) {
            qWarning() << error;
            return false;
        }
    return true;
}

// The size of a file that has been written whole, without records after it.
qint64 wholeSize(const ResultsSchedule &schedule)
{
    const TournamentRounds rounds(schedule.table, schedule.competitors, schedule.cycles);
    const qint64 games = qint64(rounds.rounds()) * rounds.boards();
    return 32 + (games + 7) / 8 * 8;
}

} // namespace

// The file that keeps a tournament's results: what is typed reads back after reopening, results
// of another schedule are kept aside and never dropped, and a damaged or foreign file is
// reported and set aside exactly as it was.
class TestResultsFile : public QObject
{
    Q_OBJECT

private slots:
    void typedResultsReadBack_data()
    {
        QTest::addColumn<ResultsSchedule>("schedule");
        QTest::addColumn<int>("count");
        QTest::newRow("nothing typed") << tenListed << 0;
        QTest::newRow("one result") << tenListed << 1;
        QTest::newRow("every game of a cycle, some twice") << tenListed << 60;
        QTest::newRow("FIDE's tables, two cycles and a bye") << sevenBergerTwice << 50;
        // More results than the records a small file takes before it is written anew.
        QTest::newRow("written anew along the way") << fourListed << 10000;
    }
    void typedResultsReadBack()
    {
        QFETCH(ResultsSchedule, schedule);
        QFETCH(int, count);
        QTemporaryDir folder;
        const TypedList typed = walkOf(schedule, count);
        QVERIFY(typeAll(folder.path(), schedule, typed));

        ResultsFile again(folder.path());
        QCOMPARE(again.open(schedule), ResultsFile::Opening::opened);
        QVERIFY(sameResults(again.results(), expectedOf(schedule, typed)));
        // A few bytes a game at most: one for each and the records since it was last whole.
        const qint64 size = QFileInfo(again.path()).size();
        QVERIFY2(size <= wholeSize(schedule) + 4097 * 8, qPrintable(QString::number(size)));
        QCOMPARE(namesIn(folder.path()),
                 count == 0 ? QStringList() : QStringList{ResultsFile::fileName()});
    }

    void resultTakenBackToNone()
    {
        QTemporaryDir folder;
        const TypedList typed{{2, 3, GameResult::draw},
                              {1, 1, GameResult::whiteWinsByForfeit},
                              {2, 3, GameResult::none}};
        QVERIFY(typeAll(folder.path(), tenListed, typed));
        ResultsFile again(folder.path());
        QCOMPARE(again.open(tenListed), ResultsFile::Opening::opened);
        QCOMPARE(again.results().result(2, 3), GameResult::none);
        QCOMPARE(again.results().result(1, 1), GameResult::whiteWinsByForfeit);
    }

    void lastRecordInFlight_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<int>("spoiled");
        QTest::newRow("cut short within it") << 3 << -1;
        QTest::newRow("spoiled byte") << 0 << 2;
        QTest::newRow("checksum spoiled") << 0 << 6;
    }
    // The record being written when the program ended is dropped, the rest stands, and the
    // next result goes where it began.
    void lastRecordInFlight()
    {
        QFETCH(int, cut);
        QFETCH(int, spoiled);
        QTemporaryDir folder;
        const TypedList typed = walkOf(tenListed, 10);
        QVERIFY(typeAll(folder.path(), tenListed, typed));
        const QString path = folder.filePath(ResultsFile::fileName());
        QByteArray bytes = bytesOf(path);
        if (spoiled >= 0)
            bytes[bytes.size() - 8 + spoiled] = char(bytes[bytes.size() - 8 + spoiled] ^ 0x5A);
        bytes.chop(cut);
        QVERIFY(writeFile(path, bytes));

        ResultsFile again(folder.path());
        QCOMPARE(again.open(tenListed), ResultsFile::Opening::opened);
        const TypedList kept(typed.begin(), typed.end() - 1);
        QVERIFY(sameResults(again.results(), expectedOf(tenListed, kept)));
        QString error;
        QVERIFY(again.keep(5, 5, GameResult::blackWins, &error));
        ResultsFile third(folder.path());
        QCOMPARE(third.open(tenListed), ResultsFile::Opening::opened);
        TypedList after = kept;
        after.push_back({5, 5, GameResult::blackWins});
        QVERIFY(sameResults(third.results(), expectedOf(tenListed, after)));
    }

    void otherScheduleAsksFirst_data()
    {
        QTest::addColumn<ResultsSchedule>("other");
        QTest::newRow("another count") << ResultsSchedule{PairingTable::asListed, 12, 1};
        QTest::newRow("an odd count of the same schedule")
            << ResultsSchedule{PairingTable::asListed, 9, 1};
        QTest::newRow("another table") << ResultsSchedule{PairingTable::fideBerger, 10, 1};
        QTest::newRow("another cycles") << ResultsSchedule{PairingTable::asListed, 10, 2};
    }
    // Cancel keeps everything as it was; keeping aside gives the file a name of its own, where it
    // reads back as it was typed, and the new schedule starts empty.
    void otherScheduleAsksFirst()
    {
        QFETCH(ResultsSchedule, other);
        QTemporaryDir folder;
        const TypedList typed = walkOf(tenListed, 12);
        QVERIFY(typeAll(folder.path(), tenListed, typed));
        const QString path = folder.filePath(ResultsFile::fileName());
        const QByteArray before = bytesOf(path);

        {
            ResultsFile cancelled(folder.path());
            QCOMPARE(cancelled.open(other), ResultsFile::Opening::otherSchedule);
            QCOMPARE(cancelled.typedForOtherSchedule(), 12);
            QCOMPARE(cancelled.keepAsideQuestion(),
                     QStringLiteral("12 results were typed for this schedule. Keep them aside "
                                    "and start a new one?"));
            QString error;
            QVERIFY(!cancelled.keep(1, 1, GameResult::draw, &error));
            QVERIFY(!error.isEmpty());
        }
        QCOMPARE(bytesOf(path), before);

        // A file of the user's that has the first name a kept file would take stays as it is.
        const QString usersFile = folder.filePath(QStringLiteral("results kept 1.dat"));
        QVERIFY(writeFile(usersFile, "the user's own"));
        ResultsFile changed(folder.path());
        QCOMPARE(changed.open(other), ResultsFile::Opening::otherSchedule);
        QString error;
        QVERIFY2(changed.keepAsideAndStartNew(&error), qPrintable(error));
        QCOMPARE(bytesOf(usersFile), QByteArray("the user's own"));
        const QString kept = folder.filePath(QStringLiteral("results kept 2.dat"));
        QCOMPARE(bytesOf(kept), before);
        QVERIFY(!QFile::exists(path));
        const TournamentRounds rounds(other.table, other.competitors, other.cycles);
        QVERIFY(sameResults(changed.results(), ResultTable(rounds.rounds(), rounds.boards())));
        QVERIFY2(changed.keep(1, 1, GameResult::blackWins, &error), qPrintable(error));

        // The kept results read back in a folder of their own, as they were typed.
        QTemporaryDir elsewhere;
        QVERIFY(QFile::copy(kept, elsewhere.filePath(ResultsFile::fileName())));
        ResultsFile old(elsewhere.path());
        QCOMPARE(old.open(tenListed), ResultsFile::Opening::opened);
        QVERIFY(sameResults(old.results(), expectedOf(tenListed, typed)));
    }

    void damagedFileSetAside_data()
    {
        QTest::addColumn<int>("changedAt");
        QTest::addColumn<int>("cutTo");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QString>("reason");
        const QString damaged = QStringLiteral("is damaged: ");
        QTest::newRow("the mark changed")
            << 2 << -1 << QByteArray() << QStringLiteral("is not a results file of this program");
        QTest::newRow("the schedule in the head changed")
            << 16 << -1 << QByteArray() << damaged + "its head does not match its checksum";
        QTest::newRow("the head's checksum changed")
            << 29 << -1 << QByteArray() << damaged + "its head does not match its checksum";
        QTest::newRow("a result changed")
            << 40 << -1 << QByteArray() << damaged + "its results do not match their checksum";
        QTest::newRow("a record in the middle changed")
            << int(wholeSize(tenListed)) + 8 + 4 << -1 << QByteArray()
            << damaged +
                   "a result kept after it was last written whole does not match its checksum";
        QTest::newRow("cut short in the head")
            << -1 << 20 << QByteArray() << damaged + "it is cut short";
        QTest::newRow("cut short in the results")
            << -1 << 40 << QByteArray() << damaged + "it is cut short";
        QTest::newRow("a text file") << -1 << -1 << QByteArray("Round 1: 1-0 0-1\n")
                                     << QStringLiteral("is not a results file of this program");
        QTest::newRow("empty") << -1 << -1 << QByteArray("")
                               << QStringLiteral("is not a results file of this program");
        QTest::newRow("the mark and nothing else")
            << -1 << 8 << QByteArray() << damaged + "it is cut short";
        QTest::newRow("a result of no kind")
            << -1 << -1 << QByteArray("rewrite result")
            << damaged + "it holds a result of no kind this program knows";
        QTest::newRow("a schedule of more competitors than any")
            << -1 << -1 << QByteArray("rewrite competitors")
            << damaged + "it names no schedule of this program";
        QTest::newRow("a later kind of file")
            << -1 << -1 << QByteArray("rewrite version")
            << damaged + "it is of a kind this version of the program does not read";
    }
    // The file is reported in a sentence that names it, moved aside byte for byte as it was, and
    // results start empty, to be kept in a new file of the program's.
    void damagedFileSetAside()
    {
        QFETCH(int, changedAt);
        QFETCH(int, cutTo);
        QFETCH(QByteArray, replacement);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QVERIFY(typeAll(folder.path(), tenListed, walkOf(tenListed, 5)));
        const QString path = folder.filePath(ResultsFile::fileName());
        QByteArray bytes = bytesOf(path);
        if (changedAt >= 0)
            bytes[changedAt] = char(bytes[changedAt] ^ 0x21);
        if (cutTo >= 0)
            bytes.truncate(cutTo);
        if (replacement == "rewrite result")
            bytes = withChecksumsAgreeing(bytes, 33, gameResultKinds);
        else if (replacement == "rewrite competitors")
            bytes = withChecksumsAgreeing(bytes, 16, 10000);
        else if (replacement == "rewrite version")
            bytes = withChecksumsAgreeing(bytes, 8, 2);
        else if (!replacement.isNull())
            bytes = replacement;
        QVERIFY(writeFile(path, bytes));

        ResultsFile results(folder.path());
        QCOMPARE(results.open(tenListed), ResultsFile::Opening::setAside);
        QVERIFY2(results.message().contains(reason), qPrintable(results.message()));
        QVERIFY2(results.message().contains(path), qPrintable(results.message()));
        const QString aside = folder.filePath(QStringLiteral("results set aside 1.dat"));
        QVERIFY2(results.message().contains(aside), qPrintable(results.message()));
        QCOMPARE(bytesOf(aside), bytes);
        QVERIFY(!QFile::exists(path));
        QVERIFY(sameResults(results.results(), expectedOf(tenListed, {})));

        QString error;
        QVERIFY2(results.keep(3, 2, GameResult::draw, &error), qPrintable(error));
        QCOMPARE(bytesOf(aside), bytes);
        ResultsFile again(folder.path());
        QCOMPARE(again.open(tenListed), ResultsFile::Opening::opened);
        QCOMPARE(again.results().result(3, 2), GameResult::draw);
    }

    // What is handed out reads the results typed for its schedule and nothing else, and leaves
    // the folder as it was, byte for byte: a file of another schedule, a damaged one and a
    // record cut short at the end stay for the Results window to deal with.
    void typedForChangesNothing_data()
    {
        QTest::addColumn<ResultsSchedule>("typedFor");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("change");
        QTest::addColumn<bool>("read");
        QTest::newRow("typed for it") << tenListed << 5 << QByteArray() << true;
        QTest::newRow("FIDE's tables, two cycles")
            << sevenBergerTwice << 50 << QByteArray() << true;
        QTest::newRow("no file") << tenListed << 0 << QByteArray() << false;
        QTest::newRow("every result taken back") << tenListed << 0 << QByteArray("none") << false;
        QTest::newRow("another schedule") << fourListed << 3 << QByteArray() << false;
        QTest::newRow("damaged") << tenListed << 5 << QByteArray("damage") << false;
        QTest::newRow("not one of ours") << tenListed << 5 << QByteArray("text") << false;
        QTest::newRow("a record cut short at the end")
            << tenListed << 5 << QByteArray("cut") << true;
    }
    void typedForChangesNothing()
    {
        QFETCH(ResultsSchedule, typedFor);
        QFETCH(int, count);
        QFETCH(QByteArray, change);
        QFETCH(bool, read);
        QTemporaryDir folder;
        const TypedList typed = walkOf(typedFor, count);
        QVERIFY(typeAll(folder.path(), typedFor, typed));
        const QString path = folder.filePath(ResultsFile::fileName());
        if (change == "none")
            QVERIFY(typeAll(folder.path(), typedFor,
                            {{1, 1, GameResult::draw}, {1, 1, GameResult::none}}));
        QByteArray bytes = bytesOf(path);
        if (change == "damage")
            bytes[40] = char(bytes[40] ^ 0x21);
        else if (change == "text")
            bytes = "Round 1: 1-0\n";
        else if (change == "cut")
            bytes += QByteArray(3, '\x7f');
        if (!change.isEmpty() && change != "none")
            QVERIFY(writeFile(path, bytes));
        const QStringList names = namesIn(folder.path());

        const ResultsSchedule asked = typedFor == fourListed ? tenListed : typedFor;
        const std::optional<ResultTable> results = ResultsFile::typedFor(folder.path(), asked);
        QCOMPARE(results.has_value(), read);
        if (read)
            QVERIFY(sameResults(*results, expectedOf(asked, typed)));
        QCOMPARE(namesIn(folder.path()), names);
        if (!names.isEmpty())
            QCOMPARE(bytesOf(path), bytes);
    }

    void damagedMessageInFull()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(ResultsFile::fileName());
        QVERIFY(writeFile(path, "RRRESULT"));
        ResultsFile results(folder.path());
        QCOMPARE(results.open(tenListed), ResultsFile::Opening::setAside);
        QCOMPARE(results.message(),
                 QStringLiteral("The results file \"%1\" is damaged: it is cut short. It is kept "
                                "as it was, set aside as \"%2\", and the results of this schedule "
                                "start empty.")
                     .arg(path, folder.filePath(QStringLiteral("results set aside 1.dat"))));
    }

    // Nothing that is no regular file is read, moved or written through.
    void noRegularFileRefused_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("a symbolic link") << true;
        QTest::newRow("a folder") << false;
    }
    void noRegularFileRefused()
    {
        QFETCH(bool, link);
        QTemporaryDir folder;
        const QString path = folder.filePath(ResultsFile::fileName());
        const QString target = folder.filePath(QStringLiteral("elsewhere.dat"));
        QVERIFY(writeFile(target, "kept elsewhere"));
        if (link)
            QVERIFY(QFile::link(target, path));
        else
            QVERIFY(QDir(folder.path()).mkdir(ResultsFile::fileName()));
        ResultsFile results(folder.path());
        QCOMPARE(results.open(tenListed), ResultsFile::Opening::failed);
        QVERIFY2(results.message().contains(path), qPrintable(results.message()));
        QString error;
        QVERIFY(!results.keep(1, 1, GameResult::draw, &error));
        QCOMPARE(bytesOf(target), QByteArray("kept elsewhere"));
        QCOMPARE(QFileInfo(path).isSymLink(), link);
        QCOMPARE(QFileInfo(path).isDir(), !link);
        QCOMPARE(namesIn(folder.path()),
                 (QStringList{QStringLiteral("elsewhere.dat"), ResultsFile::fileName()}));
    }

private:
    // The bytes of a file written whole with value put at offset (a byte among the results, a
    // word of four in the head), its checksums made to agree, as another program that knows the
    // form but not what it may hold might write it.
    static QByteArray withChecksumsAgreeing(QByteArray bytes, int offset, quint32 value)
    {
        bytes.truncate(int(wholeSize(tenListed)));
        if (offset >= 32)
            bytes[offset] = char(value);
        else
            qToLittleEndian(value, bytes.data() + offset);
        const auto crc = [](const char *data, qsizetype size) {
            quint32 sum = 0xFFFFFFFFu;
            for (qsizetype i = 0; i < size; ++i) {
                sum ^= static_cast<unsigned char>(data[i]);
                for (int bit = 0; bit < 8; ++bit)
                    sum = (sum & 1) != 0 ? 0xEDB88320u ^ (sum >> 1) : sum >> 1;
            }
            return ~sum;
        };
        qToLittleEndian(crc(bytes.constData() + 32, bytes.size() - 32), bytes.data() + 24);
        qToLittleEndian(crc(bytes.constData(), 28), bytes.data() + 28);
        return bytes;
    }
};

QTEST_GUILESS_MAIN(TestResultsFile)
#include "tst_resultsfile.moc"
