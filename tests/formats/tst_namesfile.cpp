#include "core/competitornames.h"
#include "filecontents.h"
#include "formats/namesfile.h"

#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(CompetitorNames)

// The file that keeps the competitors' names: its bytes, what is read back, a file that is not
// one, and keeping and forgetting without links or leftovers.
class TestNamesFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<CompetitorNames>("names");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("title and names")
            << CompetitorNames("Spring Open", {"Ann Smith", "Zoë Müller"})
            << QByteArray("Round Robin competitors\nSpring Open\nAnn Smith\nZo\xc3\xab "
                          "M\xc3\xbcller\n");
        QTest::newRow("names without a title")
            << CompetitorNames("", {"Ann"}) << QByteArray("Round Robin competitors\n\nAnn\n");
        QTest::newRow("a title alone") << CompetitorNames("Club night", {})
                                       << QByteArray("Round Robin competitors\nClub night\n");
    }
    void roundTrip()
    {
        QFETCH(CompetitorNames, names);
        QFETCH(QByteArray, bytes);
        QCOMPARE(NamesFile::bytes(names), bytes);
        QString problem;
        const auto read = NamesFile::fromBytes(bytes, &problem);
        QVERIFY2(read, qPrintable(problem));
        QCOMPARE(*read, names);
    }

    // Files that are not a list of ours are refused with a reason; one edited by hand (CR LF,
    // empty lines) still reads.
    void otherFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("empty") << QByteArray() << false << QStringList();
        QTest::newRow("someone else's text") << QByteArray("Ann\nBob\n") << false << QStringList();
        QTest::newRow("edited by hand")
            << QByteArray("Round Robin competitors\r\nOpen\r\nAnn\r\n\r\nBob\r\n") << true
            << QStringList{"Ann", "Bob"};
        QTest::newRow("more than 6550 names")
            << QByteArray("Round Robin competitors\n\n") + QByteArray("x\n").repeated(6551) << false
            << QStringList();
    }
    void otherFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        QFETCH(QStringList, names);
        QString problem;
        const auto result = NamesFile::fromBytes(bytes, &problem);
        QCOMPARE(bool(result), read);
        if (result)
            QCOMPARE(result->names(), names);
        else
            QVERIFY(!problem.isEmpty());
    }

    // Kept and read back; emptied, the file is gone; nothing else is left in the folder.
    void keepAndForget()
    {
        QTemporaryDir folder;
        QString error;
        auto read = NamesFile::read(folder.path(), &error);
        QVERIFY(read && read->isEmpty());
        const CompetitorNames names("Open", {"Ann", "Bob", "Cy"});
        QVERIFY2(NamesFile::write(folder.path(), names, &error), qPrintable(error));
        QCOMPARE(namesIn(folder.path()), QStringList{"competitors.txt"});
        read = NamesFile::read(folder.path(), &error);
        QVERIFY(read);
        QCOMPARE(*read, names);
        QVERIFY(NamesFile::write(folder.path(), CompetitorNames(), &error));
        QCOMPARE(namesIn(folder.path()), QStringList());
        QVERIFY(NamesFile::write(folder.path(), CompetitorNames(), &error));
    }

    // A link in the file's place is neither read through, nor written through, nor removed; a
    // file that is not ours is reported by its path.
    void linksAndStrangers()
    {
        QTemporaryDir folder;
        QTemporaryDir outside;
        const QString target = outside.filePath("list.txt");
        QVERIFY(writeFile(target, NamesFile::bytes(CompetitorNames("", {"Eve"}))));
        const QString path = NamesFile::pathIn(folder.path());
        QVERIFY(QFile::link(target, path));
        QString error;
        QVERIFY(!NamesFile::read(folder.path(), &error));
        QVERIFY2(error.contains(QStringLiteral("\"%1\"").arg(path)), qPrintable(error));
        QVERIFY(!NamesFile::write(folder.path(), CompetitorNames("", {"Ann"}), &error));
        QVERIFY(!NamesFile::write(folder.path(), CompetitorNames(), &error));
        QVERIFY(isLink(path));
        QCOMPARE(bytesOf(target), NamesFile::bytes(CompetitorNames("", {"Eve"})));

        QVERIFY(QFile::remove(path));
        QVERIFY(writeFile(path, "not a list"));
        QVERIFY(!NamesFile::read(folder.path(), &error));
        QVERIFY2(error.contains(QStringLiteral("could not be read")), qPrintable(error));
    }

    // A competitors.txt of the user's own in the data folder is neither replaced by keeping
    // names nor removed by forgetting them; the refusal names the file.
    void theUsersOwnFileIsLeftAsItIs_data()
    {
        QTest::addColumn<QByteArray>("theirs");
        QTest::newRow("a list of their own") << QByteArray("Ann\nBob\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one line, no end") << QByteArray("Round Robin competitors");
    }
    void theUsersOwnFileIsLeftAsItIs()
    {
        QFETCH(QByteArray, theirs);
        QTemporaryDir folder;
        const QString path = NamesFile::pathIn(folder.path());
        QVERIFY(writeFile(path, theirs));
        for (const CompetitorNames &names : {CompetitorNames("Open", {"Cy"}), CompetitorNames()}) {
            QString error;
            QVERIFY(!NamesFile::write(folder.path(), names, &error));
            QVERIFY2(error.contains(QStringLiteral("\"%1\"").arg(path)), qPrintable(error));
            QVERIFY2(
                error.contains(QStringLiteral("not a list of competitors kept by this program")),
                qPrintable(error));
            QCOMPARE(bytesOf(path), theirs);
            QCOMPARE(namesIn(folder.path()), QStringList{"competitors.txt"});
        }
    }
};

QTEST_MAIN(TestNamesFile)
#include "tst_namesfile.moc"
