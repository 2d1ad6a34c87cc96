#include "filesizelimit.h"
#include "readingorder.h"
#include "store/recordsource.h"
#include "store/storeconnection.h"
#include "store/storefile.h"
#include "storefixture.h"
#include "storelook.h"
#include "windows/gridcopy.h"
#include "windows/zrebgridmodel.h"

#include <QAbstractItemModelTester>
#include <QItemSelection>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>
#include <tuple>

Q_DECLARE_METATYPE(RecordSource)

namespace {

QList<StoredGame> shown(const ZrebGridModel &model)
{
    QList<StoredGame> rows;
    for (int row = 0; row < model.rowCount(); ++row)
        if (const auto stored = model.row(row))
            rows << stored->game;
    return rows;
}

// The rows in display order, equal rows in the order they were added.
QList<StoredGame> inDisplayOrder(QList<StoredGame> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const StoredGame &a, const StoredGame &b) {
        return std::tie(a.system, a.round, a.white, a.black) <
               std::tie(b.system, b.round, b.white, b.black);
    });
    return rows;
}

// Rows of many systems, added in no useful order, with some rows added twice.
QList<StoredGame> manyRows(int count)
{
    QRandomGenerator random(20261222);
    QList<StoredGame> rows;
    while (rows.size() < count) {
        const StoredGame row{random.bounded(1, 12), random.bounded(1, 13), random.bounded(1, 13),
                             2 * random.bounded(2, 8)};
        rows << row;
        if (random.bounded(10) == 0)
            rows << row;
    }
    return rows;
}

// A store another program made in folder, its table taking any value in any field, with rows
// given as the SQL of their four values; empty when the engine refused.
QString foreignStore(const QTemporaryDir &folder, const QStringList &rows)
{
    const QString path = StoreFile::pathIn(folder.path());
    const bool made = makeDatabase(
        path,
        {QStringLiteral("CREATE TABLE Zreb (Kolo INTEGER, Bijeli INTEGER, Crni INTEGER, "
                        "System INTEGER)"),
         QStringLiteral("INSERT INTO Zreb VALUES (%1)").arg(rows.join(QStringLiteral("), (")))});
    return made ? path : QString();
}

// The SQL of a text of count times the text unit.
QString repeatedText(int count, const QString &unit)
{
    return QStringLiteral("replace(hex(zeroblob(%1)), '00', %2)").arg(count).arg(unit);
}

constexpr int tenMebibytes = 10 << 20;

} // namespace

// The grid over the data control's selections: the rows it shows, their order, and edits.
class TestZrebGridModel : public QObject
{
    Q_OBJECT

private slots:
    void selectsOneRoundOfOneSystem_data()
    {
        QTest::addColumn<RecordSource>("source");
        QTest::addColumn<QList<StoredGame>>("expected");
        QTest::newRow("system 14")
            << RecordSource::oneRound(1, 14) << QList<StoredGame>{{1, 1, 14, 14}, {1, 2, 13, 14}};
        QTest::newRow("system 4") << RecordSource::oneRound(1, 4)
                                  << QList<StoredGame>{{1, 1, 4, 4}};
        QTest::newRow("system 140")
            << RecordSource::oneRound(1, 140) << QList<StoredGame>{{1, 1, 140, 140}};
        QTest::newRow("round 2 of 14")
            << RecordSource::oneRound(2, 14) << QList<StoredGame>{{2, 14, 8, 14}};
        QTest::newRow("no such round") << RecordSource::oneRound(3, 14) << QList<StoredGame>{};
        QTest::newRow("negative numbers")
            << RecordSource::oneRound(-1, -4) << QList<StoredGame>{{-1, 2, 3, -4}};
    }
    void selectsOneRoundOfOneSystem()
    {
        QFETCH(RecordSource, source);
        QFETCH(QList<StoredGame>, expected);
        StoreFixture fixture;
        QVERIFY(fixture.problem().isEmpty());
        QVERIFY(fixture.insert({{1, 1, 140, 140},
                                {2, 14, 8, 14},
                                {1, 2, 13, 14},
                                {1, 1, 4, 4},
                                {1, 1, 14, 14},
                                {1, 14, 1, 41},
                                {-1, 2, 3, -4}}));
        ZrebGridModel model;
        QString error;
        QVERIFY2(model.reload(fixture.path(), source, &error), qPrintable(error));
        QCOMPARE(model.rowCount(), expected.size());
        QCOMPARE(shown(model), expected);
    }

