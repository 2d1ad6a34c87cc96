#pragma once

#include "core/namelimit.h"
#include "core/tournamentplan.h"

#include <QByteArray>
#include <QSet>
#include <QString>

// The tournament's title and plan as the names file keeps them, one setting a line in words a
// person reads and edits ("Pairing table: FIDE Berger tables", "Round 3: 2027-04-17"). A file
// need not hold every setting: one it leaves out keeps its default.
namespace SettingsLines {

// The reason line number (from 1) of the file breaks the name limit.
QString breachReason(int number, NameLimit::Breach breach);

// Every setting, each line ended by LF: the title, the table, cycles, first date, start time,
// days between rounds, each round's own date, venue, points and tie-breaks.
QByteArray bytes(const QString &title, const TournamentPlan &plan);

// The most bytes bytes() makes, with CR LF for every line end, as a file edited by hand may have.
qint64 largestSize();

// Reads the settings a line at a time.
class Reader
{
public:
    // Takes one line of the file (without its LF), number from 1. False when it is no setting,
    // repeats one, or holds a value out of its bounds, and then *problem names the line.
    bool take(int number, const QByteArray &line, QString *problem);
    // After the last line: false when the settings disagree among themselves (*problem says how).
    bool finish(QString *problem) const;

    const QString &title() const { return m_title; }
    const TournamentPlan &plan() const { return m_plan; }

private:
    bool takeValue(const QString &key, const QString &value);

    QString m_title;
    TournamentPlan m_plan;
    QSet<QString> m_seen;
    // The highest round given its own date so far.
    int m_lastRound = 0;
};

} // namespace SettingsLines
