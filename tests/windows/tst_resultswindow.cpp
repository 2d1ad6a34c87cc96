#include "core/resulttable.h"
#include "core/tournamentrounds.h"
#include "filecontents.h"
#include "filesizelimit.h"
#include "formats/namesfile.h"
#include "formats/resultsfile.h"
#include "programtest.h"
#include "windows/resultsgamesview.h"
#include "windows/resultswindow.h"
#include "windows/roundgamesmodel.h"
#include "windows/standingsmodel.h"
#include "windows/tournamentresults.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

Q_DECLARE_METATYPE(GameResult)

// The Results window through the round lists' "Results…": results typed from the keyboard and
// kept at once, the cursor, undo and redo, the standings beside them, the question before the
// results of another schedule are kept aside, a keep that fails, what a screen reader reads,
// and the standings saved as files.
class TestResultsWindow : public ProgramTest
{
    Q_OBJECT

private:
    // The program with these names (none for an empty list) and the pairing window's schedule
    // of count competitors (none for 0).
    void startWith(const QStringList &names, int count)
    {
        startProgram();
        if (!names.isEmpty()) {
            QString error;
            QVERIFY2(NamesFile::write(m_folder->path(),
                                      CompetitorNames(QStringLiteral("Club night"), names), &error),
                     qPrintable(error));
            restartProgram();
        }
        if (count > 0)
            runPairing(QString::number(count));
        m_messages.clear();
    }

    // "Results…" of the pairing window's list; the window it opened, or null.
    ResultsWindow *openResults()
    {
        auto *action = pairing().findChild<QAction *>(QStringLiteral("resultsAction"));
        if (!action)
            return nullptr;
        action->trigger();
        ResultsWindow *window = m_program->results().window();
        if (window && !QTest::qWaitForWindowActive(window))
            qWarning("the Results window did not become active");
        if (window)
            m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
                &window->games(), QAbstractItemModelTester::FailureReportingMode::QtTest));
        return window;
    }

    static ResultsGamesView *gamesView(ResultsWindow *window)
    {
        return window->findChild<ResultsGamesView *>(QStringLiteral("gamesView"));
    }
    static int currentBoard(ResultsWindow *window)
    {
        return gamesView(window)->currentIndex().row() + 1;
    }
    static void goToBoard(ResultsWindow *window, int board)
    {
        gamesView(window)->setCurrentIndex(
            window->games().index(board - 1, RoundGamesModel::resultColumn));
    }
    // Presses the key that makes text on the games' list.
    static void typeText(ResultsWindow *window, const QString &text)
    {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(gamesView(window), &press);
    }
    static QString shownResult(ResultsWindow *window, int board)
    {
        return window->games().index(board - 1, RoundGamesModel::resultColumn).data().toString();
    }
    // The results as a fresh reading of the file finds them.
    ResultTable resultsOnDisk(const ResultsSchedule &schedule)
    {
        ResultsFile file(m_folder->path());
        const ResultsFile::Opening opening = file.open(schedule);
        if (opening != ResultsFile::Opening::opened) {
            qWarning("the results file did not open: %d", int(opening));
            return ResultTable(1, 1);
        }
        return file.results();
    }
    // The standings as the window shows them: place, number, points, one text a row.
    static QStringList shownStandings(ResultsWindow *window)
    {
        QStringList rows;
        const StandingsModel &model = window->standings();
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column)
                if (column != StandingsModel::nameColumn)
                    cells << model.index(row, column).data().toString();
            rows << cells.join(u' ');
        }
        return rows;
    }

    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;

