#include "childrun.h"
#include "core/competitornames.h"
#include "core/evencount.h"
#include "core/namelimit.h"
#include "core/resulttable.h"
#include "core/schedule.h"
#include "core/tournamentplan.h"
#include "core/tournamentrounds.h"
#include "filecontents.h"
#include "files/shownpath.h"
#include "pdfinspection.h"
#include "pdfwords.h"
#include "print/crosstable.h"
#include "print/paperformat.h"
#include "print/pdfexport.h"
#include "print/roundchoice.h"
#include "print/scheduledocument.h"
#include "schedulelistings.h"
#include "translations/programtranslations.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

constexpr QFile::Permissions writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::ExeOther;

// The rows of every round as the document must show them: board, white, black, in the order
// of the round line.
std::map<int, QStringList> expectedTables(int competitors)
{
    const ScheduleListings listings(competitors);
    std::map<int, QStringList> tables;
    static const QRegularExpression game(QStringLiteral("(\\d+)-(\\d+) "));
    for (int row = 0; row < listings.rounds.lineCount(); ++row) {
        int board = 0;
        auto it = game.globalMatch(listings.rounds.line(row));
        while (it.hasNext()) {
            const auto match = it.next();
            tables[row + 1] << QStringLiteral("%1 %2 %3")
                                   .arg(++board)
                                   .arg(match.captured(1), match.captured(2));
        }
    }
    return tables;
}

// What a named table's row shows of a competitor: number and name, a number without a name
// alone.
QString shown(const CompetitorNames &names, int number)
{
    const QString name = names.nameOf(number);
    return name.isEmpty() ? QString::number(number) : QString::number(number) + u' ' + name;
}

// A plan that pairs as the round lines do, in one cycle.
TournamentPlan asListed(int cycles = 1)
{
    TournamentPlan plan;
    plan.table = PairingTable::asListed;
    plan.cycles = cycles;
    return plan;
}

TournamentPlan fide(int cycles)
{
    TournamentPlan plan;
    plan.table = PairingTable::fideBerger;
    plan.cycles = cycles;
    return plan;
}

// The rows of every round as a document with names must show them, with the lines of those
// who sit the rounds out in the order of the rounds.
std::map<int, QStringList> expectedNamedTables(const TournamentRounds &rounds,
                                               const CompetitorNames &names,
                                               QStringList *byes = nullptr)
{
    std::map<int, QStringList> tables;
    for (int round = 1; round <= rounds.rounds(); ++round) {
        rounds.forEachGame(round, [&](int board, int white, int black) {
            tables[round] << QStringLiteral("%1 %2 %3")
                                 .arg(board)
                                 .arg(shown(names, white), shown(names, black));
        });
        if (byes && rounds.bye(round) != 0)
            *byes << QStringLiteral("Bye: ") + shown(names, rounds.bye(round));
    }
    return tables;
}

// The lines of those who sit rounds out, in the order of the document.
QStringList byeLines(const QStringList &others)
{
    QStringList byes;
    for (const QString &line : others)
        if (line.startsWith(QLatin1String("Bye: ")))
            byes << line;
    return byes;
}

// Who meets whom when in each cycle, as the crosstable's row of competitor i must show it:
// the label, then for every other j the rounds of each cycle.
QString crossTableRow(const TournamentRounds &rounds, const QString &label, int i)
{
    std::map<std::pair<int, int>, int> met; // (opponent, cycle) -> round
    const int perCycle = rounds.rounds() / rounds.cycles();
    for (int round = 1; round <= rounds.rounds(); ++round)
        rounds.forEachGame(round, [&](int, int white, int black) {
            const int cycle = (round - 1) / perCycle + 1;
            if (white == i)
                met[{black, cycle}] = round;
            else if (black == i)
                met[{white, cycle}] = round;
        });
    QStringList row{label};
    for (int j = 1; j <= rounds.competitors(); ++j)
        for (int cycle = 1; cycle <= rounds.cycles() && j != i; ++cycle)
            row << QString::number(met.at({j, cycle}));
    return row.join(u' ');
}

QStringList numberedNames(int count)
{
    QStringList names;
    for (int k = 1; k <= count; ++k)
        names << QStringLiteral("Competitor %1").arg(k);
    return names;
}

const QLocale germany(QLocale::German, QLocale::Germany);

// Results typed for a tournament: round, board, result.
using TypedResults = QList<std::tuple<int, int, GameResult>>;

} // namespace

Q_DECLARE_METATYPE(TournamentPlan)
Q_DECLARE_METATYPE(RoundChoice)
Q_DECLARE_METATYPE(TypedResults)

// The schedule's PDF: what pdftotext reads out of it, its pages, and failures that leave
// nothing behind and an old file as it was.
class TestPdfExport : public QObject
{
    Q_OBJECT

private:
    QList<PdfPage> written(int competitors, const QLocale &locale = germany,
                           const CompetitorNames &names = {},
                           const TournamentPlan &plan = asListed(), const RoundChoice &choice = {},
                           const std::optional<ResultTable> &results = {})
    {
        const QString path = m_folder->filePath(PdfExport::fileName(qint16(competitors)));
        QString error;
        qint64 lastDone = -1;
        qint64 lastTotal = 0;
        const auto outcome = PdfExport::write(
            path, ScheduleDocument(competitors, names, plan, choice, results), locale,
            [&](qint64 done, qint64 total) {
                if (done < lastDone)
                    qWarning("progress went back from %lld to %lld", lastDone, done);
                lastDone = done;
                lastTotal = total;
                return true;
            },
            &error);
        if (outcome != ScheduleDocument::Outcome::Made) {
            qWarning("not made: %s", qPrintable(error));
            return {};
        }
        const TournamentRounds rounds(plan.table, competitors, plan.cycles);
        const qint64 games =
            qint64(choice.lastIn(rounds.rounds()) - choice.first() + 1) * rounds.boards();
        if (lastDone != games || lastTotal != games)
            qWarning("progress ended at %lld of %lld", lastDone, lastTotal);
        QString problem;
        const QList<PdfPage> pages = readPdfWords(path, &problem);
        if (!problem.isEmpty())
            qWarning("%s", qPrintable(problem));
        return pages;
    }

