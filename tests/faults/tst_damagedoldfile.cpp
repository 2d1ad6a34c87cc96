#include "conversion/legacyconversion.h"
#include "conversion/legacyreaderprocess.h"
#include "fakemessages.h"
#include "filecontents.h"
#include "stepwatchdog.h"
#include "store/storefile.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The fuzz loop's default seed and number of cases; RR_FUZZ_SEED and RR_FUZZ_CASES choose
// others, so a failing case can be taken again.
constexpr quint32 defaultSeed = 13;
constexpr int defaultCases = 200;

// Setting this byte of the fixture to FF made the library that reads the format crash while
// it read the file's catalogue.
constexpr qsizetype catalogueCrashOffset = 8247;

} // namespace

// A damaged old Access-format "data.mdb": whatever the library that reads the format does
// with it, crash, hang or loop, the program goes on, says that the file could not be read and
// may be damaged, and changes nothing.
class TestDamagedOldFile : public QObject
{
    Q_OBJECT

private:
    QString storePath() const { return StoreFile::pathIn(m_folder->path()); }
    QString damagedMessage() const
    {
        return QStringLiteral("The file \"%1\" could not be read; it may be damaged.")
            .arg(QDir::toNativeSeparators(storePath()));
    }

    // What offering a file did: whether it was converted, and what the folder or the
    // messages hold that they should not; empty when all is as it should be.
    struct Offered
    {
        bool converted = false;
        QString wrong;
    };

    // Offers the file at the draw window's load and accepts; checks that the folder then holds
    // either the original alone, untouched, with one message that says it was not converted,
    // or the converted store beside the original. A file whose header is damaged is no old
    // store and is not offered at all.
    Offered offer(const QByteArray &bytes, QString *told)
    {
        m_folder = std::make_unique<QTemporaryDir>();
        if (!m_folder->isValid() || !writeFile(storePath(), bytes))
            return {false, QStringLiteral("the damaged file could not be written")};
        FakeMessages messages;
        messages.answers << true;
        const bool converted = LegacyConversion::offerIfNeeded(m_folder->path(), messages);
        *told = messages.informed.join(u'\n');
        const QString names = namesIn(m_folder->path()).join(u", ");
        const bool untouched = namesIn(m_folder->path()) == QStringList{StoreFile::fileName()} &&
                               bytesOf(storePath()) == bytes;
        if (messages.asked.isEmpty()) {
            // Damage to the header: no old store any more, so nothing is offered or changed.
            if (!converted || !messages.informed.isEmpty() || !untouched)
                return {false, QStringLiteral("not offered, but the folder holds %1").arg(names)};
            return {false, {}};
        }
        if (converted) {
            const QStringList expected{QStringLiteral("data-access.mdb"), StoreFile::fileName()};
            if (namesIn(m_folder->path()) != expected ||
                bytesOf(m_folder->filePath(QStringLiteral("data-access.mdb"))) != bytes ||
                StoreFile::prepare(storePath(), nullptr) != StoreFile::Preparation::Ready)
                return {true, QStringLiteral("converted, but the folder holds %1").arg(names)};
            return {true, {}};
        }
        if (messages.informed.size() != 1 ||
            !messages.informed.first().contains(u"was not converted and is left as it was") ||
            !untouched)
            return {false, QStringLiteral("not converted, but the folder holds %1 and the "
                                          "messages say: %2")
                               .arg(names, *told)};
        return {false, {}};
    }

private slots:
    void initTestCase()
    {
        m_fixture = bytesOf(QStringLiteral(LEGACY_FIXTURE));
        QVERIFY(m_fixture.size() > catalogueCrashOffset);
        LegacyReaderProcess::setProgram(QStringLiteral(LEGACY_READER));
    }
    void cleanup()
    {
        LegacyReaderProcess::setProgram(QStringLiteral(LEGACY_READER));
        qunsetenv("RR_FAKE_READER");
    }

    // The damage that crashed the program inside the library.
    void catalogueDamageIsReported()
    {
        QByteArray bytes = m_fixture;
        bytes[catalogueCrashOffset] = char(0xFF);
        QString told;
        Offered offered = offer(bytes, &told);
        QVERIFY2(offered.wrong.isEmpty(), qPrintable(offered.wrong));
        QVERIFY(!offered.converted);
        QVERIFY2(told.contains(damagedMessage()), qPrintable(told));
        // The next start offers it again and fares the same.
        offered = offer(bytes, &told);
        QVERIFY2(offered.wrong.isEmpty(), qPrintable(offered.wrong));
        QVERIFY(!offered.converted);
    }

