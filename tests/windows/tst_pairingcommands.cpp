#include "core/codelinelist.h"
#include "core/messages.h"
#include "core/numberedcodelinelist.h"
#include "core/roundlinelist.h"
#include "windows/calculatecodelinescommand.h"
#include "windows/commandcontext.h"
#include "windows/createpairingscommand.h"
#include "windows/drawwindowaccess.h"
#include "windows/extractroundscommand.h"
#include "windows/numbercodelinescommand.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Everything the pairing window's commands talk to, each call written to one log.
class Fakes final : public CommandContext, public Messages, public DrawWindowAccess
{
public:
    QStringList log;
    RoundLineList combinationsList;

    Messages &messages() override { return *this; }
    void work(const QString &label, const std::function<void(const Progress &)> &job) override
    {
        log << QStringLiteral("work: ") + label;
        job([](qint64, qint64) {});
    }
    void cancellableWork(const QString &label,
                         const std::function<void(const CancellableProgress &)> &job) override
    {
        log << QStringLiteral("cancellable work: ") + label;
        job([](qint64, qint64) { return true; });
    }

    void inform(const QString &text) override { log << QStringLiteral("inform: ") + text; }
    bool confirm(const QString &text) override
    {
        log << QStringLiteral("confirm: ") + text;
        return false;
    }
    int choose(const QString &text, const QStringList &offered) override
    {
        log << QStringLiteral("choose: ") + text;
        return int(offered.size()) - 1;
    }

    DerivedLineList &combinations() override
    {
        log << QStringLiteral("draw window: its list");
        return combinationsList;
    }
    // What the user sees in the draw window's list at the moment it is shown.
    void showDrawWindow() override
    {
        log << QStringLiteral("draw window: shown with %1 lines").arg(combinationsList.lineCount());
    }
    void printRounds(const LineList &, int, QWidget *) override { log << QStringLiteral("print"); }
    void saveRoundsAsPdf(const LineList &, int, QWidget *) override
    {
        log << QStringLiteral("pdf");
    }
    void saveRoundsAsCsv(const LineList &, int, QWidget *) override
    {
        log << QStringLiteral("csv");
    }
    void saveRoundsAsCalendar(const LineList &, int, QWidget *) override
    {
        log << QStringLiteral("calendar");
    }
    void chooseRoundsOnPaper(const LineList &, QWidget *) override
    {
        log << QStringLiteral("rounds on paper");
    }
    void editCompetitors(QWidget *) override { log << QStringLiteral("competitors"); }
    void openResults(const LineList &, int) override { log << QStringLiteral("results"); }
};

QStringList linesOf(const LineList &list)
{
    QStringList lines;
    for (int row = 0; row < list.lineCount(); ++row)
        lines << list.line(row);
    return lines;
}

const QString outOfRange =
    QStringLiteral("inform: The number of competitors must be a whole number from 1 to 6550.");

// The run's hidden steps, each a button whose press the log records.
struct LoggedSteps
{
    explicit LoggedSteps(QStringList &log)
    {
        for (QPushButton *step : {&calculate, &number, &extract})
            QObject::connect(step, &QPushButton::clicked, step,
                             [&log, step] { log << QStringLiteral("step: ") + step->text(); });
    }

    QList<QAbstractButton *> all() { return {&calculate, &number, &extract}; }

    QPushButton calculate{QStringLiteral("Calculate")};
    QPushButton number{QStringLiteral("Prepiši")};
    QPushButton extract{QStringLiteral("Izdvoji")};
};

} // namespace

class TestPairingCommands : public QObject
{
    Q_OBJECT

private slots:
    void createPairings_data();
    void createPairings();
    void runFillsBothListsBeforeAndAfterShowing_data();
    void runFillsBothListsBeforeAndAfterShowing();
};

