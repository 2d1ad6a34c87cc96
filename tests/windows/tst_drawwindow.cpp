#include "app/program.h"
#include "conversion/legacyreaderprocess.h"
#include "core/roundlinelist.h"
#include "fakemessages.h"
#include "gridrows.h"
#include "programtest.h"
#include "store/storefile.h"
#include "storelook.h"
#include "windows/bergerzreb.h"
#include "windows/datacontrol.h"
#include "windows/drawgrid.h"
#include "windows/roundrobin.h"
#include "windows/zrebgridmodel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// The draw window as the user drives it: browsing, making and saving systems, deleting
// them and writing the text file, each command's bad input included.
class TestDrawWindow : public ProgramTest
{
    Q_OBJECT

private:
    // Goes the user's way, through the box and the button, and returns no result. A refused save
    // shows itself in m_messages.informed and in the unchanged storedRows(), so a test that needs
    // the rows has to check them.
    void save(const QString &system)
    {
        box("txtBrisiSystem")->setText(system);
        press("cmdKreirajSystem");
    }

    // The stored games, every one or those of one system, in the order written.
    QList<StoredGame> storedRows(std::optional<int> system = std::nullopt)
    {
        // The look is opened anew on each call and reads the store's file, not the grid's model,
        // so a test can tell what was saved from what is merely shown. Without a system the filter
        // lets every record through.
        QList<StoredGame> games;
        for (const StoredRecord &record : StoreLook(storePath()).table())
            if (!system || record.game.system == *system)
                games << record.game;
        return games;
    }
    // One text per grid row with the four columns parted by spaces: "2 2 3 6" is round 2, white 2,
    // black 3, system 6. The leading :: is needed because this method hides the free function of
    // the same name. The grid is dereferenced unchecked, so the draw window must be open.
    QStringList gridRows()
    {
        return ::gridRows(*window().findChild<QTableView *>("DBGrid1")->model());
    }
    // The program started again over an old Access-format store in its folder, with Yes ready
    // for the question whether to convert it; false where the store could not be put there.
    bool restartOverOldAccessStore()
    {
        // The reader is set before the program restarts, because the conversion runs while the
        // draw window loads.
        LegacyReaderProcess::setProgram(QStringLiteral(LEGACY_READER));
        // The running program is ended first, so that it no longer works on the store when the
        // file is replaced. The removal must then come before the copy, since QFile::copy does not
        // overwrite an existing file.
        m_program.reset();
        QFile::remove(storePath());
        if (!QFile::copy(LEGACY_FIXTURE, storePath()))
            return false;
        m_messages.clear();
        // Queued before any window can ask. The question comes when the draw window first opens,
        // which is after this method has returned, so the caller still has to run a pairing.
        m_messages.answers.enqueue(true);
        restartProgram();
        return true;
    }
    // The draw window's list as text, one line for each round: 3 lines for 4 players, 7 for 8.
    // Tests use its size to tell whether a command replaced the list, emptied it or left it alone.
    QStringList combinations()
    {
        QStringList lines;
        for (int row = 0; row < window().combinations().lineCount(); ++row)
            lines << window().combinations().line(row);
        return lines;
    }

private slots:
    // Qt Test calls this before each test function and each data row. Running the pairing is what
    // opens the draw window; the check on drawWindow() stops a test here, before window() is used
    // without one.
    void init()
    {
        startProgram();
        runPairing("4");
        QVERIFY(m_program->drawWindow());
    }
    void cleanup() { stopProgram(); }