    // Every row, ordered by system, round, white and black; equal rows as they were added.
    // Pages are read from either end and next to pages already read.
    // Every row is found along the row counts; without them, or within one round, a page is
    // found from the edge row of a neighbouring page or counted from the nearer end.
    void showsEveryRowInDisplayOrder_data()
    {
        QTest::addColumn<QString>("view");
        QTest::newRow("all rows") << "all rows";
        QTest::newRow("all rows, the counts not kept") << "no counts";
        QTest::newRow("one round of many rows") << "one round";
    }
    void showsEveryRowInDisplayOrder()
    {
        QFETCH(QString, view);
        StoreFixture fixture;
        QList<StoredGame> rows = manyRows(3000); // more pages than the grid keeps
        RecordSource source = RecordSource::allRows();
        if (view == QLatin1String("one round")) {
            source = RecordSource::oneRound(1, 4);
            for (StoredGame &row : rows)
                row = {1, row.white, row.black, 4};
        }
        QVERIFY(fixture.insert(rows));
        // Counts that a trigger no longer keeps are not relied on.
        if (view == QLatin1String("no counts"))
            QVERIFY(fixture.run(QStringLiteral("DROP TRIGGER ZrebRowMoved")));
        ZrebGridModel model;
        QString error;
        QVERIFY(model.reload(fixture.path(), source, &error));
        const QList<StoredGame> expected = inDisplayOrder(rows);
        QCOMPARE(model.rowCount(), expected.size());

        // The cells as text, and the rows in every order of reading.
        QCOMPARE(model.data(model.index(0, ZrebGridModel::SystemColumn)).toString(),
                 QString::number(expected.first().system));
        QList<int> order;
        for (int row = model.rowCount() - 1; row >= 0; --row)
            order << row; // from the end backwards
        for (int row = 0; row < model.rowCount(); ++row)
            order << row; // from the start forwards
        QRandomGenerator random(7);
        for (int jump = 0; jump < 200; ++jump)
            order << random.bounded(model.rowCount());
        for (const int row : order) {
            const auto stored = model.row(row);
            QVERIFY2(stored, qPrintable(QString::number(row)));
            QCOMPARE(stored->game, expected.at(row));
        }
        QVERIFY(!model.row(model.rowCount()));
        QVERIFY(!model.row(-1));
    }

    void countsRightAfterReload_data()
    {
        QTest::addColumn<RecordSource>("source");
        QTest::addColumn<int>("count");
        QTest::newRow("all rows") << RecordSource::allRows() << 5;
        QTest::newRow("a round with rows") << RecordSource::oneRound(1, 6) << 3;
        QTest::newRow("a round without rows") << RecordSource::oneRound(1, 8) << 0;
    }
    void countsRightAfterReload()
    {
        QFETCH(RecordSource, source);
        QFETCH(int, count);
        StoreFixture fixture;
        QVERIFY(
            fixture.insert({{1, 1, 4, 4}, {1, 2, 3, 4}, {1, 1, 6, 6}, {1, 2, 5, 6}, {1, 3, 4, 6}}));
        ZrebGridModel model;
        QString error;
        QVERIFY(model.reload(fixture.path(), source, &error));
        QCOMPARE(model.rowCount(), count);
    }

