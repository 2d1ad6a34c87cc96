#include "app/program.h"
#include "calendarreader.h"
#include "core/roundlinelist.h"
#include "core/tournamentplan.h"
#include "core/tournamentrounds.h"
#include "filecontents.h"
#include "files/shownpath.h"
#include "formats/namesfile.h"
#include "formats/resultsfile.h"
#include "pdfwords.h"
#include "programtest.h"
#include "storelook.h"
#include "windows/bergerzreb.h"
#include "windows/gridcopy.h"
#include "windows/longwork.h"
#include "windows/resultsgamesview.h"
#include "windows/resultswindow.h"
#include "windows/roundchoicedialog.h"
#include "windows/roundgamesmodel.h"
#include "windows/roundrobin.h"
#include "windows/roundsonpaper.h"
#include "windows/tournamentresults.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QListView>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// The rows of every round as the document must show them: board, white, black, as the
// tournament's plan pairs the schedule whose round lines the list holds.
std::map<int, QStringList> expectedTables(const RoundLineList &rounds, const TournamentPlan &plan)
{
    std::map<int, QStringList> tables;
    const TournamentRounds paired(plan.table, rounds.lineCount() + 1, plan.cycles);
    for (int round = 1; round <= paired.rounds(); ++round)
        paired.forEachGame(round, [&](int board, int white, int black) {
            tables[round] << QStringLiteral("%1 %2 %3").arg(board).arg(white).arg(black);
        });
    return tables;
}

// The user's home folder set for the life of the object, as for a user whose home it is.
class HomeFolder
{
public:
    explicit HomeFolder(const QString &path) : m_before(qgetenv("HOME"))
    {
        qputenv("HOME", QFile::encodeName(path));
    }
    ~HomeFolder() { qputenv("HOME", m_before); }
    HomeFolder(const HomeFolder &) = delete;
    HomeFolder &operator=(const HomeFolder &) = delete;

private:
    QByteArray m_before;
};

// Every entry of the folders with its bytes (a link with where it points), to show that nothing
// in them changed.
QMap<QString, QByteArray> contentsOf(const QStringList &folders)
{
    QMap<QString, QByteArray> contents;
    for (const QString &folder : folders) {
        for (const QString &name : namesIn(folder)) {
            const QString path = QDir(folder).filePath(name);
            contents.insert(path, isLink(path) ? QFile::encodeName(QFile::symLinkTarget(path))
                                               : bytesOf(path));
        }
    }
    return contents;
}

// Nine players of a club, in the order of their numbers.
const QStringList nine{"Ann Smith", "Bob Lee",  "Cy Young", "Dan Ray", "Eve Adams",
                       "Fay Wong",  "Gus Hall", "Hal Cole", "Ivy Ng"};

// The three answers when names and schedule disagree, for nine names.
const QStringList answersForNine{"Print with numbers only", "Make the schedule for 9", "Cancel"};

// Rounds a week apart from Sunday 14 March 2027 at 18:30, two cycles of FIDE's tables.
TournamentPlan weeklyPlan()
{
    TournamentPlan plan;
    plan.table = PairingTable::fideBerger;
    plan.cycles = 2;
    plan.firstDate = QDate(2027, 3, 14);
    plan.startTime = QTime(18, 30);
    plan.daysBetween = 7;
    plan.venue = QStringLiteral("Club room");
    return plan;
}

// The text of what a command handed out: the CSV's bytes, or a PDF's lines as pdftotext reads
// them; empty when there is no such file.
QString handedOutText(const QString &path)
{
    if (!QFileInfo::exists(path))
        return QString();
    if (path.endsWith(u".csv"))
        return QString::fromUtf8(bytesOf(path));
    QString problem;
    QStringList lines;
    for (const PdfPage &page : readPdfWords(path, &problem))
        lines << page.lines();
    return lines.join(u'\n');
}

} // namespace

// Copy, Print… and Save as PDF from the context menus and shortcuts of both round lists and
// the grid, as the user drives them.
class TestPaperCommands : public ProgramTest
{
    Q_OBJECT

private:
    QTableView *grid() { return window().findChild<QTableView *>("DBGrid1"); }

    // The "Rounds on paper" dialog on the screen, or null.
    static RoundChoiceDialog *choiceDialog()
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<RoundChoiceDialog *>(widget);
                dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }

    static QAction *action(QWidget *view, const char *name)
    {
        return view->findChild<QAction *>(QLatin1String(name));
    }

    void checkDocument(const QString &path, const RoundLineList &rounds)
    {
        QString problem;
        const QList<PdfPage> pages = readPdfWords(path, &problem);
        QVERIFY2(!pages.isEmpty(), qPrintable(problem));
        QVERIFY(pages.first().holds(
            QStringLiteral("Round-robin schedule for %1 competitors").arg(rounds.lineCount() + 1)));
        QStringList others;
        const auto tables = roundTables(pages, &others);
        const auto expected = expectedTables(rounds, m_program->competitors().plan());
        QCOMPARE(tables.size(), expected.size());
        for (const auto &[round, rows] : expected)
            QCOMPARE(tables.at(round), rows);
    }

    // The program restarted with the nine players kept as the names of "Spring Open", typed
    // paired, and nothing said so far; false, with error, where the names were not kept.
    bool pairedWithNineNames(const QString &typed, QString *error)
    {
        if (!NamesFile::write(m_folder->path(), CompetitorNames("Spring Open", nine), error))
            return false;
        restartProgram();
        runPairing(typed);
        m_messages.clear();
        return true;
    }

