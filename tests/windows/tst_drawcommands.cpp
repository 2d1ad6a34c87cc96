/*
 * Runs the draw window's commands against fakes and compares what they did with what a table
 * expects. A row of the table is a Case, which sets the boxes and the fakes' replies and lists the
 * calls and boxes that must result. For a row, commandsAgainstFakes builds Fakes and Controls,
 * picks the maker by name from commands(), runs the command once, then checks the log, the boxes
 * and the data folder. Two further tests look at the text file and its closing message. The last
 * one uses a real window to check that the runner disables the frame during work and restores the
 * focus.
 */
#include "core/linelist.h"
#include "core/messages.h"
#include "fakemessages.h"
#include "files/shownpath.h"
#include "store/recordsource.h"
#include "windows/clipboardtext.h"
#include "windows/commandcontext.h"
#include "windows/commandstore.h"
#include "windows/copygridselectioncommand.h"
#include "windows/deleteallsystemscommand.h"
#include "windows/deletesystemcommand.h"
#include "windows/drawcommandrunner.h"
#include "windows/gridselection.h"
#include "windows/pairingaccess.h"
#include "windows/previewroundstepcommand.h"
#include "windows/previewsystemdowncommand.h"
#include "windows/previewsystemupcommand.h"
#include "windows/savesystemcommand.h"
#include "windows/savetextfilecommand.h"
#include "windows/showallrowscommand.h"
#include "windows/shownrounds.h"
#include "windows/shownrows.h"
#include "windows/systemnumberstepcommand.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QQueue>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace {

// The draw window's three number boxes.
struct Boxes
{
    // Text, not numbers, so that a case can hold what a user might mistype, such as "x" or
    // nothing. The defaults are round 1 of system 4, the lowest a step down accepts, so "round -"
    // and "number -" change nothing when a row leaves them as they are.
    QString round = QStringLiteral("1");
    QString previewSystem = QStringLiteral("4");
    QString system = QStringLiteral("4");
};

// What a command finds before it runs, and what it must have done when it returns: every
// call it made on the fakes, in order, and the boxes as they are left.
struct Case
{
    // Rows fill this struct with designated initialisers, which must follow the order of
    // declaration: .before ahead of .stored, .stored ahead of .answers, .calls ahead of .after.
    // Moving a field breaks the rows that name it.
    QString command{};
    Boxes before{};
    bool storeReady = true;
    // The default says the system is stored, which suits the delete rows. A save that is to reach
    // the store must set it to false.
    std::optional<bool> stored = true; // nothing: the store cannot be read
    bool storeWorks = true;
    int lines = 3;
    // Replies to confirm, used up in order, one to a question. With none left the answer is no.
    QList<bool> answers{};
    bool selected = true;
    GridCopy::Outcome copied = GridCopy::Outcome::Copied;
    // Left empty, it still asserts something: the command must have made no logged call at all.
    QStringList calls{};
    std::optional<Boxes> after{}; // nothing: as before
};

// The fakes hand this text out and the rows expect it after "inform: ", so a command must pass the
// store's error on to the user unaltered.
const QString storeError = QStringLiteral("The file data.mdb cannot be read.");
const QString copyMessage = QStringLiteral("The selected rows are too many to copy.");
const QByteArray copiedText = "round\tsystem\n1\t4\n";

