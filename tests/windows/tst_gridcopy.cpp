#include "store/recordsource.h"
#include "store/zrebrowreader.h"
#include "storefixture.h"
#include "windows/gridcopy.h"
#include "windows/zrebgridmodel.h"

#include <QDir>
#include <QItemSelection>
#include <QLocale>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>

Q_DECLARE_METATYPE(RecordSource)

namespace {

// A selection of ranges, each rows top to bottom and columns left to right.
struct Range
{
    int top;
    int bottom;
    int left;
    int right;
};

QItemSelection selectionOf(const ZrebGridModel &model, const QList<Range> &ranges)
{
    QItemSelection selection;
    for (const Range &range : ranges)
        selection.select(model.index(range.top, range.left),
                         model.index(range.bottom, range.right));
    return selection;
}

// What a copy gave: its outcome, the text and the sentence for the user.
struct Copy
{
    GridCopy::Outcome outcome;
    QByteArray text;
    QString message;
};

Copy copyOf(ZrebGridModel &model, const QItemSelection &selection,
            const CancellableProgress &progress = {}, qint64 limit = GridCopy::textLimit)
{
    Copy copy;
    copy.outcome = GridCopy::text(model, selection, &copy.text, &copy.message, progress, limit);
    return copy;
}

// The selected cells as the grid shows them, cell by cell, in the copy's layout.
QByteArray shownText(const ZrebGridModel &model, const QList<Range> &ranges)
{
    QList<int> columns;
    std::map<int, QSet<int>> rows;
    for (const Range &range : ranges)
        for (int row = range.top; row <= range.bottom; ++row)
            for (int column = range.left; column <= range.right; ++column) {
                rows[row].insert(column);
                if (!columns.contains(column))
                    columns << column;
            }
    std::sort(columns.begin(), columns.end());
    QStringList lines;
    QStringList captions;
    for (int column : columns)
        captions << model.headerData(column, Qt::Horizontal).toString();
    lines << captions.join(u'\t');
    for (const auto &[row, selected] : rows) {
        QStringList cells;
        for (int column : columns)
            cells << (selected.contains(column) ? model.index(row, column).data().toString()
                                                : QString());
        lines << cells.join(u'\t');
    }
    return (lines.join(u'\n') + u'\n').toUtf8();
}

// Every round of the systems 4 to last, in display order: more rows than a page of reading.
QList<StoredGame> systemsUpTo(int last)
{
    QList<StoredGame> games;
    for (int system = 4; system <= last; system += 2)
        for (int round = 1; round < system; ++round)
            for (int board = 1; board <= system / 2; ++board)
                games << StoredGame{round, board, system + 1 - board, system};
    return games;
}

// How many rows the store of a view of pagesOfRows() holds.
int rowsOfView(const QString &view)
{
    const int page = ZrebRowReader::pageSize;
    if (view == QLatin1String("one round"))
        return 3 * page + 11;
    const int systems = int(systemsUpTo(64).size());
    if (view == QLatin1String("equal rows"))
        return systems + 2 * page + 7;
    if (view == QLatin1String("empty fields"))
        return systems + 9000;
    return systems;
}

} // namespace