    void wrongCountsAreCountedPlainly_data()
    {
        QTest::addColumn<QString>("spoiling");
        QTest::addColumn<int>("count");
        // Found when the counts are read: more rows than Zreb has room for.
        QTest::newRow("a row replaced")
            << "INSERT OR REPLACE INTO Zreb (rowid, Kolo, Bijeli, Crni, System) VALUES "
               "(2, 2, 5, 6, 6)"
            << 6;
        // Found by the page that reads the round: it holds fewer rows than counted.
        QTest::newRow("a round counted short, the next long")
            << "UPDATE ZrebRoundRows SET Rows = Rows - 1 WHERE System = 6 AND Kolo = 1; "
               "UPDATE ZrebRoundRows SET Rows = Rows + 1 WHERE System = 6 AND Kolo = 2"
            << 6;
    }
    // Counts another program spoiled: the grid shows every stored row and no other, and says
    // once that the counts are to be made anew.
    void wrongCountsAreCountedPlainly()
    {
        QFETCH(QString, spoiling);
        QFETCH(int, count);
        StoreFixture fixture;
        QVERIFY(fixture.insert(
            {{1, 1, 4, 4}, {1, 2, 3, 4}, {1, 1, 6, 6}, {1, 2, 5, 6}, {1, 3, 4, 6}, {2, 1, 5, 6}}));
        QVERIFY(fixture.run(spoiling));
        ZrebGridModel model;
        QAbstractItemModelTester tester(&model);
        QSignalSpy foundWrong(&model, &ZrebGridModel::rowCountsFoundWrong);
        QString error;
        QVERIFY(model.reload(fixture.path(), RecordSource::allRows(), &error));
        for (int row = 0; row < model.rowCount(); ++row)
            model.data(model.index(row, 0));
        QTRY_COMPARE(foundWrong.size(), 1);
        QCOMPARE(model.rowCount(), count);
        QList<StoredGame> stored;
        for (const StoredRecord &record : fixture.table())
            stored << record.game;
        QCOMPARE(shown(model), inDisplayOrder(stored));
        QVERIFY(model.reload(fixture.path(), RecordSource::allRows(), &error));
        QCOMPARE(model.rowCount(), count); // still counted plainly, the counts not made anew
        QTest::qWait(10);
        QCOMPARE(foundWrong.size(), 1);
    }

    // Two rows look the same; the edit reaches only the one at the edited position.
    void editReachesItsRow()
    {
        StoreFixture fixture;
        QVERIFY(fixture.insert({{1, 2, 3, 4}, {1, 1, 4, 4}, {1, 2, 3, 4}, {2, 4, 2, 4}}));
        const auto before = fixture.table();
        ZrebGridModel model;
        QString error;
        QVERIFY(model.reload(fixture.path(), RecordSource::allRows(), &error));
        // Display order: (1,1,4), (1,2,3) added second, (1,2,3) added third, (2,4,2).
        QCOMPARE(model.row(2)->rowid, before.at(2).rowid);
        QVERIFY(model.flags(model.index(2, ZrebGridModel::BlackColumn)) & Qt::ItemIsEditable);
        QSignalSpy refused(&model, &ZrebGridModel::editRefused);

        QVERIFY(model.setData(model.index(2, ZrebGridModel::BlackColumn), QStringLiteral("9")));
        QCOMPARE(refused.count(), 0);
        auto expected = before;
        expected[2].game.black = 9;
        QCOMPARE(fixture.table(), expected);
        QCOMPARE(model.data(model.index(2, ZrebGridModel::BlackColumn)).toString(),
                 QStringLiteral("9"));

        // A changed round moves the row to its place in the display order.
        QVERIFY(model.setData(model.index(0, ZrebGridModel::RoundColumn), 3));
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(shown(model),
                 (QList<StoredGame>{{1, 2, 3, 4}, {1, 2, 9, 4}, {2, 4, 2, 4}, {3, 1, 4, 4}}));
    }