    void loadCreatesTheStoreAndSetsUpTheGrid()
    {
        QVERIFY(QFile::exists(storePath()));
        QVERIFY(m_messages.informed.isEmpty());
        const auto *grid = window().findChild<QTableView *>("DBGrid1");
        const QAbstractItemModel *model = grid->model();
        QCOMPARE(model->columnCount(), 4);
        const QStringList captions{"round", "white", "black", "system"};
        // A lambda, because the same captions, alignment and widths are checked twice: as loaded,
        // and after the grid has been refreshed.
        const auto gridSetUp = [&] {
            for (int column = 0; column < 4; ++column) {
                QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), captions[column]);
                QCOMPARE(model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                         int(Qt::AlignCenter));
                // At 96 pixels to the inch a pixel is 15 twips, so 1000 twips are 66.7 pixels,
                // rounded to 67. The row height checked further down follows the same sum: 250
                // twips are 16.7 pixels, rounded to 17.
                QCOMPARE(grid->columnWidth(column), 67); // 1000 twips
            }
        };
        gridSetUp();
        // Kept through the refreshes of "show all" and of a selection.
        window().findChild<QPushButton *>("Command1")->click();
        gridSetUp();
        QCOMPARE(model->rowCount(), 0);
        // Rows of 250 twips: 17 pixels at the loaded size.
        QCOMPARE(window().findChild<DrawGrid *>("DBGrid1")->rowHeightPixels(), 17);
        QCOMPARE(window().size(), QSize(928, 532));
        // The pairing run in init() was for 4, and the box starts with that number. Tests that
        // press a command without filling the box rely on it.
        QCOMPARE(box("txtBrisiSystem")->text(), QStringLiteral("4"));
    }

    // Two ways for stored counts to be wrong. In the first the figures are absurd in themselves.
    // In the second, round 1 says 1 and round 2 says 3 where both hold 2, so the system's total of
    // 6 still adds up and the error shows only against the rows themselves.
    void wrongCountsAreCountedAnew_data()
    {
        QTest::addColumn<QString>("spoiling");
        // Found when the counts are read.
        QTest::newRow("a count of two billion")
            << "UPDATE ZrebSystemRows SET Rows = 2000000000 WHERE System = 4; UPDATE "
               "ZrebRoundRows SET Rows = 2000000000 WHERE System = 4 AND Kolo = 1";
        // Found by the page that reads the rows of the rounds.
        QTest::newRow("a row's count in the next round")
            << "UPDATE ZrebRoundRows SET Rows = Rows - 1 WHERE System = 4 AND Kolo = 1; UPDATE "
               "ZrebRoundRows SET Rows = Rows + 1 WHERE System = 4 AND Kolo = 2";
    }
    // Counts another program spoiled: the grid shows the stored rows, and the window counts
    // them anew, once, so that they serve again.
    void wrongCountsAreCountedAnew()
    {
        QFETCH(QString, spoiling);
        save("4");
        save("6");
        // Opened beside the running program, which keeps its window and its store open, so the
        // counts change under it as they would if another program wrote them.
        StoreLook look(storePath(), StoreLook::Opening::AsItIs);
        QVERIFY(look.run(spoiling));
        press("Command1");
        const auto *grid = window().findChild<QTableView *>("DBGrid1");
        // Asking for a cell in each row makes the model read its way through all the rounds. The
        // second spoiling is found only in this way, as its totals agree.
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            grid->model()->data(grid->model()->index(row, 0));
        // Rounds 1 to 3 of system 4 with 2 games each, then the system's total of 6, which the
        // query marks as round 0.
        const QList<QList<qint64>> counted{{4, 1, 2}, {4, 2, 2}, {4, 3, 2}, {4, 0, 6}};
        // QTRY_COMPARE runs the event loop while it waits, so the counting anew may finish after
        // the command has returned. A plain QCOMPARE would depend on the timing.
        QTRY_COMPARE(look.numbers(QStringLiteral(
                         "SELECT System, Kolo, Rows FROM ZrebRoundRows WHERE System = 4 UNION ALL "
                         "SELECT System, 0, Rows FROM ZrebSystemRows WHERE System = 4")),
                     counted);
        QTRY_COMPARE(window().dataControl().recordCount(), 21);
        QCOMPARE(gridRowsRead(*window().dataControl().model()), 21);
        QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
    }

    // Counts that say a row is left out where none is, as another program may leave them: the
    // grid counts every row the plain way, and the next start counts them anew, so that they
    // serve again.
    void rowsLeftOutMiscountedAreCountedAtStart()
    {
        save("4");
        save("6");
        StoreLook look(storePath(), StoreLook::Opening::AsItIs);
        // One row is claimed to be uncounted although the 21 rows are all counted. The row counts
        // are then not loaded, and the grid has to find its size without them.
        QVERIFY(look.run(QStringLiteral("UPDATE ZrebUncountedRows SET Rows = 1")));
        press("Command1");
        QCOMPARE(gridRows().size(), 21);
        QVERIFY(!window().dataControl().model()->table().rowCounts().loaded());
        // Gives any waiting work its chance to run before the figure is read. It must still be 1,
        // as this miscount is put right at the next start and not in the running window.
        QCoreApplication::processEvents();
        const QString figure = QStringLiteral("SELECT Rows FROM ZrebUncountedRows");
        QCOMPARE(look.numbers(figure), QList<QList<qint64>>{{1}});

        restartProgram();
        // The restart alone opens no draw window; the pairing does, and with it the store is
        // loaded and its rows are counted again.
        runPairing("4");
        QCOMPARE(look.numbers(figure), QList<QList<qint64>>{{0}});
        QCOMPARE(gridRows().size(), 21);
        QVERIFY(window().dataControl().model()->table().rowCounts().loaded());
        QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
    }

    // Screen readers announce a control by its accessible name. Controls are picked by type from
    // all the named children, so a box, button, list or grid added later is checked without a
    // change here.
    void everyControlHasAnAccessibleName()
    {
        QList<QWidget *> controls;
        for (QWidget *control : window().findChildren<QWidget *>()) {
            // Unnamed widgets and those whose names begin with "qt_" are Qt's own inner parts,
            // such as the viewport of a view, and are not controls the user is told about.
            if (control->objectName().isEmpty() || control->objectName().startsWith("qt_"))
                continue;
            if (qobject_cast<QLineEdit *>(control) || qobject_cast<QAbstractButton *>(control) ||
                qobject_cast<QAbstractItemView *>(control) || qobject_cast<DataControl *>(control))
                controls << control;
        }
        // A lower bound, so that the loop below cannot pass by finding nothing to check. It has to
        // be lowered if controls are removed from the window.
        QVERIFY(controls.size() >= 18);
        for (QWidget *control : controls)
            QVERIFY2(!control->accessibleName().isEmpty(),
                     qPrintable(control->objectName() + " " + control->metaObject()->className()));
    }

    void savingTheWorkedExample()
    {
        save("4");
        // The fields are round, white, black, system: {2, 3, 1, 4} is round 2, 3 against 1, in
        // system 4. The order counts too, as the lists are compared item by item.
        QCOMPARE(storedRows(), (QList<StoredGame>{{1, 1, 4, 4},
                                                  {1, 2, 3, 4},
                                                  {2, 3, 1, 4},
                                                  {2, 4, 2, 4},
                                                  {3, 1, 2, 4},
                                                  {3, 3, 4, 4}}));
        QCOMPARE(gridRows().size(), 6);
        // Rows count from 0, so 5 is the last of the six: after a save the data control stands on
        // the last row.
        QCOMPARE(window().dataControl().currentRow(), 5);
        QVERIFY(m_messages.informed.isEmpty());
        const auto *grid = window().findChild<QTableView *>("DBGrid1");
        const QRect first = grid->visualRect(grid->model()->index(0, 0));
        const QRect second = grid->visualRect(grid->model()->index(1, 0));
        // The distance between two drawn rows, which shows that the view really uses the 17 pixels
        // and does not merely report them.
        QCOMPARE(second.top() - first.top(), 17);

        // The same system a second time must be refused without touching the store. The message
        // list was empty until here, so the text compared is the one from this save.
        save("4");
        QCOMPARE(m_messages.informed, QStringList{"This system is already entered !"});
        QCOMPARE(storedRows().size(), 6);
    }

    // An odd count is played by the schedule of the next even number. For 5 that is the schedule
    // of 6, with 5 rounds of 3 games, and the pairing window's box is raised to 6 as well.
    void savingAnOddSystemStoresTheNextEvenSchedule()
    {
        save("5");
        QCOMPARE(m_program->pairingWindow().findChild<QLineEdit *>("txtPlayers")->text(),
                 QStringLiteral("6"));
        const QList<StoredGame> rows = storedRows(5);
        QCOMPARE(rows.size(), 15);
        // A row with competitor 6 shows that the games against the added place are stored and not
        // dropped.
        QVERIFY(std::any_of(rows.begin(), rows.end(), [](const StoredGame &row) {
            return row.white == 6 || row.black == 6;
        }));
        QCOMPARE(combinations().size(), 5);
    }

    // Zero has a message of its own; the other texts share the one that names the range. 999 is
    // the first number above it, and 70000 does not fit into 16 bits, so it must be refused and
    // not cut down to some valid number.
    void saveRefusesBadSystemNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString domain = "The system number must be a whole number from 1 to 998.";
        QTest::newRow("zero") << "0"
                              << "Enter the number of competitors for the Berger system !";
        QTest::newRow("empty") << "" << domain;
        QTest::newRow("letters") << "ab" << domain;
        QTest::newRow("negative") << "-4" << domain;
        QTest::newRow("above 998") << "999" << domain;
        QTest::newRow("beyond 16 bits") << "70000" << domain;
    }
    void saveRefusesBadSystemNumbers()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // Taken before the command, so that the comparison below shows a refused save leaving the
        // list of rounds as it was.
        const QStringList before = combinations();
        save(text);
        QCOMPARE(m_messages.informed, QStringList{message});
        QCOMPARE(combinations(), before);
        QCOMPARE(storedRows().size(), 0);
    }

    // The steps are of 2, keep odd numbers odd (5 goes to 3) and stop going down at 4. "04" is
    // read as a number, so one step up gives "6". The preview box follows the system box in each
    // row.
    void stepsOfTheSystemBox_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("previewAfter");
        QTest::newRow("- stops at 4") << "4"
                                      << "cmdMinus2"
                                      << "4"
                                      << "4";
        QTest::newRow("- from 6") << "6"
                                  << "cmdMinus2"
                                  << "4"
                                  << "4";
        QTest::newRow("- from 5") << "5"
                                  << "cmdMinus2"
                                  << "3"
                                  << "3";
        QTest::newRow("+ from 4") << "4"
                                  << "cmdPlus2"
                                  << "6"
                                  << "6";
        QTest::newRow("+ from 04") << "04"
                                   << "cmdPlus2"
                                   << "6"
                                   << "6";
    }
    void stepsOfTheSystemBox()
    {
        QFETCH(QString, before);
        QFETCH(QString, command);
        QFETCH(QString, after);
        QFETCH(QString, previewAfter);
        box("txtBrisiSystem")->setText(before);
        // The preview box starts from 4 in each row, so where 3 or 6 is expected it can only have
        // come from the command.
        box("txtSystemVnos")->setText("4");
        press(qPrintable(command));
        QCOMPARE(box("txtBrisiSystem")->text(), after);
        QCOMPARE(box("txtSystemVnos")->text(), previewAfter);
        QVERIFY(m_messages.informed.isEmpty());
    }

