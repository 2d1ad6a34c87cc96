/*
 * Drives the pairing window and the draw window with random actions from a seeded generator and
 * keeps m_expected, a model of the table, beside the real store. In each step act() works the real
 * widgets; the saving, deleting and editing actions bring m_expected up to date and note in
 * m_problem what they saw go wrong. Then problemAfter() holds the two lists, the store as
 * StoreLook reads it and the grid's row count against that model. The actions depend on the order
 * of draws from m_random, so a draw added or taken away can change what a seed does from there on.
 */
#include "app/program.h"
#include "core/boxnumber.h"
#include "core/roundlinelist.h"
#include "core/savedomain.h"
#include "expectedtable.h"
#include "fakemessages.h"
#include "hostiletext.h"
#include "programtest.h"
#include "schedulelistcheck.h"
#include "schedulerows.h"
#include "stepwatchdog.h"
#include "store/storefile.h"
#include "storelook.h"
#include "testenvironment.h"
#include "windows/bergerzreb.h"
#include "windows/clearonclicklineedit.h"
#include "windows/datacontrol.h"
#include "windows/roundrobin.h"
#include "windows/zrebgridmodel.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <array>

namespace {

// The seeds 1 to 10 unless told otherwise: the same actions on every run, so that CI passes or
// fails alike each time; a soak draws seeds of its own.
constexpr int defaultSeeds = 10;
constexpr int defaultSteps = 1000;
// The counts per system are compared after each step, the rows themselves only at steps 50, 100
// and so on and at the last step, because reading and comparing a whole table costs far more.
constexpr int fullCheckEvery = 50;
// How many of the latest actions a failure or a hang is reported with.
constexpr int recentKept = 25;
// The largest model a model tester watches.
constexpr int testedUpTo = 2000;
// The largest list whose text file is read back and compared.
constexpr int textFileCheckedUpTo = 200;

// A text as it may be shown in a message: control characters and long runs made visible.
QString shown(const QString &text)
{
    QString visible;
    for (const QChar c : text.left(40))
        visible += c.isPrint() ? QString(c)
                               : QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QChar(u'0'));
    // The length in brackets is that of the whole text, not of what was cut off: 60 characters end
    // in …(60).
    return u'"' + visible +
           (text.size() > 40 ? QStringLiteral("…(%1)").arg(text.size()) : QString()) + u'"';
}

} // namespace

// The two windows under thousands of random user actions: any text in every box, every button,
// random answers, random cell edits. After each action nothing has crashed or hung, each list
// holds one whole schedule or nothing, and the table holds exactly what the commands that were
// given should have left in it.
class TestRandomUse : public ProgramTest
{
    Q_OBJECT

private:
    std::unique_ptr<StoreLook> m_look;
    // One slot for each model, in the order of testedModels(). A slot is null while its model is
    // too large to be watched.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
    // What the table should hold, by rowid. It changes only for commands that ought to change the
    // store, so a command that writes without leave shows up as a difference.
    ExpectedTable m_expected;
    QRandomGenerator m_random;
    std::unique_ptr<HostileText> m_text;
    QStringList m_recent;
    QString m_problem; // what an action itself found wrong
    // How often each kind of action took effect, for the summary line at the end of a seed.
    std::map<QString, int> m_done;

    QTableView *grid() { return window().findChild<QTableView *>("DBGrid1"); }
    ZrebGridModel *gridModel() { return window().dataControl().model(); }
    // A number from 0 to bound - 1. The bound must be above zero, so callers that pick a row turn
    // back first when the grid is empty.
    int below(int bound) { return int(m_random.bounded(bound)); }

