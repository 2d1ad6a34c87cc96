#include "conversion/legacyconversion.h"
#include "conversion/legacyreaderprocess.h"
#include "core/usertext.h"
#include "fakemessages.h"
#include "filecontents.h"
#include "files/folderleftovers.h"
#include "filesizelimit.h"
#include "store/storefile.h"
#include "storelook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// The rows of Zreb in the old test file, in the order the file holds them.
const QList<StoredGame> &fixtureRows()
{
    static const QList<StoredGame> rows{
        {1, 1, 4, 4}, {1, 2, 3, 4}, {2, 3, 1, 4}, {2, 4, 2, 4}, {3, 1, 2, 4}, {3, 3, 4, 4},
        {1, 1, 6, 6}, {1, 2, 5, 6}, {1, 3, 4, 6}, {2, 5, 1, 6}, {2, 6, 4, 6}, {2, 2, 3, 6},
        {3, 1, 4, 6}, {3, 5, 3, 6}, {3, 6, 2, 6}, {4, 3, 1, 6}, {4, 4, 2, 6}, {4, 5, 6, 6},
        {5, 1, 2, 6}, {5, 3, 6, 6}, {5, 4, 5, 6}};
    return rows;
}

// The rows of Zreb in the order they were written.
QList<StoredGame> storedRows(const QString &path)
{
    StoreLook look(path);
    QList<StoredGame> rows;
    for (const StoredRecord &record : look.table())
        rows << record.game;
    if (!look.sound())
        qWarning() << look.problem();
    return rows;
}

// The old file as the reader process reads it, except for one row changed on its way or a
// failure after a number of rows: the faults a damaged or unusual file brings, at a chosen
// place.
class AlteredAccessFile final : public LegacyRows
{
public:
    int failAfter = -1;   // rows handed out before reading fails; -1 never
    int alteredRow = 0;   // from 1; 0 none
    int alteredField = 0; // index into the row
    QString alteredValue;

    Read readRow(Row *row, QString *error) override
    {
        if (m_read == failAfter) {
            *error = QStringLiteral("The disk stopped answering.");
            return Read::failed;
        }
        const Read read = m_reader.readRow(row, error);
        if (read == Read::row && ++m_read == alteredRow)
            (*row)[static_cast<std::size_t>(alteredField)] = alteredValue;
        return read;
    }

    bool open(const QString &path, QString *error) override { return m_reader.open(path, error); }
    void close() override { m_reader.close(); }
    quint32 rowCount() const override { return m_reader.rowCount(); }

private:
    LegacyReaderProcess m_reader;
    int m_read = 0;
};

} // namespace

class TestLegacy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void recognisesTheAccessHeader_data();
    void recognisesTheAccessHeader();
    void convertsEveryRowInOrder_data();
    void convertsEveryRowInOrder();
    void keepsLookAlikesAndClearsAStoresOldJournal();
    void declinedLeavesTheFileAlone();
    void failureChangesNothing_data();
    void failureChangesNothing();
    void foreignStructureIsReported_data();
    void foreignStructureIsReported();
    void foreignFileIsNotOffered();

private:
    QString storePath() const { return StoreFile::pathIn(m_folder->path()); }

    QByteArray m_fixture;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestLegacy::initTestCase()
{
    LegacyReaderProcess::setProgram(QStringLiteral(LEGACY_READER));
    m_fixture = bytesOf(QStringLiteral(LEGACY_FIXTURE));
    QVERIFY2(!m_fixture.isEmpty(), LEGACY_FIXTURE " cannot be read");
}

// Every test starts with a folder of its own holding a copy of the old file as "data.mdb".
void TestLegacy::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    QVERIFY(writeFile(storePath(), m_fixture));
}

