#pragma once

#include "windows/competitors.h"
#include "windows/drawwindowaccess.h"
#include "windows/pairingaccess.h"
#include "windows/roundsonpaper.h"
#include "windows/tournamentresults.h"

#include <QObject>
#include <QString>
#include <memory>

class BergerZreb;
class LineList;
class Messages;
class PrintDialog;
class RoundRobin;
class SaveDialog;

// The program: the pairing window from the start, the draw window from the first run on,
// and the end of the program when the draw window ends it.
class Program final : public QObject, private DrawWindowAccess, private PairingAccess
{
    Q_OBJECT

public:
    // dataFolder: where the store and the text files live; firstSaveFolder: where the save
    // dialogs open until the user chooses a folder, the data folder unless given. The first
    // two forms use the platform's print and save dialogs.
    Program(const QString &dataFolder, Messages &messages);
    Program(const QString &dataFolder, const QString &firstSaveFolder, Messages &messages);
    Program(const QString &dataFolder, Messages &messages, PrintDialog &printDialog,
            SaveDialog &saveDialog);
    ~Program() override;

    // The folder the program itself lies in; unless set, the data folder, as for a portable
    // copy. A text file saved elsewhere is reported with its folder, and no save writes over the
    // program or its reader of old files there.
    void setOwnFolder(const QString &folder);

    // Opens the pairing window.
    void start();

    RoundRobin &pairingWindow() const { return *m_pairingWindow; }

    // The draw window, or null before the first run has created it.
    BergerZreb *drawWindow() const { return m_drawWindow.get(); }

    // The competitors' names, which the lists' commands hand out and their dialog edits.
    Competitors &competitors() { return m_competitors; }

    // What the lists hand out on paper and to spreadsheets.
    RoundsOnPaper &paper() { return m_paper; }

    // The Results window the lists' "Results…" opens.
    TournamentResults &results() { return m_results; }

signals:
    // The draw window was closed or "Exit" was pressed.
    void ended();

private:
    void createPairingWindow();
    Competitors::PairedCompetitors pairedCompetitors();
    Competitors::Pairing pairing();
    BergerZreb &ensureDrawWindow();

    DerivedLineList &combinations() override;
    void showDrawWindow() override;
    void printRounds(const LineList &rounds, int typed, QWidget *commands) override;
    void saveRoundsAsPdf(const LineList &rounds, int typed, QWidget *commands) override;
    void saveRoundsAsCsv(const LineList &rounds, int typed, QWidget *commands) override;
    void saveRoundsAsCalendar(const LineList &rounds, int typed, QWidget *commands) override;
    void chooseRoundsOnPaper(const LineList &rounds, QWidget *commands) override;
    void editCompetitors(QWidget *parent) override;
    void openResults(const LineList &rounds, int typed) override;
    void runPairing(const QString &count) override;

    QString m_programFolder;
    QString m_ownFolder;
    Messages &m_messages;
    std::unique_ptr<PrintDialog> m_platformPrintDialog;
    std::unique_ptr<SaveDialog> m_platformSaveDialog;
    Competitors m_competitors;
    RoundsOnPaper m_paper;
    TournamentResults m_results;
    // The draw window's list follows the pairing window's lists, so it goes first.
    std::unique_ptr<RoundRobin> m_pairingWindow;
    std::unique_ptr<BergerZreb> m_drawWindow;
};