private slots:
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    // Every list and the grid carry their commands in a context menu, in order, with their
    // shortcuts.
    void commandsInContextMenus_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("texts");
        const QStringList round{"Copy",
                                "Print…",
                                "Save as PDF…",
                                "Save as CSV…",
                                "Save as calendar…",
                                "Rounds on paper…",
                                "Competitors…",
                                "Results…",
                                "About Round Robin…"};
        QTest::newRow("pairing list") << "pairing" << round;
        QTest::newRow("draw list") << "draw" << round;
        QTest::newRow("grid") << "grid" << QStringList{"Copy"};
    }
    void commandsInContextMenus()
    {
        QFETCH(QString, view);
        QFETCH(QStringList, texts);
        runPairing("4");
        QWidget *widget =
            view == QLatin1String("grid") ? static_cast<QWidget *>(grid()) : roundList(view);
        QCOMPARE(widget->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList shown;
        for (const QAction *a : widget->actions())
            shown << a->text();
        QCOMPARE(shown, texts);
        QCOMPARE(action(widget, "copyAction")->shortcut(), QKeySequence(QKeySequence::Copy));
        if (view == QLatin1String("grid"))
            return;
        QCOMPARE(action(widget, "printAction")->shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(action(widget, "saveAsPdfAction")->shortcut(), QKeySequence("Ctrl+Shift+S"));
        QCOMPARE(action(widget, "competitorsAction")->shortcut(), QKeySequence("Ctrl+Shift+N"));
        QCOMPARE(action(widget, "resultsAction")->shortcut(), QKeySequence("Ctrl+R"));
        QCOMPARE(action(widget, "aboutAction")->shortcut(), QKeySequence(Qt::Key_F1));
    }

    // Save as PDF… from either list asks where to save Berger<N>.pdf, N the competitors of the
    // schedule the list holds whatever the system box says, and writes every round's games
    // in the order of the list's round lines there, without a message; an odd count was evened.
    void saveAsPdf_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("system");
        QTest::addColumn<int>("competitors");
        QTest::newRow("draw list, 2") << "draw"
                                      << "2"
                                      << "4" << 2;
        QTest::newRow("draw list, 10") << "draw"
                                       << "10"
                                       << "10" << 10;
        QTest::newRow("draw list, 41") << "draw"
                                       << "41"
                                       << "4" << 42;
        QTest::newRow("pairing list, 10") << "pairing"
                                          << "10"
                                          << "10" << 10;
        QTest::newRow("pairing list, 2 with 998 in the system box") << "pairing"
                                                                    << "2"
                                                                    << "998" << 2;
    }
    void saveAsPdf()
    {
        SKIP_WITHOUT_PDFTOTEXT();
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(QString, system);
        QFETCH(int, competitors);
        runPairing(typed);
        box("txtBrisiSystem")->setText(system);
        m_messages.clear();
        action(roundList(list), "saveAsPdfAction")->trigger();
        const QString name = QStringLiteral("Berger%1.pdf").arg(competitors);
        QCOMPARE(m_saveDialog.requests.size(), 1);
        const SaveDialog::Request &asked = m_saveDialog.requests.first();
        QCOMPARE(asked.title, QStringLiteral("Save as PDF"));
        QCOMPARE(asked.suggestedPath, m_folder->filePath(name));
        QCOMPARE(asked.suffix, QStringLiteral("pdf"));
        QVERIFY(asked.filter.contains(QStringLiteral("*.pdf")));
        QCOMPARE(m_messages.informed, QStringList());
        checkDocument(m_folder->filePath(name), window().combinations());
        QCOMPARE(QDir(m_folder->path()).entryList({"*.pdf"}, QDir::Files), QStringList{name});
    }

    // With a title, the save dialogs propose it as the file's name, made safe for one; without
    // a title that can serve, the numbered name.
    void titleProposedAsTheName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("PDF") << "Spring Open 2027"
                             << "saveAsPdfAction"
                             << "Spring Open 2027.pdf";
        QTest::newRow("CSV") << "Spring Open 2027"
                             << "saveAsCsvAction"
                             << "Spring Open 2027.csv";
        QTest::newRow("a separator in the title") << "Club/Open"
                                                  << "saveAsPdfAction"
                                                  << "Club Open.pdf";
        QTest::newRow("no title") << ""
                                  << "saveAsCsvAction"
                                  << "Berger4.csv";
        QTest::newRow("a title of a device's name") << "NUL"
                                                    << "saveAsPdfAction"
                                                    << "Berger4.pdf";
    }
    void titleProposedAsTheName()
    {
        QFETCH(QString, title);
        QFETCH(QString, command);
        QFETCH(QString, proposed);
        QString error;
        QVERIFY2(NamesFile::write(m_folder->path(),
                                  CompetitorNames(title, {"Ann", "Bob", "Eve", "Dan"}), &error),
                 qPrintable(error));
        restartProgram();
        runPairing("4");
        m_saveDialog.answers.enqueue(QString()); // Cancel: only the proposal matters
        action(roundList("draw"), qPrintable(command))->trigger();
        QCOMPARE(m_saveDialog.requests.size(), 1);
        QCOMPARE(m_saveDialog.requests.first().suggestedPath, m_folder->filePath(proposed));
        QCOMPARE(m_messages.informed, QStringList());
    }

    // The file goes where the user chose, under the name chosen; the next PDF is offered in
    // that folder. Cancel writes nothing, says nothing and keeps the folder.
    void saveAsPdfWhereChosen()
    {
        runPairing("10");
        const QString elsewhere = m_folder->filePath("elsewhere");
        QVERIFY(QDir().mkdir(elsewhere));
        const QString chosen = QDir(elsewhere).filePath("spring open.pdf");
        m_saveDialog.answers << chosen;
        action(roundList("draw"), "saveAsPdfAction")->trigger();
        QVERIFY(QFileInfo(chosen).size() > 0);
        runPairing("6");
        action(roundList("pairing"), "saveAsPdfAction")->trigger();
        m_saveDialog.answers << QString();
        action(roundList("pairing"), "saveAsPdfAction")->trigger();
        QCOMPARE(m_saveDialog.requests.size(), 3);
        QCOMPARE(m_saveDialog.requests[1].suggestedPath, QDir(elsewhere).filePath("Berger6.pdf"));
        QCOMPARE(m_saveDialog.requests[2].suggestedPath, QDir(elsewhere).filePath("Berger6.pdf"));
        QCOMPARE(QDir(elsewhere).entryList(QDir::Files, QDir::Name),
                 (QStringList{"Berger6.pdf", "spring open.pdf"}));
        QVERIFY(QDir(m_folder->path()).entryList({"*.pdf"}, QDir::Files).isEmpty());
        QCOMPARE(m_messages.informed, QStringList());
    }

    // Ctrl+P and Ctrl+C on the list that has the focus; the printout is the same document.
    void shortcuts()
    {
        runPairing("10");
        QListView *list = roundList("draw");
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        list->setFocus();
        list->setCurrentIndex(list->model()->index(1, 0));
        QApplication::clipboard()->clear();
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Round (2) 9-1 10-8 2-7 3-6 4-5 "));

        QTest::keyClick(list, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(m_printDialog.previews, 1);
        QVERIFY(m_messages.informed.isEmpty());
        SKIP_WITHOUT_PDFTOTEXT();
        checkDocument(m_printDialog.outputFile, window().combinations());
    }

    // "Rounds on paper…" from either list: a dialog of its own, reached and filled from the
    // keyboard, every control named; a bad choice is refused naming what was typed and leaves
    // the dialog open and the choice as it was; a good one holds for Print… and Save as PDF…
    // of both lists from then on; Cancel keeps the choice before.
    void roundsOnPaper_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("pairing list") << "pairing";
        QTest::newRow("draw list") << "draw";
    }
    void roundsOnPaper()
    {
        QFETCH(QString, list);
        runPairing("10");
        m_messages.clear();
        action(roundList(list), "roundsOnPaperAction")->trigger();
        RoundChoiceDialog *dialog = choiceDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Rounds on paper"));
        auto *rounds = dialog->findChild<QLineEdit *>("txtRounds");
        auto *onePerPage = dialog->findChild<QCheckBox *>("chkOnePerPage");
        auto *ok = dialog->findChild<QPushButton *>("cmdOK");
        auto *cancel = dialog->findChild<QPushButton *>("cmdCancel");
        QVERIFY(rounds && onePerPage && ok && cancel);
        for (QWidget *control : {static_cast<QWidget *>(rounds), static_cast<QWidget *>(onePerPage),
                                 static_cast<QWidget *>(ok), static_cast<QWidget *>(cancel)})
            QVERIFY2(!control->accessibleName().isEmpty(), control->metaObject()->className());
        QCOMPARE(rounds->text(), QStringLiteral("all"));
        // Tab goes from the rounds to the box and the buttons; Enter is OK.
        QCOMPARE(rounds->nextInFocusChain(), onePerPage);
        QVERIFY(ok->isDefault());

        rounds->setText(QStringLiteral("7-3"));
        QTest::keyClick(rounds, Qt::Key_Return);
        QCOMPARE(m_messages.informed,
                 QStringList{QStringLiteral("\"\u20687-3\u2069\" runs backwards: the first round "
                                            "must come before the last.")});
        QVERIFY(dialog->isVisible());
        QVERIFY(m_program->paper().roundChoice().isWhole());

        m_messages.clear();
        rounds->setText(QStringLiteral("2-3"));
        QTest::keyClick(onePerPage, Qt::Key_Space);
        QVERIFY(onePerPage->isChecked());
        QTest::keyClick(rounds, Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        QVERIFY(m_messages.informed.isEmpty());
        QCOMPARE(m_program->paper().roundChoice().text(), QStringLiteral("2-3"));
        QVERIFY(m_program->paper().roundChoice().onePerPage());

        // Cancel keeps the choice.
        const QString other = list == QLatin1String("draw") ? "pairing" : "draw";
        action(roundList(other), "roundsOnPaperAction")->trigger();
        RoundChoiceDialog *again = choiceDialog();
        QVERIFY(again);
        QCOMPARE(again->findChild<QLineEdit *>("txtRounds")->text(), QStringLiteral("2-3"));
        again->findChild<QLineEdit *>("txtRounds")->setText(QStringLiteral("5"));
        again->findChild<QPushButton *>("cmdCancel")->click();
        QCOMPARE(m_program->paper().roundChoice().text(), QStringLiteral("2-3"));

        SKIP_WITHOUT_PDFTOTEXT();
        action(roundList(other), "saveAsPdfAction")->trigger();
        QCOMPARE(m_messages.informed, QStringList());
        QString problem;
        const QList<PdfPage> pages =
            readPdfWords(m_folder->filePath(QStringLiteral("Berger10.pdf")), &problem);
        QVERIFY2(!pages.isEmpty(), qPrintable(problem));
        QStringList others;
        const auto tables = roundTables(pages, &others);
        const auto expected =
            expectedTables(window().combinations(), m_program->competitors().plan());
        QCOMPARE(int(tables.size()), 2);
        QCOMPARE(tables.at(2), expected.at(2));
        QCOMPARE(tables.at(3), expected.at(3));
        QCOMPARE(pages.size(), 2);
    }

    // A choice of rounds the list's schedule no longer has is said, and nothing is put on paper.
    void chosenRoundsPastTheSchedule()
    {
        runPairing("10");
        action(roundList("pairing"), "roundsOnPaperAction")->trigger();
        RoundChoiceDialog *dialog = choiceDialog();
        QVERIFY(dialog);
        dialog->findChild<QLineEdit *>("txtRounds")->setText(QStringLiteral("7-9"));
        dialog->findChild<QPushButton *>("cmdOK")->click();
        runPairing("4");
        m_messages.clear();
        action(roundList("draw"), "saveAsPdfAction")->trigger();
        QCOMPARE(m_saveDialog.requests.size(), 0);
        QCOMPARE(m_messages.informed.size(), 1);
        QVERIFY2(m_messages.informed[0].startsWith(
                     QStringLiteral("The rounds chosen for paper, 7-9, go past the last round "
                                    "of this schedule, round 3")),
                 qPrintable(m_messages.informed[0]));
    }

    // A window's paper commands answer their shortcuts wherever the keyboard is in it, for
    // the window's round list; Ctrl+C stays the copy of whatever has the focus.
    void paperShortcutsAnywhereInTheWindow_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("focus");
        QTest::newRow("pairing window, the count") << "pairing"
                                                   << "txtPlayers";
        QTest::newRow("draw window, a system box") << "draw"
                                                   << "txtKoloVnos";
        QTest::newRow("draw window, the grid") << "draw"
                                               << "DBGrid1";
    }
    void paperShortcutsAnywhereInTheWindow()
    {
        QFETCH(QString, which);
        QFETCH(QString, focus);
        runPairing("10");
        QWidget &shown = which == QLatin1String("pairing") ? static_cast<QWidget &>(pairing())
                                                           : static_cast<QWidget &>(window());
        shown.show();
        shown.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shown));
        QWidget *control = shown.findChild<QWidget *>(focus);
        QVERIFY(control);
        control->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText(QStringLiteral("kept"));

        QTest::keyClick(control, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(m_printDialog.previews, 1);
        QTest::keyClick(control, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_saveDialog.requests.size(), 1);
        QVERIFY(m_saveDialog.requests.first().suggestedPath.endsWith(u"Berger10.pdf"));
        QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
        if (qobject_cast<QLineEdit *>(control)) {
            // A box with nothing selected copies nothing, and the list's Copy stays away.
            QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        }
    }

    // Print… from the pairing list, with a preview; its printout has the crosstable page.
    void printFromPairingList()
    {
        SKIP_WITHOUT_PDFTOTEXT();
        runPairing("10");
        action(roundList("pairing"), "printAction")->trigger();
        QCOMPARE(m_printDialog.previews, 1);
        QCOMPARE(m_printDialog.choices, 0);
        QString problem;
        const QList<PdfPage> pages = readPdfWords(m_printDialog.outputFile, &problem);
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages.last().holds(QStringLiteral("Crosstable")));
        QVERIFY(pages.last().holds(QStringLiteral("page 2 of 2")));
    }

    // A document too long for a preview opens the print dialog alone, with its page count;
    // declined, nothing is printed.
    void longDocumentWithoutPreview()
    {
        runPairing("1000");
        action(roundList("draw"), "printAction")->trigger();
        QCOMPARE(m_printDialog.previews, 0);
        QCOMPARE(m_printDialog.choices, 1);
        QVERIFY(m_printDialog.chosenFrom > RoundsOnPaper::largestPreview);
        QVERIFY(!QFile::exists(m_printDialog.outputFile));
    }

    // Print… with 6550 names at their longest: counting the pages measures every name, so it
    // is long work, with progress from its first report and Cancel; cancelled, no print dialog
    // opens and nothing is said.
    void pageCountIsLongWork()
    {
        QStringList names;
        for (int k = 1; k <= 6550; ++k)
            names << QStringLiteral("%1 ").arg(k).leftJustified(100, u'W');
        QString error;
        QVERIFY2(NamesFile::write(m_folder->path(), CompetitorNames("Open", names), &error),
                 qPrintable(error));
        restartProgram();
        QCOMPARE(m_program->competitors().names().count(), 6550);
        runPairing("6550");
        // Every reading of the work's clock is half a second on, so the progress box shows at
        // the first report of progress.
        m_program->paper().setWorkClock(
            [now = qint64(0)]() mutable { return now += LongWork::showAfterMs; });
        QString shown;
        QTimer user;
        user.setInterval(0);
        connect(&user, &QTimer::timeout, this, [&] {
            auto *box = window().findChild<QProgressDialog *>();
            auto *cancel = box ? box->findChild<QPushButton *>() : nullptr;
            if (shown.isEmpty() && cancel && cancel->isVisible() && m_printDialog.choices == 0) {
                shown = box->labelText();
                cancel->click();
            }
        });
        user.start();
        m_messages.clear();
        action(roundList("draw"), "printAction")->trigger();
        user.stop();
        QCOMPARE(shown, QStringLiteral("Printing Round-robin schedule for 6550 competitors …"));
        QCOMPARE(m_printDialog.previews + m_printDialog.choices, 0);
        QVERIFY(m_messages.informed.isEmpty());
        QVERIFY(!window().findChild<QProgressDialog *>());
        QVERIFY(roundList("draw")->isEnabled());
    }

    // An empty list prints nothing and writes nothing, and says that it holds no schedule.
    void emptyListSaysSo_data()
    {
        QTest::addColumn<QString>("command");
        for (const char *command :
             {"printAction", "saveAsPdfAction", "saveAsCsvAction", "saveAsCalendarAction"})
            QTest::newRow(command) << command;
    }
    void emptyListSaysSo()
    {
        QFETCH(QString, command);
        runPairing("4");
        press("cmdSystemVnosPlus"); // empties the draw window's list
        QCOMPARE(window().combinations().lineCount(), 0);
        m_messages.clear();
        action(roundList("draw"), qPrintable(command))->trigger();
        QCOMPARE(m_messages.informed, QStringList{"There is no schedule in this list yet."});
        QVERIFY(m_messages.asked.isEmpty());
        QCOMPARE(m_printDialog.previews + m_printDialog.choices, 0);
        QVERIFY(m_saveDialog.requests.isEmpty());
        QVERIFY(QDir(m_folder->path()).entryList({"*.pdf", "*.csv"}, QDir::Files).isEmpty());
    }

    // Without names, what is handed out has the count typed in the pairing window: an odd one's
    // bye sits each round out with no board. The draw window's list has its own count.
    void typedCountHandedOut_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("firstRound");
        QTest::addColumn<int>("rows");
        QTest::newRow("pairing list, 7 typed")
            << "pairing"
            << "7" << QByteArray("1,1,2,,7,\r\n1,2,3,,6,\r\n1,3,4,,5,\r\n1,,1,,,bye\r\n") << 7 * 4;
        QTest::newRow("pairing list, 8 typed")
            << "pairing"
            << "8" << QByteArray("1,1,1,,8,\r\n1,2,2,,7,\r\n1,3,3,,6,\r\n1,4,4,,5,\r\n") << 7 * 4;
        QTest::newRow("draw list after 7 typed")
            << "draw"
            << "7" << QByteArray("1,1,1,,8,\r\n1,2,2,,7,\r\n1,3,3,,6,\r\n1,4,4,,5,\r\n") << 7 * 4;
    }
    void typedCountHandedOut()
    {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(QByteArray, firstRound);
        QFETCH(int, rows);
        runPairing(typed);
        QCOMPARE(pairing().playersBox()->text(), QStringLiteral("8"));
        m_messages.clear();
        action(roundList(list), "saveAsCsvAction")->trigger();
        QCOMPARE(m_messages.informed, QStringList());
        QVERIFY(m_messages.asked.isEmpty());
        const QByteArray bytes = bytesOf(m_folder->filePath("Berger8.csv"));
        QVERIFY2(bytes.startsWith("Round,Board,White,White name,Black,Black name\r\n" + firstRound),
                 bytes.left(300).constData());
        QCOMPARE(bytes.count('\n'), 1 + rows);
    }

    // Results typed in the Results window reach the CSV and the PDF as they are typed; results
    // of another schedule, or a damaged results file, give paper without results. The results file
    // is left byte for byte as it was, and nothing is set aside.
    void resultsInTheCsv_data()
    {
        QTest::addColumn<int>("typedFor");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("typed for the schedule")
            << 4 << false
            << QByteArray("Round,Board,White,White name,Black,Black name,Result\r\n"
                          "1,1,1,,4,,1-0\r\n1,2,2,,3,,1/2-1/2\r\n2,1,4,,3,,\r\n2,2,1,,2,,\r\n"
                          "3,1,2,,4,,\r\n3,2,3,,1,,\r\n");
        const QByteArray without("Round,Board,White,White name,Black,Black name\r\n"
                                 "1,1,1,,4,\r\n1,2,2,,3,\r\n2,1,4,,3,\r\n2,2,1,,2,\r\n"
                                 "3,1,2,,4,\r\n3,2,3,,1,\r\n");
        QTest::newRow("typed for another schedule") << 6 << false << without;
        QTest::newRow("damaged") << 4 << true << without;
    }
    void resultsInTheCsv()
    {
        QFETCH(int, typedFor);
        QFETCH(bool, damaged);
        QFETCH(QByteArray, bytes);
        runPairing(QString::number(typedFor));
        action(roundList("pairing"), "resultsAction")->trigger();
        ResultsWindow *results = m_program->results().window();
        QVERIFY(results);
        auto *games = results->findChild<ResultsGamesView *>(QStringLiteral("gamesView"));
        games->setCurrentIndex(results->games().index(0, RoundGamesModel::resultColumn));
        for (const QString &key : {QStringLiteral("1"), QStringLiteral("=")}) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
            QApplication::sendEvent(games, &press);
        }
        results->close();
        const QString resultsPath = m_folder->filePath(ResultsFile::fileName());
        if (damaged) {
            QByteArray spoiled = bytesOf(resultsPath);
            // The schedule in the head, which its checksum no longer matches.
            spoiled[16] = char(spoiled[16] ^ 0x21);
            QVERIFY(writeFile(resultsPath, spoiled));
        }
        runPairing(QStringLiteral("4"));
        const QByteArray kept = bytesOf(resultsPath);
        QVERIFY(!kept.isEmpty());
        const QStringList names = namesIn(m_folder->path());
        m_messages.clear();

        action(roundList("pairing"), "saveAsCsvAction")->trigger();
        QCOMPARE(m_messages.informed, QStringList());
        QCOMPARE(bytesOf(m_folder->filePath("Berger4.csv")), bytes);
        QCOMPARE(bytesOf(resultsPath), kept);
        QStringList namesAfter = QStringList(names) << "Berger4.csv";
        namesAfter.sort();
        QCOMPARE(namesIn(m_folder->path()), namesAfter);

        // The PDF shows the same results in its rounds' tables.
        action(roundList("pairing"), "saveAsPdfAction")->trigger();
        QCOMPARE(m_messages.informed, QStringList());
        const QString pdf = handedOutText(m_folder->filePath("Berger4.pdf"));
        QVERIFY(pdf.contains(QStringLiteral("Board White Black")));
        QCOMPARE(pdf.contains(QStringLiteral("1 1 4 1\u20130")), bytes.contains("1-0"));
        QCOMPARE(pdf.contains(QStringLiteral("2 2 3 \u00bd\u2013\u00bd")), bytes.contains("1-0"));
        QCOMPARE(pdf.contains(QStringLiteral("Result")), bytes.contains("1-0"));
        QCOMPARE(bytesOf(resultsPath), kept);
    }

    // Names for another number of competitors than the list's schedule: every command asks,
    // and does as answered: the list's schedule with numbers only, the names' schedule made in
    // the pairing window and handed out with the names, or nothing at all.
    void namesForAnotherSchedule_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("listed");
        QTest::addColumn<QStringList>("holds");
        QTest::addColumn<QStringList>("lacks");
        const QStringList noNames{"Ann Smith", "Ivy Ng"};
        const QStringList named{"Spring Open", "Ann Smith", "Ivy Ng"};
        QTest::newRow("print, numbers only")
            << "pairing"
            << "printAction" << 0 << 6 << QStringList{"schedule for 6 competitors"} << noNames;
        QTest::newRow("print, the schedule for 9")
            << "pairing"
            << "printAction" << 1 << 10 << named << QStringList{"schedule for 6 competitors"};
        QTest::newRow("print, cancel") << "pairing"
                                       << "printAction" << 2 << 6 << QStringList() << QStringList();
        QTest::newRow("PDF, numbers only")
            << "pairing"
            << "saveAsPdfAction" << 0 << 6 << QStringList{"schedule for 6 competitors"} << noNames;
        QTest::newRow("PDF, the schedule for 9")
            << "pairing"
            << "saveAsPdfAction" << 1 << 10 << named << QStringList{"schedule for 6 competitors"};
        QTest::newRow("PDF, cancel")
            << "pairing"
            << "saveAsPdfAction" << 2 << 6 << QStringList() << QStringList();
        QTest::newRow("CSV, numbers only")
            << "pairing"
            << "saveAsCsvAction" << 0 << 6 << QStringList{"\r\n1,1,1,,6,\r\n"} << noNames;
        QTest::newRow("CSV, the schedule for 9")
            << "pairing"
            << "saveAsCsvAction" << 1 << 10
            << QStringList{"\r\n1,1,2,Bob Lee,9,Ivy Ng\r\n", "\r\n1,,1,Ann Smith,,bye\r\n",
                           "\r\n9,,5,Eve Adams,,bye\r\n"}
            << QStringList{",10,"};
        QTest::newRow("CSV, cancel")
            << "pairing"
            << "saveAsCsvAction" << 2 << 6 << QStringList() << QStringList();
        QTest::newRow("draw list, CSV, the schedule for 9")
            << "draw"
            << "saveAsCsvAction" << 1 << 10 << QStringList{"\r\n1,,1,Ann Smith,,bye\r\n"}
            << QStringList{",10,"};
    }
    void namesForAnotherSchedule()
    {
        QFETCH(QString, list);
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(int, listed);
        QFETCH(QStringList, holds);
        QFETCH(QStringList, lacks);
        if (command != QLatin1String("saveAsCsvAction"))
            SKIP_WITHOUT_PDFTOTEXT();
        QString error;
        QVERIFY2(pairedWithNineNames("6", &error), qPrintable(error));
        m_messages.choices << answer;
        action(roundList(list), qPrintable(command))->trigger();
        QCOMPARE(m_messages.asked,
                 QStringList{"The names are for 9 competitors; this schedule is for 6."});
        QCOMPARE(m_messages.offers, QList<QStringList>{answersForNine});
        QCOMPARE(m_messages.informed, QStringList());
        QCOMPARE(pairing().roundLines().lineCount() + 1, listed);
        QCOMPARE(window().combinations().lineCount() + 1, listed);

        const QString path = command == QLatin1String("printAction") ? m_printDialog.outputFile
                             : command == QLatin1String("saveAsPdfAction")
                                 ? m_folder->filePath("Spring Open.pdf")
                                 : m_folder->filePath("Spring Open.csv");
        const QString text = handedOutText(path);
        if (holds.isEmpty()) {
            QVERIFY(text.isEmpty());
            QCOMPARE(m_printDialog.previews + m_printDialog.choices, 0);
            QVERIFY(m_saveDialog.requests.isEmpty());
            return;
        }
        for (const QString &part : holds)
            QVERIFY2(text.contains(part),
                     qPrintable(part + QStringLiteral(" not in:\n") + text.left(600)));
        for (const QString &part : lacks)
            QVERIFY2(!text.contains(part),
                     qPrintable(part + QStringLiteral(" in:\n") + text.left(600)));
    }

    // An odd count typed is the schedule's count in the question, and numbers only hands out
    // that count, its bye off the boards.
    void numbersOnlyForTheCountTyped()
    {
        QString error;
        QVERIFY2(pairedWithNineNames("5", &error), qPrintable(error));
        m_messages.choices << 0;
        action(roundList("pairing"), "saveAsCsvAction")->trigger();
        QCOMPARE(m_messages.asked,
                 QStringList{"The names are for 9 competitors; this schedule is for 5."});
        const QByteArray bytes = bytesOf(m_folder->filePath("Spring Open.csv"));
        QVERIFY2(bytes.startsWith("Round,Board,White,White name,Black,Black name\r\n"
                                  "1,1,2,,5,\r\n1,2,3,,4,\r\n1,,1,,,bye\r\n"),
                 bytes.left(200).constData());
        QCOMPARE(bytes.count('\n'), 1 + 5 * 3);
    }

    // Names for the list's schedule, with the bye or without, are handed out unasked.
    void namesForTheSchedule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("9 names, 10 typed") << "10";
        QTest::newRow("9 names, 9 typed") << "9";
    }
    void namesForTheSchedule()
    {
        QFETCH(QString, typed);
        QString error;
        QVERIFY2(pairedWithNineNames(typed, &error), qPrintable(error));
        action(roundList("pairing"), "saveAsCsvAction")->trigger();
        QVERIFY(m_messages.asked.isEmpty());
        QCOMPARE(m_messages.informed, QStringList());
        const QByteArray bytes = bytesOf(m_folder->filePath("Spring Open.csv"));
        QVERIFY(bytes.contains("\r\n1,,1,Ann Smith,,bye\r\n"));
        QCOMPARE(bytes.count('\n'), 1 + 9 * 5);
    }

    // "Save as calendar…" of a program whose rounds have no dates: a message that says where to
    // set them, and no dialog, no question, no file.
    void calendarWithoutDates_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("pairing list") << "pairing";
        QTest::newRow("draw list") << "draw";
    }
    void calendarWithoutDates()
    {
        QFETCH(QString, list);
        QString error;
        QVERIFY2(pairedWithNineNames("6", &error), qPrintable(error));
        action(roundList(list), "saveAsCalendarAction")->trigger();
        QCOMPARE(m_messages.informed,
                 QStringList{"The rounds have no dates yet, so there is nothing to put in a "
                             "calendar. Set the dates of the rounds in \"Competitors…\"."});
        QVERIFY(m_messages.asked.isEmpty());
        QVERIFY(m_saveDialog.requests.isEmpty());
        QVERIFY(QDir(m_folder->path()).entryList({"*.ics"}, QDir::Files).isEmpty());
    }

    // The calendar of a dated plan: proposed under the tournament's title (or as Berger<N>.ics),
    // one event a round of both cycles a week apart at the start time and venue, each with its
    // boards and bye by number and name, as an independent reader reads the file.
    void calendarOfTheRounds_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("summary");
        QTest::newRow("titled") << "Spring Open 2027"
                                << "Spring Open 2027.ics"
                                << "Spring Open 2027, round %1";
        QTest::newRow("no title") << ""
                                  << "Berger10.ics"
                                  << "Round %1";
    }
    void calendarOfTheRounds()
    {
        QFETCH(QString, title);
        QFETCH(QString, proposed);
        QFETCH(QString, summary);
        const CompetitorNames names(title, nine);
        const TournamentPlan plan = weeklyPlan();
        RoundsOnPaper paper(
            m_messages, m_printDialog, m_saveDialog, m_folder->path(), names, plan,
            [this](int count) { runPairing(QString::number(count)); },
            ProgramFiles(m_folder->path(), m_folder->path()));
        runPairing("10");
        m_messages.clear();
        paper.saveAsCalendar(pairing().roundLines(), &pairing(), 10);
        QCOMPARE(m_messages.informed, QStringList());
        QVERIFY(m_messages.asked.isEmpty());
        QCOMPARE(m_saveDialog.requests.size(), 1);
        const SaveDialog::Request &asked = m_saveDialog.requests.first();
        QCOMPARE(asked.title, QStringLiteral("Save as calendar"));
        QCOMPARE(asked.suggestedPath, m_folder->filePath(proposed));
        QCOMPARE(asked.suffix, QStringLiteral("ics"));
        QVERIFY(asked.filter.contains(QStringLiteral("*.ics")));

        const QJsonObject calendar = readCalendar(m_folder->filePath(proposed));
        QCOMPARE(calendar.value("version").toString(), QStringLiteral("2.0"));
        const QJsonArray events = calendar.value("events").toArray();
        QCOMPARE(events.size(), 18);
        QSet<QString> uids;
        for (int round = 1; round <= 18; ++round) {
            const QJsonObject event = events[round - 1].toObject();
            QCOMPARE(event.value("dtstart").toString(),
                     QDateTime(QDate(2027, 3, 14).addDays(7 * (round - 1)), QTime(18, 30))
                         .toString(Qt::ISODate));
            QCOMPARE(event.value("summary").toString(), summary.arg(round));
            QCOMPARE(event.value("location").toString(), QStringLiteral("Club room"));
            const QStringList lines = event.value("description").toString().split(u'\n');
            QCOMPARE(lines.size(), 5);
            for (int board = 1; board <= 4; ++board)
                QVERIFY(lines[board - 1].startsWith(QStringLiteral("Board %1: ").arg(board)));
            QVERIFY(lines.last().startsWith(u"Bye: "));
            uids << event.value("uid").toString();
        }
        QCOMPARE(uids.size(), 18);
        QCOMPARE(events[0].toObject().value("description").toString(),
                 QStringLiteral("Board 1: 2 Bob Lee – 9 Ivy Ng\nBoard 2: 3 Cy Young – 8 Hal Cole\n"
                                "Board 3: 4 Dan Ray – 7 Gus Hall\nBoard 4: 5 Eve Adams – 6 Fay "
                                "Wong\nBye: 1 Ann Smith"));
        // The second cycle plays the first round's games again, colours reversed.
        QCOMPARE(events[9].toObject().value("description").toString(),
                 QStringLiteral("Board 1: 9 Ivy Ng – 2 Bob Lee\nBoard 2: 8 Hal Cole – 3 Cy Young\n"
                                "Board 3: 7 Gus Hall – 4 Dan Ray\nBoard 4: 6 Fay Wong – 5 Eve "
                                "Adams\nBye: 1 Ann Smith"));
    }

    // The calendar asks as the other commands do when the names are for another schedule.
    void calendarForNamesOfAnotherSchedule_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("events");
        QTest::addColumn<QString>("firstDescription");
        QTest::newRow("numbers only")
            << 0 << 10 << "Board 1: 1 – 6\nBoard 2: 2 – 5\nBoard 3: 3 – 4";
        QTest::newRow("the schedule for 9") << 1 << 18
                                            << "Board 1: 2 Bob Lee – 9 Ivy Ng\nBoard 2: 3 Cy Young "
                                               "– 8 Hal Cole\nBoard 3: 4 Dan Ray – 7 Gus "
                                               "Hall\nBoard 4: 5 Eve Adams – 6 Fay Wong\nBye: 1 "
                                               "Ann Smith";
        QTest::newRow("cancel") << 2 << 0 << "";
    }
    void calendarForNamesOfAnotherSchedule()
    {
        QFETCH(int, answer);
        QFETCH(int, events);
        QFETCH(QString, firstDescription);
        const CompetitorNames names(QStringLiteral("Spring Open"), nine);
        const TournamentPlan plan = weeklyPlan();
        RoundsOnPaper paper(
            m_messages, m_printDialog, m_saveDialog, m_folder->path(), names, plan,
            [this](int count) { runPairing(QString::number(count)); },
            ProgramFiles(m_folder->path(), m_folder->path()));
        runPairing("6");
        m_messages.clear();
        m_messages.choices << answer;
        paper.saveAsCalendar(pairing().roundLines(), &pairing(), 6);
        QCOMPARE(m_messages.asked,
                 QStringList{"The names are for 9 competitors; this schedule is for 6."});
        QCOMPARE(m_messages.offers, QList<QStringList>{answersForNine});
        QCOMPARE(m_messages.informed, QStringList());
        const QString path = m_folder->filePath("Spring Open.ics");
        if (events == 0) {
            QVERIFY(m_saveDialog.requests.isEmpty());
            QVERIFY(!QFileInfo::exists(path));
            QCOMPARE(pairing().roundLines().lineCount(), 5);
            return;
        }
        const QJsonArray read = readCalendar(path).value("events").toArray();
        QCOMPARE(read.size(), events);
        QCOMPARE(read[0].toObject().value("description").toString(), firstDescription);
    }

    // Something in the way of the calendar: the message names the file, and nothing is
    // written; Cancel in the save dialog writes nothing and says nothing.
    void calendarFailureAndCancel()
    {
        const CompetitorNames names;
        const TournamentPlan plan = weeklyPlan();
        RoundsOnPaper paper(m_messages, m_printDialog, m_saveDialog, m_folder->path(), names, plan,
                            {}, ProgramFiles(m_folder->path(), m_folder->path()));
        runPairing("10");
        QVERIFY(QDir(m_folder->path()).mkdir("Berger10.ics"));
        m_messages.clear();
        paper.saveAsCalendar(pairing().roundLines(), &pairing());
        QCOMPARE(m_messages.informed.size(), 1);
        QVERIFY2(m_messages.informed.first().startsWith(
                     QStringLiteral("The calendar file \"%1\" was not written")
                         .arg(ShownPath::of(m_folder->filePath("Berger10.ics")))),
                 qPrintable(m_messages.informed.first()));
        QVERIFY(QFileInfo(m_folder->filePath("Berger10.ics")).isDir());

        m_messages.clear();
        m_saveDialog.answers << QString();
        paper.saveAsCalendar(pairing().roundLines(), &pairing());
        QCOMPARE(m_messages.informed, QStringList());
        QCOMPARE(m_saveDialog.requests.size(), 2);
        QVERIFY(QDir(m_folder->path()).entryList({"*.ics"}, QDir::Files).isEmpty());
    }

    // The calendar refuses the program's own files as the other saves do.
    void calendarRefusesProgramFiles()
    {
        const CompetitorNames names;
        const TournamentPlan plan = weeklyPlan();
        RoundsOnPaper paper(m_messages, m_printDialog, m_saveDialog, m_folder->path(), names, plan,
                            {}, ProgramFiles(m_folder->path(), m_folder->path()));
        runPairing("10");
        const QString store = storePath();
        const QByteArray before = bytesOf(store);
        m_messages.clear();
        m_saveDialog.answers << store;
        paper.saveAsCalendar(pairing().roundLines(), &pairing());
        QCOMPARE(m_messages.informed,
                 QStringList{QStringLiteral("\"%1\" is the program's database, which keeps the "
                                            "stored systems, so nothing was saved there. Choose "
                                            "another name or folder.")
                                 .arg(ShownPath::of(store))});
        QCOMPARE(bytesOf(store), before);
    }

    // Something in the way of the file: the message names it and says it was not written.
    void failureIsReported()
    {
        runPairing("10");
        QVERIFY(QDir(m_folder->path()).mkdir("Berger10.pdf"));
        m_messages.clear();
        action(roundList("pairing"), "saveAsPdfAction")->trigger();
        QCOMPARE(m_messages.informed.size(), 1);
        QVERIFY2(m_messages.informed.first().contains(
                     QStringLiteral("\"%1\" was not written")
                         .arg(QDir::toNativeSeparators(m_folder->filePath("Berger10.pdf")))),
                 qPrintable(m_messages.informed.first()));
        QVERIFY(QFileInfo(m_folder->filePath("Berger10.pdf")).isDir());
    }

    // A save dialog's target that is one of the program's own files, by whatever path it is
    // reached, is refused with a message that says what the file is, and nothing changes:
    // neither the file, nor anything else beside it or beside the program.
    void ownFilesRefused_data()
    {
        QTest::addColumn<QString>("command");
        // In the data folder {data}, the folder {program} the program lies in, and {linked}, a
        // link elsewhere to the data folder.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("what");
        const QString store = "is the program's database, which keeps the stored systems";
        const QString engine = "is a file the database engine keeps beside the program's database";
        const QString names = "keeps the competitors' names";
        QTest::newRow("PDF onto the store") << "saveAsPdfAction"
                                            << "{data}/data.mdb" << store;
        QTest::newRow("CSV onto the store") << "saveAsCsvAction"
                                            << "{data}/data.mdb" << store;
        QTest::newRow("CSV onto the engine's -wal") << "saveAsCsvAction"
                                                    << "{data}/data.mdb-wal" << engine;
        QTest::newRow("PDF onto the engine's -shm") << "saveAsPdfAction"
                                                    << "{data}/data.mdb-shm" << engine;
        QTest::newRow("CSV onto the engine's -journal, absent")
            << "saveAsCsvAction"
            << "{data}/data.mdb-journal" << engine;
        QTest::newRow("CSV onto the names") << "saveAsCsvAction"
                                            << "{data}/competitors.txt" << names;
        QTest::newRow("PDF onto the store, through a linked folder")
            << "saveAsPdfAction"
            << "{linked}/data.mdb" << store;
        QTest::newRow("CSV onto the names, through a linked folder")
            << "saveAsCsvAction"
            << "{linked}/competitors.txt" << names;
        QTest::newRow("PDF onto the store, through ..") << "saveAsPdfAction"
                                                        << "{data}/sub/../data.mdb" << store;
        QTest::newRow("CSV onto the engine's -wal, through ..")
            << "saveAsCsvAction"
            << "{linked}/sub/../data.mdb-wal" << engine;
        QTest::newRow("PDF onto the store, in capitals") << "saveAsPdfAction"
                                                         << "{data}/DATA.MDB" << store;
        QTest::newRow("PDF onto a store being built")
            << "saveAsPdfAction"
            << "{data}/data.mdb.new-Ab12Cd"
            << "is a name the program builds its database under";
        QTest::newRow("CSV onto the engine's -wal of a store being built, absent")
            << "saveAsCsvAction"
            << "{data}/data.mdb.new-Ab12Cd-wal"
            << "is a name the program builds its database under";
        QTest::newRow("CSV onto a store half converted by an earlier version, absent")
            << "saveAsCsvAction"
            << "{data}/data.mdb.converting"
            << "is a name the program builds its database under";
        QTest::newRow("PDF onto names being built, absent, through a linked folder")
            << "saveAsPdfAction"
            << "{linked}/competitors.txt.new-Xy34Zw"
            << "is a name the program builds the competitors' names under";
        QTest::newRow("PDF onto the results, absent") << "saveAsPdfAction"
                                                      << "{data}/results.dat"
                                                      << "keeps the tournament's results";
        QTest::newRow("CSV onto results being built, absent")
            << "saveAsCsvAction"
            << "{data}/results.dat.new-Ab12Cd"
            << "is a name the program builds the tournament's results under";
        QTest::newRow("CSV onto the note of files being built, absent")
            << "saveAsCsvAction"
            << "{data}/building-files"
            << "is the program's note of the files it is building";
        QTest::newRow("PDF onto the program") << "saveAsPdfAction"
                                              << "{program}/{executable}"
                                              << "is the program itself";
        QTest::newRow("CSV onto the reader of old files")
            << "saveAsCsvAction"
            << "{program}/roundrobin-legacy-reader"
            << "is the program's reader of old database files";
    }
    void ownFilesRefused()
    {
        QFETCH(QString, command);
        QFETCH(QString, target);
        QFETCH(QString, what);
        QTemporaryDir elsewhere;
        const QString programFolder = elsewhere.filePath("bin");
        const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QVERIFY(QDir().mkdir(programFolder));
        QVERIFY(writeFile(QDir(programFolder).filePath(executable), "the program"));
        QVERIFY(writeFile(QDir(programFolder).filePath("roundrobin-legacy-reader"), "its reader"));
        QVERIFY(QFile::link(m_folder->path(), elsewhere.filePath("linked")));
        QVERIFY(QDir(m_folder->path()).mkdir("sub"));
        QVERIFY(writeFile(m_folder->filePath("competitors.txt"),
                          "Round Robin competitors\nClub night\nAnn Smith\nBob Jones\n"));
        restartProgram();
        m_program->setOwnFolder(programFolder);
        runPairing("2"); // the schedule of the two names kept
        QVERIFY(QFileInfo(storePath() + "-wal").isFile());
        QVERIFY(QFileInfo(storePath() + "-shm").isFile());
        QVERIFY(!QFileInfo::exists(storePath() + "-journal"));
        // As another copy of the program is making a new store.
        QVERIFY(writeFile(m_folder->filePath("data.mdb.new-Ab12Cd"), "a store being built"));

        const QString path = QString(target)
                                 .replace("{data}", m_folder->path())
                                 .replace("{linked}", elsewhere.filePath("linked"))
                                 .replace("{program}", programFolder)
                                 .replace("{executable}", executable);
        const QStringList folders{m_folder->path(), elsewhere.path(), programFolder};
        const QMap<QString, QByteArray> before = contentsOf(folders);
        m_messages.clear();
        m_saveDialog.answers << path;
        action(roundList("pairing"), qPrintable(command))->trigger();
        QCOMPARE(m_messages.informed,
                 QStringList{QStringLiteral("\"%1\" %2, so nothing was saved there. Choose "
                                            "another name or folder.")
                                 .arg(ShownPath::of(path), what)});
        QCOMPARE(contentsOf(folders), before);
        // The next dialog opens where the one before it did.
        action(roundList("pairing"), qPrintable(command))->trigger();
        QCOMPARE(m_saveDialog.requests.size(), 2);
        QCOMPARE(QFileInfo(m_saveDialog.requests[1].suggestedPath).absolutePath(),
                 m_folder->path());
    }

    // The names of the program's files elsewhere are the user's to save under, the names of
    // its data folder in a folder inside it too.
    void ownFileNamesElsewhereSaved_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("target");
        QTest::newRow("PDF as data.mdb in another folder") << "saveAsPdfAction"
                                                           << "{elsewhere}/data.mdb";
        QTest::newRow("CSV as competitors.txt in another folder") << "saveAsCsvAction"
                                                                  << "{elsewhere}/competitors.txt";
        QTest::newRow("CSV as data.mdb-wal in a folder inside") << "saveAsCsvAction"
                                                                << "{data}/sub/data.mdb-wal";
    }
    void ownFileNamesElsewhereSaved()
    {
        QFETCH(QString, command);
        QFETCH(QString, target);
        QTemporaryDir elsewhere;
        QVERIFY(QDir(m_folder->path()).mkdir("sub"));
        runPairing("10");
        const QString path = QString(target)
                                 .replace("{data}", m_folder->path())
                                 .replace("{elsewhere}", elsewhere.path());
        m_messages.clear();
        m_saveDialog.answers << path;
        action(roundList("pairing"), qPrintable(command))->trigger();
        QCOMPARE(m_messages.informed, QStringList());
        QVERIFY(QFileInfo(path).size() > 0);
    }

    // Until a folder is chosen the save dialogs open in the folder the program gives them, for
    // an installed program the documents folder; a fresh home has none, and then they open in
    // the home folder, not wherever the program was started.
    void firstFolder_data()
    {
        QTest::addColumn<bool>("documentsExist");
        QTest::addColumn<QString>("opensIn");
        QTest::newRow("documents folder") << true << "Documents";
        QTest::newRow("no documents folder") << false << "";
    }
    void firstFolder()
    {
        QFETCH(bool, documentsExist);
        QFETCH(QString, opensIn);
        QTemporaryDir freshHome;
        const HomeFolder home(freshHome.path());
        const QString documents = QDir(freshHome.path()).filePath("Documents");
        if (documentsExist)
            QVERIFY(QDir().mkdir(documents));
        runPairing("10");
        RoundsOnPaper paper(m_messages, m_printDialog, m_saveDialog, documents,
                            m_program->competitors().names(), m_program->competitors().plan(), {},
                            ProgramFiles(m_folder->path(), m_folder->path()));
        m_saveDialog.answers << QString() << QString();
        paper.saveAsPdf(pairing().roundLines(), &pairing());
        paper.saveAsCsv(pairing().roundLines(), &pairing());
        const QDir expected(QDir(freshHome.path()).filePath(opensIn));
        QCOMPARE(m_saveDialog.requests.size(), 2);
        QCOMPARE(m_saveDialog.requests[0].suggestedPath, expected.filePath("Berger10.pdf"));
        QCOMPARE(m_saveDialog.requests[1].suggestedPath, expected.filePath("Berger10.csv"));
        QCOMPARE(namesIn(freshHome.path()),
                 documentsExist ? QStringList{"Documents"} : QStringList());
        QVERIFY(m_messages.informed.isEmpty());
    }

    // A file that failed is named the one way of every message: inside the home folder from
    // "~", whether it was a PDF or a CSV.
    void failureShowsPathFromHome_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::newRow("PDF") << "saveAsPdfAction"
                             << "Berger10.pdf"
                             << "PDF";
        QTest::newRow("CSV") << "saveAsCsvAction"
                             << "Berger10.csv"
                             << "CSV";
    }
    void failureShowsPathFromHome()
    {
        QFETCH(QString, command);
        QFETCH(QString, file);
        QFETCH(QString, kind);
        const HomeFolder home(m_folder->path());
        runPairing("10");
        QVERIFY(QDir(m_folder->path()).mkdir(file));
        m_messages.clear();
        action(roundList("pairing"), qPrintable(command))->trigger();
        QCOMPARE(m_messages.informed.size(), 1);
        const QString expected =
            QStringLiteral("The %1 file \"~/%2\" was not written").arg(kind, file);
        QVERIFY2(m_messages.informed.first().startsWith(expected),
                 qPrintable(m_messages.informed.first()));
        QVERIFY(QFileInfo(m_folder->filePath(file)).isDir());
    }

    // Copy in the grid: the selected rows under the column captions, tab-separated.
    void gridCopy_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one row") << QList<int>{0} << "round\twhite\tblack\tsystem\n1\t1\t4\t4\n";
        QTest::newRow("rows apart, in the grid's order")
            << QList<int>{5, 2} << "round\twhite\tblack\tsystem\n2\t3\t1\t4\n3\t3\t4\t4\n";
    }
    void gridCopy()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QString, expected);
        runPairing("4");
        box("txtBrisiSystem")->setText("4");
        press("cmdKreirajSystem");
        QTableView *view = grid();
        QCOMPARE(view->model()->rowCount(), 6);
        view->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(view->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QApplication::clipboard()->clear();
        action(view, "copyAction")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), expected);
    }

    // Ctrl+C in the grid copies the selection, not only the current cell.
    void gridCopyShortcut()
    {
        runPairing("4");
        box("txtBrisiSystem")->setText("4");
        press("cmdKreirajSystem");
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QTableView *view = grid();
        view->setFocus();
        view->selectionModel()->select(view->model()->index(0, 0),
                                       QItemSelectionModel::ClearAndSelect |
                                           QItemSelectionModel::Rows);
        QApplication::clipboard()->clear();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("round\twhite\tblack\tsystem\n1\t1\t4\t4\n"));
    }

    // A copy of many rows is long work with Cancel: pressed, it leaves the clipboard as it was.
    void gridCopyCancelled()
    {
        runPairing("100");
        box("txtBrisiSystem")->setText("100");
        press("cmdKreirajSystem");
        QTableView *view = grid();
        QCOMPARE(view->model()->rowCount(), 4950);
        // Every reading of the work's clock is half a second on, so the progress box shows at
        // the copy's first report of progress.
        window().setWorkClock([now = qint64(0)]() mutable { return now += LongWork::showAfterMs; });
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        bool pressed = false;
        QTimer user;
        user.setInterval(0);
        connect(&user, &QTimer::timeout, this, [&] {
            auto *box = window().findChild<QProgressDialog *>();
            auto *cancel = box ? box->findChild<QPushButton *>() : nullptr;
            if (!pressed && cancel && cancel->isVisible()) {
                pressed = true;
                cancel->click();
            }
        });
        user.start();
        view->setFocus();
        view->selectAll();
        action(view, "copyAction")->trigger();
        user.stop();
        QVERIFY2(pressed, "the progress box offered no Cancel");
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        QVERIFY(m_messages.informed.isEmpty());
        QVERIFY(!window().findChild<QProgressDialog *>());
    }

    // A selection whose text passes the copy's limit is refused with a message that points to
    // "Save text", and the clipboard keeps what it held.
    void gridCopyTooLarge()
    {
        runPairing("10");
        box("txtBrisiSystem")->setText("10");
        press("cmdKreirajSystem");
        QTableView *view = grid();
        QCOMPARE(view->model()->rowCount(), 45);
        window().setCopyLimit(100);
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        m_messages.clear();
        view->selectAll();
        action(view, "copyAction")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        QCOMPARE(m_messages.informed,
                 QStringList{QStringLiteral(
                     "The selected rows make more than 100 bytes of text, more than can be copied "
                     "at once, so nothing was copied. To keep a system's rounds in a file, use "
                     "\"Save text\".")});
        // Within the limit the same selection is copied.
        window().setCopyLimit(GridCopy::textLimit);
        action(view, "copyAction")->trigger();
        QCOMPARE(QApplication::clipboard()->text().count(u'\n'), 46);
    }

    // Rows another copy of the program deleted after the grid showed them: the copy says so
    // and the clipboard keeps what it held; shown anew, the rows are copied.
    void gridCopyOfRowsChanged()
    {
        runPairing("4");
        box("txtBrisiSystem")->setText("4");
        press("cmdKreirajSystem");
        QTableView *view = grid();
        QCOMPARE(view->model()->rowCount(), 6);
        for (int row = 0; row < 6; ++row)
            QCOMPARE(view->model()->index(row, 3).data().toString(), QStringLiteral("4"));
        {
            StoreLook other(storePath());
            QVERIFY(other.run(QStringLiteral("DELETE FROM Zreb WHERE System = 4")));
            QVERIFY(other.run(QStringLiteral(
                "INSERT INTO Zreb (Kolo, Bijeli, Crni, System) VALUES (1, 1, 2, 2)")));
        }
        view->selectionModel()->select(
            QItemSelection(view->model()->index(0, 0), view->model()->index(5, 3)),
            QItemSelectionModel::ClearAndSelect);
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        m_messages.clear();
        action(view, "copyAction")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        QCOMPARE(m_messages.informed,
                 QStringList{QStringLiteral("The rows shown have changed in the database; press "
                                            "\"show all\" and select again.")});

        press("Command1");
        QCOMPARE(view->model()->rowCount(), 1);
        view->selectAll();
        action(view, "copyAction")->trigger();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("round\twhite\tblack\tsystem\n1\t1\t2\t2\n"));
    }
};

QTEST_MAIN(TestPaperCommands)
#include "tst_papercommands.moc"
