/*
 * Builds the draw window's commands and wires them to their buttons. The constructor first makes
 * the shared parts: the runner, the store session, the views of the rows, the rounds and the
 * grid's selection, and the clipboard. Two binding steps then hand those parts to the commands.
 * From there a press goes from the button through the runner to the command. The commands that
 * touch stored rows are given the same store and rows, so what one of them saves or deletes is
 * what the next one finds.
 */
#include "windows/drawwindowcommands.h"

#include "windows/combinationslist.h"
#include "windows/controlbuilder.h"
#include "windows/copygridselectioncommand.h"
#include "windows/datacontrol.h"
#include "windows/datacontrolrows.h"
#include "windows/deleteallsystemscommand.h"
#include "windows/deletesystemcommand.h"
#include "windows/drawcommandrunner.h"
#include "windows/drawgrid.h"
#include "windows/drawgridselection.h"
#include "windows/drawstoresession.h"
#include "windows/previewroundstepcommand.h"
#include "windows/previewsystemdowncommand.h"
#include "windows/previewsystemupcommand.h"
#include "windows/savesystemcommand.h"
#include "windows/savetextfilecommand.h"
#include "windows/showallrowscommand.h"
#include "windows/systemclipboard.h"
#include "windows/systemnumberstepcommand.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListView>

namespace {

QLineEdit *box(const ControlBuilder &controls, const char *name)
{
    return controls.control<QLineEdit>(name);
}

QAbstractButton *button(const ControlBuilder &controls, const char *name)
{
    return controls.control<QAbstractButton>(name);
}

} // namespace

// The order of the members in the class decides the order of creation, and it matters: the store
// session takes *m_runner, so the runner must be declared before it. Data1 is dereferenced at once
// and asked for its model, so the controls must have been built, and the model must exist, before
// this runs.
DrawWindowCommands::DrawWindowCommands(const ControlBuilder &controls, RoundLineList &rounds,
                                       const QString &programFolder, const QString &ownFolder,
                                       Messages &messages, PairingAccess &pairing)
    : m_runner(std::make_unique<DrawCommandRunner>(controls.control<QWidget>("Frame5"), messages)),
      m_store(std::make_unique<DrawStoreSession>(programFolder, *m_runner,
                                                 *controls.control<DataControl>("Data1"))),
      m_rows(std::make_unique<DataControlRows>(*controls.control<DataControl>("Data1"))),
      m_rounds(std::make_unique<CombinationsList>(rounds,
                                                  controls.control<QListView>("ListKombinacije"))),
      m_gridSelection(std::make_unique<DrawGridSelection>(
          controls.control<DrawGrid>("DBGrid1"), *controls.control<DataControl>("Data1")->model())),
      m_clipboard(std::make_unique<SystemClipboard>())
{
    bindPreview(controls);
    bindCreateAndDelete(controls, programFolder, ownFolder, pairing);
    // This command has no button, so the runner keeps it and gives back the function that
    // copyGridSelection() calls. Until this line that function is empty, and calling an empty
    // std::function throws.
    m_copyGridSelection =
        m_runner->keep(std::make_unique<CopyGridSelectionCommand>(*m_gridSelection, *m_clipboard));
}

// Defined here because the header only names the classes its pointers own, and unique_ptr needs
// the full type to delete.
DrawWindowCommands::~DrawWindowCommands() = default;

void DrawWindowCommands::setWorkClock(LongWork::Clock clock)
{
    m_runner->setClock(std::move(clock));
}

void DrawWindowCommands::setCopyLimit(qint64 bytes)
{
    m_gridSelection->setLimit(bytes);
}

void DrawWindowCommands::bindPreview(const ControlBuilder &controls)
{
    using Round = PreviewRoundStepCommand::Direction;
    // The two boxes change places between the commands below: round first for the round steps,
    // system first for the system steps. Both are QLineEdit pointers, so the compiler does not
    // catch a swap.
    QLineEdit *round = box(controls, "txtKoloVnos");
    QLineEdit *system = box(controls, "txtSystemVnos");
    CommandStore &store = *m_store;
    ShownRows &rows = *m_rows;
    m_runner->bind(button(controls, "Command1"), std::make_unique<ShowAllRowsCommand>(store, rows));
    m_runner->bind(
        button(controls, "cmdKoloVnosMinus"),
        std::make_unique<PreviewRoundStepCommand>(Round::Previous, round, system, store, rows));
    m_runner->bind(
        button(controls, "cmdKoloVnosPlus"),
        std::make_unique<PreviewRoundStepCommand>(Round::Next, round, system, store, rows));
    m_runner->bind(button(controls, "cmdSystemVnosMinus"),
                   std::make_unique<PreviewSystemDownCommand>(system, round, store, rows));
    // Unlike the step down, this one also gets txtBrisiSystem and the list of rounds. The boxes
    // are filled in by position: system, round, then txtBrisiSystem.
    m_runner->bind(
        button(controls, "cmdSystemVnosPlus"),
        std::make_unique<PreviewSystemUpCommand>(
            PreviewSystemUpCommand::Boxes{system, round, box(controls, "txtBrisiSystem")}, store,
            rows, *m_rounds));
}

void DrawWindowCommands::bindCreateAndDelete(const ControlBuilder &controls,
                                             const QString &programFolder, const QString &ownFolder,
                                             PairingAccess &pairing)
{
    using Step = SystemNumberStepCommand::Direction;
    // Here system is txtBrisiSystem, while in bindPreview the same name stands for txtSystemVnos.
    // The save and delete commands are given this box alone; only the two step buttons get the
    // preview's box as well.
    QLineEdit *system = box(controls, "txtBrisiSystem");
    QLineEdit *previewSystem = box(controls, "txtSystemVnos");
    CommandStore &store = *m_store;
    ShownRows &rows = *m_rows;
    m_runner->bind(button(controls, "cmdMinus2"),
                   std::make_unique<SystemNumberStepCommand>(Step::Down, system, previewSystem));
    m_runner->bind(button(controls, "cmdPlus2"),
                   std::make_unique<SystemNumberStepCommand>(Step::Up, system, previewSystem));
    m_runner->bind(button(controls, "cmdKreirajSystem"),
                   std::make_unique<SaveSystemCommand>(system, pairing, *m_rounds, store, rows));
    m_runner->bind(
        button(controls, "cmdSnimiTekst"),
        std::make_unique<SaveTextFileCommand>(*m_rounds, system, programFolder, ownFolder));
    m_runner->bind(button(controls, "cmdDelete_all"),
                   std::make_unique<DeleteAllSystemsCommand>(system, store, rows));
    m_runner->bind(button(controls, "cmdIzbrisiSystem"),
                   std::make_unique<DeleteSystemCommand>(system, store, rows));
}