    std::unique_ptr<QTemporaryDir> m_folder;

private slots:
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }
    void cleanup()
    {
        QFile::setPermissions(m_folder->path(), writable);
        m_folder.reset();
    }

    void fileName_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("name");
        QTest::newRow("4") << 4 << "Berger4.pdf";
        QTest::newRow("998") << 998 << "Berger998.pdf";
        QTest::newRow("negative") << -6 << "Berger-6.pdf";
    }
    void fileName()
    {
        QFETCH(int, system);
        QFETCH(QString, name);
        QCOMPARE(PdfExport::fileName(qint16(system)), name);
    }

    // Every round's heading over its table, every game in the order of the round line, the
    // title on the first page and "page x of y" on every page, all within the margins; rounds
    // longer than a column (200) or a page (400) carry on under a repeated heading and header.
    void everyRoundInOrder_data()
    {
        QTest::addColumn<int>("competitors");
        QTest::newRow("2") << 2;
        QTest::newRow("10") << 10;
        QTest::newRow("42") << 42;
        QTest::newRow("200") << 200;
        QTest::newRow("400") << 400;
    }
    void everyRoundInOrder()
    {
        SKIP_WITHOUT_PDFTOTEXT();
        QFETCH(int, competitors);
        const QList<PdfPage> pages = written(competitors);
        QVERIFY(!pages.isEmpty());
        QVERIFY(pages.first().holds(
            QStringLiteral("Round-robin schedule for %1 competitors").arg(competitors)));
        for (qsizetype p = 0; p < pages.size(); ++p)
            QVERIFY2(pages[p].lines().contains(
                         QStringLiteral("page %1 of %2").arg(p + 1).arg(pages.size())),
                     qPrintable(pages[p].lines().join(u'\n')));

        // Nothing reaches into the margins of 15 mm, where it would be cut off (a point's
        // leeway for the fonts' boxes).
        const qreal margin = 15 / 25.4 * 72 - 1;
        for (const PdfPage &page : pages) {
            const QRectF printable(QPointF(margin, margin),
                                   page.size - QSizeF(2 * margin, 2 * margin));
            for (const PdfWord &word : page.words)
                QVERIFY2(printable.contains(word.box), qPrintable(word.text));
        }

        QStringList others;
        const std::map<int, QStringList> tables = roundTables(pages, &others);
        const std::map<int, QStringList> expected = expectedTables(competitors);
        QCOMPARE(tables.size(), expected.size());
        for (const auto &[round, rows] : expected)
            QCOMPARE(tables.at(round), rows);
    }

    // With results each round's table ends in a Result column: each game's result as the
    // Results window shows it, empty where none is typed, the other rows as without results.
    void resultsInTheRounds_data()
    {
        QTest::addColumn<TournamentPlan>("plan");
        QTest::addColumn<int>("competitors");
        QTest::newRow("as listed, 4") << asListed() << 4;
        QTest::newRow("FIDE, 5, two cycles: the bye") << fide(2) << 5;
    }
    void resultsInTheRounds()
    {
        SKIP_WITHOUT_PDFTOTEXT();
        QFETCH(TournamentPlan, plan);
        QFETCH(int, competitors);
        const TournamentRounds rounds(plan.table, competitors, plan.cycles);
        ResultTable results(rounds.rounds(), rounds.boards());
        results.setResult(1, 1, GameResult::whiteWins);
        results.setResult(1, 2, GameResult::draw);
        results.setResult(2, 1, GameResult::blackWinsByForfeit);
        results.setResult(rounds.rounds(), rounds.boards(), GameResult::bothForfeit);
        const QList<PdfPage> pages = written(competitors, germany, {}, plan, {}, results);
        QVERIFY(!pages.isEmpty());
        QVERIFY2(pages.first().holds(QStringLiteral("Board White Black Result")),
                 qPrintable(pages.first().lines().join(u'\n')));
        QStringList others;
        // Read as named rows: a row with a result has a fourth word.
        const std::map<int, QStringList> tables = roundTables(pages, &others, true);
        std::map<int, QStringList> expected;
        for (int round = 1; round <= rounds.rounds(); ++round)
            rounds.forEachGame(round, [&](int board, int white, int black) {
                const QString shown =
                    QStringList{"",         "1\u20130", "0\u20131",     "\u00bd\u2013\u00bd",
                                "+/\u2212", "\u2212/+", "\u2212/\u2212"}
                        .at(int(results.result(round, board)));
                expected[round] << QStringLiteral("%1 %2 %3%4")
                                       .arg(board)
                                       .arg(white)
                                       .arg(black)
                                       .arg(shown.isEmpty() ? QString() : u' ' + shown);
            });
        QCOMPARE(tables.size(), expected.size());
        for (const auto &[round, rows] : expected)
            QCOMPARE(tables.at(round), rows);
    }

    // With results the standings follow the rounds and the crosstable holds the results, each
    // row ending in the points, the plan's tie-breaks in its order and the place. Worked out by
    // hand: four named competitors as listed, Ann and Bob tied on everything (their own game
    // not played), Cy and Dee too; five in two cycles with the bye, forfeits for one side and
    // for both, and three sharing places 3–5 in the order of their numbers.
    void standingsAndResultsCrossTable_data()
    {
        QTest::addColumn<TournamentPlan>("plan");
        QTest::addColumn<int>("competitors");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<TypedResults>("games");
        QTest::addColumn<QStringList>("standings");
        QTest::addColumn<QStringList>("crossTable");

        TournamentPlan four = asListed();
        four.tieBreaks = {TieBreak::wins, TieBreak::sonnebornBerger};
        // 1-4 2-3 | 3-1 4-2 | 1-2 3-4
        QTest::newRow("four, shared places")
            << four << 4 << QStringList{"Ann", "Bob", "Cy", "Dee"}
            << TypedResults{{1, 1, GameResult::whiteWins},
                            {1, 2, GameResult::whiteWins},
                            {2, 1, GameResult::draw},
                            {2, 2, GameResult::draw},
                            {3, 2, GameResult::draw}}
            << QStringList{"Place No. Name Points Games Wins SB", "1–2 1 Ann 1½ 2 1 1½",
                           "1–2 2 Bob 1½ 2 1 1½", "3–4 3 Cy 1 3 0 1¼", "3–4 4 Dee 1 3 0 1¼"}
            << QStringList{"1 2 3 4 Points Wins SB Place", "1 Ann ½ 1 1½ 1 1½ 1–2",
                           "2 Bob 1 ½ 1½ 1 1½ 1–2", "3 Cy ½ 0 ½ 1 0 1¼ 3–4",
                           "4 Dee 0 ½ ½ 1 0 1¼ 3–4"};

        TournamentPlan five = fide(2);
        five.tieBreaks = {TieBreak::wins};
        // Cycle 1: 2-5 3-4 | 5-3 1-2 | …; cycle 2: 5-2 4-3 | 3-5 2-1 | …
        QTest::newRow("five, two cycles, forfeits")
            << five << 5 << QStringList{}
            << TypedResults{{1, 1, GameResult::whiteWinsByForfeit},
                            {1, 2, GameResult::draw},
                            {2, 1, GameResult::blackWins},
                            {2, 2, GameResult::draw},
                            {6, 1, GameResult::draw},
                            {6, 2, GameResult::bothForfeit},
                            {7, 2, GameResult::whiteWins}}
            << QStringList{"Place No. Points Games Wins",
                           "1 2 3 3 2",
                           "2 3 1½ 2 1",
                           "3–5 1 ½ 2 0",
                           "3–5 4 ½ 1 0",
                           "3–5 5 ½ 2 0"}
            << QStringList{"1 2 3 4 5 Points Wins Place",
                           "1 ½ 0 ½ 0 3–5",
                           "2 ½ 1 + ½ 3 2 1",
                           "3 ½ − 1 1½ 1 2",
                           "4 ½ − ½ 0 3–5",
                           "5 − ½ 0 ½ 0 3–5"};
    }
    void standingsAndResultsCrossTable()
    {
        SKIP_WITHOUT_PDFTOTEXT();
        QFETCH(TournamentPlan, plan);
        QFETCH(int, competitors);
        QFETCH(QStringList, names);
        QFETCH(TypedResults, games);
        QFETCH(QStringList, standings);
        QFETCH(QStringList, crossTable);
        const TournamentRounds rounds(plan.table, competitors, plan.cycles);
        ResultTable results(rounds.rounds(), rounds.boards());
        for (const auto &[round, board, result] : games)
            results.setResult(round, board, result);
        const QList<PdfPage> pages =
            written(competitors, germany, CompetitorNames(QString(), names), plan, {}, results);
        QVERIFY(pages.size() >= 3);

        // The rounds, then the standings, then the crosstable.
        const PdfPage &standingsPage = pages.at(pages.size() - 2);
        const QStringList standingsLines = standingsPage.lines();
        QVERIFY2(standingsLines.contains(QStringLiteral("Standings")),
                 qPrintable(standingsLines.join(u'\n')));
        const qsizetype header = standingsLines.indexOf(standings.first());
        QVERIFY2(header >= 0, qPrintable(standingsLines.join(u'\n')));
        QCOMPARE(standingsLines.mid(header, standings.size()), standings);

        const QStringList lines = pages.last().lines();
        QVERIFY(lines.contains(QStringLiteral("Crosstable")));
        for (const QString &row : crossTable)
            QVERIFY2(lines.contains(row), qPrintable(row + u'\n' + lines.join(u'\n')));
        QVERIFY(pages.last().holds(QStringLiteral(
            "1 won, ½ drawn, 0 lost, + won by forfeit, − lost by forfeit, empty: not played yet")));
        // The sentence above the grid, over as many lines as it takes.
        QVERIFY(lines.join(u' ').contains(
            QStringLiteral("each row ends in the points, the tie-breaks and the place.")));
        QCOMPARE(pages.last().overlap(), QString());
    }

    // Standings longer than a page go on over the next ones, each with the table's captions,
    // every competitor once in standing order: the one winner first, then everybody else
    // sharing the places after, in the order of their numbers. Past 40 there is no crosstable.
    void standingsOverSeveralPages()
    {
        SKIP_WITHOUT_PDFTOTEXT();
        const int competitors = 150;
        TournamentPlan plan = asListed();
        plan.tieBreaks = {};
        const TournamentRounds rounds(plan.table, competitors, plan.cycles);
        ResultTable results(rounds.rounds(), rounds.boards());
        results.setResult(1, 1, GameResult::blackWins);
        int winner = 0;
        rounds.forEachGame(1, [&](int board, int, int black) {
            if (board == 1)
                winner = black;
        });
        const QList<PdfPage> pages = written(competitors, germany, {}, plan, {}, results);
        QVERIFY(!pages.isEmpty());

        QStringList expected{QStringLiteral("1 %1 1 1").arg(winner)};
        for (int k = 1; k <= competitors; ++k)
            if (k != winner)
                expected << QStringLiteral("2–%1 %2 0 %3")
                                .arg(competitors)
                                .arg(k)
                                .arg(k == rounds.seatOf(1, winner).white ? 1 : 0);
        const QString captions = QStringLiteral("Place No. Points Games");
        QStringList shown;
        int standingsPages = 0;
        for (const PdfPage &page : pages) {
            const QStringList lines = page.lines();
            const qsizetype header = lines.indexOf(captions);
            if (header < 0)
                continue;
            ++standingsPages;
            // The rows between the captions and the page's number.
            shown << lines.mid(header + 1, lines.size() - header - 2);
        }
        QVERIFY2(standingsPages >= 2, qPrintable(QString::number(standingsPages)));
        QCOMPARE(shown, expected);
        QVERIFY(pages.at(pages.size() - standingsPages).holds(QStringLiteral("Standings")));
        QVERIFY(pages.last().holds(captions));
        for (const PdfPage &page : pages)
            QVERIFY(!page.lines().contains(QStringLiteral("Crosstable")));
    }

    // The largest crosstable of results, two cycles of 40 named competitors every game drawn,
    // on a page turned on its side: no word over another, and the first row whole, from its
    // label through 78 draws to the shared place of everybody.
    void largestResultsCrossTableFits()
    {
        SKIP_WITHOUT_PDFTOTEXT();
        const int competitors = 40;
        const TournamentPlan plan = fide(2);
        const TournamentRounds rounds(plan.table, competitors, plan.cycles);
        ResultTable results(rounds.rounds(), rounds.boards());
        for (int round = 1; round <= rounds.rounds(); ++round)
            for (int board = 1; board <= rounds.boards(); ++board)
                results.setResult(round, board, GameResult::draw);
        const CompetitorNames names(QString(), numberedNames(competitors));
        const QList<PdfPage> pages = written(competitors, germany, names, plan, {}, results);
        QVERIFY(!pages.isEmpty());
        const PdfPage &last = pages.last();
        QVERIFY(last.holds(QStringLiteral("Crosstable")));
        QCOMPARE(last.overlap(), QString());
        // 39 points; everyone tied, so direct encounter is 39 too; Sonneborn-Berger 78 draws
        // against 39 points, 78 × 19½; no wins; Koya 39, every opponent at half the most.
        QStringList row{QStringLiteral("1 Competitor 1")};
        for (int k = 0; k < 2 * (competitors - 1); ++k)
            row << QStringLiteral("½");
        row << QStringLiteral("39") << QStringLiteral("39") << QStringLiteral("1521")
            << QStringLiteral("0") << QStringLiteral("39") << QStringLiteral("1–40");
        QVERIFY2(last.lines().contains(row.join(u' ')),
                 qPrintable(row.join(u' ') + u'\n' + last.lines().join(u'\n')));
    }

    // A round that fits on one page is never split across two.
    void roundsThatFitStayOnOnePage_data()
    {
        QTest::addColumn<int>("competitors");
        QTest::newRow("42") << 42;
        QTest::newRow("200") << 200;
    }
    void roundsThatFitStayOnOnePage()
    {
        SKIP_WITHOUT_PDFTOTEXT();
        QFETCH(int, competitors);
        const QList<PdfPage> pages = written(competitors);
        QVERIFY(!pages.isEmpty());
        std::map<int, int> pageOf;
        for (qsizetype p = 0; p < pages.size(); ++p) {
            QStringList others;
            for (const auto &[round, rows] : roundTables({pages[p]}, &others)) {
                Q_UNUSED(rows);
                QVERIFY2(!pageOf.count(round), qPrintable(QStringLiteral("round %1").arg(round)));
                pageOf[round] = int(p);
            }
        }
        QCOMPARE(int(pageOf.size()), competitors - 1);
    }

    // Up to 40 competitors the last page is the crosstable: row i holds, for every other j in
    // order, the round in which i meets j; with more, there is none.
    void crossTable_data()
    {
        QTest::addColumn<int>("competitors");
        QTest::addColumn<bool>("expected");
        QTest::newRow("4") << 4 << true;
        QTest::newRow("10") << 10 << true;
        QTest::newRow("40") << 40 << true;
        QTest::newRow("42") << 42 << false;
    }
    void crossTable()
    {
        SKIP_WITHOUT_PDFTOTEXT();
        QFETCH(int, competitors);
        QFETCH(bool, expected);
        const QList<PdfPage> pages = written(competitors);
        QVERIFY(!pages.isEmpty());
        const bool found = std::any_of(pages.begin(), pages.end(), [](const PdfPage &page) {
            return page.lines().contains(QStringLiteral("Crosstable"));
        });
        QCOMPARE(found, expected);
        if (!expected)
            return;
        const PdfPage &last = pages.last();
        QVERIFY(last.holds(QStringLiteral("Crosstable")));
        QVERIFY(last.holds(QStringLiteral("White: competitor i has the white pieces")));
        QVERIFY(last.holds(QStringLiteral("Grey: competitor i has the black pieces")));
        const CrossTable table{TournamentRounds(PairingTable::asListed, competitors, 1)};
        const QStringList lines = last.lines();
        QStringList header;
        for (int j = 1; j <= competitors; ++j)
            header << QString::number(j);
        QVERIFY2(lines.contains(header.join(u' ')), qPrintable(lines.join(u'\n')));
        for (int i = 1; i <= competitors; ++i) {
            QStringList row{QString::number(i)};
            for (int j = 1; j <= competitors; ++j)
                if (j != i)
                    row << QString::number(table.round(i, j));
            QVERIFY2(lines.contains(row.join(u' ')), qPrintable(row.join(u' ')));
        }
    }

    // The PDF is tagged for a screen reader: the title a heading, each round a heading over a
    // table of a caption row and a row a game (board, White, Black as cells), the crosstable a
    // table with a row a competitor, and every word of the pages in some element.
    void roundsAreTaggedTables_data()
    {
        QTest::addColumn<int>("competitors");
        QTest::newRow("4") << 4;
        QTest::newRow("5, with a bye") << 5;
    }

    void roundsAreTaggedTables()
    {
        SKIP_WITHOUT_POPPLER();
        QFETCH(int, competitors);
        const QString path = m_folder->filePath(QStringLiteral("tagged.pdf"));
        QString error;
        QCOMPARE(PdfExport::write(path, ScheduleDocument(competitors, {}, asListed()), germany, {},
                                  &error),
                 ScheduleDocument::Outcome::Made);
        const QStringList tree =
            popplerSays(QStringLiteral("pdfinfo"), {QStringLiteral("-struct-text")}, path);
        QVERIFY(!tree.isEmpty());
        const auto quoted = [](const QString &text) { return u'"' + text + u'"'; };
        QStringList expected{
            QStringLiteral("Document"), QStringLiteral("  H1 (block)"),
            QStringLiteral("    ") +
                quoted(QStringLiteral("Round-robin schedule for %1 competitors").arg(competitors))};
        const TournamentRounds rounds(PairingTable::asListed, competitors, 1);
        for (int round = 1; round <= rounds.rounds(); ++round) {
            expected << QStringLiteral("  H2 (block)")
                     << QStringLiteral("    ") + quoted(QStringLiteral("Round %1").arg(round))
                     << QStringLiteral("  Table (block)") << QStringLiteral("    TR");
            for (const char *caption : {"Board", "White", "Black"})
                expected << QStringLiteral("      TH")
                         << QStringLiteral("        ") + quoted(QString::fromLatin1(caption));
            rounds.forEachGame(round, [&](int board, int white, int black) {
                expected << QStringLiteral("    TR");
                for (const int number : {board, white, black})
                    expected << QStringLiteral("      TD")
                             << QStringLiteral("        ") + quoted(QString::number(number));
            });
            if (rounds.bye(round) != 0)
                expected << QStringLiteral("    P (block)")
                         << QStringLiteral("      ") +
                                quoted(QStringLiteral("Bye: %1").arg(rounds.bye(round)));
        }
        QCOMPARE(tree.mid(0, expected.size()), expected);
        // Then the crosstable: its title, what it says, and a table of a caption row and a row
        // a competitor, after the footer of every page of rounds.
        const qsizetype table = tree.indexOf(QStringLiteral("    \"Crosstable\""));
        QVERIFY(table > expected.size());
        QCOMPARE(tree.mid(table - 1, 1), QStringList{QStringLiteral("  H2 (block)")});
        QCOMPARE(tree.count(QStringLiteral("  Table (block)")), rounds.rounds() + 1);
        const qsizetype grid = tree.lastIndexOf(QStringLiteral("  Table (block)"));
        QCOMPARE(tree.mid(grid).count(QStringLiteral("    TR")), rounds.competitors() + 1);
    }

    // Who has white in the crosstable: each pair meets once, one of the two with white.
    void crossTableColours()
    {
        const int competitors = 10;
        const Schedule schedule(competitors);
        const CrossTable table{TournamentRounds(PairingTable::asListed, competitors, 1)};
        for (int round = 1; round <= schedule.rounds(); ++round) {
            for (int g = 0; g < schedule.gamesPerRound(); ++g) {
                const Game game = schedule.game(round, g);
                QCOMPARE(table.round(game.white, game.black), round);
                QCOMPARE(table.round(game.black, game.white), round);
                QVERIFY(table.whiteFor(game.white, game.black));
                QVERIFY(!table.whiteFor(game.black, game.white));
            }
        }
    }

    // With names: the tournament above the title, which counts the competitors asked for; every
    // game's White and Black as number and name, as the tournament's table and cycles pair
    // them, rounds numbered on through both cycles; an odd number's bye on no board, named on a
    // line under its round, boards numbered without it; the crosstable's rows labelled with
    // number and name, no row for the bye, two cells to an opponent with two cycles (on a page
    // turned on its side where 40 need the width); numbers no name covers (4 names on 12) by
    // number alone.
    void withNames_data()
    {
        QTest::addColumn<int>("names");
        QTest::addColumn<int>("competitors");
        QTest::addColumn<TournamentPlan>("plan");
        QTest::addColumn<bool>("landscapeTable");
        QTest::newRow("4") << 4 << 4 << asListed() << false;
        QTest::newRow("9, the bye off the boards") << 9 << 9 << asListed() << false;
        QTest::newRow("41, the bye off the boards") << 41 << 41 << asListed() << false;
        QTest::newRow("4 on a schedule of 12") << 4 << 12 << asListed() << false;
        QTest::newRow("9, FIDE, two cycles") << 9 << 9 << fide(2) << false;
        QTest::newRow("10, FIDE, two cycles") << 10 << 10 << fide(2) << false;
        QTest::newRow("21, FIDE, two cycles") << 21 << 21 << fide(2) << true;
        QTest::newRow("10, as listed, two cycles") << 10 << 10 << asListed(2) << false;
        QTest::newRow("40, FIDE, two cycles") << 40 << 40 << fide(2) << true;
        QTest::newRow("39, FIDE, one cycle") << 39 << 39 << fide(1) << false;
    }
    void withNames()
    {
        SKIP_WITHOUT_PDFTOTEXT();
        QFETCH(int, names);
        QFETCH(int, competitors);
        QFETCH(TournamentPlan, plan);
        QFETCH(bool, landscapeTable);
        const CompetitorNames list(QStringLiteral("Spring Open 2027"), numberedNames(names));
        const QList<PdfPage> pages = written(competitors, germany, list, plan);
        QVERIFY(!pages.isEmpty());
        const QStringList first = pages.first().lines();
        QCOMPARE(first.value(0), QStringLiteral("Spring Open 2027"));
        QCOMPARE(first.value(1),
                 QStringLiteral("Round-robin schedule for %1 competitors").arg(competitors));
        // Nothing overlaps or reaches into the margins of 15 mm, on any page the right way up
        // or on its side.
        const qreal margin = 15 / 25.4 * 72 - 1;
        for (const PdfPage &page : pages) {
            QVERIFY2(page.overlap().isEmpty(), qPrintable(page.overlap()));
            const QRectF printable(QPointF(margin, margin),
                                   page.size - QSizeF(2 * margin, 2 * margin));
            for (const PdfWord &word : page.words)
                QVERIFY2(printable.contains(word.box), qPrintable(word.text));
        }

        const TournamentRounds rounds(plan.table, competitors, plan.cycles);
        QStringList others;
        const std::map<int, QStringList> tables = roundTables(pages, &others, true);
        QStringList byes;
        const std::map<int, QStringList> expected = expectedNamedTables(rounds, list, &byes);
        QCOMPARE(tables.size(), expected.size());
        for (const auto &[round, rows] : expected)
            QCOMPARE(tables.at(round), rows);
        QCOMPARE(byeLines(others), byes);
        QCOMPARE(byes.size(), competitors % 2 == 1 ? rounds.rounds() : 0);

        if (competitors > CrossTable::largestCompetitors)
            return;
        const PdfPage &last = pages.last();
        QVERIFY(last.holds(QStringLiteral("Crosstable")));
        QCOMPARE(last.size.width() > last.size.height(), landscapeTable);
        for (qsizetype p = 0; p + 1 < pages.size(); ++p)
            QVERIFY(pages[p].size.width() < pages[p].size.height());
        const QStringList lines = last.lines();
        QStringList header;
        for (int j = 1; j <= competitors; ++j)
            header << QString::number(j);
        QVERIFY2(lines.contains(header.join(u' ')), qPrintable(lines.join(u'\n')));
        for (int i = 1; i <= competitors; ++i) {
            const QString row = crossTableRow(rounds, shown(list, i), i);
            QVERIFY2(lines.contains(row), qPrintable(row + u'\n' + lines.join(u'\n')));
        }
        // No row beyond the competitors asked for: none for the bye.
        const QString beyond = QString::number(competitors + 1) + u' ';
        for (const QString &line : lines)
            QVERIFY2(!line.startsWith(beyond), qPrintable(line));
    }

    // FIDE's tables as its Handbook prints them, on paper: the highest number on board 1,
    // changing colour; with 9 the bye's game off the boards, the one it would meet named under
    // the round and the other boards numbered from 1; in the second cycle every game again with
    // colours reversed, numbered on from N; the first cycle's last two rounds swapped.
    void fideRoundsOnPaper_data()
    {
        QTest::addColumn<int>("competitors");
        QTest::addColumn<int>("cycles");
        QTest::addColumn<int>("round");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("bye");
        const auto rows = [](const char *games) {
            QStringList table;
            for (const QString &game : QString::fromLatin1(games).split(u' '))
                table << QString::number(table.size() + 1) + u' ' +
                             QString(game).replace(u'-', u' ');
            return table;
        };
        QTest::newRow("10, round 1") << 10 << 1 << 1 << rows("1-10 2-9 3-8 4-7 5-6") << "";
        QTest::newRow("10, round 2") << 10 << 1 << 2 << rows("10-6 7-5 8-4 9-3 1-2") << "";
        QTest::newRow("10, round 3") << 10 << 1 << 3 << rows("2-10 3-1 4-9 5-8 6-7") << "";
        QTest::newRow("10, round 9") << 10 << 1 << 9 << rows("5-10 6-4 7-3 8-2 9-1") << "";
        QTest::newRow("9, round 1") << 9 << 1 << 1 << rows("2-9 3-8 4-7 5-6") << "Bye: 1";
        QTest::newRow("9, round 2") << 9 << 1 << 2 << rows("7-5 8-4 9-3 1-2") << "Bye: 6";
        QTest::newRow("9, round 3") << 9 << 1 << 3 << rows("3-1 4-9 5-8 6-7") << "Bye: 2";
        QTest::newRow("10, two cycles, round 8 is the table's 9")
            << 10 << 2 << 8 << rows("5-10 6-4 7-3 8-2 9-1") << "";
        QTest::newRow("10, two cycles, round 9 is the table's 8")
            << 10 << 2 << 9 << rows("10-9 1-8 2-7 3-6 4-5") << "";
        QTest::newRow("10, two cycles, round 10 reverses round 1")
            << 10 << 2 << 10 << rows("10-1 9-2 8-3 7-4 6-5") << "";
        QTest::newRow("10, two cycles, round 18 reverses the table's 9")
            << 10 << 2 << 18 << rows("10-5 4-6 3-7 2-8 1-9") << "";
        QTest::newRow("9, two cycles, round 9 is the table's 8")
            << 9 << 2 << 9 << rows("1-8 2-7 3-6 4-5") << "Bye: 9";
        QTest::newRow("9, two cycles, round 10 reverses round 1")
            << 9 << 2 << 10 << rows("9-2 8-3 7-4 6-5") << "Bye: 1";
    }
    void fideRoundsOnPaper()
    {
        SKIP_WITHOUT_PDFTOTEXT();
        QFETCH(int, competitors);
        QFETCH(int, cycles);
        QFETCH(int, round);
        QFETCH(QStringList, rows);
        QFETCH(QString, bye);
        const QList<PdfPage> pages = written(competitors, germany, {}, fide(cycles));
        QVERIFY(!pages.isEmpty());
        QVERIFY(pages.first().holds(
            QStringLiteral("Round-robin schedule for %1 competitors").arg(competitors)));
        QStringList others;
        const std::map<int, QStringList> tables = roundTables(pages, &others);
        QCOMPARE(int(tables.size()), cycles * (competitors - 1 + competitors % 2));
        QCOMPARE(tables.at(round), rows);
        const QStringList byes = byeLines(others);
        QCOMPARE(byes.size(), competitors % 2 == 1 ? int(tables.size()) : 0);
        if (!bye.isEmpty())
            QCOMPARE(byes.value(round - 1), bye);
    }

    // With dates, each round's heading says when it is played, in the user's locale, and the
    // tournament's first and last days and its venue head the first page; rounds without a
    // date, and a plan without dates, keep the plain heading.
    void datesOnPaper_data()
    {
        QTest::addColumn<TournamentPlan>("plan");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QStringList>("headings");
        TournamentPlan weekly = asListed(2);
        weekly.firstDate = QDate(2027, 4, 12);
        weekly.startTime = QTime(18, 30);
        weekly.venue = QStringLiteral("Club hall");
        QTest::newRow("weekly, two cycles, with time and venue")
            << weekly << "12 Apr 2027 – 14 Jun 2027, Club hall"
            << QStringList{"Round 1, 12 Apr 2027 18:30:00", "Round 2, 19 Apr 2027 18:30:00",
                           "Round 6, 17 May 2027 18:30:00"};
        TournamentPlan ownDates = asListed();
        ownDates.roundDates = {QDate(2027, 5, 1), QDate(), QDate(2027, 5, 3)};
        QTest::newRow("dates of some rounds, no time")
            << ownDates << "1 May 2027"
            << QStringList{"Round 1, 1 May 2027", "Round 2", "Round 3, 3 May 2027", "Round 5"};
        TournamentPlan noDates = asListed();
        noDates.venue = QStringLiteral("Club hall");
        QTest::newRow("no dates, a venue")
            << noDates << "Club hall" << QStringList{"Round 1", "Round 5"};
        QTest::newRow("no dates") << asListed() << "" << QStringList{"Round 1", "Round 5"};
    }
    void datesOnPaper()
    {
        SKIP_WITHOUT_PDFTOTEXT();
        QFETCH(TournamentPlan, plan);
        QFETCH(QString, details);
        QFETCH(QStringList, headings);
        const CompetitorNames list(QStringLiteral("Spring Open 2027"), numberedNames(6));
        const QList<PdfPage> pages = written(6, germany, list, plan);
        QVERIFY(!pages.isEmpty());
        const QStringList first = pages.first().lines();
        QCOMPARE(first.value(0), QStringLiteral("Spring Open 2027"));
        const QString title = QStringLiteral("Round-robin schedule for 6 competitors");
        QCOMPARE(first.value(1), details.isEmpty() ? title : details);
        if (!details.isEmpty())
            QCOMPARE(first.value(2), title);
        for (const QString &heading : headings) {
            QVERIFY2(pages.first().holds(heading), qPrintable(heading));
            // A round without a date has its plain heading, with nothing after the number.
            if (!heading.contains(u','))
                QVERIFY2(!pages.first().holds(heading + u','), qPrintable(heading));
        }
        QStringList others;
        const std::map<int, QStringList> tables = roundTables(pages, &others, true);
        QCOMPARE(int(tables.size()), 5 * plan.cycles);
        for (const PdfPage &page : pages)
            QVERIFY2(page.overlap().isEmpty(), qPrintable(page.overlap()));
    }

    // A crosstable turned on its side leaves the device as it found it, so that the next
    // drawing on it (a preview's repaint) starts with rounds the right way up; drawn alone, as
    // a printer's page range asks, it is on its side as well.
    void crossTableOnItsSideLeavesTheDeviceAsItWas_data()
    {
        QTest::addColumn<int>("firstPage");
        QTest::newRow("the whole document") << 1;
        QTest::newRow("the crosstable alone") << 0;
    }
    void crossTableOnItsSideLeavesTheDeviceAsItWas()
    {
        QFETCH(int, firstPage);
        const ScheduleDocument document(30, {}, fide(2));
        QBuffer output;
        QVERIFY(output.open(QIODevice::WriteOnly));
        QPdfWriter writer(&output);
        writer.setResolution(600);
        writer.setPageLayout(PaperFormat::forLocale(germany));
        const int pages = document.pageCount(writer).value_or(0);
        QVERIFY(pages > 1);
        const int first = firstPage == 0 ? pages : firstPage;
        QString problem;
        QCOMPARE(document.paint(writer, {}, &problem, first, pages),
                 ScheduleDocument::Outcome::Made);
        QCOMPARE(writer.pageLayout().orientation(), QPageLayout::Portrait);
        output.close();
        const QString path = m_folder->filePath(QStringLiteral("pages.pdf"));
        QVERIFY(writeFile(path, output.data()));
        SKIP_WITHOUT_PDFTOTEXT();
        const QList<PdfPage> read = readPdfWords(path, &problem);
        QCOMPARE(int(read.size()), pages - first + 1);
        QVERIFY(read.last().holds(QStringLiteral("Crosstable")));
        QVERIFY(read.last().size.width() > read.last().size.height());
        QVERIFY(read.first().size.width() < read.first().size.height() || first == pages);
    }

    // In the user's language: the line of the one who sits a round out and the dated heading.
    void translatedPaper_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("bye");
        QTest::addColumn<QString>("heading");
        QTest::newRow("German") << "de"
                                << "Spielfrei: 1 Competitor 1"
                                << "Runde 1, 12 Apr 2027";
        QTest::newRow("Croatian") << "hr"
                                  << "Slobodan: 1 Competitor 1"
                                  << "Kolo 1, 12 Apr 2027";
    }
    void translatedPaper()
    {
        SKIP_WITHOUT_PDFTOTEXT();
        QFETCH(QString, language);
        QFETCH(QString, bye);
        QFETCH(QString, heading);
        const ProgramTranslations translations{QLocale(language)};
        TournamentPlan plan = fide(1);
        plan.firstDate = QDate(2027, 4, 12);
        const QList<PdfPage> pages =
            written(9, germany, CompetitorNames(QString(), numberedNames(9)), plan);
        QVERIFY(!pages.isEmpty());
        QVERIFY2(pages.first().holds(bye), qPrintable(pages.first().lines().join(u'\n')));
        QVERIFY2(pages.first().holds(heading), qPrintable(pages.first().lines().join(u'\n')));
    }

    // Chosen rounds alone, in order, without the crosstable; one round a page in large type
    // for a noticeboard, the whole schedule so with its crosstable.
    void chosenRounds_data()
    {
        QTest::addColumn<int>("competitors");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("onePerPage");
        QTest::addColumn<QList<int>>("rounds");
        QTest::addColumn<bool>("crossTable");
        QTest::newRow("3") << 10 << "3" << false << QList<int>{3} << false;
        QTest::newRow("3-5") << 10 << "3-5" << false << QList<int>{3, 4, 5} << false;
        QTest::newRow("the last") << 10 << "9" << false << QList<int>{9} << false;
        QTest::newRow("all") << 10 << "all" << false << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}
                             << true;
        QTest::newRow("3-5, one a page") << 10 << "3-5" << true << QList<int>{3, 4, 5} << false;
        QTest::newRow("all, one a page") << 6 << "all" << true << QList<int>{1, 2, 3, 4, 5} << true;
        QTest::newRow("a long round, one a page")
            << 200 << "7-8" << true << QList<int>{7, 8} << false;
    }
    void chosenRounds()
    {
        SKIP_WITHOUT_PDFTOTEXT();
        QFETCH(int, competitors);
        QFETCH(QString, typed);
        QFETCH(bool, onePerPage);
        QFETCH(QList<int>, rounds);
        QFETCH(bool, crossTable);
        QString problem;
        const auto choice =
            RoundChoice::read(typed, competitors - 1 + competitors % 2, onePerPage, &problem);
        QVERIFY2(choice, qPrintable(problem));
        const QList<PdfPage> pages = written(competitors, germany, {}, asListed(), *choice);
        QVERIFY(!pages.isEmpty());
        QVERIFY(pages.first().holds(
            QStringLiteral("Round-robin schedule for %1 competitors").arg(competitors)));
        const bool found = std::any_of(pages.begin(), pages.end(), [](const PdfPage &page) {
            return page.lines().contains(QStringLiteral("Crosstable"));
        });
        QCOMPARE(found, crossTable);

        QStringList others;
        const std::map<int, QStringList> tables = roundTables(pages, &others);
        const std::map<int, QStringList> expected = expectedTables(competitors);
        QList<int> shownRounds;
        for (const auto &[round, rows] : tables) {
            shownRounds << round;
            QCOMPARE(rows, expected.at(round));
        }
        QCOMPARE(shownRounds, rounds);
        if (!onePerPage)
            return;
        // Every round starts a page of its own, its heading in type twice the usual size.
        const qsizetype roundPages = pages.size() - (crossTable ? 1 : 0);
        int starts = 0;
        for (qsizetype p = 0; p < roundPages; ++p) {
            QStringList pageOthers;
            const auto onPage = roundTables({pages[p]}, &pageOthers);
            for (const PdfWord &word : pages[p].words)
                if (word.text == QLatin1String("Round")) {
                    ++starts;
                    QVERIFY2(word.box.height() > 20,
                             qPrintable(QString::number(word.box.height())));
                }
            QVERIFY(onPage.size() <= 1);
        }
        QVERIFY(starts >= rounds.size());
        QVERIFY(roundPages >= rounds.size());
    }

    // A name longer than its cell is cut short with "…", a right-to-left name keeps to itself
    // beside its number, and nothing on any page overlaps or reaches into the margins, on one
    // page and on many.
    void longAndRightToLeftNames_data()
    {
        QTest::addColumn<int>("named");
        QTest::addColumn<int>("competitors");
        QTest::newRow("10") << 10 << 10;
        QTest::newRow("41, number 42 the bye") << 41 << 42;
        QTest::newRow("200") << 200 << 200;
    }
    void longAndRightToLeftNames()
    {
        SKIP_WITHOUT_PDFTOTEXT();
        QFETCH(int, named);
        QFETCH(int, competitors);
        QStringList names = numberedNames(named);
        names[0] = QStringLiteral("Maximiliana Wilhelmina Friederike von Hohenzollern-"
                                  "Sigmaringen und Ober-Unterschwarzwaldhausen-Neustadt");
        names[1] = QStringLiteral("أحمد علي 2");
        const CompetitorNames list{names[0], names};
        const QList<PdfPage> pages = written(competitors, germany, list);
        QVERIFY(!pages.isEmpty());
        const qreal margin = 15 / 25.4 * 72 - 1;
        bool elided = false;
        for (const PdfPage &page : pages) {
            QVERIFY2(page.overlap().isEmpty(), qPrintable(page.overlap()));
            const QRectF printable(QPointF(margin, margin),
                                   page.size - QSizeF(2 * margin, 2 * margin));
            for (const PdfWord &word : page.words) {
                QVERIFY2(printable.contains(word.box), qPrintable(word.text));
                elided = elided || word.text.endsWith(u'…');
            }
        }
        QVERIFY(elided);
        QVERIFY(!pages.first().holds(QStringLiteral("Neustadt")));
    }

    // A name or a title past the limit is shown cut short to it with "…", however narrow it
    // would be whole: a letter under 2000 marks shows 4 of them, each time it is shown.
    void namesPastTheLimitAreCutShort()
    {
        SKIP_WITHOUT_PDFTOTEXT();
        const QString acute(QChar(0x0301));
        QStringList names = numberedNames(10);
        names[0] = u'Z' + acute.repeated(2000);
        const CompetitorNames list(QStringLiteral("Ope") + u'n' + acute.repeated(2000), names);
        const QList<PdfPage> pages = written(10, germany, list);
        QVERIFY(!pages.isEmpty());
        // The marks stack above their letter, where pdftotext finds words of their own.
        qsizetype marks = 0;
        qsizetype cuts = 0;
        for (const PdfPage &page : pages)
            for (const PdfWord &word : page.words) {
                marks += word.text.count(acute);
                cuts += word.text.count(u'…');
            }
        // The title once, competitor 1 in each of the 9 rounds and in the crosstable.
        QCOMPARE(cuts, 11);
        QVERIFY2(marks <= cuts * NameLimit::mostMarks, qPrintable(QString::number(marks)));
        QVERIFY(std::any_of(pages.first().words.begin(), pages.first().words.end(),
                            [](const PdfWord &word) { return word.text.startsWith(u"Ope"); }));
    }

    // 6550 names or 40 that break the limit many times over (as pasted by mistake): the document
    // measures and lays out each only as far as the limit, and hears of progress after every
    // name measured, so the work before its first page has a report between any two names.
    void hostileNamesHearProgressPromptly_data()
    {
        const QString acute(QChar(0x0301));
        QTest::addColumn<int>("competitors");
        QTest::addColumn<QString>("name");
        QTest::newRow("6550 letters under 2000 marks") << 6550 << u'Z' + acute.repeated(2000);
        QTest::newRow("6550 names of 10,000 characters") << 6550 << QString(10000, u'W');
        QTest::newRow("40 names of 20,000 marks") << 40 << acute.repeated(20000);
    }
    void hostileNamesHearProgressPromptly()
    {
        QFETCH(int, competitors);
        QFETCH(QString, name);
        const ScheduleDocument document(competitors,
                                        CompetitorNames(name, QStringList(competitors, name)));
        QCOMPARE(NameLimit::breachOf(document.names().tournament()), NameLimit::Breach::None);
        for (const QString &shown : document.names().names())
            QCOMPARE(NameLimit::breachOf(shown), NameLimit::Breach::None);

        QBuffer output;
        QVERIFY(output.open(QIODevice::WriteOnly));
        QPdfWriter writer(&output);
        writer.setResolution(600);
        int reports = 0;
        const auto stopped = [&](qint64, qint64) {
            ++reports;
            return false;
        };
        QVERIFY(!document.pageCount(writer, stopped));
        QCOMPARE(reports, 1);

        int beforeFirstPage = 0;
        QString problem;
        const auto outcome = document.paint(
            writer,
            [&](qint64 done, qint64) {
                if (done > 0)
                    return false;
                ++beforeFirstPage;
                return true;
            },
            &problem);
        QCOMPARE(outcome, ScheduleDocument::Outcome::Cancelled);
        QVERIFY2(beforeFirstPage >= competitors, qPrintable(QString::number(beforeFirstPage)));
    }

    // Letter where the locale measures in US units, A4 elsewhere.
    void paperFromLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QSizeF>("points");
        QTest::newRow("United States")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QSizeF(612, 792);
        QTest::newRow("Germany") << germany << QSizeF(595, 842);
        QTest::newRow("United Kingdom")
            << QLocale(QLocale::English, QLocale::UnitedKingdom) << QSizeF(595, 842);
    }
    void paperFromLocale()
    {
        SKIP_WITHOUT_PDFTOTEXT();
        QFETCH(QLocale, locale);
        QFETCH(QSizeF, points);
        const QList<PdfPage> pages = written(10, locale);
        QVERIFY(!pages.isEmpty());
        for (const PdfPage &page : pages) {
            QCOMPARE(qRound(page.size.width()), qRound(points.width()));
            QCOMPARE(qRound(page.size.height()), qRound(points.height()));
        }
    }

    // An old file is replaced by the whole new one; nothing else is left in the folder.
    void replacesAnOldFile()
    {
        const QString path = m_folder->filePath(QStringLiteral("Berger10.pdf"));
        QVERIFY(writeFile(path, "an old file"));
        QString error;
        QCOMPARE(PdfExport::write(path, 10, germany, {}, &error), ScheduleDocument::Outcome::Made);
        QVERIFY(bytesOf(path).startsWith("%PDF-"));
        QVERIFY(bytesOf(path).trimmed().endsWith("%%EOF"));
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("Berger10.pdf")});
    }

    // Cancelled at any page: no new file, an old one as it was, no leftovers.
    void cancelLeavesNothing_data()
    {
        QTest::addColumn<bool>("oldFile");
        QTest::addColumn<int>("pagesBeforeCancel");
        QTest::newRow("no old file, at once") << false << 0;
        QTest::newRow("no old file, later") << false << 5;
        QTest::newRow("old file") << true << 5;
    }
    void cancelLeavesNothing()
    {
        QFETCH(bool, oldFile);
        QFETCH(int, pagesBeforeCancel);
        const QString path = m_folder->filePath(QStringLiteral("Berger200.pdf"));
        if (oldFile)
            QVERIFY(writeFile(path, "an old file"));
        int reports = 0;
        QString error;
        const auto outcome = PdfExport::write(
            path, 200, germany, [&](qint64, qint64) { return reports++ < pagesBeforeCancel; },
            &error);
        QCOMPARE(outcome, ScheduleDocument::Outcome::Cancelled);
        QVERIFY(error.isEmpty());
        QCOMPARE(reports, pagesBeforeCancel + 1);
        const QStringList left =
            QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        if (oldFile) {
            QCOMPARE(left, QStringList{QStringLiteral("Berger200.pdf")});
            QCOMPARE(bytesOf(path), QByteArray("an old file"));
        } else {
            QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
        }
    }

    // What is in the way of the file is not touched; the message names the file and says it
    // was not written.
    void somethingInTheWay_data()
    {
        QTest::addColumn<QString>("thing");
        QTest::newRow("directory") << "directory";
        QTest::newRow("link to a file outside") << "link";
        QTest::newRow("dangling link") << "dangling link";
    }
    void somethingInTheWay()
    {
        QFETCH(QString, thing);
        QTemporaryDir outside;
        const QString outsideFile = outside.filePath(QStringLiteral("elsewhere.pdf"));
        const QString path = m_folder->filePath(QStringLiteral("Berger10.pdf"));
        if (thing == QLatin1String("directory")) {
            QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("Berger10.pdf")));
        } else {
            if (thing == QLatin1String("link"))
                QVERIFY(writeFile(outsideFile, "outside"));
            QVERIFY(QFile::link(outsideFile, path));
        }
        QString error;
        QCOMPARE(PdfExport::write(path, 10, germany, {}, &error),
                 ScheduleDocument::Outcome::Failed);
        QVERIFY2(error.contains(QStringLiteral("\"%1\" was not written").arg(ShownPath::of(path))),
                 qPrintable(error));
        if (thing == QLatin1String("directory")) {
            QVERIFY(QFileInfo(path).isDir());
        } else {
            QVERIFY(QFileInfo(path).isSymLink());
            QCOMPARE(QDir(outside.path()).entryList(QDir::Files),
                     thing == QLatin1String("link") ? QStringList{QStringLiteral("elsewhere.pdf")}
                                                    : QStringList());
            if (thing == QLatin1String("link"))
                QCOMPARE(bytesOf(outsideFile), QByteArray("outside"));
        }
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
                 thing == QLatin1String("directory") ? 0 : 1);
    }

    // A folder that cannot be written (as a user whom permissions stop), and a disk that fills
    // up in the middle: no file, an old one as it was, the message names the file (the child's
    // home is the folder of temporary files, so from "~").
    void cannotWrite_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("read-only folder") << "read-only folder";
        QTest::newRow("full disk") << "full disk";
    }
    void cannotWrite()
    {
        RR_RUN_AGAIN_AS_CHILD();
        QFETCH(QString, situation);
        QVERIFY(QFile::setPermissions(m_folder->path(), writable));
        const QString path = m_folder->filePath(QStringLiteral("Berger400.pdf"));
        QVERIFY(writeFile(path, "an old file"));
        QString error;
        ScheduleDocument::Outcome outcome;
        if (situation == QLatin1String("read-only folder")) {
            QVERIFY(QFile::setPermissions(m_folder->path(),
                                          writable & ~QFile::Permissions(QFile::WriteOwner)));
            outcome = PdfExport::write(path, 400, germany, {}, &error);
        } else {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit before{};
            getrlimit(RLIMIT_FSIZE, &before);
            rlimit limited = before;
            limited.rlim_cur = 64 * 1024;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
            outcome = PdfExport::write(path, 400, germany, {}, &error);
            setrlimit(RLIMIT_FSIZE, &before);
        }
        QCOMPARE(outcome, ScheduleDocument::Outcome::Failed);
        QVERIFY2(error.contains(QStringLiteral("\"%1\" was not written").arg(ShownPath::of(path))),
                 qPrintable(error));
        qInfo("%s", qPrintable(error));
        QCOMPARE(bytesOf(path), QByteArray("an old file"));
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("Berger400.pdf")});
    }
};

QTEST_MAIN(TestPdfExport)
#include "tst_pdfexport.moc"