// The grid's selection as text: its layout for every shape of selection, every kind of value
// a store can hold, the rows read a page at a time, Cancel and the limit of its size.
class TestGridCopy : public QObject
{
    Q_OBJECT

private:
    // A model over rows of system 4 and 6, in display order.
    void fillSmall(StoreFixture &fixture, ZrebGridModel &model)
    {
        QVERIFY(fixture.insert(
            {{2, 3, 1, 4}, {1, 1, 4, 4}, {1, 2, 3, 4}, {1, 1, 6, 6}, {2, 4, 2, 4}, {1, 2, 5, 6}}));
        QString error;
        QVERIFY2(model.reload(fixture.path(), RecordSource::allRows(), &error), qPrintable(error));
        QCOMPARE(model.rowCount(), 6);
    }

private slots:
    void shapesOfSelection_data()
    {
        QTest::addColumn<QList<Range>>("ranges");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("whole rows")
            << QList<Range>{{0, 1, 0, 3}}
            << QByteArray("Kolo\tBijeli\tCrni\tSystem\n1\t1\t4\t4\n1\t2\t3\t4\n");
        QTest::newRow("rows apart, given in no order")
            << QList<Range>{{5, 5, 0, 3}, {2, 2, 0, 3}}
            << QByteArray("Kolo\tBijeli\tCrni\tSystem\n2\t3\t1\t4\n1\t2\t5\t6\n");
        QTest::newRow("a block of cells")
            << QList<Range>{{1, 3, 1, 2}} << QByteArray("Bijeli\tCrni\n2\t3\n3\t1\n4\t2\n");
        QTest::newRow("one cell") << QList<Range>{{4, 4, 3, 3}} << QByteArray("System\n6\n");
        QTest::newRow("ranges over each other, other columns")
            << QList<Range>{{0, 2, 0, 0}, {1, 3, 2, 3}}
            << QByteArray("Kolo\tCrni\tSystem\n1\t\t\n1\t3\t4\n2\t1\t4\n\t2\t4\n");
        QTest::newRow("columns apart")
            << QList<Range>{{0, 5, 0, 0}, {4, 5, 3, 3}}
            << QByteArray("Kolo\tSystem\n1\t\n1\t\n2\t\n2\t\n1\t6\n1\t6\n");
    }
    void shapesOfSelection()
    {
        QFETCH(QList<Range>, ranges);
        QFETCH(QByteArray, expected);
        StoreFixture fixture;
        ZrebGridModel model;
        fillSmall(fixture, model);
        if (QTest::currentTestFailed())
            return;
        const Copy copied = copyOf(model, selectionOf(model, ranges));
        QCOMPARE(copied.outcome, GridCopy::Outcome::Copied);
        QCOMPARE(copied.text, expected);
        QCOMPARE(copied.text, shownText(model, ranges));
    }

    // A store another program made holds any value in any field: each cell is copied as the
    // grid shows it, tabs, line breaks, quotes and bytes that are not UTF-8 included.
    void everyKindOfValue()
    {
        QTemporaryDir folder;
        const QString path = StoreFile::pathIn(folder.path());
        QVERIFY(makeDatabase(
            path,
            {QStringLiteral("CREATE TABLE Zreb (Kolo, Bijeli, Crni, System)"),
             QString::fromUtf8("INSERT INTO Zreb VALUES (1, 1, 4, 4), (1, 'a\tb', 3, 4), "
                               "(2, '\"\xC5\xBD\"\n', NULL, 4), (2, 2.5, 1e20, 4), "
                               "(3, X'C3A9', X'FF41', 4), (NULL, 1, 2, 6), "
                               "('x', 3, -7, 6), (3, CAST(X'41FF42' AS TEXT), 0.1, 'six')")}));
        ZrebGridModel model;
        QString error;
        QVERIFY2(model.reload(path, RecordSource::allRows(), &error), qPrintable(error));
        QCOMPARE(model.rowCount(), 8);
        const QList<Range> all{{0, 7, 0, 3}};
        const Copy copied = copyOf(model, selectionOf(model, all));
        QCOMPARE(copied.outcome, GridCopy::Outcome::Copied);
        QCOMPARE(copied.text, shownText(model, all));
        QCOMPARE(copied.text, QByteArray("Kolo\tBijeli\tCrni\tSystem\n"
                                         "1\t1\t4\t4\n"
                                         "1\ta\tb\t3\t4\n"
                                         "2\t2.5\t1e+20\t4\n"
                                         "2\t\"\xC5\xBD\"\n\t\t4\n"
                                         "3\t\xC3\xA9\t\xEF\xBF\xBD"
                                         "A\t4\n"
                                         "\t1\t2\t6\n"
                                         "x\t3\t-7\t6\n"
                                         "3\tA\xEF\xBF\xBD"
                                         "B\t0.1\tsix\n"));
    }