// Everything the commands talk to, each call written to one log.
class Fakes final : public CommandContext,
                    public Messages,
                    public CommandStore,
                    public ShownRows,
                    public ShownRounds,
                    public PairingAccess,
                    public GridSelection,
                    public ClipboardText
{
public:
    // A list of as many lines as the case asks for. Rows count from 0 and the text from 1, so row
    // 0 appends "round 1"; the buffer is added to and not cleared.
    class Lines final : public LineList
    {
    public:
        int lineCount() const override { return count; }
        void appendLine(int row, QByteArray &out) const override
        {
            out += "round " + QByteArray::number(row + 1);
        }
        int count = 0;
    };

    explicit Fakes(const Case &state) : m_state(state)
    {
        roundLines.count = state.lines;
        // Copied into a queue because confirm removes what it answers, while the Case itself stays
        // const.
        answers.append(state.answers);
    }

    QStringList log;
    Lines roundLines;
    QQueue<bool> answers;

    // The runner.
    Messages &messages() override { return *this; }
    // Runs the job at once, between two log entries. A store call made inside the job therefore
    // stands before "work ends", and a message shown too early, while the work still runs, would
    // appear on the wrong side of it.
    void work(const QString &label, const std::function<void(const Progress &)> &job) override
    {
        log << QStringLiteral("work: ") + label;
        job([](qint64, qint64) {});
        log << QStringLiteral("work ends");
    }
    void cancellableWork(const QString &label,
                         const std::function<void(const CancellableProgress &)> &job) override
    {
        log << QStringLiteral("cancellable work: ") + label;
        // The progress callback returns true every time. A cancelled copy is staged through the
        // case's copied outcome instead.
        job([](qint64, qint64) { return true; });
        log << QStringLiteral("work ends");
    }

    void inform(const QString &text) override { log << QStringLiteral("inform: ") + text; }
    bool confirm(const QString &text) override
    {
        log << QStringLiteral("confirm: ") + text;
        // The test for emptiness comes first because a QQueue must not be dequeued when empty. It
        // also makes an unexpected question count as refused.
        return !answers.isEmpty() && answers.dequeue();
    }
    // No draw command offers a choice; one would show in the log, answered by its default.
    int choose(const QString &text, const QStringList &offered) override
    {
        log << QStringLiteral("choose: ") + text;
        // The last index offered: three choices give 2, and an empty list gives -1.
        return int(offered.size()) - 1;
    }

    bool available() override
    {
        log << QStringLiteral("store: available");
        return m_state.storeReady;
    }
    std::optional<bool> systemExists(qint16 system, QString *error) override
    {
        log << QStringLiteral("store: exists %1").arg(system);
        // Only an unreadable store sets the error. A system that is simply absent returns false
        // and leaves the text alone.
        if (!m_state.stored)
            *error = storeError;
        return m_state.stored;
    }
    bool saveSystem(qint16 system, const LineList &saved, const Progress &, QString *error) override
    {
        // Logged before the outcome is decided, so a failed save shows in the log as well. The
        // line count is taken from the list passed in, which proves that the command handed over
        // the shown rounds.
        log << QStringLiteral("store: save %1, %2 lines").arg(system).arg(saved.lineCount());
        return succeeds(error);
    }
    bool deleteSystem(qint16 system, const Progress &, QString *error) override
    {
        log << QStringLiteral("store: delete %1").arg(system);
        return succeeds(error);
    }
    bool deleteAll(QString *error) override
    {
        log << QStringLiteral("store: delete all");
        return succeeds(error);
    }

    void select(const RecordSource &source) override
    {
        // Round and system are written out only for a source other than all rows, where they
        // decide what is shown.
        log << (source.kind == RecordSource::Kind::AllRows
                    ? QStringLiteral("rows: all")
                    : QStringLiteral("rows: round %1 of %2").arg(source.round).arg(source.system));
    }
    void refresh() override { log << QStringLiteral("rows: refresh"); }
    void moveLast() override { log << QStringLiteral("rows: last"); }

    // Not logged, so a command may read the list as often as it likes without changing the
    // expected calls.
    const LineList &lines() const override { return roundLines; }
    void showLine(int line) override { log << QStringLiteral("rounds: line %1").arg(line); }
    void clear() override { log << QStringLiteral("rounds: clear"); }

    void runPairing(const QString &count) override { log << QStringLiteral("pair: ") + count; }

    // Not logged either, which is why a copy with nothing selected expects an empty log.
    bool isEmpty() const override { return !m_state.selected; }
    // Fills the bytes only when copied and the error only for the outcomes that are failures. A
    // cancelled copy touches neither, so a command that used them anyway would show it in the log.
    GridCopy::Outcome copy(const CancellableProgress &, QByteArray *copied, QString *error) override
    {
        log << QStringLiteral("selection: copy");
        if (m_state.copied == GridCopy::Outcome::Copied)
            *copied = copiedText;
        else if (m_state.copied != GridCopy::Outcome::Cancelled)
            *error = copyMessage;
        return m_state.copied;
    }

    void setUtf8(const QByteArray &text) override
    {
        log << QStringLiteral("clipboard: ") + QString::fromUtf8(text);
    }

private:
    // The common result of saving, deleting and deleting all. It is separate from storeReady, so a
    // store can be available and still fail the operation itself.
    bool succeeds(QString *error) const
    {
        if (!m_state.storeWorks)
            *error = storeError;
        return m_state.storeWorks;
    }

    // A reference, not a copy: the Case must outlive the Fakes built on it.
    const Case &m_state;
};