private slots:
    void cleanup()
    {
        m_testers.clear();
        stopProgram();
    }

    // Without names and without a schedule there is nothing to take results for.
    void emptyListSaysSo()
    {
        startWith({}, 0);
        QVERIFY(!openResults());
        QCOMPARE(m_messages.informed,
                 QStringList{QStringLiteral("There is no schedule in this list yet.")});
        QVERIFY(!QFile::exists(QDir(m_folder->path()).filePath(ResultsFile::fileName())));
    }

    // The window takes the list's count without names, the names' count with them, and the
    // plan's pairing table: round 1 of FIDE's table for 10 is 1–10, 2–9, …
    void opensForTheListsTournament()
    {
        startWith({}, 10);
        ResultsWindow *window = openResults();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->schedule().competitors, 10);
        QCOMPARE(window->games().rowCount(), 5);
        QCOMPARE(window->games().byeRow(), -1);
        const TournamentRounds rounds(PairingTable::fideBerger, 10, 1);
        rounds.forEachGame(1, [&](int board, int white, int black) {
            QCOMPARE(window->games().index(board - 1, RoundGamesModel::whiteColumn).data().toInt(),
                     white);
            QCOMPARE(window->games().index(board - 1, RoundGamesModel::blackColumn).data().toInt(),
                     black);
        });
        auto *roundBox = window->findChild<QSpinBox *>(QStringLiteral("roundBox"));
        QCOMPARE(roundBox->maximum(), 9);
        QVERIFY(m_messages.informed.isEmpty());
    }

    // The draw window's list opens the same window, for the same tournament.
    void opensFromTheDrawList()
    {
        startWith({}, 6);
        auto *action = window().findChild<QAction *>(QStringLiteral("resultsAction"));
        QVERIFY(action);
        action->trigger();
        ResultsWindow *results = m_program->results().window();
        QVERIFY(results);
        QCOMPARE(results->schedule().competitors, 6);
        QCOMPARE(openResults(), results);
    }

    // Every result key on a game gives its result, shown and kept on the disk, and the cursor
    // goes on to the next game.
    void keysGiveResults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<GameResult>("result");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1") << "1" << GameResult::whiteWins << QStringLiteral("1\u20130");
        QTest::newRow("0") << "0" << GameResult::blackWins << QStringLiteral("0\u20131");
        QTest::newRow("=") << "=" << GameResult::draw << QStringLiteral("\u00bd\u2013\u00bd");
        QTest::newRow("5") << "5" << GameResult::draw << QStringLiteral("\u00bd\u2013\u00bd");
        QTest::newRow("½") << "\u00bd" << GameResult::draw << QStringLiteral("\u00bd\u2013\u00bd");
        QTest::newRow("+") << "+" << GameResult::whiteWinsByForfeit << QStringLiteral("+/\u2212");
        QTest::newRow("-") << "-" << GameResult::blackWinsByForfeit << QStringLiteral("\u2212/+");
        QTest::newRow("x") << "x" << GameResult::bothForfeit << QStringLiteral("\u2212/\u2212");
    }
    void keysGiveResults()
    {
        QFETCH(QString, text);
        QFETCH(GameResult, result);
        QFETCH(QString, shown);
        startWith({}, 10);
        ResultsWindow *window = openResults();
        QVERIFY(window);
        goToBoard(window, 3);
        typeText(window, text);
        QCOMPARE(shownResult(window, 3), shown);
        QCOMPARE(currentBoard(window), 4);
        QCOMPARE(resultsOnDisk(window->schedule()).result(1, 3), result);
        QVERIFY(m_messages.informed.isEmpty());
    }

    // Delete clears a result, on the disk too; on the last board the cursor stays.
    void deleteClears()
    {
        startWith({}, 10);
        ResultsWindow *window = openResults();
        goToBoard(window, 5);
        typeText(window, QStringLiteral("1"));
        QCOMPARE(currentBoard(window), 5);
        goToBoard(window, 5);
        QTest::keyClick(gamesView(window), Qt::Key_Delete);
        QCOMPARE(shownResult(window, 5), QString());
        QCOMPARE(resultsOnDisk(window->schedule()).result(1, 5), GameResult::none);
    }

    // A key that types no result, and a result key on the bye's line, change nothing and say
    // nothing.
    void keysWhereNoResultIsAllowed()
    {
        startWith({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")}, 0);
        ResultsWindow *window = openResults();
        QVERIFY(window);
        QCOMPARE(window->games().boards(), 1);
        QCOMPARE(window->games().byeRow(), 1);
        goToBoard(window, 2);
        typeText(window, QStringLiteral("1"));
        typeText(window, QStringLiteral("q"));
        goToBoard(window, 1);
        typeText(window, QStringLiteral("q"));
        QCOMPARE(shownResult(window, 1), QString());
        QCOMPARE(window->history().count(), 0);
        QVERIFY(m_messages.informed.isEmpty());
        QVERIFY(!QFile::exists(QDir(m_folder->path()).filePath(ResultsFile::fileName())) ||
                resultsOnDisk(window->schedule()).result(1, 1) == GameResult::none);
    }

    // The arrows move between games, Page Down and Page Up between rounds, both cycles.
    void movingBetweenGamesAndRounds()
    {
        startWith({}, 6);
        ResultsWindow *window = openResults();
        goToBoard(window, 1);
        QTest::keyClick(gamesView(window), Qt::Key_Down);
        QCOMPARE(currentBoard(window), 2);
        QTest::keyClick(gamesView(window), Qt::Key_PageDown);
        QCOMPARE(window->round(), 2);
        QCOMPARE(currentBoard(window), 2);
        QTest::keyClick(gamesView(window), Qt::Key_PageUp);
        QTest::keyClick(gamesView(window), Qt::Key_PageUp);
        QCOMPARE(window->round(), 1);
        for (int k = 0; k < 10; ++k)
            QTest::keyClick(gamesView(window), Qt::Key_PageDown);
        QCOMPARE(window->round(), 5);
        typeText(window, QStringLiteral("1"));
        QCOMPARE(resultsOnDisk(window->schedule()).result(5, 2), GameResult::whiteWins);
    }

    // Ctrl+Z takes back every change in turn, Ctrl+Shift+Z makes it again, each on the disk,
    // turning to the round it was made in.
    void undoAndRedo()
    {
        startWith({}, 6);
        ResultsWindow *window = openResults();
        goToBoard(window, 1);
        typeText(window, QStringLiteral("1"));
        typeText(window, QStringLiteral("="));
        QTest::keyClick(gamesView(window), Qt::Key_PageDown);
        goToBoard(window, 3);
        typeText(window, QStringLiteral("0"));
        goToBoard(window, 3);
        typeText(window, QStringLiteral("x"));
        QCOMPARE(window->history().count(), 4);

        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(resultsOnDisk(window->schedule()).result(2, 3), GameResult::blackWins);
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(resultsOnDisk(window->schedule()).result(2, 3), GameResult::none);
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window->round(), 1);
        QCOMPARE(shownResult(window, 2), QString());
        QCOMPARE(shownResult(window, 1), QStringLiteral("1\u20130"));
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(shownResult(window, 2), QStringLiteral("\u00bd\u2013\u00bd"));
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window->round(), 2);
        const ResultTable kept = resultsOnDisk(window->schedule());
        QCOMPARE(kept.result(1, 1), GameResult::whiteWins);
        QCOMPARE(kept.result(1, 2), GameResult::draw);
        QCOMPARE(kept.result(2, 3), GameResult::blackWins);
    }

    // The standings follow every result: points, games, tie-breaks and places shared by those
    // equal on everything. Round 1 of FIDE's table for 4 is 1–4, 2–3.
    void standingsFollowTheResults()
    {
        startWith({}, 4);
        ResultsWindow *window = openResults();
        // Place, number, points, games, then direct encounter, Sonneborn-Berger, wins and Koya.
        // Before any result all four are tied, direct encounter among them 0.
        QCOMPARE(shownStandings(window),
                 (QStringList{"1\u20134 1 0 0 0 0 0 0", "1\u20134 2 0 0 0 0 0 0",
                              "1\u20134 3 0 0 0 0 0 0", "1\u20134 4 0 0 0 0 0 0"}));
        // 4 beats 1: alone in front, tied with nobody, so without direct encounter; a game
        // played does not break a tie.
        goToBoard(window, 1);
        typeText(window, QStringLiteral("0"));
        QCOMPARE(shownStandings(window),
                 (QStringList{"1 4 1 1  0 1 0", "2\u20134 1 0 1 0 0 0 0", "2\u20134 2 0 0 0 0 0 0",
                              "2\u20134 3 0 0 0 0 0 0"}));
        // 2 and 3 draw: ½ each, ½ between them, Sonneborn-Berger ½ × ½, and Koya ½ as each
        // reached half of what the games with a result could bring.
        typeText(window, QStringLiteral("="));
        QCOMPARE(shownStandings(window),
                 (QStringList{"1 4 1 1  0 1 0", "2\u20133 2 \u00bd 1 \u00bd \u00bc 0 \u00bd",
                              "2\u20133 3 \u00bd 1 \u00bd \u00bc 0 \u00bd", "4 1 0 1  0 0 0"}));
        QCOMPARE(window->standings().index(1, 0).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Place 2\u20133, 2, \u00bd points, 1 games, direct encounter "
                                "\u00bd, Sonneborn-Berger \u00bc, number of wins 0, Koya \u00bd"));
    }

    // The full count of a large tournament's standings made beside the window, as after a
    // change of points: the games take results meanwhile, shown at once, and the standings
    // count them in once they are handed over.
    void standingsCountedBeside()
    {
        startWith({}, 4);
        ResultsWindow *window = openResults();
        window->setCountedBesideFrom(0);
        auto *label = window->findChild<QLabel *>(QStringLiteral("standingsLabel"));
        window->findChild<QDoubleSpinBox *>(QStringLiteral("winPoints"))->setValue(3);
        QVERIFY(window->counting());
        QCOMPARE(label->text(), QStringLiteral("Standings (counting…)"));
        goToBoard(window, 1);
        typeText(window, QStringLiteral("0"));
        typeText(window, QStringLiteral("1"));
        QCOMPARE(shownResult(window, 1), QStringLiteral("0\u20131"));
        QCOMPARE(shownResult(window, 2), QStringLiteral("1\u20130"));
        QTRY_VERIFY(!window->counting());
        QCOMPARE(label->text(), QStringLiteral("Standings"));
        QCOMPARE(shownStandings(window),
                 (QStringList{"1\u20132 2 3 1 0 0 1 0", "1\u20132 4 3 1 0 0 1 0",
                              "3\u20134 1 0 1 0 0 0 0", "3\u20134 3 0 1 0 0 0 0"}));
        // From then on each result follows at once.
        goToBoard(window, 2);
        typeText(window, QStringLiteral("="));
        QVERIFY(!window->counting());
        QCOMPARE(window->standings().index(0, StandingsModel::numberColumn).data().toString(),
                 QStringLiteral("4"));
    }

    // The organiser's points and tie-breaks go into the plan and rank at once.
    void scoringChosenInTheWindow()
    {
        startWith({}, 4);
        ResultsWindow *window = openResults();
        goToBoard(window, 1);
        typeText(window, QStringLiteral("0"));
        typeText(window, QStringLiteral("="));
        window->findChild<QDoubleSpinBox *>(QStringLiteral("winPoints"))->setValue(3);
        window->findChild<QDoubleSpinBox *>(QStringLiteral("drawPoints"))->setValue(1);
        QCOMPARE(m_program->competitors().plan().points, GamePoints::league());
        QCOMPARE(window->standings().index(0, StandingsModel::pointsColumn).data().toString(),
                 QStringLiteral("3"));
        QCOMPARE(window->standings().index(1, StandingsModel::pointsColumn).data().toString(),
                 QStringLiteral("1"));

        // Koya to the top, and Sonneborn-Berger left out.
        auto *list = window->findChild<QListWidget *>(QStringLiteral("tieBreakList"));
        auto *up = window->findChild<QPushButton *>(QStringLiteral("tieBreakUp"));
        list->setCurrentRow(3);
        for (int k = 0; k < 3; ++k)
            up->click();
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text() == QStringLiteral("Sonneborn-Berger"))
                list->item(row)->setCheckState(Qt::Unchecked);
        const TieBreaks chosen{TieBreak::koya, TieBreak::directEncounter, TieBreak::wins};
        QCOMPARE(m_program->competitors().plan().tieBreaks, chosen);
        QCOMPARE(window->standings().columnCount(), StandingsModel::fixedColumns + 3);
        QCOMPARE(window->standings()
                     .headerData(StandingsModel::fixedColumns, Qt::Horizontal, Qt::DisplayRole)
                     .toString(),
                 QStringLiteral("Koya"));

        // A draw worth more than a win is refused, and the boxes show what is kept.
        window->findChild<QDoubleSpinBox *>(QStringLiteral("drawPoints"))->setValue(4);
        QCOMPARE(m_messages.informed,
                 QStringList{QStringLiteral("A draw cannot bring more points than a win.")});
        QCOMPARE(window->findChild<QDoubleSpinBox *>(QStringLiteral("drawPoints"))->value(), 1.0);
        QCOMPARE(m_program->competitors().plan().points, GamePoints::league());
    }

    // What was typed is there when the window opens again, and after a restart.
    void reopeningShowsTheResults()
    {
        startWith({}, 8);
        ResultsWindow *window = openResults();
        goToBoard(window, 2);
        typeText(window, QStringLiteral("1"));
        QTest::keyClick(gamesView(window), Qt::Key_PageDown);
        goToBoard(window, 4);
        typeText(window, QStringLiteral("-"));
        window->close();
        window = openResults();
        QVERIFY(window);
        window->showRound(2);
        QCOMPARE(shownResult(window, 4), QStringLiteral("\u2212/+"));

        restartProgram();
        runPairing(QStringLiteral("8"));
        window = openResults();
        QVERIFY(window);
        QCOMPARE(shownResult(window, 2), QStringLiteral("1\u20130"));
        window->showRound(2);
        QCOMPARE(shownResult(window, 4), QStringLiteral("\u2212/+"));
        // Two decisive games: two points in all.
        int halfPoints = 0;
        for (const StandingsRow &row : window->standings().rows())
            halfPoints += row.points;
        QCOMPARE(halfPoints, 4);
        QVERIFY(m_messages.informed.isEmpty());
    }

    // Without names the window is for the count typed, as the paper is: 7 typed give 7
    // competitors, number 8 being the bye on no board.
    void typedOddCountHasItsBye()
    {
        startWith({}, 7);
        ResultsWindow *window = openResults();
        QVERIFY(window);
        QCOMPARE(window->schedule().competitors, 7);
        QCOMPARE(window->standings().rows().size(), 7);
    }

    // Results typed for another schedule are kept aside only on Yes; on No the window does not
    // open and the file is as it was.
    void anotherScheduleAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void anotherScheduleAsksFirst()
    {
        QFETCH(bool, yes);
        startWith({}, 6);
        ResultsWindow *window = openResults();
        goToBoard(window, 1);
        typeText(window, QStringLiteral("1"));
        typeText(window, QStringLiteral("0"));
        const QString path = QDir(m_folder->path()).filePath(ResultsFile::fileName());
        const QByteArray before = bytesOf(path);

        runPairing(QStringLiteral("8"));
        m_messages.clear();
        m_messages.answers.enqueue(yes);
        window = openResults();
        QCOMPARE(m_messages.asked,
                 QStringList{QStringLiteral("2 results were typed for this schedule. Keep them "
                                            "aside and start a new one?")});
        if (!yes) {
            // The window of the results typed stays as it was.
            QVERIFY(window);
            QCOMPARE(window->schedule().competitors, 6);
            QCOMPARE(shownResult(window, 1), QStringLiteral("1\u20130"));
            QCOMPARE(bytesOf(path), before);
            QCOMPARE(namesIn(m_folder->path()).filter(QStringLiteral("results")).size(), 1);
            return;
        }
        QVERIFY(window);
        QCOMPARE(window->schedule().competitors, 8);
        QCOMPARE(shownResult(window, 1), QString());
        QCOMPARE(namesIn(m_folder->path()).filter(QStringLiteral("results")),
                 QStringList{QStringLiteral("results kept 1.dat")});
        QCOMPARE(bytesOf(QDir(m_folder->path()).filePath(QStringLiteral("results kept 1.dat"))),
                 before);
        typeText(window, QStringLiteral("="));
        QCOMPARE(resultsOnDisk(window->schedule()).result(1, 1), GameResult::draw);
        QVERIFY(m_messages.informed.isEmpty());
    }

    // New settings that make the tournament another schedule close the window of the old
    // one before its results are kept aside, so nothing typed after goes to the file set
    // aside or over the new schedule's results.
    void settingsOfAnotherScheduleCloseTheWindow()
    {
        startWith({}, 6);
        ResultsWindow *window = openResults();
        goToBoard(window, 1);
        typeText(window, QStringLiteral("1"));
        const QString path = QDir(m_folder->path()).filePath(ResultsFile::fileName());
        const QByteArray typed = bytesOf(path);

        TournamentPlan plan = m_program->competitors().plan();
        plan.cycles = 2;
        m_messages.answers.enqueue(true);
        QVERIFY(m_program->competitors().keepPlan(plan));
        QCOMPARE(m_messages.asked.size(), 1);
        QVERIFY(!m_program->results().window());
        QCOMPARE(bytesOf(QDir(m_folder->path()).filePath(QStringLiteral("results kept 1.dat"))),
                 typed);

        window = openResults();
        QVERIFY(window);
        QCOMPARE(window->schedule().cycles, 2);
        QCOMPARE(shownResult(window, 1), QString());
        QVERIFY(m_messages.informed.isEmpty());
    }

    // A result that cannot be kept is said, and the game shows what it had.
    void failedKeep()
    {
        startWith({}, 6);
        ResultsWindow *window = openResults();
        goToBoard(window, 1);
        typeText(window, QStringLiteral("1"));
        const QString path = QDir(m_folder->path()).filePath(ResultsFile::fileName());
        const QByteArray before = bytesOf(path);
        {
            const FileSizeLimit full(rlim_t(before.size()));
            QVERIFY(full.set());
            goToBoard(window, 1);
            typeText(window, QStringLiteral("0"));
        }
        QCOMPARE(m_messages.informed.size(), 1);
        QVERIFY2(m_messages.informed.first().contains(ResultsFile::fileName()),
                 qPrintable(m_messages.informed.first()));
        QCOMPARE(shownResult(window, 1), QStringLiteral("1\u20130"));
        QCOMPARE(window->history().count(), 1);
        QCOMPARE(window->standings().index(0, StandingsModel::numberColumn).data().toString(),
                 window->games().index(0, RoundGamesModel::whiteColumn).data().toString());
        QCOMPARE(resultsOnDisk(window->schedule()).result(1, 1), GameResult::whiteWins);
    }

    // A screen reader reads every game whole, the bye's line, and a name for every control.
    void accessibleTexts()
    {
        const QStringList names{"Ann Bell", "Bo Chan",  "Cy Dunn", "Dan Ray",  "Eve Adams",
                                "Fay Gold", "Gus Hart", "Hal Ito", "Ida Jones"};
        startWith(names, 0);
        ResultsWindow *window = openResults();
        QVERIFY(window);
        const TournamentRounds rounds(PairingTable::fideBerger, 9, 1);
        // The round where 4 meets 7, and which of them has white.
        int round = 0;
        int board = 0;
        int white = 0;
        int black = 0;
        for (int k = 1; k <= rounds.rounds() && !round; ++k)
            rounds.forEachGame(k, [&](int atBoard, int atWhite, int atBlack) {
                if ((atWhite == 4 && atBlack == 7) || (atWhite == 7 && atBlack == 4)) {
                    round = k;
                    board = atBoard;
                    white = atWhite;
                    black = atBlack;
                }
            });
        QVERIFY(round > 0);
        window->showRound(round);
        goToBoard(window, board);
        typeText(window, QStringLiteral("="));
        const QModelIndex game = window->games().index(board - 1, RoundGamesModel::resultColumn);
        QCOMPARE(game.data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Board %1, %2 %3 against %4 %5, draw")
                     .arg(board)
                     .arg(white)
                     .arg(names.at(white - 1))
                     .arg(black)
                     .arg(names.at(black - 1)));
        const int bye = rounds.bye(round);
        QCOMPARE(window->games()
                     .index(window->games().byeRow(), RoundGamesModel::whiteColumn)
                     .data(Qt::AccessibleTextRole)
                     .toString(),
                 QStringLiteral("%1 %2 sits out this round").arg(bye).arg(names.at(bye - 1)));
        // Every control the keyboard reaches has a name, or a button its caption.
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(window))
                continue;
            // A spin box's text is read under the box's own name.
            if (qobject_cast<QAbstractSpinBox *>(control->parentWidget()))
                continue;
            const auto *button = qobject_cast<QAbstractButton *>(control);
            const bool named =
                !control->accessibleName().isEmpty() || (button && !button->text().isEmpty());
            QVERIFY2(named, qPrintable(QString::fromLatin1(control->metaObject()->className()) +
                                       u' ' + control->objectName()));
        }
    }

    // "Save as TRF…" and "Save as CSV…" write where the dialog says, proposing the title; the
    // program's own files are refused.
    void savingTheStandings()
    {
        startWith({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy"),
                   QStringLiteral("Di")},
                  0);
        ResultsWindow *window = openResults();
        goToBoard(window, 1);
        typeText(window, QStringLiteral("1"));
        typeText(window, QStringLiteral("="));
        QTemporaryDir elsewhere;
        const QString trf = QDir(elsewhere.path()).filePath(QStringLiteral("club.trf"));
        const QString csv = QDir(elsewhere.path()).filePath(QStringLiteral("club.csv"));
        m_saveDialog.answers << trf << csv;
        window->findChild<QPushButton *>(QStringLiteral("saveTrfButton"))->click();
        window->findChild<QPushButton *>(QStringLiteral("saveCsvButton"))->click();
        QCOMPARE(m_saveDialog.requests.size(), 2);
        QCOMPARE(QFileInfo(m_saveDialog.requests.at(0).suggestedPath).fileName(),
                 QStringLiteral("Club night.trf"));
        QCOMPARE(QFileInfo(m_saveDialog.requests.at(1).suggestedPath).fileName(),
                 QStringLiteral("Club night standings.csv"));
        QVERIFY(m_messages.informed.isEmpty());
        const QByteArray report = bytesOf(trf);
        QVERIFY2(report.startsWith("012 Club night"), report.left(40).constData());
        QCOMPARE(report.count("\r\n001 "), 4);
        const QList<QByteArray> lines = bytesOf(csv).split('\n');
        QCOMPARE(lines.at(0), QByteArray("Place,Number,Name,Points,Games,Direct encounter,"
                                         "Sonneborn-Berger,Wins,Koya\r"));
        QCOMPARE(lines.at(1), QByteArray("1,1,Ann,1,1,,0,1,0\r"));
        QCOMPARE(lines.size(), 6);

        const QString own = QDir(m_folder->path()).filePath(ResultsFile::fileName());
        const QByteArray results = bytesOf(own);
        m_saveDialog.answers << own;
        window->findChild<QPushButton *>(QStringLiteral("saveCsvButton"))->click();
        QCOMPARE(m_messages.informed.size(), 1);
        QCOMPARE(bytesOf(own), results);
    }
};

QTEST_MAIN(TestResultsWindow)
#include "tst_resultswindow.moc"