    // Pages follow each other along the counts, without them, and within one round, from any
    // row on, over the end of the table too; equal rows and rows with empty fields, which
    // compare with nothing, run over the edges of pages.
    void pagesOfRows_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QList<Range>>("ranges");
        const int page = ZrebRowReader::pageSize;
        for (const char *view :
             {"all rows", "no counts", "one round", "equal rows", "empty fields"}) {
            const int last = rowsOfView(QString::fromLatin1(view)) - 1;
            QTest::addRow("%s, every row", view) << view << QList<Range>{{0, last, 0, 3}};
            QTest::addRow("%s, from within a round over pages", view)
                << view << QList<Range>{{17, 2 * page + 17, 0, 3}};
            QTest::addRow("%s, ranges apart and over each other", view)
                << view
                << QList<Range>{{last - 3, last, 1, 1},
                                {page - 1, page, 0, 3},
                                {3, page + 5, 2, 2},
                                {0, 0, 3, 3}};
        }
    }
    void pagesOfRows()
    {
        QFETCH(QString, view);
        QFETCH(QList<Range>, ranges);
        StoreFixture fixture;
        QList<StoredGame> games = systemsUpTo(64);
        RecordSource source = RecordSource::allRows();
        if (view == QLatin1String("one round")) {
            source = RecordSource::oneRound(1, 4);
            games.resize(3 * ZrebRowReader::pageSize + 11);
            for (qsizetype row = 0; row < games.size(); ++row)
                games[row] = {1, int(row % 97), int(row % 89), 4};
        } else if (view == QLatin1String("equal rows")) {
            games += QList<StoredGame>(2 * ZrebRowReader::pageSize + 7, {1, 1, 2, 4});
        }
        QVERIFY(fixture.insert(games));
        if (view == QLatin1String("empty fields"))
            QVERIFY(fixture.run(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9000) "
                "INSERT INTO Zreb (Kolo, Bijeli, Crni, System) SELECT 1, NULL, i % 3, 4 FROM n")));
        // Counts that a trigger no longer keeps are not relied on.
        if (view == QLatin1String("no counts"))
            QVERIFY(fixture.run(QStringLiteral("DROP TRIGGER ZrebRowMoved")));
        ZrebGridModel model;
        QString error;
        QVERIFY2(model.reload(fixture.path(), source, &error), qPrintable(error));
        QCOMPARE(model.rowCount(), rowsOfView(view));
        QCOMPARE(model.table().rowCounts().loaded(),
                 view != QLatin1String("no counts") && view != QLatin1String("one round"));

        qint64 lastDone = 0;
        qint64 reportedTotal = 0;
        const Copy copied =
            copyOf(model, selectionOf(model, ranges), [&](qint64 done, qint64 total) {
                lastDone = done;
                reportedTotal = total;
                return true;
            });
        QCOMPARE(copied.outcome, GridCopy::Outcome::Copied);
        QCOMPARE(copied.text, shownText(model, ranges));
        const qint64 lines = copied.text.count('\n') - 1;
        if (lines >= 4096) {
            QCOMPARE(reportedTotal, lines);
            QVERIFY(lastDone > 0 && lastDone <= lines);
        }
    }

    // Another copy of the program changes the store between the showing of the rows and the
    // copy: the copy holds the very rows shown and selected, or, where the store no longer
    // holds them so, nothing and a message that says so; once the rows are shown anew, the
    // same selection is copied as shown. A row that INSERT OR REPLACE moves leaves the
    // store's row counts wrong, one row too many where it stood.
    void changedSinceShown_data()
    {
        QTest::addColumn<int>("lastSystem");
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<RecordSource>("source");
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<bool>("shownAfterChange");
        QTest::addColumn<QList<Range>>("ranges");
        QTest::addColumn<bool>("refused");
        const QString saveSystem2 =
            QStringLiteral("INSERT INTO Zreb (Kolo, Bijeli, Crni, System) VALUES (1, 1, 2, 2)");
        // Counts that a trigger no longer keeps are not relied on.
        const QStringList noCounts{QStringLiteral("DROP TRIGGER ZrebRowMoved")};
        const RecordSource all = RecordSource::allRows();
        const RecordSource round1Of8 = RecordSource::oneRound(1, 8);
        QTest::newRow("nothing changed") << 8 << QStringList() << all << QStringList() << false
                                         << QList<Range>{{0, 48, 0, 3}} << false;
        QTest::newRow("the shown system deleted, another saved")
            << 8 << QStringList() << all
            << QStringList{QStringLiteral("DELETE FROM Zreb WHERE System = 4"), saveSystem2}
            << false << QList<Range>{{0, 5, 0, 3}} << true;
        QTest::newRow("a round of the shown rows deleted")
            << 8 << QStringList() << all
            << QStringList{QStringLiteral("DELETE FROM Zreb WHERE Kolo = 1 AND System = 4")}
            << false << QList<Range>{{1, 5, 0, 3}} << true;
        QTest::newRow("the last shown row changed in its place")
            << 8 << QStringList() << all
            << QStringList{QStringLiteral("UPDATE Zreb SET Crni = 9 WHERE System = 4 AND Kolo = 1 "
                                          "AND Bijeli = 2")}
            << false << QList<Range>{{0, 1, 0, 3}, {7, 8, 1, 1}} << true;
        QTest::newRow("a row saved before the shown rows")
            << 8 << QStringList() << all << QStringList{saveSystem2} << false
            << QList<Range>{{6, 20, 0, 3}} << false;
        QTest::newRow("a row saved before the shown rows, no counts")
            << 8 << noCounts << all << QStringList{saveSystem2} << false
            << QList<Range>{{6, 20, 0, 3}} << false;
        QTest::newRow("a row moved by INSERT OR REPLACE, the ends shown after")
            << 64 << QStringList() << all
            << QStringList{QStringLiteral("DELETE FROM Zreb WHERE System = 12"),
                           QStringLiteral("INSERT OR REPLACE INTO Zreb (rowid, Kolo, Bijeli, "
                                          "Crni, System) SELECT rowid, Kolo, Bijeli, Crni, 998 "
                                          "FROM Zreb WHERE rowid = 2000")}
            << true << QList<Range>{{1000, 3000, 0, 3}} << true;
        QTest::newRow("a shown row with an empty field deleted")
            << 8
            << QStringList{QStringLiteral("UPDATE Zreb SET Bijeli = NULL WHERE System = 6 AND "
                                          "Kolo = 2")}
            << all
            << QStringList{QStringLiteral("DELETE FROM Zreb WHERE System = 6 AND Kolo = 2 "
                                          "AND Crni = 6")}
            << false << QList<Range>{{9, 12, 0, 3}} << true;
        QTest::newRow("one round, a shown row deleted")
            << 8 << QStringList() << round1Of8
            << QStringList{QStringLiteral("DELETE FROM Zreb WHERE System = 8 AND Kolo = 1 AND "
                                          "Bijeli = 1")}
            << false << QList<Range>{{0, 1, 0, 3}} << true;
        QTest::newRow("one round, a row saved before the shown rows")
            << 8 << QStringList() << round1Of8
            << QStringList{QStringLiteral(
                   "INSERT INTO Zreb (Kolo, Bijeli, Crni, System) VALUES (1, 0, 9, 8)")}
            << false << QList<Range>{{1, 2, 0, 3}} << false;
    }
    void changedSinceShown()
    {
        QFETCH(int, lastSystem);
        QFETCH(QStringList, setup);
        QFETCH(RecordSource, source);
        QFETCH(QStringList, change);
        QFETCH(bool, shownAfterChange);
        QFETCH(QList<Range>, ranges);
        QFETCH(bool, refused);
        StoreFixture fixture;
        QVERIFY(fixture.insert(systemsUpTo(lastSystem)));
        for (const QString &statement : setup)
            QVERIFY(fixture.run(statement));
        ZrebGridModel model;
        QString error;
        QVERIFY2(model.reload(fixture.path(), source, &error), qPrintable(error));
        QByteArray shown;
        if (!shownAfterChange)
            shown = shownText(model, ranges);
        // The fixture's own connection is the other copy of the program.
        for (const QString &statement : change)
            QVERIFY(fixture.run(statement));
        if (shownAfterChange) {
            // Shown anew, and then only the ends of each range, as when the user scrolls
            // from one end to the other without looking at the rows between.
            QVERIFY2(model.reload(fixture.path(), source, &error), qPrintable(error));
            QVERIFY(model.table().rowCounts().loaded());
            for (const Range &range : ranges) {
                QVERIFY(model.index(range.top, 0).data().isValid());
                QVERIFY(model.index(range.bottom, 0).data().isValid());
            }
        }

        const Copy copied = copyOf(model, selectionOf(model, ranges));
        if (!refused) {
            QCOMPARE(copied.outcome, GridCopy::Outcome::Copied);
            QCOMPARE(copied.text, shown);
            return;
        }
        QCOMPARE(copied.outcome, GridCopy::Outcome::Changed);
        QVERIFY(copied.text.isEmpty());
        QCOMPARE(copied.message, QStringLiteral("The rows shown have changed in the database; "
                                                "press \"show all\" and select again."));

        // Shown anew, the same selection is copied as the grid shows it now.
        QVERIFY2(model.reload(fixture.path(), source, &error), qPrintable(error));
        const Copy again = copyOf(model, selectionOf(model, ranges));
        QCOMPARE(again.outcome, GridCopy::Outcome::Copied);
        QCOMPARE(again.text, shownText(model, ranges));
    }

    // Cancel stops the copy at once and leaves nothing; so does a text that passes the limit,
    // with a message that says so and where to go instead. A text at the limit is copied.
    void stoppedOrTooLarge_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<int>("outcome");
        QTest::newRow("cancelled") << "cancel" << int(GridCopy::Outcome::Cancelled);
        QTest::newRow("one byte over the limit") << "over" << int(GridCopy::Outcome::TooLarge);
        QTest::newRow("at the limit") << "at" << int(GridCopy::Outcome::Copied);
    }
    void stoppedOrTooLarge()
    {
        QFETCH(QString, stop);
        QFETCH(int, outcome);
        StoreFixture fixture;
        QVERIFY(fixture.insert(systemsUpTo(40)));
        ZrebGridModel model;
        QString error;
        QVERIFY2(model.reload(fixture.path(), RecordSource::allRows(), &error), qPrintable(error));
        const QList<Range> all{{0, model.rowCount() - 1, 0, 3}};
        const qint64 size = shownText(model, all).size();
        int reports = 0;
        const Copy copied = copyOf(
            model, selectionOf(model, all),
            [&](qint64, qint64) { return ++reports < 1 || stop != QLatin1String("cancel"); },
            stop == QLatin1String("over") ? size - 1 : size);
        QCOMPARE(int(copied.outcome), outcome);
        if (stop == QLatin1String("at")) {
            QCOMPARE(copied.text.size(), size);
            return;
        }
        QVERIFY(copied.text.isEmpty());
        if (stop == QLatin1String("cancel")) {
            QCOMPARE(reports, 1);
            QVERIFY(copied.message.isEmpty());
        } else {
            QCOMPARE(
                copied.message,
                QStringLiteral("The selected rows make more than %1 of text, more than can "
                               "be copied at once, so nothing was copied. To keep a "
                               "system's rounds in a file, use \"Save text\".")
                    .arg(QLocale::c().formattedDataSize(size - 1, 0, QLocale::DataSizeSIFormat)));
        }
    }

    // A table that can no longer be read: a message that names the file, and nothing copied.
    void tableGone()
    {
        StoreFixture fixture;
        ZrebGridModel model;
        fillSmall(fixture, model);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(fixture.run(QStringLiteral("DROP TABLE Zreb")));
        const Copy copied = copyOf(model, selectionOf(model, {{0, 5, 0, 3}}));
        QCOMPARE(copied.outcome, GridCopy::Outcome::Failed);
        QVERIFY(copied.text.isEmpty());
        const QString start = QStringLiteral("The stored rows of \"%1\" could not be read: ")
                                  .arg(QDir::toNativeSeparators(fixture.path()));
        QVERIFY2(copied.message.startsWith(start) &&
                     copied.message.endsWith(QStringLiteral(" Nothing was copied.")),
                 qPrintable(copied.message));
    }
};

QTEST_MAIN(TestGridCopy)
#include "tst_gridcopy.moc"