void TestLegacy::recognisesTheAccessHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("access");

    const QByteArray lead("\x00\x01\x00\x00", 4);
    QTest::newRow("Jet") << lead + "Standard Jet DB" + QByteArray(100, '\0') << true;
    QTest::newRow("ACE") << lead + "Standard ACE DB" + QByteArray(100, '\0') << true;
    QTest::newRow("header only") << lead + "Standard Jet DB" << true;
    QTest::newRow("cut short") << lead + "Standard Jet D" << false;
    QTest::newRow("other lead") << QByteArray("\x00\x02\x00\x00Standard Jet DB", 19) << false;
    QTest::newRow("kind elsewhere") << "Standard Jet DB" + QByteArray(20, '\0') << false;
    QTest::newRow("SQLite") << QByteArray("SQLite format 3\0", 16) + QByteArray(100, '\0') << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestLegacy::recognisesTheAccessHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, access);
    const QString path = m_folder->filePath(QStringLiteral("probe.mdb"));
    QVERIFY(writeFile(path, bytes));
    QCOMPARE(LegacyRows::hasAccessHeader(path), access);
    QVERIFY(LegacyRows::hasAccessHeader(storePath()));
    QVERIFY(!LegacyRows::hasAccessHeader(m_folder->filePath(QStringLiteral("none.mdb"))));
}

void TestLegacy::convertsEveryRowInOrder_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("kept");

    QTest::newRow("first kept name") << QStringList{} << QStringLiteral("data-access.mdb");
    QTest::newRow("first taken") << QStringList{QStringLiteral("data-access.mdb")}
                                 << QStringLiteral("data-access-2.mdb");
    QTest::newRow("two taken") << QStringList{QStringLiteral("data-access.mdb"),
                                              QStringLiteral("data-access-2.mdb")}
                               << QStringLiteral("data-access-3.mdb");
}

void TestLegacy::convertsEveryRowInOrder()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, kept);
    for (const QString &name : taken)
        QVERIFY(writeFile(m_folder->filePath(name), name.toUtf8()));
    QCOMPARE(LegacyConversion::keptNameIn(m_folder->path()), kept);

    FakeMessages messages;
    messages.answers << true;
    QVERIFY(LegacyConversion::offerIfNeeded(m_folder->path(), messages));

    QCOMPARE(messages.asked.size(), 1);
    QVERIFY2(messages.asked.first().contains(kept), qPrintable(messages.asked.first()));
    QVERIFY2(messages.informed.isEmpty(), qPrintable(messages.informed.join(u'\n')));

    QStringList expectedNames = taken;
    expectedNames << StoreFile::fileName() << kept;
    expectedNames.sort();
    QCOMPARE(namesIn(m_folder->path()), expectedNames);
    QCOMPARE(bytesOf(m_folder->filePath(kept)), m_fixture);
    for (const QString &name : taken)
        QCOMPARE(bytesOf(m_folder->filePath(name)), name.toUtf8());

    QVERIFY(StoreFile::prepare(storePath(), nullptr) == StoreFile::Preparation::Ready);
    QCOMPARE(storedRows(storePath()), fixtureRows());
    {
        // The shape of a store the program makes new: its tables, index and triggers, and
        // its row counts those of its rows.
        StoreLook converted(storePath());
        const QTemporaryDir other;
        QCOMPARE(converted.definitions(), StoreLook(StoreFile::pathIn(other.path())).definitions());
        QCOMPARE(converted.keptSystemCounts(), (std::map<int, qint64>{{4, 6}, {6, 15}}));
        QCOMPARE(converted.keptSystemCounts(), converted.systemCounts());
    }

    // Converted once, the store is this program's own: nothing is offered any more.
    QVERIFY(LegacyConversion::offerIfNeeded(m_folder->path(), messages));
    QCOMPARE(messages.asked.size(), 1);
}