// The boxes and folders of a window, without the window.
struct Controls
{
    explicit Controls(const Boxes &boxes)
    {
        round.setText(boxes.round);
        previewSystem.setText(boxes.previewSystem);
        system.setText(boxes.system);
    }

    Boxes boxes() const { return {round.text(), previewSystem.text(), system.text()}; }

    QLineEdit round;
    QLineEdit previewSystem;
    QLineEdit system;
    // Each Controls has a folder of its own, removed with it, so no row can see a file that
    // another wrote.
    QTemporaryDir dataFolder;
    // Relies on dataFolder being declared above it, since members are initialised in that order.
    // Both paths are the same by default; textFileElsewhereSaysWhere sets them apart.
    QString ownFolder = dataFolder.path();
};

using Make = std::function<std::unique_ptr<DrawCommand>(Controls &, Fakes &)>;

// Maps the names used in the table to functions that build the command. The makers capture
// nothing, so one static map serves all rows. The commands get pointers into Controls and
// references to Fakes, and both must outlive them. One Fakes object is passed for several
// parameters, each taking the interface it needs.
const std::map<QString, Make> &commands()
{
    using Round = PreviewRoundStepCommand::Direction;
    using Step = SystemNumberStepCommand::Direction;
    static const std::map<QString, Make> made = {
        {QStringLiteral("show all"),
         [](Controls &, Fakes &f) { return std::make_unique<ShowAllRowsCommand>(f, f); }},
        {QStringLiteral("round -"),
         [](Controls &c, Fakes &f) {
             return std::make_unique<PreviewRoundStepCommand>(Round::Previous, &c.round,
                                                              &c.previewSystem, f, f);
         }},
        {QStringLiteral("round +"),
         [](Controls &c, Fakes &f) {
             return std::make_unique<PreviewRoundStepCommand>(Round::Next, &c.round,
                                                              &c.previewSystem, f, f);
         }},
        {QStringLiteral("system -"),
         [](Controls &c, Fakes &f) {
             // The preview system box comes first here, whereas the round steps take the round box
             // first. Both are QLineEdit pointers, so a swap would still compile.
             return std::make_unique<PreviewSystemDownCommand>(&c.previewSystem, &c.round, f, f);
         }},
        {QStringLiteral("system +"),
         [](Controls &c, Fakes &f) {
             return std::make_unique<PreviewSystemUpCommand>(
                 PreviewSystemUpCommand::Boxes{&c.previewSystem, &c.round, &c.system}, f, f, f);
         }},
        {QStringLiteral("number -"),
         [](Controls &c, Fakes &) {
             // Gets no fakes, only the two boxes. A message can still reach the log, through the
             // context given to run.
             return std::make_unique<SystemNumberStepCommand>(Step::Down, &c.system,
                                                              &c.previewSystem);
         }},
        {QStringLiteral("number +"),
         [](Controls &c, Fakes &) {
             return std::make_unique<SystemNumberStepCommand>(Step::Up, &c.system,
                                                              &c.previewSystem);
         }},
        {QStringLiteral("save"),
         [](Controls &c, Fakes &f) {
             return std::make_unique<SaveSystemCommand>(&c.system, f, f, f, f);
         }},
        {QStringLiteral("delete"),
         [](Controls &c, Fakes &f) {
             return std::make_unique<DeleteSystemCommand>(&c.system, f, f);
         }},
        {QStringLiteral("delete all"),
         [](Controls &c, Fakes &f) {
             return std::make_unique<DeleteAllSystemsCommand>(&c.system, f, f);
         }},
        {QStringLiteral("text"),
         [](Controls &c, Fakes &f) {
             // The first folder is where the tests look for the file. The second decides whether
             // the closing message has to name that folder.
             return std::make_unique<SaveTextFileCommand>(f, &c.system, c.dataFolder.path(),
                                                          c.ownFolder);
         }},
        {QStringLiteral("copy"),
         [](Controls &, Fakes &f) { return std::make_unique<CopyGridSelectionCommand>(f, f); }},
    };
    return made;
}

