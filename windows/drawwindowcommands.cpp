#include "windows/drawwindowcommands.h"

#include "windows/combinationslist.h"
#include "windows/copygridselectioncommand.h"
#include "windows/datacontrol.h"
#include "windows/datacontrolrows.h"
#include "windows/deleteallsystemscommand.h"
#include "windows/deletesystemcommand.h"
#include "windows/drawcommandrunner.h"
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

DrawWindowCommands::DrawWindowCommands(const Buttons &buttons, const Controls &controls,
                                       const QString &programFolder, const QString &ownFolder,
                                       Messages &messages, PairingAccess &pairing)
    : m_runner(std::make_unique<DrawCommandRunner>(controls.commandFrame, messages)),
      m_store(std::make_unique<DrawStoreSession>(programFolder, *m_runner, *controls.data)),
      m_rows(std::make_unique<DataControlRows>(*controls.data)),
      m_rounds(std::make_unique<CombinationsList>(*controls.rounds, controls.roundsView)),
      m_gridSelection(std::make_unique<DrawGridSelection>(controls.grid, *controls.data->model())),
      m_clipboard(std::make_unique<SystemClipboard>())
{
    bindPreview(buttons, controls);
    bindCreateAndDelete(buttons, controls, programFolder, ownFolder, pairing);
    m_copyGridSelection =
        m_runner->keep(std::make_unique<CopyGridSelectionCommand>(*m_gridSelection, *m_clipboard));
}

DrawWindowCommands::~DrawWindowCommands() = default;

void DrawWindowCommands::setWorkClock(LongWork::Clock clock)
{
    m_runner->setClock(std::move(clock));
}

void DrawWindowCommands::setCopyLimit(qint64 bytes)
{
    m_gridSelection->setLimit(bytes);
}

void DrawWindowCommands::bindPreview(const Buttons &buttons, const Controls &controls)
{
    using Round = PreviewRoundStepCommand::Direction;
    QLineEdit *round = controls.previewRound;
    QLineEdit *system = controls.previewSystem;
    CommandStore &store = *m_store;
    ShownRows &rows = *m_rows;
    m_runner->bind(buttons.showAll, std::make_unique<ShowAllRowsCommand>(store, rows));
    m_runner->bind(buttons.previousRound, std::make_unique<PreviewRoundStepCommand>(
                                              Round::Previous, round, system, store, rows));
    m_runner->bind(buttons.nextRound, std::make_unique<PreviewRoundStepCommand>(
                                          Round::Next, round, system, store, rows));
    m_runner->bind(buttons.previousSystem,
                   std::make_unique<PreviewSystemDownCommand>(system, round, store, rows));
    m_runner->bind(
        buttons.nextSystem,
        std::make_unique<PreviewSystemUpCommand>(
            PreviewSystemUpCommand::Boxes{system, round, controls.system}, store, rows, *m_rounds));
}

void DrawWindowCommands::bindCreateAndDelete(const Buttons &buttons, const Controls &controls,
                                             const QString &programFolder, const QString &ownFolder,
                                             PairingAccess &pairing)
{
    using Step = SystemNumberStepCommand::Direction;
    QLineEdit *system = controls.system;
    CommandStore &store = *m_store;
    ShownRows &rows = *m_rows;
    m_runner->bind(buttons.systemDown, std::make_unique<SystemNumberStepCommand>(
                                           Step::Down, system, controls.previewSystem));
    m_runner->bind(buttons.systemUp, std::make_unique<SystemNumberStepCommand>(
                                         Step::Up, system, controls.previewSystem));
    m_runner->bind(buttons.makeAndSave,
                   std::make_unique<SaveSystemCommand>(system, pairing, *m_rounds, store, rows));
    m_runner->bind(buttons.saveText, std::make_unique<SaveTextFileCommand>(
                                         *m_rounds, system, programFolder, ownFolder));
    m_runner->bind(buttons.deleteAll,
                   std::make_unique<DeleteAllSystemsCommand>(system, store, rows));
    m_runner->bind(buttons.deleteSystem,
                   std::make_unique<DeleteSystemCommand>(system, store, rows));
}
