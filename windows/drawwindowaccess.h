#pragma once

class DerivedLineList;
class LineList;
class QWidget;

// What a pairing run needs of the draw window, which the pairing window cannot see itself, and
// what the commands of its round list need: paper, files and the competitors' names.
class DrawWindowAccess
{
public:
    virtual ~DrawWindowAccess() = default;

    // The draw window's combinations list. The first access creates the window and has
    // it loaded before it returns.
    virtual DerivedLineList &combinations() = 0;

    // Shows the draw window, modeless.
    virtual void showDrawWindow() = 0;

    // "Print…" of a round list; commands are held back while it prints. typed: the count
    // typed for the list's schedule, which may be odd.
    virtual void printRounds(const LineList &rounds, int typed, QWidget *commands) = 0;

    // "Save as PDF…" of a round list, as the draw window's own list does it.
    virtual void saveRoundsAsPdf(const LineList &rounds, int typed, QWidget *commands) = 0;

    // "Save as CSV…" of a round list, as the draw window's own list does it.
    virtual void saveRoundsAsCsv(const LineList &rounds, int typed, QWidget *commands) = 0;

    // "Save as calendar…" of a round list, as the draw window's own list does it.
    virtual void saveRoundsAsCalendar(const LineList &rounds, int typed, QWidget *commands) = 0;

    // "Rounds on paper…" of a round list: which rounds go on paper, for both lists.
    virtual void chooseRoundsOnPaper(const LineList &rounds, QWidget *commands) = 0;

    // "Competitors…": the dialog of the competitors' names over the window of parent.
    virtual void editCompetitors(QWidget *parent) = 0;

    // "Results…": the Results window for the tournament of the list of rounds, made from
    // typed competitors (0 when not typed).
    virtual void openResults(const LineList &rounds, int typed) = 0;
};