    // Half of the texts are set in one go, four in ten are typed, and one time in ten one to three
    // characters are erased instead. A text of more than 60 characters is set whatever was drawn,
    // since one key event per character would be slow.
    void type(QLineEdit *target, const QString &text, QString *what)
    {
        const int how = below(10);
        if (how < 5 || text.size() > 60) {
            target->setText(text);
            *what = QStringLiteral("set %1 to %2").arg(target->objectName(), shown(text));
            return;
        }
        if (how < 9) {
            // Typed key by key over the selected text, or after what is there.
            const bool replace = below(10) < 7;
            // Ctrl+A selects the old text so that the first key typed replaces it; End puts the
            // new text behind the old.
            if (replace)
                QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
            else
                QTest::keyClick(target, Qt::Key_End);
            for (qsizetype i = 0; i < text.size(); ++i) {
                // Both halves of a surrogate pair go into one key event, as a keyboard would
                // deliver the character; the inner ++i steps over the second half.
                QString typed(text.at(i));
                if (text.at(i).isHighSurrogate() && i + 1 < text.size())
                    typed += text.at(++i);
                // Printable ASCII has the key code of its capital, so 'a' is sent as Key_A with
                // the text "a". Anything else is Key_unknown and only its text counts; a carriage
                // return in the text therefore does not act as the Return key.
                const char16_t c = typed.at(0).unicode();
                const Qt::Key key =
                    c >= 0x20 && c < 0x7f ? Qt::Key(QChar(c).toUpper().unicode()) : Qt::Key_unknown;
                QTest::sendKeyEvent(QTest::Click, target, key, typed, Qt::NoModifier);
            }
            *what = QStringLiteral("typed %1 into %2%3")
                        .arg(shown(text), target->objectName(),
                             replace ? QStringLiteral(" over its text") : QString());
            return;
        }
        const int erased = 1 + below(3);
        for (int i = 0; i < erased; ++i)
            QTest::keyClick(target, Qt::Key_Backspace);
        *what = QStringLiteral("erased %1 characters of %2").arg(erased).arg(target->objectName());
    }

    // While the pairing window is open, its box gets one text in five and txtBrisiSystem, listed
    // twice, gets two in five, because saving and deleting take their system from it. With that
    // window closed txtBrisiSystem gets half.
    QString typeIntoABox()
    {
        static const char *const drawBoxes[] = {"txtKoloVnos", "txtSystemVnos", "txtBrisiSystem",
                                                "txtBrisiSystem"};
        QLineEdit *typedInto = below(5) == 0 && pairing().isVisible()
                                   ? pairing().playersBox()
                                   : box(drawBoxes[below(std::size(drawBoxes))]);
        QString what;
        type(typedInto, m_text->next(), &what);
        return what;
    }

    // "Make and save to database", and what it must have stored.
    QString makeAndSave()
    {
        const QString text = box("txtBrisiSystem")->text();
        // What the click ought to do is settled before it is made, from the text in the box and
        // the systems expected so far. A system already held must not be stored a second time.
        const SaveDomain::Check check = SaveDomain::check(text);
        const qint16 system = check.system;
        const bool saves =
            check.verdict == SaveDomain::Verdict::Saves && !m_expected.holdsSystem(system);
        // The grid will show the new rows at once: too many for the model tester.
        if (saves && qsizetype(m_expected.rows().size()) + system * system / 2 > testedUpTo)
            m_testers[0].reset();
        button("cmdKreirajSystem")->click();
        // Nothing is looked up here: if the press stored something all the same, the counts in
        // problemAfter() no longer match.
        if (!saves)
            return QStringLiteral("pressed Make and save with %1").arg(shown(text));
        // The store chooses the rowids, so they are read back rather than foretold; later edits
        // find their row in m_expected by them.
        const std::map<qint64, StoredGame> stored = m_look->rowsById(system);
        std::vector<StoredGame> games;
        for (const auto &[rowid, game] : stored) {
            // A rowid already known means that the save took over a row of another system instead
            // of adding one.
            if (m_expected.rows().contains(rowid))
                m_problem =
                    QStringLiteral("a row already stored became one of system %1").arg(system);
            games.push_back(game);
        }
        // The map runs in rowid order, so this compares the order in which the games were numbered
        // as well as the games. The rows enter m_expected only when they match.
        if (games != ScheduleRows::of(system))
            m_problem = QStringLiteral("system %1 was stored with %2 rows, not as the schedule "
                                       "rule gives it")
                            .arg(system)
                            .arg(games.size());
        else
            for (const auto &[rowid, game] : stored)
                m_expected.add(rowid, game);
        ++m_done[QStringLiteral("systems saved")];
        return QStringLiteral("saved system %1").arg(system);
    }