public:
    // The system box after a system command: as it was, or given the new system.
    enum class SystemBox { Kept, HandedOn };
    Q_ENUM(SystemBox)

private:
    // The grid after a preview command: every stored row still, or the games of one round.
    static constexpr int everyRow = -1;

    // Systems 4 and 6 stored (21 rows), the 7 rounds of 8 in the list, the preview boxes
    // holding round and system; then the command.
    void previewFrom(const QString &round, const QString &system, const char *command)
    {
        // The order matters. The pairing for 8 comes after the saves, so that the list holds 7
        // rounds that belong to neither stored system. The messages are cleared next, so that
        // those left belong to the command under test.
        save("4");
        save("6");
        runPairing("8");
        m_messages.clear();
        box("txtKoloVnos")->setText(round);
        box("txtSystemVnos")->setText(system);
        // Set last and to 4, a value that differs from each system handed on in
        // systemPreview_data. A box that still reads 4 afterwards was therefore left alone.
        box("txtBrisiSystem")->setText("4");
        press(command);
    }

    // The values must follow the order and types of the columns in roundPreview_data, which is why
    // step stays a char. A step of '-' stands for the minus button, anything else for plus.
    static void roundStep(const char *tag, const char *round, const char *system, char step,
                          const char *roundAfter, int gridRows)
    {
        QTest::newRow(tag) << QString(round) << QString(system) << step << QString(roundAfter)
                           << gridRows;
    }
    static void systemStep(const char *tag, const char *round, const char *system, char step,
                           const char *roundAfter, const char *systemAfter, int gridRows,
                           SystemBox systemBox)
    {
        QTest::newRow(tag) << QString(round) << QString(system) << step << QString(roundAfter)
                           << QString(systemAfter) << gridRows << systemBox;
    }
    static void refusal(const char *tag, const char *round, const char *system, const char *command)
    {
        QTest::newRow(tag) << QString(round) << QString(system) << QString(command);
    }