void TestLegacy::keepsLookAlikesAndClearsAStoresOldJournal()
{
    // Files whose names look like a half-built store, even the fixed name an earlier version
    // built under, are no leftovers of a copy of this program (none noted them) and stay
    // through the start and the conversion; a journal that an SQLite store of the same name
    // once left behind is cleared by the conversion, which would otherwise play it into the
    // new store.
    const QStringList lookAlikes{
        QStringLiteral("data.mdb.new-Ab12Cd"), QStringLiteral("data.mdb.new-Ab12Cd-journal"),
        QStringLiteral("data.mdb.converting"), QStringLiteral("data.mdb.converting-journal")};
    for (const QString &name : lookAlikes + QStringList{QStringLiteral("data.mdb-journal")})
        QVERIFY(writeFile(m_folder->filePath(name), "half written"));

    FolderLeftovers::clear(m_folder->path());
    AlteredAccessFile source;
    QString kept;
    QString error;
    QVERIFY2(LegacyConversion::convert(m_folder->path(), source, &kept, &error) ==
                 LegacyConversion::Outcome::converted,
             qPrintable(error));
    QCOMPARE(kept, QStringLiteral("data-access.mdb"));
    QStringList expected = lookAlikes + QStringList{kept, StoreFile::fileName()};
    expected.sort();
    QCOMPARE(namesIn(m_folder->path()), expected);
    for (const QString &name : lookAlikes)
        QCOMPARE(bytesOf(m_folder->filePath(name)), QByteArray("half written"));
    QCOMPARE(storedRows(storePath()), fixtureRows());
}

void TestLegacy::declinedLeavesTheFileAlone()
{
    FakeMessages messages;
    messages.answers << false;
    QVERIFY(!LegacyConversion::offerIfNeeded(m_folder->path(), messages));

    QCOMPARE(messages.asked.size(), 1);
    QString problem;
    StoreFile::prepare(storePath(), &problem);
    QCOMPARE(messages.informed, QStringList{problem});
    QCOMPARE(bytesOf(storePath()), m_fixture);
    QCOMPARE(namesIn(m_folder->path()), QStringList{StoreFile::fileName()});

    // The next start asks again.
    messages.answers << false;
    QVERIFY(!LegacyConversion::offerIfNeeded(m_folder->path(), messages));
    QCOMPARE(messages.asked.size(), 2);
    QCOMPARE(bytesOf(storePath()), m_fixture);
}

void TestLegacy::failureChangesNothing_data()
{
    QTest::addColumn<int>("failAfter");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<int>("diskRoom"); // the size a written file may reach; -1 any

    QTest::newRow("reading stops midway")
        << 10 << 0 << 0 << QString() << QStringList{QStringLiteral("disk stopped")} << -1;
    QTest::newRow("reading fails after the last row")
        << 21 << 0 << 0 << QString() << QStringList{QStringLiteral("disk stopped")} << -1;
    QTest::newRow("System past 16 bits")
        << -1 << 8 << 3 << QStringLiteral("32768")
        << QStringList{QStringLiteral("Row 8 "),
                       QStringLiteral("System \"%1\"")
                           .arg(UserText::isolated(QStringLiteral("32768"))),
                       QStringLiteral("a System that is not a whole number")}
        << -1;
    QTest::newRow("Kolo below 16 bits")
        << -1 << 21 << 0 << QStringLiteral("-32769")
        << QStringList{QStringLiteral("Row 21 "), QStringLiteral("a Kolo that")} << -1;
    QTest::newRow("Bijeli missing")
        << -1 << 1 << 1 << QString()
        << QStringList{QStringLiteral("Row 1 "), QStringLiteral("has no Bijeli")} << -1;
    QTest::newRow("Crni not digits")
        << -1 << 12 << 2 << QStringLiteral("3a")
        << QStringList{QStringLiteral("Row 12 "),
                       QStringLiteral("Crni \"%1\"").arg(UserText::isolated(QStringLiteral("3a")))}
        << -1;
    // A value's direction controls stay inside the value: the fields after it read in order.
    QTest::newRow("Crni turned around")
        << -1 << 12 << 2 << QStringLiteral("\u202E3a")
        << QStringList{QStringLiteral("Crni \"\u2068\u202E3a\u2069\", System \"\u20686\u2069\"")}
        << -1;
    QTest::newRow("Crni a fraction")
        << -1 << 5 << 2 << QStringLiteral("2.5") << QStringList{QStringLiteral("Row 5 ")} << -1;
    QTest::newRow("the disk full")
        << -1 << 0 << 0 << QString() << QStringList{QStringLiteral("The disk is full.")} << 4096;
}

