#include "app/program.h"

#include "app/qtprintdialog.h"
#include "app/qtsavedialog.h"

#include "core/roundlinelist.h"
#include "files/buildingfile.h"
#include "windows/bergerzreb.h"
#include "windows/clearonclicklineedit.h"
#include "windows/roundrobin.h"
#include "windows/windowaccessibility.h"

#include <QPushButton>

Program::Program(const QString &dataFolder, Messages &messages)
    : Program(dataFolder, dataFolder, messages)
{
}

Program::Program(const QString &dataFolder, const QString &firstSaveFolder, Messages &messages)
    : m_programFolder(dataFolder), m_ownFolder(dataFolder), m_messages(messages),
      m_platformPrintDialog(std::make_unique<QtPrintDialog>()),
      m_platformSaveDialog(std::make_unique<QtSaveDialog>()),
      m_competitors(dataFolder, messages, pairedCompetitors(), pairing()),
      m_paper(messages, *m_platformPrintDialog, *m_platformSaveDialog, firstSaveFolder,
              m_competitors.names(), m_competitors.plan(), pairing(),
              ProgramFiles(dataFolder, dataFolder)),
      m_results(dataFolder, messages, *m_platformSaveDialog, firstSaveFolder, m_competitors,
                ProgramFiles(dataFolder, dataFolder))
{
    BuildingFile::keepRecordsIn(dataFolder);
    m_paper.setResultsFolder(dataFolder);
    m_competitors.load();
    createPairingWindow();
}

Program::Program(const QString &dataFolder, Messages &messages, PrintDialog &printDialog,
                 SaveDialog &saveDialog)
    : m_programFolder(dataFolder), m_ownFolder(dataFolder), m_messages(messages),
      m_competitors(dataFolder, messages, pairedCompetitors(), pairing()),
      m_paper(messages, printDialog, saveDialog, dataFolder, m_competitors.names(),
              m_competitors.plan(), pairing(), ProgramFiles(dataFolder, dataFolder)),
      m_results(dataFolder, messages, saveDialog, dataFolder, m_competitors,
                ProgramFiles(dataFolder, dataFolder))
{
    BuildingFile::keepRecordsIn(dataFolder);
    m_paper.setResultsFolder(dataFolder);
    m_competitors.load();
    createPairingWindow();
}

Competitors::PairedCompetitors Program::pairedCompetitors()
{
    return [this] {
        const int rounds = m_pairingWindow ? m_pairingWindow->roundLines().lineCount() : 0;
        return rounds > 0 ? rounds + 1 : 0;
    };
}

Competitors::Pairing Program::pairing()
{
    return [this](int count) { runPairing(QString::number(count)); };
}

void Program::createPairingWindow()
{
    WindowAccessibility::install();
    m_pairingWindow =
        std::make_unique<RoundRobin>(m_messages, static_cast<DrawWindowAccess &>(*this));
}

Program::~Program()
{
    m_drawWindow.reset();
    BuildingFile::keepRecordsIn(QString());
}

void Program::setOwnFolder(const QString &folder)
{
    m_ownFolder = folder;
    m_paper.setProgramFiles(ProgramFiles(m_programFolder, folder));
    m_results.setProgramFiles(ProgramFiles(m_programFolder, folder));
    if (m_drawWindow)
        m_drawWindow->setOwnFolder(folder);
}

void Program::start()
{
    m_pairingWindow->show();
    m_pairingWindow->activateWindow();
}

BergerZreb &Program::ensureDrawWindow()
{
    if (!m_drawWindow) {
        m_drawWindow = std::make_unique<BergerZreb>(m_programFolder, m_messages,
                                                    static_cast<PairingAccess &>(*this), m_paper,
                                                    m_competitors, m_results);
        m_drawWindow->setOwnFolder(m_ownFolder);
        connect(m_drawWindow.get(), &BergerZreb::programEndRequested, this, &Program::ended);
        m_drawWindow->Form_Load();
    }
    return *m_drawWindow;
}

DerivedLineList &Program::combinations()
{
    return ensureDrawWindow().combinations();
}

void Program::showDrawWindow()
{
    BergerZreb &window = ensureDrawWindow();
    // Every run brings the draw window to the front with the keyboard, as its first showing
    // does, so that the user sees it changed; it is modeless, so the pairing window stays
    // usable behind it.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

void Program::printRounds(const LineList &rounds, int typed, QWidget *commands)
{
    m_paper.print(rounds, commands, typed);
}

void Program::saveRoundsAsPdf(const LineList &rounds, int typed, QWidget *commands)
{
    m_paper.saveAsPdf(rounds, commands, typed);
}

void Program::saveRoundsAsCsv(const LineList &rounds, int typed, QWidget *commands)
{
    m_paper.saveAsCsv(rounds, commands, typed);
}

void Program::saveRoundsAsCalendar(const LineList &rounds, int typed, QWidget *commands)
{
    m_paper.saveAsCalendar(rounds, commands, typed);
}

void Program::chooseRoundsOnPaper(const LineList &rounds, QWidget *commands)
{
    m_paper.chooseRounds(rounds, commands);
}

void Program::editCompetitors(QWidget *parent)
{
    m_competitors.edit(parent);
}

void Program::openResults(const LineList &rounds, int typed)
{
    m_results.open(rounds, typed);
}

void Program::runPairing(const QString &count)
{
    // A closed pairing window is only hidden: a run driven from the draw window uses it
    // as it is and leaves it hidden.
    m_pairingWindow->playersBox()->setText(count);
    m_pairingWindow->goButton()->click();
}