// Builds a whole log entry, with the "inform: " prefix, so that a row can list it as it is. For
// "system box" it gives "inform: The system box must hold a whole number from -32768 to 32767."
QString notANumber(const QString &box)
{
    return QStringLiteral("inform: The %1 must hold a whole number from -32768 to 32767.").arg(box);
}

// Expected when the box does hold a number, but one step further would leave the range: 32767
// going up or -32768 going down.
QString pastTheRange(const QString &box)
{
    return QStringLiteral("inform: The %1 cannot be stepped beyond the range from -32768 to 32767.")
        .arg(box);
}

const QString availableCall = QStringLiteral("store: available");

} // namespace

// Lets a Case travel through Qt Test's data table. It has to stand outside the unnamed namespace
// because the macro specialises a Qt template.
Q_DECLARE_METATYPE(Case)

class TestDrawCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two by name: the _data slot fills the table, then the slot without the
    // suffix runs once for each row.
    void commandsAgainstFakes_data();
    void commandsAgainstFakes();
    void textFileHoldsTheRounds();
    void textFileElsewhereSaysWhere();
    void runnerRunsAtEachPressAndGivesTheKeyboardBack();
};

void TestDrawCommands::commandsAgainstFakes_data()
{
    // Name and type must match the QFETCH in commandsAgainstFakes, otherwise the fetch fails when
    // the test runs.
    QTest::addColumn<Case>("state");
    const QString roundBox = QStringLiteral("preview round box");
    const QString systemBox = QStringLiteral("preview system box");
    const QString numberBox = QStringLiteral("system box");
    const QString exists6 = QStringLiteral("store: exists 6");
    // The preview shows system 4 while the system box holds 6, so a save or delete that read the
    // wrong box would log a 4.
    const Boxes six{QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("6")};
    const QString deleteSix =
        QStringLiteral("confirm: Are you sure you want to delete the System 6 ?");
    const QString deleteAllSix =
        QStringLiteral("confirm: Are you sure you want to delete all data 6 ?");
    // How a save begins once its number is accepted. The pairing is run before the store is asked
    // for the system, so even a save that is then refused has already paired.
    const QStringList saveSix = {availableCall, QStringLiteral("pair: 6"), exists6};
    const QString savingSix = QStringLiteral("work: Saving system 6 …");
    const QString copying = QStringLiteral("cancellable work: Copying the selected rows …");

    // Having a parameter of type Case lets the rows pass a braced list, which newRow's templated
    // << could not deduce.
    auto row = [](const char *name, const Case &state) { QTest::newRow(name) << state; };

    row("show all", {.command = "show all", .calls = {availableCall, QStringLiteral("rows: all")}});
    // With the store unavailable the command stops after the first question and adds no message of
    // its own.
    row("show all, store not there",
        {.command = "show all", .storeReady = false, .calls = {availableCall}});

    // Round 3 goes to 2 while the system stays 6, and the rows then shown are those of the new
    // round.
    row("round -", {.command = "round -",
                    .before = {"3", "6", "4"},
                    .calls = {availableCall, QStringLiteral("rows: round 2 of 6")},
                    .after = Boxes{"2", "6", "4"}});
    // Round 1 is the floor, and it is tested before the store is asked, so the log stays empty.
    row("round -, at the first round", {.command = "round -", .calls = {}});
    row("round -, round box no number",
        {.command = "round -", .before = {"x", "6", "4"}, .calls = {notANumber(roundBox)}});
    row("round -, system box no number",
        {.command = "round -", .before = {"3", "", "4"}, .calls = {notANumber(systemBox)}});
    // -32768 is far below the first round and yet gives a message, which shows that the range is
    // checked ahead of the silent stop at round 1.
    row("round -, past the range",
        {.command = "round -", .before = {"-32768", "6", "4"}, .calls = {pastTheRange(roundBox)}});
    // No .after here, so the round must still read 3: the box may change only once the store has
    // proved available.
    row("round -, store not there", {.command = "round -",
                                     .before = {"3", "6", "4"},
                                     .storeReady = false,
                                     .calls = {availableCall}});
    row("round +", {.command = "round +",
                    .calls = {availableCall, QStringLiteral("rows: round 2 of 4")},
                    .after = Boxes{"2", "4", "4"}});
    // Four competitors play three rounds, so round 3 of system 4 is the last and the press does
    // nothing.
    row("round +, at the last round", {.command = "round +", .before = {"3", "4", "4"}});
    // 32767 is also beyond the last round of system 6, but the range message wins over the silent
    // stop.
    row("round +, past the range",
        {.command = "round +", .before = {"32767", "6", "4"}, .calls = {pastTheRange(roundBox)}});

    // Systems go in steps of two, here from 8 to 6. The round stays at 2 and the system box is
    // left at 4.
    row("system -", {.command = "system -",
                     .before = {"2", "8", "4"},
                     .calls = {availableCall, QStringLiteral("rows: round 2 of 6")},
                     .after = Boxes{"2", "6", "4"}});
    // 4 is the smallest system. The 8 in the system box plays no part in it.
    row("system -, at the lowest", {.command = "system -", .before = {"2", "4", "8"}});
    row("system -, round box no number",
        {.command = "system -", .before = {"", "8", "4"}, .calls = {notANumber(roundBox)}});
    row("system -, store not there", {.command = "system -",
                                      .before = {"2", "8", "4"},
                                      .storeReady = false,
                                      .calls = {availableCall}});
    // Does more than the step down: from 6 to 8 it also sets the round back from 3 to 1, copies 8
    // to the system box and clears the shown rounds, after the new rows have been selected.
    row("system +", {.command = "system +",
                     .before = {"3", "6", "4"},
                     .calls = {availableCall, QStringLiteral("rows: round 1 of 8"),
                               QStringLiteral("rounds: clear")},
                     .after = Boxes{"1", "8", "8"}});
    // The preview ends at 62, without a message, though the box itself could hold more.
    row("system +, at the highest previewed", {.command = "system +", .before = {"3", "62", "4"}});
    row("system +, past the range",
        {.command = "system +", .before = {"3", "32767", "4"}, .calls = {pastTheRange(systemBox)}});
    row("system +, store not there", {.command = "system +",
                                      .before = {"3", "6", "4"},
                                      .storeReady = false,
                                      .calls = {availableCall}});

    // The preview system box follows the system box: 8 steps down to 6, and the preview goes from
    // 4 to 6. No rows are selected, so the log stays empty.
    row("number -",
        {.command = "number -", .before = {"1", "4", "8"}, .after = Boxes{"1", "6", "6"}});
    row("number -, at the lowest", {.command = "number -"});
    row("number -, no number",
        {.command = "number -", .before = {"1", "4", "a"}, .calls = {notANumber(numberBox)}});
    row("number +", {.command = "number +", .after = Boxes{"1", "6", "6"}});
    row("number +, past the range",
        {.command = "number +", .before = {"1", "4", "32767"}, .calls = {pastTheRange(numberBox)}});

    row("save", {.command = "save",
                 .before = six,
                 .stored = false,
                 .calls = saveSix +
                          QStringList{QStringLiteral("rounds: line 0"), savingSix,
                                      QStringLiteral("store: save 6, 3 lines"),
                                      QStringLiteral("work ends"), QStringLiteral("rounds: line 2"),
                                      QStringLiteral("rows: all"), QStringLiteral("rows: last")}});
    // With no lines there is no first or last one to show, and a last line worked out as count
    // minus one would be -1. The save itself still runs, but the rows are not moved to the end.
    row("save, empty list",
        {.command = "save",
         .before = six,
         .stored = false,
         .lines = 0,
         .calls = saveSix + QStringList{savingSix, QStringLiteral("store: save 6, 0 lines"),
                                        QStringLiteral("work ends"), QStringLiteral("rows: all")}});
    // The error is told after the work has ended and the last line is shown. The rows are selected
    // again even so, but without the move to the last, since nothing was added.
    row("save fails", {.command = "save",
                       .before = six,
                       .stored = false,
                       .storeWorks = false,
                       .calls = saveSix + QStringList{QStringLiteral("rounds: line 0"), savingSix,
                                                      QStringLiteral("store: save 6, 3 lines"),
                                                      QStringLiteral("work ends"),
                                                      QStringLiteral("rounds: line 2"),
                                                      QStringLiteral("inform: ") + storeError,
                                                      QStringLiteral("rows: all")}});
    // Leaves .stored at its default of true. The refusal comes after the pairing but before any
    // line is shown or saved.
    row("save, already stored",
        {.command = "save",
         .before = six,
         .calls =
             saveSix + QStringList{QStringLiteral("inform: This system is already entered !")}});
    row("save, store unreadable",
        {.command = "save",
         .before = six,
         .stored = std::nullopt,
         .calls = saveSix + QStringList{QStringLiteral("inform: ") + storeError}});
    row("save, store not there",
        {.command = "save", .before = six, .storeReady = false, .calls = {availableCall}});
    // Zero gets its own request for a number, and the store is not even asked whether it is
    // available.
    row("save, competitors asked for",
        {.command = "save",
         .before = {"1", "4", "0"},
         .calls = {
             QStringLiteral("inform: Enter the number of competitors for the Berger system !")}});
    // 999 is the first number above the allowed 998, and it too is refused before the store is
    // touched.
    row("save, past the largest",
        {.command = "save",
         .before = {"1", "4", "999"},
         .calls = {
             QStringLiteral("inform: The system number must be a whole number from 1 to 998.")}});

    // The system is looked up before the question is put, and the rows are refreshed only once the
    // work has ended.
    row("delete",
        {.command = "delete",
         .before = six,
         .answers = {true},
         .calls = {availableCall, exists6, deleteSix, QStringLiteral("work: Deleting system 6 …"),
                   QStringLiteral("store: delete 6"), QStringLiteral("work ends"),
                   QStringLiteral("rows: refresh")}});
    row("delete, answered no", {.command = "delete",
                                .before = six,
                                .answers = {false},
                                .calls = {availableCall, exists6, deleteSix}});
    // The rows are refreshed after a failure too, following the message.
    row("delete fails",
        {.command = "delete",
         .before = six,
         .storeWorks = false,
         .answers = {true},
         .calls = {availableCall, exists6, deleteSix, QStringLiteral("work: Deleting system 6 …"),
                   QStringLiteral("store: delete 6"), QStringLiteral("work ends"),
                   QStringLiteral("inform: ") + storeError, QStringLiteral("rows: refresh")}});
    // The yes is queued although no question is expected: if the command went on regardless, the
    // question and the deletion would both show in the log.
    row("delete, not stored", {.command = "delete",
                               .before = six,
                               .stored = false,
                               .answers = {true},
                               .calls = {availableCall, exists6,
                                         QStringLiteral("inform: This system does not exist !")}});
    row("delete, store unreadable",
        {.command = "delete",
         .before = six,
         .stored = std::nullopt,
         .answers = {true},
         .calls = {availableCall, exists6, QStringLiteral("inform: ") + storeError}});
    row("delete, no number", {.command = "delete",
                              .before = {"1", "4", "six"},
                              .answers = {true},
                              .calls = {notANumber(numberBox)}});
    row("delete, store not there", {.command = "delete",
                                    .before = six,
                                    .storeReady = false,
                                    .answers = {true},
                                    .calls = {availableCall}});
    // Deletes everything, yet is still guided by the system box: system 6 must exist, and the
    // question names it. There is no work entry around the deletion, and deleteAll takes no
    // progress.
    row("delete all",
        {.command = "delete all",
         .before = six,
         .answers = {true},
         .calls = {availableCall, exists6, deleteAllSix, QStringLiteral("store: delete all"),
                   QStringLiteral("rows: refresh")}});
    row("delete all, answered no", {.command = "delete all",
                                    .before = six,
                                    .answers = {false},
                                    .calls = {availableCall, exists6, deleteAllSix}});
    row("delete all fails",
        {.command = "delete all",
         .before = six,
         .storeWorks = false,
         .answers = {true},
         .calls = {availableCall, exists6, deleteAllSix, QStringLiteral("store: delete all"),
                   QStringLiteral("inform: ") + storeError, QStringLiteral("rows: refresh")}});
    // The absence of system 6 alone stops the deletion of all data, whatever else may be stored.
    row("delete all, not stored",
        {.command = "delete all",
         .before = six,
         .stored = false,
         .answers = {true},
         .calls = {availableCall, exists6,
                   QStringLiteral("inform: This system does not exist !")}});

    // Nothing is logged between the start and end of the work, because reading the lines and
    // writing the file make no logged call. The store is not asked at all.
    row("text",
        {.command = "text",
         .before = six,
         .calls = {QStringLiteral("work: Saving Berger6.txt …"), QStringLiteral("work ends"),
                   QStringLiteral("inform: Saved to filename Berger6.txt")}});
    // An empty list produces neither work nor a message, and commandsAgainstFakes then requires
    // the folder to be empty as well.
    row("text, empty list", {.command = "text", .before = six, .lines = 0});
    row("text, no number",
        {.command = "text", .before = {"1", "4", "-"}, .calls = {notANumber(numberBox)}});

    // The clipboard is set only after the work has ended, with exactly the bytes the selection
    // delivered.
    row("copy", {.command = "copy",
                 .calls = {copying, QStringLiteral("selection: copy"), QStringLiteral("work ends"),
                           QStringLiteral("clipboard: ") + QString::fromUtf8(copiedText)}});
    row("copy, nothing selected", {.command = "copy", .selected = false});
    // Cancelling is not an error: the copy ends without a message and leaves the clipboard alone.
    row("copy cancelled",
        {.command = "copy",
         .copied = GridCopy::Outcome::Cancelled,
         .calls = {copying, QStringLiteral("selection: copy"), QStringLiteral("work ends")}});
    // The three failures differ only in their outcome. In each the text from the selection must
    // reach the user and nothing may reach the clipboard.
    for (const auto &[name, outcome] :
         {std::pair{"copy too large", GridCopy::Outcome::TooLarge},
          std::pair{"copy failed", GridCopy::Outcome::Failed},
          std::pair{"copy of rows changed", GridCopy::Outcome::Changed}})
        row(name,
            {.command = "copy",
             .copied = outcome,
             .calls = {copying, QStringLiteral("selection: copy"), QStringLiteral("work ends"),
                       QStringLiteral("inform: ") + copyMessage}});
}