void TestLegacy::failureChangesNothing()
{
    QFETCH(int, failAfter);
    QFETCH(int, row);
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QStringList, told);
    QFETCH(int, diskRoom);

    AlteredAccessFile source;
    source.failAfter = failAfter;
    source.alteredRow = row;
    source.alteredField = field;
    source.alteredValue = value;
    QString kept;
    QString error;
    {
        std::optional<FileSizeLimit> limit;
        if (diskRoom >= 0) {
            limit.emplace(rlim_t(diskRoom));
            QVERIFY(limit->set());
        }
        QCOMPARE(LegacyConversion::convert(m_folder->path(), source, &kept, &error),
                 LegacyConversion::Outcome::failed);
    }

    for (const QString &part : told)
        QVERIFY2(error.contains(part), qPrintable(error));
    QVERIFY(kept.isEmpty());
    QCOMPARE(bytesOf(storePath()), m_fixture);
    QCOMPARE(namesIn(m_folder->path()), QStringList{StoreFile::fileName()});
}

void TestLegacy::foreignStructureIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("told");

    // Names are stored as UTF-16; renaming one in place gives an old file without it.
    QTest::newRow("no table Zreb") << QStringLiteral("Zreb") << QStringLiteral("no table Zreb");
    QTest::newRow("no field Crni") << QStringLiteral("Crni") << QStringLiteral("no field Crni");
}

void TestLegacy::foreignStructureIsReported()
{
    QFETCH(QString, name);
    QFETCH(QString, told);

    const QByteArray stored(reinterpret_cast<const char *>(name.utf16()), name.size() * 2);
    QByteArray renamed = stored;
    renamed[renamed.size() - 2] = 'x';
    QByteArray bytes = m_fixture;
    QCOMPARE(bytes.count(stored), 1);
    bytes.replace(stored, renamed);
    QVERIFY(writeFile(storePath(), bytes));

    FakeMessages messages;
    messages.answers << true;
    QVERIFY(!LegacyConversion::offerIfNeeded(m_folder->path(), messages));

    QCOMPARE(messages.asked.size(), 1);
    QCOMPARE(messages.informed.size(), 1);
    QVERIFY2(messages.informed.first().contains(told), qPrintable(messages.informed.first()));
    QVERIFY(messages.informed.first().contains(QDir::toNativeSeparators(storePath())));
    QCOMPARE(bytesOf(storePath()), bytes);
    QCOMPARE(namesIn(m_folder->path()), QStringList{StoreFile::fileName()});
}

void TestLegacy::foreignFileIsNotOffered()
{
    const QByteArray bytes("Kolo;Bijeli;Crni;System\r\n1;1;4;4\r\n");
    QVERIFY(writeFile(storePath(), bytes));

    FakeMessages messages;
    QVERIFY(LegacyConversion::offerIfNeeded(m_folder->path(), messages));
    QVERIFY(messages.asked.isEmpty());
    QVERIFY(messages.informed.isEmpty());

    QString problem;
    const StoreFile::Preparation preparation = StoreFile::prepare(storePath(), &problem);
    QVERIFY(preparation != StoreFile::Preparation::Ready);
    QVERIFY2(problem.contains(QDir::toNativeSeparators(storePath())), qPrintable(problem));
    QCOMPARE(bytesOf(storePath()), bytes);
    QCOMPARE(namesIn(m_folder->path()), QStringList{StoreFile::fileName()});
}

QTEST_GUILESS_MAIN(TestLegacy)
#include "tst_legacy.moc"
