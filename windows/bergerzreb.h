#pragma once

#include "windows/longwork.h"

#include <QList>
#include <QWidget>
#include <memory>

class Competitors;
class ControlBuilder;
class DataControl;
class DrawGrid;
class DrawWindowCommands;
class Messages;
class PairingAccess;
class QFrame;
class QListView;
class RoundLineList;
class RoundsOnPaper;

// The draw window: the current schedule's round lines beside the stored systems, with the
// commands that make, store, browse, delete and export them. Its controls come from its table
// (DrawWindowTable), its presses are the command classes DrawWindowCommands binds.
class TournamentResults;

class BergerZreb final : public QWidget
{
    Q_OBJECT

public:
    BergerZreb(const QString &programFolder, Messages &messages, PairingAccess &pairing,
               RoundsOnPaper &paper, Competitors &competitors, TournamentResults &results,
               QWidget *parent = nullptr);
    ~BergerZreb() override;

    // The load: opens the store and shows every stored row.
    void Form_Load();

    // The grid's column set-up, after every refresh of the data control.
    void NastavitveGridaZreb();

    RoundLineList &combinations() const { return *ListKombinacije; }

    DataControl &dataControl() const { return *Data1; }

    // The folder the program itself lies in; unless set, the folder given at construction, as
    // for a portable copy. While the two differ (an installed program keeps its files in the
    // user's data folder), "Save text" says under its sentence where the file went.
    void setOwnFolder(const QString &folder) { m_ownFolder = folder; }

    // The clock the window's long work reads, in place of the steady one: a test sets each
    // moment with it.
    void setWorkClock(LongWork::Clock clock);
    // The most text a copy of the grid's selection makes, in bytes; a test makes it small.
    void setCopyLimit(qint64 bytes);

signals:
    // The user closed the window or pressed "Exit": the program ends.
    void programEndRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setUpCombinations();
    void setUpGrid();
    void connectCommands(const ControlBuilder &controls);
    void centreOnScreen();

    QString m_programFolder;
    QString m_ownFolder;
    Messages &m_messages;
    PairingAccess &m_pairing;
    RoundsOnPaper &m_paper;
    Competitors &m_competitors;
    TournamentResults &m_results;
    std::unique_ptr<DrawWindowCommands> m_commands;

    // The controls the window itself wires; the commands find theirs in the table.
    QFrame *Frame5;
    RoundLineList *ListKombinacije;
    QListView *m_combinationsView;
    DrawGrid *DBGrid1;
    DataControl *Data1;
};