void TestDrawCommands::commandsAgainstFakes()
{
    // Makes a local copy that lives to the end of the function. It has to be declared before
    // fakes, which keeps a reference to it.
    QFETCH(Case, state);
    Fakes fakes(state);
    Controls controls(state.before);
    QVERIFY(controls.dataFolder.isValid());
    const auto made = commands().find(state.command);
    // A misspelt command name fails its row here, before the end iterator could be used.
    QVERIFY2(made != commands().end(), qPrintable(state.command));
    // The command is a temporary, gone by the end of this statement, so the log compared below is
    // complete.
    made->second(controls, fakes)->run(fakes);

    QCOMPARE(fakes.log, state.calls);
    const Boxes left = controls.boxes();
    const Boxes expected = state.after.value_or(state.before);
    // Compared one by one, as Boxes has no equality operator; a failure also tells which box is
    // wrong.
    QCOMPARE(left.round, expected.round);
    QCOMPARE(left.previewSystem, expected.previewSystem);
    QCOMPARE(left.system, expected.system);
    // A command that said nothing written leaves no file behind.
    const bool wrote =
        state.calls.contains(QStringLiteral("inform: Saved to filename Berger6.txt"));
    // contains compares whole entries, so only the short form of the message counts as written.
    // Both directions are checked: a promised file must be there, and an unannounced one must not.
    QCOMPARE(QDir(controls.dataFolder.path()).entryList(QDir::Files).isEmpty(), !wrote);
}