// "Create Pairings" alone: what it says, what it leaves in the box, the count it keeps as typed
// and the steps it presses.
void TestPairingCommands::createPairings_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<int>("keptAfter");
    QTest::addColumn<QStringList>("calls");

    const QStringList steps = {QStringLiteral("step: Calculate"), QStringLiteral("step: Prepiši"),
                               QStringLiteral("step: Izdvoji")};
    const int untouched = -1;
    QTest::newRow("even") << "10"
                          << "10" << 10 << steps;
    QTest::newRow("odd, raised by one") << "9"
                                        << "10" << 9 << steps;
    QTest::newRow("one, raised to two") << "1"
                                        << "2" << 1 << steps;
    QTest::newRow("the largest") << "6550"
                                 << "6550" << 6550 << steps;
    QTest::newRow("the largest odd") << "6549"
                                     << "6550" << 6549 << steps;
    QTest::newRow("one past the largest") << "6551"
                                          << "6551" << untouched << QStringList{outOfRange};
    QTest::newRow("nought") << "0"
                            << "0" << untouched << QStringList{outOfRange};
    QTest::newRow("below nought") << "-4"
                                  << "-4" << untouched << QStringList{outOfRange};
    QTest::newRow("empty") << ""
                           << "" << untouched << QStringList{outOfRange};
    QTest::newRow("no number") << "ten"
                               << "ten" << untouched << QStringList{outOfRange};
    QTest::newRow("past the box's numbers") << "70000"
                                            << "70000" << untouched << QStringList{outOfRange};
}

void TestPairingCommands::createPairings()
{
    QFETCH(QString, typed);
    QFETCH(QString, boxAfter);
    QFETCH(int, keptAfter);
    QFETCH(QStringList, calls);

    Fakes fakes;
    LoggedSteps steps(fakes.log);
    QLineEdit players(typed);
    int kept = -1;
    CreatePairingsCommand(&players, kept, steps.all()).run(fakes);

    QCOMPARE(fakes.log, calls);
    QCOMPARE(players.text(), boxAfter);
    QCOMPARE(kept, keptAfter);
}

// The whole run through the real steps: both round lists hold the schedule's rounds, the
// draw window's list is emptied before the window is shown and filled after, and a later run
// of another count replaces what an earlier one left.
void TestPairingCommands::runFillsBothListsBeforeAndAfterShowing_data()
{
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<QStringList>("rounds");

    const QStringList four = {QStringLiteral("Round (1) 1-4 2-3 "),
                              QStringLiteral("Round (2) 3-1 4-2 "),
                              QStringLiteral("Round (3) 1-2 3-4 ")};
    QTest::newRow("four") << QStringList{"4"} << four;
    QTest::newRow("three, paired as four") << QStringList{"3"} << four;
    QTest::newRow("six, then four") << QStringList{"6", "4"} << four;
    QTest::newRow("four, then past the largest") << QStringList{"4", "6551"} << four;
}

void TestPairingCommands::runFillsBothListsBeforeAndAfterShowing()
{
    QFETCH(QStringList, runs);
    QFETCH(QStringList, rounds);

    Fakes fakes;
    QLineEdit players;
    int kept = 0;
    CodeLineList codeLines;
    NumberedCodeLineList numbered;
    RoundLineList roundLines;
    QPushButton calculate, number, extract;
    CalculateCodeLinesCommand calculating(&players, codeLines);
    NumberCodeLinesCommand numbering(codeLines, numbered);
    ExtractRoundsCommand extracting(numbered, roundLines, fakes);
    QObject::connect(&calculate, &QPushButton::clicked, [&] { calculating.run(fakes); });
    QObject::connect(&number, &QPushButton::clicked, [&] { numbering.run(fakes); });
    QObject::connect(&extract, &QPushButton::clicked, [&] { extracting.run(fakes); });
    CreatePairingsCommand pairing(&players, kept, {&calculate, &number, &extract});

    QStringList expectedLog;
    for (const QString &count : runs) {
        players.setText(count);
        pairing.run(fakes);
        if (count.toInt() > CreatePairingsCommand::maxCompetitors)
            expectedLog << outOfRange;
        else
            expectedLog << QStringLiteral("draw window: its list")
                        << QStringLiteral("draw window: shown with 0 lines");
    }

    QCOMPARE(fakes.log, expectedLog);
    QCOMPARE(linesOf(roundLines), rounds);
    QCOMPARE(linesOf(fakes.combinationsList), rounds);
    QCOMPARE(numbered.lineCount(), codeLines.lineCount());
}

QTEST_MAIN(TestPairingCommands)
#include "tst_pairingcommands.moc"