    // "Delete" or "Delete All", answered as the queue says.
    QString deleting(bool all)
    {
        const QString text = box("txtBrisiSystem")->text();
        const std::optional<qint16> system = BoxNumber::read(text);
        // A question is due only when the box holds a readable number and that system is stored.
        // In the other cases the press must ask nothing and delete nothing.
        const bool asks = system && m_expected.holdsSystem(*system);
        // head() looks at the answer act() has queued without taking it, so it must be read before
        // the click, which may use it up.
        const bool yes = m_messages.answers.head();
        // The list of questions grows over many steps; only those added by this press are
        // compared.
        const qsizetype askedBefore = m_messages.asked.size();
        button(all ? "cmdDelete_all" : "cmdIzbrisiSystem")->click();
        const QString question =
            asks ? (all ? QStringLiteral("Are you sure you want to delete all data %1 ?")
                        : QStringLiteral("Are you sure you want to delete the System %1 ?"))
                       .arg(*system)
                 : QString();
        const QStringList asked = m_messages.asked.mid(askedBefore);
        // A question too many is as wrong as a missing one or a wrong wording, so the whole list
        // is compared: one entry when a question is due, none otherwise.
        if (asked != (asks ? QStringList{question} : QStringList()))
            m_problem = QStringLiteral("the question was %1, not %2")
                            .arg(shown(asked.join(u'|')), shown(question));
        // For Delete All the number in the box decides only whether the question comes; a Yes then
        // empties the table of every system.
        if (asks && yes) {
            if (all)
                m_expected.clear();
            else
                m_expected.removeSystem(*system);
            ++m_done[all ? QStringLiteral("tables emptied") : QStringLiteral("systems deleted")];
        }
        return QStringLiteral("pressed %1 with %2, %3")
            .arg(all ? QStringLiteral("Delete All") : QStringLiteral("Delete"), shown(text),
                 asks ? (yes ? QStringLiteral("answered Yes") : QStringLiteral("answered No"))
                      : QStringLiteral("no question"));
    }

    QString editACell()
    {
        ZrebGridModel *model = gridModel();
        if (model->rowCount() == 0)
            return QStringLiteral("no cell to edit");
        const int row = below(model->rowCount());
        const int column = below(ZrebGridModel::ColumnCount);
        // Read before the edit, because the rowid is what ties this place in the grid to its row
        // in m_expected.
        const std::optional<StoredRecord> before = model->row(row);
        if (!before) {
            m_problem = QStringLiteral("row %1 of the grid could not be read").arg(row);
            return QStringLiteral("edit of an unreadable row");
        }
        const QString text = m_text->next();
        model->setData(model->index(row, column), text);
        // A text that BoxNumber cannot read must leave the cell as it was, so m_expected stays
        // unchanged and the next comparison of rows would show a stray write.
        if (const std::optional<qint16> value = BoxNumber::read(text)) {
            m_expected.set(before->rowid, column, *value);
            ++m_done[QStringLiteral("cells changed")];
        }
        return QStringLiteral("edited row %1, column %2 to %3")
            .arg(row)
            .arg(column)
            .arg(shown(text));
    }