private slots:
    // A step that stops leaves the grid with its 21 rows; one that moves shows the games of the
    // new round. System 6 has 5 rounds, so "5" stops there, but "05" is not the same text and goes
    // on to 6, a round without games. System 62 has 61 rounds, yet 61 still steps to 62.
    void roundPreview_data()
    {
        QTest::addColumn<QString>("round");
        QTest::addColumn<QString>("system");
        QTest::addColumn<char>("step");
        QTest::addColumn<QString>("roundAfter");
        QTest::addColumn<int>("gridRows");
        roundStep("- at 1", "1", "6", '-', "1", everyRow);
        roundStep("- at 3", "3", "6", '-', "2", 3);
        roundStep("+ at 2", "2", "6", '+', "3", 3);
        roundStep("+ stops at 5 of 6", "5", "6", '+', "5", everyRow);
        roundStep("+ stop compares text", "05", "6", '+', "6", 0);
        roundStep("+ past 62 has no stop", "61", "62", '+', "62", 0);
    }
    void roundPreview()
    {
        QFETCH(QString, round);
        QFETCH(QString, system);
        QFETCH(char, step);
        QFETCH(QString, roundAfter);
        QFETCH(int, gridRows);
        previewFrom(round, system, step == '-' ? "cmdKoloVnosMinus" : "cmdKoloVnosPlus");
        QCOMPARE(box("txtKoloVnos")->text(), roundAfter);
        QCOMPARE(box("txtSystemVnos")->text(), system);
        QVERIFY(m_messages.informed.isEmpty());
        // The fetched gridRows hides the method of that name, hence this->. The mark everyRow
        // stands for the 21 stored rows, which leaves 0 free to mean an empty grid.
        QCOMPARE(this->gridRows().size(), gridRows == everyRow ? 21 : gridRows);
        QCOMPARE(combinations().size(), 7);
        QCOMPARE(box("txtBrisiSystem")->text(), QStringLiteral("4"));
    }

    // Going down keeps the round: 2 of system 6 becomes 2 of system 4, with 2 games. Going up sets
    // the round back to 1: 3 of system 4 becomes 1 of system 6, with 3 games. The upper stop is at
    // 62 itself, so the odd 63 steps past it to 65, which has no stored rows.
    void systemPreview_data()
    {
        QTest::addColumn<QString>("round");
        QTest::addColumn<QString>("system");
        QTest::addColumn<char>("step");
        QTest::addColumn<QString>("roundAfter");
        QTest::addColumn<QString>("systemAfter");
        QTest::addColumn<int>("gridRows");
        QTest::addColumn<SystemBox>("systemBox");
        using enum SystemBox;
        systemStep("- stops at 4", "1", "4", '-', "1", "4", everyRow, Kept);
        systemStep("- from 6", "2", "6", '-', "2", "4", 2, Kept);
        systemStep("+ from 4", "3", "4", '+', "1", "6", 3, HandedOn);
        systemStep("+ stops at 62", "3", "62", '+', "3", "62", everyRow, Kept);
        systemStep("+ odd goes on", "3", "63", '+', "1", "65", 0, HandedOn);
    }
    void systemPreview()
    {
        QFETCH(QString, round);
        QFETCH(QString, system);
        QFETCH(char, step);
        QFETCH(QString, roundAfter);
        QFETCH(QString, systemAfter);
        QFETCH(int, gridRows);
        QFETCH(SystemBox, systemBox);
        previewFrom(round, system, step == '-' ? "cmdSystemVnosMinus" : "cmdSystemVnosPlus");
        QCOMPARE(box("txtKoloVnos")->text(), roundAfter);
        QCOMPARE(box("txtSystemVnos")->text(), systemAfter);
        QVERIFY(m_messages.informed.isEmpty());
        QCOMPARE(this->gridRows().size(), gridRows == everyRow ? 21 : gridRows);
        // Only a "+" that moved hands the system on and empties the list.
        QCOMPARE(combinations().size(), systemBox == SystemBox::HandedOn ? 0 : 7);
        QCOMPARE(box("txtBrisiSystem")->text(),
                 systemBox == SystemBox::HandedOn ? systemAfter : QStringLiteral("4"));
    }

    // Text that is no number, or a step past 16 bits: a message, and nothing changes.
    void previewRefusesBadText_data()
    {
        QTest::addColumn<QString>("round");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("command");
        refusal("round + letters", "x", "6", "cmdKoloVnosPlus");
        refusal("round + at 32767", "32767", "6", "cmdKoloVnosPlus");
        refusal("round - bad system", "3", "", "cmdKoloVnosMinus");
        refusal("system + beyond 16 bits", "3", "32767", "cmdSystemVnosPlus");
        refusal("system - text", "3", "six", "cmdSystemVnosMinus");
    }
    void previewRefusesBadText()
    {
        QFETCH(QString, round);
        QFETCH(QString, system);
        QFETCH(QString, command);
        previewFrom(round, system, qPrintable(command));
        QCOMPARE(box("txtKoloVnos")->text(), round);
        QCOMPARE(box("txtSystemVnos")->text(), system);
        // Exactly one message, whichever of the two boxes is at fault. The checks after it show
        // that the grid, the list and the system box were not touched on the way to it.
        QCOMPARE(m_messages.informed.size(), 1);
        QCOMPARE(gridRows().size(), 21);
        QCOMPARE(combinations().size(), 7);
        QCOMPARE(box("txtBrisiSystem")->text(), QStringLiteral("4"));
    }

    void browsedRoundShowsItsGames()
    {
        save("6");
        box("txtKoloVnos")->setText("1");
        box("txtSystemVnos")->setText("6");
        press("cmdKoloVnosPlus");
        // The box said round 1, so the step shows round 2 of system 6, and games of the other four
        // rounds must not appear. Pressing Command1 then brings back the 15 rows.
        QCOMPARE(gridRows(), (QStringList{"2 2 3 6", "2 5 1 6", "2 6 4 6"}));
        press("Command1");
        QCOMPARE(gridRows().size(), 15);
    }

    void gridHandlerCopiesTheSystem()
    {
        save("4");
        save("6");
        auto *grid = window().findChild<QTableView *>("DBGrid1");
        // Setting the current cell stands for the user's click. Row 0 belongs to system 4, whose
        // games fill rows 0 to 5; row 20 is the last of system 6. The columns differ to show that
        // the clicked cell's own value is not what gets copied.
        grid->setCurrentIndex(grid->model()->index(0, 1));
        QCOMPARE(box("txtBrisiSystem")->text(), QStringLiteral("4"));
        grid->setCurrentIndex(grid->model()->index(20, 2));
        QCOMPARE(box("txtBrisiSystem")->text(), QStringLiteral("6"));

        // An empty view leaves the box as it is.
        box("txtKoloVnos")->setText("9");
        box("txtSystemVnos")->setText("6");
        box("txtBrisiSystem")->setText("12");
        // Steps from round 9 to round 8 of system 6, which has 5 rounds, so the grid becomes empty
        // and there is no current row to copy a system from.
        press("cmdKoloVnosMinus");
        QCOMPARE(gridRows().size(), 0);
        QCOMPARE(box("txtBrisiSystem")->text(), QStringLiteral("12"));
    }

    // An empty question means that none may be asked: the system does not exist and the command
    // ends with a message. This holds for "delete all" too, although it empties the whole table
    // once it runs, so its box must name a stored system. "04" is asked about and deleted as 4.
    void deleting_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("system");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("rowsLeft");
        QTest::newRow("delete missing") << "cmdIzbrisiSystem"
                                        << "8" << true << "" << 21;
        QTest::newRow("delete all missing") << "cmdDelete_all"
                                            << "8" << true << "" << 21;
        QTest::newRow("delete 4") << "cmdIzbrisiSystem"
                                  << "4" << true << "Are you sure you want to delete the System 4 ?"
                                  << 15;
        QTest::newRow("delete 04")
            << "cmdIzbrisiSystem"
            << "04" << true << "Are you sure you want to delete the System 4 ?" << 15;
        QTest::newRow("delete answered No")
            << "cmdIzbrisiSystem"
            << "4" << false << "Are you sure you want to delete the System 4 ?" << 21;
        QTest::newRow("delete all")
            << "cmdDelete_all"
            << "4" << true << "Are you sure you want to delete all data 4 ?" << 0;
        QTest::newRow("delete all answered No")
            << "cmdDelete_all"
            << "6" << false << "Are you sure you want to delete all data 6 ?" << 21;
    }
    void deleting()
    {
        QFETCH(QString, command);
        QFETCH(QString, system);
        QFETCH(bool, answer);
        QFETCH(QString, question);
        QFETCH(int, rowsLeft);
        save("4");
        save("6");
        m_messages.clear();
        // Queued in every row, also where no question is expected. Whether one was asked is read
        // from m_messages.asked, not from the queue.
        m_messages.answers.enqueue(answer);
        box("txtBrisiSystem")->setText(system);
        press(qPrintable(command));
        QCOMPARE(m_messages.asked, question.isEmpty() ? QStringList() : QStringList{question});
        QCOMPARE(m_messages.informed,
                 question.isEmpty() ? QStringList{"This system does not exist !"} : QStringList());
        QCOMPARE(storedRows().size(), rowsLeft);
        QCOMPARE(gridRows().size(), rowsLeft);
        if (rowsLeft == 15)
            QCOMPARE(storedRows(6).size(), 15);
    }

    // A command started from the keyboard leaves the keyboard where it was: on the button
    // pressed, or on the list or grid whose shortcut ran it, so the next key the user types
    // goes there and not into the first box of the window.
    void keyboardStaysWhereTheCommandBegan_data()
    {
        QTest::addColumn<bool>("inPairingWindow");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("system");
        // What shows that the command ran: "store" (its rows changed), "message",
        // "clipboard", "printed" or "saved" (a file where the save dialog said).
        QTest::addColumn<QString>("ran");
        const QKeySequence space(Qt::Key_Space);
        const QKeySequence saveAsPdf(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        // System 6 and not 4, as the test has stored 4 beforehand and a second save of it would be
        // refused without changing the store.
        QTest::newRow("Make and save to database") << false << "cmdKreirajSystem" << space << "6"
                                                   << "store";
        QTest::newRow("Save text") << false << "cmdSnimiTekst" << space << "4"
                                   << "message";
        QTest::newRow("Delete") << false << "cmdIzbrisiSystem" << space << "4"
                                << "store";
        QTest::newRow("Delete All") << false << "cmdDelete_all" << space << "4"
                                    << "store";
        QTest::newRow("Save as PDF, draw list") << false << "ListKombinacije" << saveAsPdf << "4"
                                                << "saved";
        QTest::newRow("Save as PDF, pairing list") << true << "List1" << saveAsPdf << "4"
                                                   << "saved";
        QTest::newRow("Print…, draw list")
            << false << "ListKombinacije" << QKeySequence(QKeySequence::Print) << "4"
            << "printed";
        QTest::newRow("Copy of the grid's rows")
            << false << "DBGrid1" << QKeySequence(QKeySequence::Copy) << "4"
            << "clipboard";
    }
    void keyboardStaysWhereTheCommandBegan()
    {
        QFETCH(bool, inPairingWindow);
        QFETCH(QString, control);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, system);
        QFETCH(QString, ran);
        save("4");
        box("txtBrisiSystem")->setText(system);
        // Copying works on the selected rows, so they are selected beforehand. The clipboard is
        // emptied next, so that text found in it later must come from this command.
        window().findChild<QTableView *>("DBGrid1")->selectAll();
        QGuiApplication::clipboard()->clear();
        m_messages.clear();
        // The Yes is for the two delete commands, which ask before they change the store.
        m_messages.answers.enqueue(true);
        QWidget &commands = inPairingWindow ? static_cast<QWidget &>(pairing()) : window();
        commands.activateWindow();
        // QApplication::focusWidget() names a widget only in the active window, so the test waits
        // until the window is active before it sets and checks the focus.
        QVERIFY(QTest::qWaitForWindowActive(&commands));
        auto *focused = commands.findChild<QWidget *>(control);
        QVERIFY(focused);
        focused->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), focused);
        // Counted just before the keys are sent, because "store" asks only that the number
        // changed: from 6 to 21 when system 6 is added, from 6 to 0 when system 4 is deleted.
        const qsizetype storedBefore = storedRows().size();

        // Sent to the window and not to the control, so that the keys take the same path as the
        // user's and reach either the focused button or a shortcut.
        QTest::keySequence(commands.windowHandle(), keys);
        QCOMPARE(QApplication::focusWidget(), focused);
        if (ran == QLatin1String("store"))
            QVERIFY(storedRows().size() != storedBefore);
        else if (ran == QLatin1String("message"))
            QVERIFY2(m_messages.informed.size() == 1 && m_messages.informed.first().startsWith(
                                                            QStringLiteral("Saved to filename")),
                     qPrintable(m_messages.informed.join(u'\n')));
        else if (ran == QLatin1String("saved"))
            QVERIFY(m_saveDialog.requests.size() == 1 &&
                    QFileInfo(m_saveDialog.requests.first().suggestedPath).size() > 0);
        else if (ran == QLatin1String("clipboard"))
            QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("round\t")));
        else
            QVERIFY(m_printDialog.previews == 1 && QFile::exists(m_printDialog.outputFile));
    }

    // The list and the box are independent here: the last row writes the 9 rounds for 10 players
    // into a file named after the box, with "04" read as 4.
    void savingText_data()
    {
        QTest::addColumn<QString>("pairing");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("lines");
        QTest::newRow("4") << "4"
                           << "4"
                           << "Berger4.txt" << 3;
        QTest::newRow("10") << "10"
                            << "10"
                            << "Berger10.txt" << 9;
        QTest::newRow("named after the box") << "10"
                                             << "04"
                                             << "Berger4.txt" << 9;
    }
    void savingText()
    {
        QFETCH(QString, pairing);
        QFETCH(QString, system);
        QFETCH(QString, fileName);
        QFETCH(int, lines);
        runPairing(pairing);
        box("txtBrisiSystem")->setText(system);
        press("cmdSnimiTekst");
        // Saved twice on purpose. The file must hold the list once, so the second save has to
        // replace the first and not add to it.
        press("cmdSnimiTekst");
        QCOMPARE(m_messages.informed.last(), "Saved to filename " + fileName);
        QFile file(m_folder->filePath(fileName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Built byte by byte: Latin-1 text, each line ended by a carriage return and a line feed,
        // then three empty lines. The file is opened without text mode, so the line ends are
        // compared as they are stored.
        QByteArray expected;
        for (const QString &line : combinations())
            expected += line.toLatin1() + "\r\n";
        expected += "\r\n\r\n\r\n";
        QCOMPARE(combinations().size(), lines);
        QCOMPARE(file.readAll(), expected);
    }

    // The message keeps its sentence; where the files are kept away from the program (the
    // user's data folder of an installed program) it says under it which folder holds the file.
    void savedTextTellsItsFolderAwayFromTheProgram_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("ownFolder"); // of a portable copy: its data folder spelt so
        // The two odd spellings name the same folder as the data folder. A plain comparison of the
        // texts would take them for another place and add the folder to the message.
        QTest::newRow("portable copy") << false << "";
        QTest::newRow("portable copy, spelt with a slash at its end") << false << "/";
        QTest::newRow("portable copy, spelt with a dot") << false << "/.";
        QTest::newRow("installed program") << true << "";
    }
    void savedTextTellsItsFolderAwayFromTheProgram()
    {
        QFETCH(bool, installed);
        QFETCH(QString, ownFolder);
        const QTemporaryDir elsewhere;
        // A home apart from the data folder, which is then named as it stands.
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(elsewhere.path()));
        m_program->setOwnFolder(installed ? elsewhere.path() : m_folder->path() + ownFolder);
        m_messages.clear();
        press("cmdSnimiTekst");
        // Put back straight after the command and before the first comparison, since a failing
        // QCOMPARE leaves the function at once and later tests would run with the changed home.
        qputenv("HOME", home);
        QString expected = QStringLiteral("Saved to filename Berger4.txt");
        if (installed)
            expected +=
                QStringLiteral("\nin the folder ") + QDir::toNativeSeparators(m_folder->path());
        QCOMPARE(m_messages.informed, QStringList{expected});
        QVERIFY(QFile::exists(m_folder->filePath(QStringLiteral("Berger4.txt"))));
    }

    void savingTextOfAnEmptyListDoesNothing()
    {
        box("txtSystemVnos")->setText("4");
        // The step from 4 to 6 hands the new system on and empties the list, which is the quickest
        // way to an empty one. The system box then says 6, so Berger6.txt is the name a wrongly
        // written file would have.
        press("cmdSystemVnosPlus");
        QCOMPARE(combinations().size(), 0);
        m_messages.clear();
        press("cmdSnimiTekst");
        QVERIFY(m_messages.informed.isEmpty());
        QVERIFY(!QFile::exists(m_folder->filePath("Berger6.txt")));
    }

    // An old Access-format store beside the program becomes the program's own on Yes, and
    // every command then works on its rows.
    void oldAccessStoreIsConvertedOnYes()
    {
        QVERIFY(restartOverOldAccessStore());
        // The pairing opens the draw window, and this is where the question is asked and the
        // conversion runs, using the Yes queued by restartOverOldAccessStore().
        runPairing("6");
        QCOMPARE(m_messages.asked.size(), 1);
        QVERIFY(m_messages.asked.first().contains("data-access.mdb"));
        // The old file is still there after the conversion, under the name the question gave,
        // while the program's own store takes its place at storePath().
        QVERIFY(QFile::exists(m_folder->filePath("data-access.mdb")));
        QCOMPARE(gridRows().size(), 21);
        QCOMPARE(gridRows().first(), QStringLiteral("1 1 4 4"));

        box("txtKoloVnos")->setText("1");
        box("txtSystemVnos")->setText("6");
        press("cmdKoloVnosPlus");
        QCOMPARE(gridRows().size(), 3);

        // A second Yes, for the delete; the first one was used up by the question about the
        // conversion.
        m_messages.answers.enqueue(true);
        box("txtBrisiSystem")->setText("4");
        press("cmdIzbrisiSystem");
        QCOMPARE(storedRows().size(), 15);
        press("cmdSnimiTekst");
        QCOMPARE(m_messages.informed.last(), QStringLiteral("Saved to filename Berger4.txt"));
    }

    // The first run opens the draw window, whose load converts an old file as long work:
    // the pairing window keeps its keyboard on the box the count was typed in.
    void firstRunsConversionLeavesThePairingWindowsKeyboard()
    {
        // No pairing is run here, so the draw window does not exist yet. The Return key typed
        // below must open it, and the load falls within that key press.
        QVERIFY(restartOverOldAccessStore());
        QVERIFY(QTest::qWaitForWindowActive(&pairing()));
        QLineEdit *players = pairing().playersBox();
        players->setFocus(Qt::TabFocusReason);
        players->setText(QStringLiteral("6"));
        QTest::keyClick(pairing().windowHandle(), Qt::Key_Return);
        QCOMPARE(m_messages.asked.size(), 1);
        QVERIFY(QFile::exists(m_folder->filePath("data-access.mdb")));
        // Asks the pairing window for its own focus widget, which it remembers even while the draw
        // window is the active one. QApplication::focusWidget() would name a widget of whichever
        // window is active.
        QCOMPARE(pairing().focusWidget(), players);
    }

    // A store another program made, with the table alone, gets the row counts when the
    // window first opens it: then it has the shape of a store made here, shows its rows in
    // display order, and its counts follow the window's commands.
    void storeMadeElsewhereGetsItsRowCounts()
    {
        m_program.reset();
        QFile::remove(storePath());
        const QByteArray table =
            "CREATE TABLE Zreb (Kolo INTEGER, Bijeli INTEGER, Crni INTEGER, System INTEGER)";
        // The rows go in unsorted, system 6 first. The grid is expected to show them by system,
        // then by round, then by white, so "1 1 4 4" comes first although it was inserted last.
        QVERIFY(makeDatabase(storePath(),
                             {QString::fromLatin1(table),
                              QStringLiteral("INSERT INTO Zreb VALUES (1, 1, 6, 6), (2, 4, 2, 4), "
                                             "(1, 2, 3, 4), (1, 1, 4, 4)")}));
        m_messages.clear();
        restartProgram();
        runPairing("4");
        QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
        QCOMPARE(gridRows(), (QStringList{"1 1 4 4", "1 2 3 4", "2 4 2 4", "1 1 6 6"}));
        // Zreb as it was defined, and beside it what a store made here holds.
        const QTemporaryDir other;
        QStringList added = StoreLook(storePath()).definitions();
        QStringList made = StoreLook(StoreFile::pathIn(other.path())).definitions();
        QVERIFY(!added.isEmpty() && !made.isEmpty());
        // The table's own definition must still be the text given above, untouched. The
        // counterpart in the other store is dropped unread, as it may be spelt differently, and
        // the remaining definitions must match exactly.
        QCOMPARE(added.takeFirst(), QString::fromLatin1(table));
        made.removeFirst();
        QCOMPARE(added, made);

        save("8");
        m_messages.answers.enqueue(true);
        box("txtBrisiSystem")->setText("4");
        press("cmdIzbrisiSystem");
        StoreLook look(storePath());
        // System 6 keeps its single inserted row, system 8 adds 7 rounds of 4 games, 28 rows, and
        // the deleted system 4 must be gone entirely, not left with a count of 0.
        QCOMPARE(look.keptSystemCounts(), (std::map<int, qint64>{{6, 1}, {8, 28}}));
        QCOMPARE(look.keptSystemCounts(), look.systemCounts());
    }

    // The layout control: every control in proportion, and back exactly where it was
    // however often the window is resized.
    void controlsFollowTheWindowsSize()
    {
        QList<QWidget *> controls;
        QList<QRect> loaded;
        QList<double> loadedFonts;
        // Widgets inside a parent with a layout are left out, because that layout places them. The
        // object called "Resize" is no control whose place is compared.
        for (QWidget *control :
             window().findChildren<QWidget *>(QString(), Qt::FindChildrenRecursively))
            if (!control->objectName().isEmpty() && !control->objectName().startsWith("qt_") &&
                control->objectName() != "Resize" && !control->parentWidget()->layout()) {
                controls << control;
                loaded << control->geometry();
                loadedFonts << control->font().pointSizeF();
            }
        const QSize loadedSize = window().size();
        const auto frame5 = window().findChild<QWidget *>("Frame5");
        const QRect frame5Loaded = frame5->geometry();

        window().resize(loadedSize * 2);
        QCoreApplication::processEvents();
        QCOMPARE(frame5->geometry(), QRect(frame5Loaded.topLeft() * 2, frame5Loaded.size() * 2));
        QCOMPARE(window().findChild<QWidget *>("cmdKoloVnosPlus")->font().pointSizeF(), 24.0);
        // The grid's rows grow with it: 500 twips at twice the size.
        const auto *grid = window().findChild<DrawGrid *>("DBGrid1");
        // 500 twips are 33.3 pixels, rounded to 33. Twice the loaded 17 would be 34, so the height
        // has to be worked out from the twips and not from the rounded pixels.
        QCOMPARE(grid->rowHeightPixels(), 33);

        // Widths run from 3/4 to 7/4 of the loaded size in a cycle of five, heights from 5/4 to
        // 7/4 in a cycle of three, so 15 different shapes come up. A control scaled from its last
        // rounded place would drift over so many steps and miss its loaded geometry at the end.
        for (int i = 0; i < 25; ++i) {
            window().resize(loadedSize.width() * (3 + i % 5) / 4,
                            loadedSize.height() * (5 + i % 3) / 4);
            QCoreApplication::processEvents();
        }
        window().resize(loadedSize);
        QCoreApplication::processEvents();
        for (int i = 0; i < controls.size(); ++i) {
            QCOMPARE(controls[i]->geometry(), loaded[i]);
            QCOMPARE(controls[i]->font().pointSizeF(), loadedFonts[i]);
        }
        QCOMPARE(grid->rowHeightPixels(), 17);
    }

    void exitEndsTheProgram()
    {
        // Set up before the button is pressed, since a spy records only the signals sent after it
        // was made. The count of 1 also fails if the program announces its end twice.
        QSignalSpy ended(m_program.get(), &Program::ended);
        press("cmdIzhod");
        QCOMPARE(ended.size(), 1);
    }
};

QTEST_MAIN(TestDrawWindow)
#include "tst_drawwindow.moc"