    void badEditIsRefused_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("letters") << QVariant(QStringLiteral("abc"));
        QTest::newRow("beyond 16 bits") << QVariant(QStringLiteral("70000"));
        QTest::newRow("empty") << QVariant(QString());
        QTest::newRow("nothing") << QVariant();
        QTest::newRow("fraction") << QVariant(QStringLiteral("1.5"));
        QTest::newRow("blank before") << QVariant(QStringLiteral(" 3"));
        QTest::newRow("number beyond 16 bits") << QVariant(-40000);
    }
    void badEditIsRefused()
    {
        QFETCH(QVariant, value);
        StoreFixture fixture;
        QVERIFY(fixture.insert({{1, 1, 4, 4}, {1, 2, 3, 4}}));
        const auto before = fixture.table();
        ZrebGridModel model;
        QString error;
        QVERIFY(model.reload(fixture.path(), RecordSource::allRows(), &error));
        QSignalSpy refused(&model, &ZrebGridModel::editRefused);
        QSignalSpy reset(&model, &ZrebGridModel::modelReset);

        for (int column = 0; column < ZrebGridModel::ColumnCount; ++column)
            QVERIFY(!model.setData(model.index(1, column), value));
        QCOMPARE(refused.count(), int(ZrebGridModel::ColumnCount));
        QVERIFY(!refused.first().first().toString().isEmpty());
        QCOMPARE(reset.count(), 0);
        QCOMPARE(fixture.table(), before);
        QCOMPARE(shown(model), (QList<StoredGame>{{1, 1, 4, 4}, {1, 2, 3, 4}}));
    }

    // The refusal repeats the typed text, set apart so that no direction control in it turns
    // the rest of the sentence around.
    void refusalKeepsTheSentencesOrder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("right-to-left override") << QStringLiteral("\u202E12");
        QTest::newRow("override after a digit") << QStringLiteral("1\u202E2");
        QTest::newRow("an isolate's end, then an override") << QStringLiteral("\u2069\u202E12");
        QTest::newRow("right-to-left isolate left open") << QStringLiteral("\u2067\u05D012");
    }
    void refusalKeepsTheSentencesOrder()
    {
        QFETCH(QString, typed);
        StoreFixture fixture;
        QVERIFY(fixture.insert({{1, 1, 4, 4}}));
        ZrebGridModel model;
        QString error;
        QVERIFY(model.reload(fixture.path(), RecordSource::allRows(), &error));
        QSignalSpy refused(&model, &ZrebGridModel::editRefused);

        QVERIFY(!model.setData(model.index(0, ZrebGridModel::BlackColumn), typed));
        QCOMPARE(refused.count(), 1);
        const QString message = refused.first().first().toString();
        const QString after = QStringLiteral("\" is not a whole number from -32768 to 32767");
        QVERIFY2(message.contains(typed) && message.contains(after), qPrintable(message));
        const std::optional<qsizetype> wrong =
            ReadingOrder::firstOutOfOrder(message, message.indexOf(after));
        QVERIFY2(
            !wrong,
            qPrintable(
                QStringLiteral("out of order from \"%1\"").arg(message.mid(wrong.value_or(0)))));
        QCOMPARE(fixture.table().first().game, (StoredGame{1, 1, 4, 4}));
    }

    // The engine refuses the write; the message says why in the program's words, as the
    // commands' messages do.
    void failedWriteIsRefused_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("saying");
        QTest::newRow("writes refused") << "query only"
                                        << "cannot be written";
        QTest::newRow("full disk") << "file size limit"
                                   << "disk is full";
        QTest::newRow("a trigger keeps the row") << "trigger"
                                                 << "kept the row as it was";
    }
    void failedWriteIsRefused()
    {
        QFETCH(QString, situation);
        QFETCH(QString, saying);
        StoreFixture fixture;
        QVERIFY(fixture.insert({{1, 1, 4, 4}}));
        const auto before = fixture.table();
        ZrebGridModel model;
        QString error;
        QVERIFY(model.reload(fixture.path(), RecordSource::allRows(), &error));
        QSignalSpy refused(&model, &ZrebGridModel::editRefused);
        {
            std::optional<FileSizeLimit> limit;
            if (situation == QLatin1String("query only")) {
                QVERIFY(model.table().connection()->run("PRAGMA query_only = 1"));
            } else if (situation == QLatin1String("trigger")) {
                QVERIFY(fixture.run(QStringLiteral("CREATE TRIGGER keeping BEFORE UPDATE ON Zreb "
                                                   "BEGIN SELECT RAISE(IGNORE); END")));
            } else {
                // The write-ahead log cannot take the changed page.
                const qint64 logSize = QFileInfo(fixture.path() + QStringLiteral("-wal")).size();
                limit.emplace(rlim_t(logSize + 1024));
                QVERIFY(limit->set());
            }
            QVERIFY(
                !model.setData(model.index(0, ZrebGridModel::WhiteColumn), QStringLiteral("2")));
        }
        QCOMPARE(refused.count(), 1);
        const QString message = refused.first().first().toString();
        QVERIFY2(message.contains(QDir::toNativeSeparators(fixture.path())), qPrintable(message));
        QVERIFY2(message.contains(saying), qPrintable(message));
        QCOMPARE(fixture.table(), before);
        QCOMPARE(model.data(model.index(0, ZrebGridModel::WhiteColumn)).toString(),
                 QStringLiteral("1"));
    }

    // Another command deleted the row after the grid read it.
    void editOfAVanishedRowIsRefused()
    {
        StoreFixture fixture;
        QVERIFY(fixture.insert({{1, 1, 4, 4}, {1, 2, 3, 4}}));
        ZrebGridModel model;
        QString error;
        QVERIFY(model.reload(fixture.path(), RecordSource::allRows(), &error));
        QVERIFY(model.row(1));
        QVERIFY(fixture.run(QStringLiteral("DELETE FROM Zreb WHERE Bijeli = 2")));
        QSignalSpy refused(&model, &ZrebGridModel::editRefused);

        QVERIFY(!model.setData(model.index(1, ZrebGridModel::RoundColumn), QStringLiteral("5")));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(fixture.table().size(), 1);
        QCOMPARE(shown(model), (QList<StoredGame>{{1, 1, 4, 4}}));
    }

    // Another copy of the program changed the table after the grid read it: the edit reaches
    // a row only while it still holds what the grid shows, or nothing is written.
    void editOfAStaleViewIsRefused_data()
    {
        QTest::addColumn<QStringList>("meanwhile");
        QTest::addColumn<QList<StoredGame>>("shownAfter");
        // Every row deleted and system 6 saved: it takes the identifiers system 4 had.
        QTest::newRow("identifiers taken by another system")
            << QStringList{"DELETE FROM Zreb",
                           "INSERT INTO Zreb (Kolo, Bijeli, Crni, System) VALUES (1, 1, 6, 6), "
                           "(1, 2, 5, 6), (1, 3, 4, 6), (2, 6, 4, 6)"}
            << QList<StoredGame>{{1, 1, 6, 6}, {1, 2, 5, 6}, {1, 3, 4, 6}, {2, 6, 4, 6}};
        QTest::newRow("the row changed in place")
            << QStringList{"UPDATE Zreb SET Crni = 9 WHERE Bijeli = 1"}
            << QList<StoredGame>{{1, 1, 9, 4}, {1, 2, 3, 4}};
        QTest::newRow("another field of the row changed")
            << QStringList{"UPDATE Zreb SET System = 5 WHERE Bijeli = 1"}
            << QList<StoredGame>{{1, 2, 3, 4}, {1, 1, 4, 5}};
    }
    void editOfAStaleViewIsRefused()
    {
        QFETCH(QStringList, meanwhile);
        QFETCH(QList<StoredGame>, shownAfter);
        StoreFixture fixture;
        QVERIFY(fixture.insert({{1, 1, 4, 4}, {1, 2, 3, 4}}));
        ZrebGridModel model;
        QString error;
        QVERIFY(model.reload(fixture.path(), RecordSource::allRows(), &error));
        QCOMPARE(model.row(0)->game, (StoredGame{1, 1, 4, 4}));
        for (const QString &statement : meanwhile)
            QVERIFY(fixture.run(statement));
        const auto before = fixture.table();
        QSignalSpy refused(&model, &ZrebGridModel::editRefused);
        QSignalSpy reread(&model, &ZrebGridModel::rowsReread);

        QVERIFY(!model.setData(model.index(0, ZrebGridModel::WhiteColumn), QStringLiteral("3")));
        QCOMPARE(refused.count(), 1);
        const QString message = refused.first().first().toString();
        QVERIFY2(message.contains(u"changed since it was shown"), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(fixture.path())), qPrintable(message));
        QCOMPARE(fixture.table(), before);
        QCOMPARE(reread.count(), 1);
        QCOMPARE(shown(model), shownAfter);
    }

    void editCanTakeARowOutOfTheRound()
    {
        StoreFixture fixture;
        QVERIFY(fixture.insert({{1, 1, 4, 4}, {1, 2, 3, 4}, {2, 3, 1, 4}}));
        ZrebGridModel model;
        QString error;
        QVERIFY(model.reload(fixture.path(), RecordSource::oneRound(1, 4), &error));
        QSignalSpy reread(&model, &ZrebGridModel::rowsReread);
        QVERIFY(model.setData(model.index(0, ZrebGridModel::SystemColumn), QStringLiteral("6")));
        QCOMPARE(reread.count(), 1);
        QCOMPARE(shown(model), (QList<StoredGame>{{1, 2, 3, 4}}));
    }

    // A store another program made may hold a value of any length in any field: the grid
    // shows the first 256 characters of a longer text or bytes, then "…", and keeps no more.
    void longValuesAreShownCut_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        const QString a(256, u'a');
        const QString words = QStringLiteral("Bijeli, ").repeated(32);
        const QString laughing = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
        QTest::newRow("short text") << int(ZrebGridModel::WhiteColumn) << "'abc'"
                                    << "abc";
        QTest::newRow("a real number") << int(ZrebGridModel::WhiteColumn) << "2.5"
                                       << "2.5";
        QTest::newRow("256 characters, whole")
            << int(ZrebGridModel::WhiteColumn) << repeatedText(256, "'a'") << a;
        QTest::newRow("257 characters") << int(ZrebGridModel::WhiteColumn)
                                        << repeatedText(257, "'a'") << a + QStringLiteral("…");
        QTest::newRow("10 MiB of text in Bijeli")
            << int(ZrebGridModel::WhiteColumn) << repeatedText(tenMebibytes / 8, "'Bijeli, '")
            << words + QStringLiteral("…");
        QTest::newRow("10 MiB of text in Kolo")
            << int(ZrebGridModel::RoundColumn) << repeatedText(tenMebibytes / 8, "'Bijeli, '")
            << words + QStringLiteral("…");
        QTest::newRow("10 MiB of text in System")
            << int(ZrebGridModel::SystemColumn) << repeatedText(tenMebibytes / 8, "'Bijeli, '")
            << words + QStringLiteral("…");
        QTest::newRow("1 MiB of bytes in Crni")
            << int(ZrebGridModel::BlackColumn)
            << QStringLiteral("CAST(%1 AS BLOB)").arg(repeatedText(1 << 20, "'A'"))
            << QString(256, u'A') + QStringLiteral("…");
        QTest::newRow("characters of two units, none cut in half")
            << int(ZrebGridModel::WhiteColumn)
            << QStringLiteral("'a' || %1")
                   .arg(repeatedText(300, QStringLiteral("'%1'").arg(laughing)))
            << QStringLiteral("a") + laughing.repeated(127) + QStringLiteral("…");
    }
    void longValuesAreShownCut()
    {
        QFETCH(int, column);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QTemporaryDir folder;
        QStringList fields{"1", "1", "4", "4"};
        fields[column] = value;
        const QString path = foreignStore(folder, {fields.join(u',')});
        QVERIFY(!path.isEmpty());
        ZrebGridModel model;
        QString error;
        QVERIFY2(model.reload(path, RecordSource::allRows(), &error), qPrintable(error));
        QCOMPARE(model.rowCount(), 1);
        for (const int role : {int(Qt::DisplayRole), int(Qt::EditRole)})
            QCOMPARE(model.data(model.index(0, column), role).toString(), shown);
        for (int other = 0; other < ZrebGridModel::ColumnCount; ++other)
            if (other != column)
                QCOMPARE(model.data(model.index(0, other)).toString(), fields[other]);
    }

    // The rows of a round differ only after the first 256 characters of their Bijeli, so
    // every row pages meet at holds a key the grid keeps cut short: the next page is found
    // without it. Crni tells the rows apart.
    void pagesMeetAtLongValues_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::newRow("from the first row on") << false;
        QTest::newRow("from the last row back") << true;
    }
    void pagesMeetAtLongValues()
    {
        QFETCH(bool, backwards);
        constexpr int rows = 3 * ZrebPages::pageSize + 5;
        QStringList values;
        for (int row = 0; row < rows; ++row)
            values << QStringLiteral("1, %1 || printf('%04d', %2), %2, 4")
                          .arg(repeatedText(300, "'x'"))
                          .arg(row);
        QTemporaryDir folder;
        const QString path = foreignStore(folder, values);
        QVERIFY(!path.isEmpty());
        ZrebGridModel model;
        QString error;
        QVERIFY2(model.reload(path, RecordSource::oneRound(1, 4), &error), qPrintable(error));
        QCOMPARE(model.rowCount(), rows);
        for (int step = 0; step < rows; ++step) {
            const int row = backwards ? rows - 1 - step : step;
            QCOMPARE(model.data(model.index(row, ZrebGridModel::BlackColumn)).toString(),
                     QString::number(row));
        }
    }

    // A cell whose value the grid shows cut short cannot be edited, nor can the other cells of
    // its row, which the grid no longer holds whole; the row keeps its values, and other rows
    // can be edited as ever.
    void editOfALongValueIsRefused_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("the long cell") << int(ZrebGridModel::WhiteColumn);
        QTest::newRow("another cell of its row") << int(ZrebGridModel::BlackColumn);
    }
    void editOfALongValueIsRefused()
    {
        QFETCH(int, column);
        QTemporaryDir folder;
        const QString path = foreignStore(
            folder,
            {QStringLiteral("1, %1, 4, 4").arg(repeatedText(tenMebibytes / 8, "'Bijeli, '")),
             QStringLiteral("2, 1, 4, 4")});
        QVERIFY(!path.isEmpty());
        ZrebGridModel model;
        QString error;
        QVERIFY2(model.reload(path, RecordSource::allRows(), &error), qPrintable(error));
        QCOMPARE(model.rowCount(), 2);
        QSignalSpy refused(&model, &ZrebGridModel::editRefused);

        QVERIFY(!model.setData(model.index(0, column), QStringLiteral("5")));
        QCOMPARE(refused.count(), 1);
        const QString message = refused.first().first().toString();
        QVERIFY2(message.contains(u"Bijeli") && message.contains(u"too long to edit here"),
                 qPrintable(message));
        StoreLook look(path, StoreLook::Opening::ReadOnly);
        const QString rowsNow = QStringLiteral(
            "SELECT Kolo, typeof(Bijeli) = 'text', length(Bijeli), Crni, System FROM Zreb "
            "ORDER BY rowid");
        QCOMPARE(look.numbers(rowsNow),
                 (QList<QList<qint64>>{{1, 1, tenMebibytes, 4, 4}, {2, 0, 1, 4, 4}}));

        QVERIFY(model.setData(model.index(1, column), QStringLiteral("5")));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(
            look.numbers(QStringLiteral("SELECT Bijeli, Crni FROM Zreb WHERE Kolo = 2")),
            (QList<QList<qint64>>{column == ZrebGridModel::WhiteColumn ? QList<qint64>{5, 4}
                                                                       : QList<qint64>{1, 5}}));
        QVERIFY(look.sound());
    }

    // The copy reads the rows from the store: a long value goes whole into it.
    void copyCarriesALongValueWhole()
    {
        QTemporaryDir folder;
        const QString path = foreignStore(
            folder,
            {QStringLiteral("1, %1, 4, 4").arg(repeatedText(tenMebibytes / 8, "'Bijeli, '")),
             QStringLiteral("2, 1, 4, 4")});
        QVERIFY(!path.isEmpty());
        ZrebGridModel model;
        QString error;
        QVERIFY2(model.reload(path, RecordSource::allRows(), &error), qPrintable(error));
        QByteArray copied;
        QString copyError;
        QCOMPARE(GridCopy::text(model,
                                QItemSelection(model.index(0, 0),
                                               model.index(1, ZrebGridModel::ColumnCount - 1)),
                                &copied, &copyError),
                 GridCopy::Outcome::Copied);
        StoreLook look(path, StoreLook::Opening::ReadOnly);
        const QStringList stored =
            look.names(QStringLiteral("SELECT Bijeli FROM Zreb WHERE Kolo = 1"));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().size(), tenMebibytes);
        QVERIFY(copied == "Kolo\tBijeli\tCrni\tSystem\n1\t" + stored.first().toUtf8() +
                              "\t4\t4\n2\t1\t4\t4\n");
    }

    void captionsAndAlignment()
    {
        ZrebGridModel model;
        const QStringList fields{"Kolo", "Bijeli", "Crni", "System"};
        for (int column = 0; column < ZrebGridModel::ColumnCount; ++column) {
            QCOMPARE(model.headerData(column, Qt::Horizontal).toString(), fields[column]);
            QVERIFY(!model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).isValid());
        }
        QSignalSpy headers(&model, &ZrebGridModel::headerDataChanged);
        QVERIFY(model.setHeaderData(0, Qt::Horizontal, QStringLiteral("round")));
        QVERIFY(model.setHeaderData(1, Qt::Horizontal, QVariant::fromValue(Qt::AlignCenter),
                                    Qt::TextAlignmentRole));
        QVERIFY(model.setHeaderData(
            2, Qt::Horizontal, QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignTop)),
            Qt::TextAlignmentRole));
        QVERIFY(!model.setHeaderData(3, Qt::Horizontal, QStringLiteral("middle"),
                                     Qt::TextAlignmentRole));
        QVERIFY(!model.setHeaderData(4, Qt::Horizontal, QStringLiteral("beyond")));
        QVERIFY(!model.setHeaderData(0, Qt::Vertical, QStringLiteral("row")));
        QCOMPARE(headers.count(), 3);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("round"));
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignCenter));
        QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignTop));

        StoreFixture fixture;
        QVERIFY(fixture.insert({{1, 1, 4, 4}}));
        QString error;
        QVERIFY(model.reload(fixture.path(), RecordSource::allRows(), &error));
        QCOMPARE(model.data(model.index(0, 1), Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignCenter));
        QVERIFY(!model.data(model.index(0, 3), Qt::TextAlignmentRole).isValid());
        // Captions and alignments outlive a reload.
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("round"));
    }

    void failedReloadShowsNoRows()
    {
        StoreFixture fixture;
        QVERIFY(fixture.insert({{1, 1, 4, 4}}));
        ZrebGridModel model;
        QString error;
        QVERIFY2(model.reload(fixture.path(), RecordSource::allRows(), &error), qPrintable(error));
        QCOMPARE(model.rowCount(), 1);

        // Another file that is not a store: the rows shown before are gone too.
        const QString foreign = fixture.folder() + QStringLiteral("/other.mdb");
        QFile file(foreign);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Standard Jet DB");
        file.close();
        QVERIFY(!model.reload(foreign, RecordSource::allRows(), &error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(foreign)), qPrintable(error));
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.table().isOpen());
    }

    void passesTheModelTester()
    {
        StoreFixture fixture;
        QVERIFY(fixture.insert(manyRows(600)));
        ZrebGridModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QString error;
        QVERIFY(model.reload(fixture.path(), RecordSource::allRows(), &error));
        QVERIFY(model.setData(model.index(599, 0), QStringLiteral("1")));
        QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("x")));
        QVERIFY(model.reload(fixture.path(), RecordSource::oneRound(1, 4), &error));
        QVERIFY(model.rowCount() > 0);
        QVERIFY(model.setData(model.index(0, ZrebGridModel::RoundColumn), QStringLiteral("20")));
        QVERIFY(
            model.setHeaderData(3, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_MAIN(TestZrebGridModel)
#include "tst_zrebgridmodel.moc"
