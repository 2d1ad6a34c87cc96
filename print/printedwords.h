#pragma once

#include <QCoreApplication>
#include <QString>

// The words of the printout and the PDF that more than one piece of it shows or measures: the
// tables' headings, the bye and the rounds' titles, in the user's language.
class PrintedWords
{
    Q_DECLARE_TR_FUNCTIONS(PrintedWords)

public:
    static QString board() { return tr("Board"); }
    static QString white() { return tr("White"); }
    static QString black() { return tr("Black"); }
    static QString result() { return tr("Result"); }
    // The captions of the standings, on their own pages and at the crosstable's row ends.
    static QString standings() { return tr("Standings"); }
    static QString place() { return tr("Place"); }
    static QString number() { return tr("No."); }
    static QString name() { return tr("Name"); }
    static QString points() { return tr("Points"); }
    static QString games() { return tr("Games"); }
    // The line under a round of the one who sits it out: number, and name if known.
    static QString bye(const QString &competitor) { return tr("Bye: %1").arg(competitor); }
    static QString round(int number) { return tr("Round %1").arg(number); }
    // A round's heading with when it is played: its date, and time if set.
    static QString datedRound(int number, const QString &when)
    {
        return tr("Round %1, %2").arg(number).arg(when);
    }
    // The days of a tournament, from its first round to its last.
    static QString period(const QString &first, const QString &last)
    {
        return tr("%1 – %2").arg(first, last);
    }
    // The tournament's days and where it is played.
    static QString periodAndVenue(const QString &period, const QString &venue)
    {
        return tr("%1, %2").arg(period, venue);
    }
    // The title of a round's table that goes on from the column or page before; the number
    // is text so that the widest title can be measured.
    static QString continuedRound(const QString &number)
    {
        return tr("Round %1 (continued)").arg(number);
    }
    static QString title(int competitors)
    {
        return tr("Round-robin schedule for %1 competitors").arg(competitors);
    }
    static QString page(int number, int pages)
    {
        return tr("page %1 of %2").arg(number).arg(pages);
    }
};