void TestDrawCommands::textFileHoldsTheRounds()
{
    const Case state{.before = {"1", "4", "6"}, .lines = 3};
    Fakes fakes(state);
    Controls controls(state.before);
    SaveTextFileCommand(fakes, &controls.system, controls.dataFolder.path(), controls.ownFolder)
        .run(fakes);
    QFile written(QDir(controls.dataFolder.path()).filePath(QStringLiteral("Berger6.txt")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    for (const char *line : {"round 1", "round 2", "round 3"})
        QVERIFY2(text.contains(line), line);
    // The fake would supply any row asked for, so finding "round 4" would mean that the command
    // read beyond the three lines of the list.
    QVERIFY(!text.contains("round 4"));
}

void TestDrawCommands::textFileElsewhereSaysWhere()
{
    const Case state{.before = {"1", "4", "6"}};
    Fakes fakes(state);
    Controls controls(state.before);
    QTemporaryDir programFolder;
    // Must be changed before the command is built, since the path is handed over in its
    // constructor.
    controls.ownFolder = programFolder.path();
    SaveTextFileCommand(fakes, &controls.system, controls.dataFolder.path(), controls.ownFolder)
        .run(fakes);
    // Only the last entry matters here; the work entries come before it. The folder is formatted
    // by ShownPath, so the test follows whatever form that gives a path.
    QCOMPARE(fakes.log.last(),
             QStringLiteral("inform: Saved to filename Berger6.txt\nin the folder ") +
                 ShownPath::of(controls.dataFolder.path()));
}

// A command that notes what its runner gave it.
class ProbeCommand final : public DrawCommand
{
public:
    explicit ProbeCommand(QWidget *frame) : m_frame(frame) {}

    void run(CommandContext &context) override
    {
        ++runs;
        // The frame's state has to be sampled inside the job, because by the time click() returns
        // the runner has enabled the frame again.
        context.work(QStringLiteral("Working …"), [&](const Progress &progress) {
            progress(1, 2);
            enabledDuringWork = m_frame->isEnabled();
        });
        context.messages().inform(QStringLiteral("run %1").arg(runs));
    }

    int runs = 0;
    // Starts as true, so the test fails if the job never ran, and not only if the frame stayed
    // enabled.
    bool enabledDuringWork = true;

private:
    QWidget *m_frame;
};

void TestDrawCommands::runnerRunsAtEachPressAndGivesTheKeyboardBack()
{
    QWidget window;
    auto *frame = new QWidget(&window);
    new QLineEdit(frame); // first in the chain: where a lost focus would land
    auto *box = new QLineEdit(frame);
    auto *button = new QPushButton(QStringLiteral("Go"), frame);
    window.show();
    // Waits until the window is active, so that the box really holds the keyboard focus when the
    // runner disables the frame.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QCOMPARE(window.focusWidget(), box);

    FakeMessages messages;
    DrawCommandRunner runner(frame, messages);
    auto command = std::make_unique<ProbeCommand>(frame);
    // Taken before the pointer is moved into the runner. It stays valid only while the runner
    // keeps the command.
    ProbeCommand &probe = *command;
    runner.bind(button, std::move(command));
    // click() presses the button without giving it the focus, so the box keeps it until the work
    // begins. The second press shows that the same command object is run again.
    button->click();
    button->click();

    QCOMPARE(probe.runs, 2);
    QVERIFY(!probe.enabledDuringWork);
    QVERIFY(frame->isEnabled());
    QCOMPARE(messages.informed, (QStringList{QStringLiteral("run 1"), QStringLiteral("run 2")}));
    QCOMPARE(window.focusWidget(), box);
}

// Supplies main with the application object the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDrawCommands)
#include "tst_drawcommands.moc"