    // Every way the reader can fail the program, shown by a stand-in for it.
    void readerFailuresAreDamage_data()
    {
        QTest::addColumn<QString>("how");
        for (const char *how :
             {"crash", "hang", "endless rows", "announces more rows than every system holds",
              "announces four billion rows", "endless line", "garbage", "more rows than counted",
              "fewer rows than counted", "cut off", "no line end", "silent",
              "bad exit after the end", "more after the end"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }
    void readerFailuresAreDamage()
    {
        QFETCH(QString, how);
        LegacyReaderProcess::setProgram(QStringLiteral(FAKE_READER));
        qputenv("RR_FAKE_READER", how.toLatin1());
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(writeFile(storePath(), m_fixture));

        // A reader that hangs is given up after half a second of silence; a program that
        // waited on it for good would end here.
        StepWatchdog watchdog(60);
        watchdog.stepBegins(how);
        LegacyReaderProcess reader(500);
        QString kept;
        QString error;
        QCOMPARE(LegacyConversion::convert(m_folder->path(), reader, &kept, &error),
                 LegacyConversion::Outcome::failed);
        QCOMPARE(error, damagedMessage());
        QCOMPARE(namesIn(m_folder->path()), QStringList{StoreFile::fileName()});
        QCOMPARE(bytesOf(storePath()), m_fixture);
    }

    // The stand-in, behaving, is read as a whole: the failures above are its misbehaviour.
    void wellBehavedReaderIsRead()
    {
        LegacyReaderProcess::setProgram(QStringLiteral(FAKE_READER));
        qputenv("RR_FAKE_READER", "well");
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(writeFile(storePath(), m_fixture));
        LegacyReaderProcess reader(500);
        QString kept;
        QString error;
        QVERIFY2(LegacyConversion::convert(m_folder->path(), reader, &kept, &error) ==
                     LegacyConversion::Outcome::converted,
                 qPrintable(error));
        QCOMPARE(kept, QStringLiteral("data-access.mdb"));
    }

    void missingReaderIsReported()
    {
        LegacyReaderProcess::setProgram(QStringLiteral("/nonexistent/reader"));
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(writeFile(storePath(), m_fixture));
        LegacyReaderProcess reader;
        QString kept;
        QString error;
        QCOMPARE(LegacyConversion::convert(m_folder->path(), reader, &kept, &error),
                 LegacyConversion::Outcome::failed);
        QVERIFY2(error.contains(u"could not be started") && error.contains(u"/nonexistent/reader"),
                 qPrintable(error));
        QCOMPARE(bytesOf(storePath()), m_fixture);
    }

    // Single bytes changed and the file cut short, at random places of a seeded sequence: no
    // case may crash or hang the program, and each leaves the folder whole. Each case is a row
    // named by its number, its seed and its damage.
    void randomDamageNeverTakesTheProgramDown_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray fixture = bytesOf(QStringLiteral(LEGACY_FIXTURE));
        const quint32 seed = environmentSeed("RR_FUZZ_SEED").value_or(defaultSeed);
        const int cases = environmentNumber("RR_FUZZ_CASES", defaultCases);
        qInfo("seed %u, %d cases (RR_FUZZ_SEED, RR_FUZZ_CASES)", seed, cases);
        QRandomGenerator random(seed);
        // Where the file holds something: most of its pages are zeros that nobody reads.
        QList<qsizetype> used;
        for (qsizetype offset = 0; offset < fixture.size(); ++offset)
            if (fixture[offset] != 0)
                used << offset;
        for (int index = 0; index < cases; ++index) {
            QByteArray bytes = fixture;
            QString what;
            const int kind = random.bounded(4);
            if (kind == 3) {
                const auto length = qsizetype(random.bounded(int(fixture.size())));
                bytes.truncate(length);
                what = QStringLiteral("cut to %1 bytes").arg(length);
            } else {
                const qsizetype offset = kind == 0 ? random.bounded(int(fixture.size()))
                                                   : used[random.bounded(int(used.size()))];
                const int value = kind == 2 ? 0xFF : random.bounded(256);
                bytes[offset] = char(value);
                what = QStringLiteral("byte %1 set to %2").arg(offset).arg(value, 2, 16);
            }
            QTest::addRow("case %d of seed %u, %s", index, seed, qPrintable(what)) << bytes;
        }
    }
    void randomDamageNeverTakesTheProgramDown()
    {
        QFETCH(QByteArray, bytes);
        StepWatchdog watchdog(60);
        watchdog.stepBegins(QString::fromUtf8(QTest::currentDataTag()));
        QString told;
        const Offered offered = offer(bytes, &told);
        QVERIFY2(offered.wrong.isEmpty(), qPrintable(offered.wrong));
        m_converted += offered.converted ? 1 : 0;
        ++m_damaged;
    }

    void cleanupTestCase()
    {
        if (m_damaged > 0)
            qInfo("%d of %d damaged files were converted, the others reported", m_converted,
                  m_damaged);
    }

private:
    QByteArray m_fixture;
    std::unique_ptr<QTemporaryDir> m_folder;
    int m_damaged = 0;
    int m_converted = 0;
};

QTEST_GUILESS_MAIN(TestDamagedOldFile)
#include "tst_damagedoldfile.moc"
