#include "conversion/legacyconversion.h"
#include "conversion/legacyreaderprocess.h"
#include "fakemessages.h"
#include "filecontents.h"
#include "store/storefile.h"
#include "storelook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The old fixture holds 21 rows.
constexpr int fixtureRows = 21;

int storedRowCount(const QString &path)
{
    StoreLook look(path);
    return look.sound() ? int(look.table().size()) : -1;
}

// The old file as the reader reads it, with something else happening in the folder at a
// chosen point of the reading: just before the given row is handed out, or just before the
// end once every row has been.
class InterruptedReading final : public LegacyRows
{
public:
    InterruptedReading(int beforeRow, std::function<void()> meanwhile)
        : m_beforeRow(beforeRow), m_meanwhile(std::move(meanwhile))
    {
    }

    bool open(const QString &path, QString *error) override { return m_reader.open(path, error); }
    Read readRow(Row *row, QString *error) override
    {
        if (++m_read == m_beforeRow && m_meanwhile)
            std::exchange(m_meanwhile, nullptr)();
        return m_reader.readRow(row, error);
    }
    void close() override { m_reader.close(); }
    quint32 rowCount() const override { return m_reader.rowCount(); }

private:
    LegacyReaderProcess m_reader;
    const int m_beforeRow;
    std::function<void()> m_meanwhile;
    int m_read = 0;
};

// Messages of a copy of the program whose user answers Yes, and takes so long to do it that
// something else happens in the folder first.
class SlowYes final : public Messages
{
public:
    explicit SlowYes(std::function<void()> meanwhile) : m_meanwhile(std::move(meanwhile)) {}

    void inform(const QString &text) override { informed << text; }
    bool confirm(const QString &) override
    {
        m_meanwhile();
        return true;
    }
    int choose(const QString &, const QStringList &) override
    {
        m_meanwhile();
        return 0;
    }

    QStringList informed;

private:
    std::function<void()> m_meanwhile;
};

} // namespace

// Two copies of the program converting the same old "data.mdb" at once: whatever the order in
// which their steps meet, the store is made once, with every row once, the original is kept
// once, and the copy that comes second says that the other one converted the file.
class TestTwoConversions : public QObject
{
    Q_OBJECT

private:
    QString folder() const { return m_folder->path(); }
    QString storePath() const { return StoreFile::pathIn(folder()); }
    QString keptPath() const { return m_folder->filePath(QStringLiteral("data-access.mdb")); }

    // The other copy's whole conversion, as it runs while this one is at some step.
    std::function<void()> otherCopyConverts(LegacyConversion::Outcome *outcome)
    {
        return [this, outcome] {
            LegacyReaderProcess reader;
            QString kept;
            QString error;
            *outcome = LegacyConversion::convert(folder(), reader, &kept, &error);
            if (*outcome != LegacyConversion::Outcome::converted)
                qWarning("the other copy: %s", qPrintable(error));
        };
    }

    // The folder holds the one store with every row once, and the original once.
    void checkConvertedOnce()
    {
        QCOMPARE(namesIn(folder()),
                 (QStringList{QStringLiteral("data-access.mdb"), StoreFile::fileName()}));
        QCOMPARE(bytesOf(keptPath()), m_fixture);
        QCOMPARE(storedRowCount(storePath()), fixtureRows);
    }

private slots:
    void initTestCase()
    {
        LegacyReaderProcess::setProgram(QStringLiteral(LEGACY_READER));
        m_fixture = bytesOf(QStringLiteral(LEGACY_FIXTURE));
        QVERIFY(!m_fixture.isEmpty());
    }
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        QVERIFY(writeFile(storePath(), m_fixture));
    }

    // The other copy converts the file while this one reads it.
    void secondCopyUsesTheFirstOnesStore_data()
    {
        QTest::addColumn<int>("beforeRow");
        QTest::newRow("before the first row") << 1;
        QTest::newRow("midway") << 11;
        QTest::newRow("after the last row") << fixtureRows + 1;
    }
    void secondCopyUsesTheFirstOnesStore()
    {
        QFETCH(int, beforeRow);
        auto other = LegacyConversion::Outcome::failed;
        InterruptedReading reading(beforeRow, otherCopyConverts(&other));
        QString kept;
        QString error;
        const LegacyConversion::Outcome outcome =
            LegacyConversion::convert(folder(), reading, &kept, &error);
        QCOMPARE(other, LegacyConversion::Outcome::converted);
        QVERIFY2(outcome == LegacyConversion::Outcome::convertedByAnotherCopy, qPrintable(error));
        checkConvertedOnce();
    }

    // The other copy converts the file while this one's user is asked: this copy says so and
    // goes on with the new store.
    void secondCopySaysTheOtherConverted()
    {
        auto other = LegacyConversion::Outcome::failed;
        SlowYes messages(otherCopyConverts(&other));
        QVERIFY(LegacyConversion::offerIfNeeded(folder(), messages));
        QCOMPARE(other, LegacyConversion::Outcome::converted);
        QCOMPARE(messages.informed,
                 QStringList{QStringLiteral("Another copy of the program has converted the "
                                            "database file \"%1\" meanwhile; its new store is "
                                            "used.")
                                 .arg(QDir::toNativeSeparators(storePath()))});
        checkConvertedOnce();
    }

    // "data.mdb" is no longer the very file that was read by the time the new store is ready:
    // nothing takes its place, and what is there now stays as it is.
    void fileChangedMeanwhileIsNotReplaced_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("replaced by a copy of itself") << "copy";
        QTest::newRow("one byte changed in place") << "byte";
    }
    void fileChangedMeanwhileIsNotReplaced()
    {
        QFETCH(QString, change);
        QByteArray now = m_fixture;
        const auto changeTheFile = [&] {
            if (change == u"copy") {
                QVERIFY(QFile::remove(storePath()));
                QVERIFY(writeFile(storePath(), now));
                return;
            }
            // Past the pages the reader reads, so the reading itself goes on as before.
            now[now.size() - 1] = char(now.back() ^ 0x5A);
            QFile file(storePath());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(now.size() - 1));
            QVERIFY(file.write(now.right(1)) == 1);
        };
        InterruptedReading reading(11, changeTheFile);
        QString kept;
        QString error;
        QCOMPARE(LegacyConversion::convert(folder(), reading, &kept, &error),
                 LegacyConversion::Outcome::failed);
        QVERIFY2(error.contains(u"changed while it was being converted"), qPrintable(error));
        QCOMPARE(namesIn(folder()), QStringList{StoreFile::fileName()});
        QCOMPARE(bytesOf(storePath()), now);
    }

private:
    QByteArray m_fixture;
    std::unique_ptr<QTemporaryDir> m_folder;
};

QTEST_GUILESS_MAIN(TestTwoConversions)
#include "tst_twoconversions.moc"