    // Half of the moves select a cell, the others send a key, with Ctrl half of the time. Nothing
    // here may change the table, so m_expected is left alone. Keys go to an empty grid too; only
    // selecting needs a row.
    QString moveInTheGrid()
    {
        ZrebGridModel *model = gridModel();
        if (below(2) == 0) {
            if (model->rowCount() == 0)
                return QStringLiteral("no cell to select");
            const QModelIndex index = model->index(below(model->rowCount()), below(4));
            grid()->setCurrentIndex(index);
            return QStringLiteral("selected row %1").arg(index.row());
        }
        static const Qt::Key keys[] = {Qt::Key_Down,   Qt::Key_Up,   Qt::Key_PageDown,
                                       Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = keys[below(std::size(keys))];
        QTest::keyClick(grid(), key, below(2) ? Qt::ControlModifier : Qt::NoModifier);
        return QStringLiteral("key %1 in the grid").arg(int(key), 0, 16);
    }

    QString saveText()
    {
        const int lines = window().combinations().lineCount();
        const qsizetype informedBefore = m_messages.informed.size();
        button("cmdSnimiTekst")->click();
        const QStringList said = m_messages.informed.mid(informedBefore);
        const QString prefix = QStringLiteral("Saved to filename ");
        // The name of the file is known only from the message. With another message, or a list
        // over the limit, the file is not read.
        if (said.size() == 1 && said.first().startsWith(prefix) && lines <= textFileCheckedUpTo) {
            QFile file(m_folder->filePath(said.first().mid(prefix.size())));
            QByteArray expected;
            // Each line ends in CR LF and three empty lines follow the list, so an empty list
            // gives a file of just six bytes.
            for (int row = 0; row < lines; ++row)
                expected += window().combinations().line(row).toLatin1() + "\r\n";
            expected += "\r\n\r\n\r\n";
            // Opened without text mode, so that the line ends are compared byte for byte on every
            // platform.
            if (!file.open(QIODevice::ReadOnly) || file.readAll() != expected)
                m_problem = QStringLiteral("%1 does not hold the list").arg(file.fileName());
            ++m_done[QStringLiteral("text files written")];
        }
        return QStringLiteral("pressed Save text with %1 lines").arg(lines);
    }

    QString act()
    {
        // Questions are answered at random; an answer left unused is not carried over.
        m_messages.answers.clear();
        // One answer is always waiting, true for Yes, and deleting() relies on that when it looks
        // at the head of the queue.
        m_messages.answers.enqueue(below(2) == 0);
        static const char *const buttons[] = {
            "Command1",          "cmdKoloVnosMinus", "cmdKoloVnosPlus", "cmdSystemVnosMinus",
            "cmdSystemVnosPlus", "cmdMinus2",        "cmdPlus2",        "cmdIzhod"};
        // One chance in a thousand per step, so about one run of the default length in three never
        // closes the window.
        if (below(1000) == 0 && pairing().isVisible()) {
            // Once closed, the pairing window is out of the user's reach; the draw window's
            // saves go on using it hidden.
            pairing().close();
            return QStringLiteral("closed the pairing window");
        }
        // One draw from a hundred picks the action, and the width of each band below is its share:
        // 30 in 100 for typing, 7 for saving, 3 for Delete, 1 for Delete All, which leaves little
        // to work on afterwards.
        int choice = below(100);
        // The choices 30 to 43 need the pairing window. Once it is closed they are dealt out again
        // over 44 to 99, the range of 44 + below(56), so no step is wasted.
        if (choice >= 30 && choice < 44 && !pairing().isVisible())
            choice = 44 + below(56);
        if (choice < 30)
            return typeIntoABox();
        if (choice < 33) {
            QTest::keyClick(pairing().playersBox(), Qt::Key_Return);
            return QStringLiteral("Return in txtPlayers");
        }
        if (choice < 36) {
            QTest::mouseClick(pairing().playersBox(), Qt::LeftButton);
            return QStringLiteral("clicked into txtPlayers");
        }
        if (choice < 44) {
            pairing().goButton()->click();
            return QStringLiteral("pressed Create Pairings");
        }
        if (choice < 51)
            return makeAndSave();
        if (choice < 54)
            return deleting(false);
        if (choice < 55)
            return deleting(true);
        if (choice < 58)
            return saveText();
        if (choice < 77) {
            // The buttons that save, delete or write the text file are missing from this list on
            // purpose: they go through their own methods, which check the outcome or keep
            // m_expected in step.
            const char *name = buttons[below(std::size(buttons))];
            button(name)->click();
            return QStringLiteral("pressed %1").arg(QLatin1String(name));
        }
        if (choice < 81) {
            const QList<QToolButton *> bar = window().dataControl().findChildren<QToolButton *>();
            QToolButton *button = bar.at(below(int(bar.size())));
            button->click();
            return QStringLiteral("pressed %1 of the data control").arg(button->text());
        }
        if (choice < 86)
            return moveInTheGrid();
        if (choice < 88) {
            // Any size the user can drag it to, from nothing to far beyond the screen; the
            // layout control keeps the window above its smallest size.
            static const int sides[] = {0, 1, 7, 100, 400, 928, 1500, 4000, 20000};
            const QSize size(sides[below(std::size(sides))], sides[below(std::size(sides))]);
            window().resize(size);
            return QStringLiteral("resized the draw window to %1 x %2")
                .arg(size.width())
                .arg(size.height());
        }
        // The remaining 12 choices in 100, from 88 to 99.
        return editACell();
    }

    // The order matters: slot 0 must be the grid, as watchModels() and makeAndSave() take it to
    // be. The cast is there because roundLines() gives a const list while a tester wants a pointer
    // to a model that is not const.
    std::array<QAbstractItemModel *, 3> testedModels()
    {
        return {gridModel(), &window().combinations(),
                const_cast<RoundLineList *>(&pairing().roundLines())};
    }

    // Each model is checked by a model tester while it is small: the tester reads every row
    // on every change, which a grid of a large system would turn into minutes. The grid can
    // grow to the whole table in one step, so the table's size decides for it.
    void watchModels()
    {
        const auto models = testedModels();
        for (std::size_t i = 0; i < models.size(); ++i) {
            // With 2001 rows in the table the grid loses its tester even while it shows a single
            // round, since one press on Command1 could show them all.
            const bool small = (i == 0 ? qsizetype(m_expected.rows().size())
                                       : qsizetype(models[i]->rowCount())) <= testedUpTo;
            // A tester dropped for size is made anew once the model is small again. This runs
            // before the action, so makeAndSave() has to drop the grid's tester itself when its
            // own save would pass the limit.
            if (!small)
                m_testers[i].reset();
            else if (!m_testers[i])
                m_testers[i] = std::make_unique<QAbstractItemModelTester>(
                    models[i], QAbstractItemModelTester::FailureReportingMode::QtTest);
        }
    }

    QString problemAfter(int step)
    {
        // What the action itself noticed comes first, being closer to the cause than the
        // differences that follow from it.
        if (!m_problem.isEmpty())
            return m_problem;
        if (const QString wrong = ScheduleListCheck::problem(pairing().roundLines(), m_random);
            !wrong.isEmpty())
            return QStringLiteral("List1: ") + wrong;
        if (const QString wrong = ScheduleListCheck::problem(window().combinations(), m_random);
            !wrong.isEmpty())
            return QStringLiteral("ListKombinacije: ") + wrong;

        const std::map<int, qint64> counts = m_look->systemCounts();
        // Asked after the read and before the counts are used: a failed read is then reported as
        // such and not as a table with the wrong systems.
        if (!m_look->sound())
            return QStringLiteral("the store could not be read: ") + m_look->problem();
        if (counts != m_expected.systemCounts())
            return QStringLiteral("the table holds other systems or counts than the commands "
                                  "left in it");
        // Step 0 stands for the last step and passes this test too, so a run of any length ends
        // with a full comparison. Rowids are compared along with the games.
        if (step % fullCheckEvery == 0 && m_look->allRows() != m_expected.rows())
            return QStringLiteral("the table's rows differ from what the commands left in it");

        // The grid shows every row of its selection, as the table holds it now.
        const RecordSource &source = window().dataControl().recordSource();
        // Counted from m_expected, not from the store. An untouched system 6 has 15 games in 5
        // rounds, so a grid set to one of its rounds must show 3 rows.
        qint64 selected = 0;
        for (const auto &[rowid, game] : m_expected.rows())
            selected += source.kind == RecordSource::Kind::AllRows ||
                        (game.round == source.round && game.system == source.system);
        if (window().dataControl().recordCount() != selected)
            return QStringLiteral("the grid shows %1 rows of %2 selected")
                .arg(window().dataControl().recordCount())
                .arg(selected);
        return {};
    }

private slots:
    void initTestCase()
    {
        // Letters of every script are typed; that the offscreen fonts cannot shape some of
        // them is no concern of these checks, and every other message goes on as before.
        static QtMessageHandler passOn = nullptr;
        // A message handler is a plain function pointer, so the lambda can capture nothing and
        // reaches the earlier handler through the static variable. Without the call to it, QtTest
        // would no longer see the warnings.
        passOn = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (!message.trimmed().startsWith(QLatin1String("OpenType support missing for")))
                    passOn(type, context, message);
            });
    }

    void randomUse_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("steps");
        const int steps = environmentNumber("RR_FAULTS_RANDOM_STEPS", defaultSteps);
        // A seed given by hand runs alone, whatever the soak and the number of seeds say.
        if (const auto seed = environmentSeed("RR_FAULTS_RANDOM_SEED")) {
            QTest::addRow("seed %u", *seed) << *seed << steps;
            return;
        }
        const bool soak = qEnvironmentVariableIsSet("RR_FAULTS_RANDOM_SOAK");
        for (int i = 1; i <= environmentNumber("RR_FAULTS_RANDOM_SEEDS", defaultSeeds); ++i) {
            // A soak seed is new on each run; the row's name carries it, so a failure can be
            // repeated with that seed.
            const quint32 chosen = soak ? QRandomGenerator::system()->generate() : quint32(i);
            QTest::addRow("seed %u", chosen) << chosen << steps;
        }
    }
    void randomUse()
    {
        QFETCH(quint32, seed);
        QFETCH(int, steps);
        // Seeded before the text source is made from it, so that the texts depend on the seed as
        // well.
        m_random.seed(seed);
        m_text = std::make_unique<HostileText>(m_random);
        // QtTest runs all seeds on one test object, so what the seed before expected and counted
        // has to go first.
        m_expected.clear();
        m_recent.clear();
        m_done.clear();
        startProgram();
        pairing().goButton()->click();
        QVERIFY(m_program->drawWindow());
        // Opened only once the draw window is there, and checked at once, so that a store that
        // cannot be read fails here and not as a wrong count in step 1.
        m_look = std::make_unique<StoreLook>(StoreFile::pathIn(m_folder->path()));
        QVERIFY2(m_look->sound(), qPrintable(m_look->problem()));
        m_testers.clear();
        // Makes the empty slots that watchModels() fills; it indexes the vector without checking
        // its size.
        m_testers.resize(std::size(testedModels()));

        // Every action shown as it is taken, to follow a seed that fails.
        const bool trace = qEnvironmentVariableIsSet("RR_FAULTS_RANDOM_TRACE");
        QElapsedTimer clock;
        clock.start();
        StepWatchdog watchdog(180);
        for (int step = 1; step <= steps; ++step) {
            // Told before the action starts, so that a hang can be reported with the step it
            // happened in and the actions that led there.
            watchdog.stepBegins(QStringLiteral("step %1 of seed %2 after: %3")
                                    .arg(step)
                                    .arg(seed)
                                    .arg(m_recent.join(QStringLiteral("; "))));
            watchModels();
            m_recent << QString::number(step) + u' ' + act();
            // The time runs from the trace line before, so it includes the checks of the previous
            // step as well as this action.
            if (trace)
                qInfo("%s (%lld ms)", qPrintable(m_recent.last()), clock.restart());
            if (m_recent.size() > recentKept)
                m_recent.removeFirst();
            // The last step is passed as 0 to force the full comparison; the failure text still
            // names the real step.
            const QString problem = problemAfter(step == steps ? 0 : step);
            // The problem and the actions are filled in by one arg() call, so a "%1" typed as
            // random text is not taken for a place marker. The step count suggested is the failing
            // step, where the repeated run ends with the full comparison.
            QVERIFY2(problem.isEmpty(),
                     qPrintable(QStringLiteral("seed %1, step %2: %3\nlast actions:\n%4\nagain "
                                               "with RR_FAULTS_RANDOM_SEED=%1 "
                                               "RR_FAULTS_RANDOM_STEPS=%2")
                                    .arg(seed)
                                    .arg(step)
                                    .arg(problem, m_recent.join(u'\n'))));
            // A model tester reports its failure to QtTest without leaving this function, so the
            // loop has to ask for it and stop.
            if (QTest::currentTestFailed())
                return;
        }
        m_done[QStringLiteral("messages shown")] = int(m_messages.informed.size());
        m_done[QStringLiteral("questions asked")] = int(m_messages.asked.size());
        QStringList done;
        for (const auto &[what, count] : m_done)
            done << QStringLiteral("%1 %2").arg(count).arg(what);
        qInfo("seed %u: %d random actions; %s; %zu rows stored at the end", seed, steps,
              qPrintable(done.join(QStringLiteral(", "))), m_expected.rows().size());
    }
    void cleanup()
    {
        // The testers watch models that belong to the program's windows, and m_look has the store
        // open, so both go before the program is stopped. This also runs after a failed seed.
        m_testers.clear();
        m_look.reset();
        stopProgram();
    }
};

QTEST_MAIN(TestRandomUse)
#include "tst_randomuse.moc"
