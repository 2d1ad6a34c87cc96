#pragma once

#include "core/schedule.h"

#include <QByteArray>

#include <array>
#include <vector>

// Every line of one schedule in each of the three forms the listings make, written straight
// from the schedule: the text of every competitor in each form is prepared once, and a game
// is two copies. Line k of each form is the very text the listing rules make from line k of
// the form before it: code line, numbered code line, round line.
class ScheduleLines
{
public:
    enum class Form { codeLine, numberedCodeLine, roundLine };

    // competitors as for Schedule.
    explicit ScheduleLines(int competitors);

    const Schedule &schedule() const { return m_schedule; }
    int rounds() const { return m_schedule.rounds(); }

    // Appends line round (1 … rounds()) in form to out.
    void append(Form form, int round, QByteArray &out) const;

private:
    // A competitor's code, four characters with nothing between one and the next, so the
    // codes of a stretch of games lie one after the other.
    using Code = std::array<char, 4>;
    // A competitor's text in one form, at most seven characters, written by copying all
    // eight at once; where the length varies it is kept in the last one.
    using Piece = std::array<char, 8>;

    void appendCodeLine(int round, QByteArray &out) const;
    void appendNumberedCodeLine(int round, QByteArray &out) const;
    void appendRoundLine(int round, QByteArray &out) const;

    Schedule m_schedule;
    // By competitor number (0 unused): the code ("0012"); the code and a blank of a
    // numbered code line ("0012 "); the number and "-" as white of a round line ("12-");
    // the number and a blank as black ("12 ").
    std::vector<Code> m_codes;
    std::vector<Piece> m_numberedCodes;
    std::vector<Piece> m_whites;
    std::vector<Piece> m_blacks;
    // The games of any round line: every competitor's number and the character after it.
    qsizetype m_roundGamesLength = 0;
};

// A schedule's lines in one form: what a list holds when each of its lines is the line of
// that round of the schedule.
struct ScheduleLinesInForm
{
    const ScheduleLines *lines = nullptr;
    ScheduleLines::Form form = ScheduleLines::Form::codeLine;
};
