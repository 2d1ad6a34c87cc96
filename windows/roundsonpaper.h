#pragma once

#include "print/roundchoice.h"
#include "windows/longwork.h"
#include "windows/programfiles.h"
#include "windows/savechooser.h"

#include "core/competitornames.h"
#include "core/resulttable.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

struct TournamentPlan;
class LineList;
class Messages;
class PrintDialog;
class RoundChoiceDialog;
class SaveDialog;
class QWidget;

// A round list handed out: on paper with "Print…" and its preview and "Save as PDF…", the
// same document for both, to spreadsheets with "Save as CSV…" and to calendars with "Save as
// calendar…", all with the competitors' names as they stand. An empty list does nothing but say
// so, and names for another number of competitors than the list's are never dropped unasked:
// the user chooses numbers only, a new schedule for the names, or nothing.
//
// Each command may be given the count typed for the list's schedule: an odd one stands for its
// even schedule less the bye. Without names, that count is what is handed out; with names, the
// names' count.
class RoundsOnPaper
{
    Q_DECLARE_TR_FUNCTIONS(RoundsOnPaper)

public:
    // Beyond this many pages the preview, which keeps every page, is left out and the print
    // dialog opens alone.
    static constexpr int largestPreview = 500;

    // Pairs count in the pairing window, as if it had been typed there; every round list is
    // refilled when it returns.
    using Pairing = std::function<void(int count)>;

    // firstSaveFolder: where the save dialog opens until the user has chosen a folder (the home
    // folder while the folder it is to open in is not there); names and plan: the competitors'
    // names and how the tournament is played, read at each command; pair: how a schedule for
    // the names is made when the user asks for one; programFiles: the files no save may write
    // over.
    RoundsOnPaper(Messages &messages, PrintDialog &printDialog, SaveDialog &saveDialog,
                  const QString &firstSaveFolder, const CompetitorNames &names,
                  const TournamentPlan &plan, Pairing pair, const ProgramFiles &programFiles);

    // The data folder whose results the paper commands show, read at each command and never
    // changed from here; without one, paper carries no results.
    void setResultsFolder(const QString &folder) { m_resultsFolder = folder; }

    // The files no save may write over from now on, once the program's folder is known.
    void setProgramFiles(const ProgramFiles &programFiles)
    {
        m_saveChooser.setProgramFiles(programFiles);
    }

    // The print dialog with a preview of the schedule of rounds; commands are held back
    // while pages are drawn. typed: the count typed for the list's schedule, 0 for none.
    void print(const LineList &rounds, QWidget *commands, int typed = 0);

    // Asks where to save the PDF, proposing the tournament's title ("Spring Open 2027.pdf") or
    // else "Berger<N>.pdf", N the competitors of the schedule of rounds, in the folder last
    // used for a PDF, then writes it there; says only why it was not written.
    void saveAsPdf(const LineList &rounds, QWidget *commands, int typed = 0);

    // The same for the CSV ("Berger<N>.csv"), in the folder last used for a CSV: the rounds
    // as the plan pairs them, with their dates when it has them.
    void saveAsCsv(const LineList &rounds, QWidget *commands, int typed = 0);

    // The same for the calendar ("Berger<N>.ics"), in the folder last used for a calendar: an
    // event a round on the plan's dates; refused while the plan has no dates.
    void saveAsCalendar(const LineList &rounds, QWidget *commands, int typed = 0);

    // "Rounds on paper…": the dialog that chooses the rounds Print… and Save as PDF… put on
    // paper from now on, of the schedule of rounds, over the window of commands.
    void chooseRounds(const LineList &rounds, QWidget *commands);
    // The rounds Print… and Save as PDF… put on paper.
    const RoundChoice &roundChoice() const { return m_choice; }

    // The clock the printing and the PDF's long work count by; the steady one unless a test
    // hands in its own.
    void setWorkClock(LongWork::Clock clock) { m_workClock = std::move(clock); }

private:
    // What is handed out: the number of competitors and the names that go with them.
    struct Handout
    {
        int competitors = 0;
        CompetitorNames names;
    };

    // What the list's schedule hands out, or nothing when the list is empty (the user is told
    // so) or the user cancelled. Names for another schedule make the user choose: the list
    // with numbers only, or the names' schedule, made in the pairing window, which the list
    // then holds.
    std::optional<Handout> handout(const LineList &rounds, int typed);
    // The results typed for the schedule handed out, nothing when none were typed for it.
    std::optional<ResultTable> resultsFor(const Handout &given) const;
    // The name a save dialog proposes: the tournament's title as a file name, or, without a
    // title that can serve, the numbered name ("Berger10.pdf").
    QString proposedName(const QString &numbered, QLatin1String extension) const;
    // Whether the list holds a schedule to put on paper; if not, the user is told so.
    bool holdsSchedule(const LineList &rounds);
    // Whether the rounds chosen for paper are rounds of the schedule of the list; if not, the
    // user is told so.
    bool holdsChosenRounds(const LineList &rounds);
    // The rounds of the schedule of the list, through every cycle.
    int roundsOf(const LineList &rounds) const;
    // The path the user chose in the save dialog, from the folder given, or empty; folder
    // becomes the one chosen. One of the program's own files is refused with a message, as
    // if the dialog had been cancelled.
    QString chooseFile(const QString &title, const QString &fileName, const QString &filter,
                       const QString &suffix, QString &folder, QWidget *commands);

    Messages &m_messages;
    PrintDialog &m_printDialog;
    SaveChooser m_saveChooser;
    const CompetitorNames &m_names;
    const TournamentPlan &m_plan;
    Pairing m_pair;
    QString m_resultsFolder;
    QString m_pdfFolder;
    QString m_csvFolder;
    QString m_calendarFolder;
    LongWork::Clock m_workClock;
    RoundChoice m_choice;
    QPointer<RoundChoiceDialog> m_choiceDialog;
};
