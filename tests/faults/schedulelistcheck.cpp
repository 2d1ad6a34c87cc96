/*
 * Compares the text of round lines with lines built afresh from Schedule, and returns the first
 * difference as a message. The number of lines gives the number of competitors, which then decides
 * what each line must be. A short list that passes line by line is also parsed back into pairs, a
 * test that does not lean on Schedule.
 */
#include "schedulelistcheck.h"

#include "core/linelist.h"
#include "core/schedule.h"

#include <set>
#include <vector>

namespace {

// Only odd line counts reach this limit, so the longest list checked whole has 63 lines, for 64
// competitors.
constexpr int checkedWhole = 64;

// Round k of the circle method for n competitors, written as a round line.
QByteArray expectedLine(const Schedule &schedule, int round)
{
    QByteArray line = "Round (" + QByteArray::number(round) + ") ";
    for (int g = 0; g < schedule.gamesPerRound(); ++g) {
        const Game game = schedule.game(round, g);
        line += QByteArray::number(game.white) + '-' + QByteArray::number(game.black) + ' ';
    }
    // The blank after the last game stays, because problem() compares whole lines byte for byte.
    return line;
}

// Every competitor plays once in every round, and every pair meets once in the schedule.
QString roundRobinProblem(const LineList &list, int competitors)
{
    std::set<std::pair<int, int>> met;
    QByteArray line;
    for (int row = 0; row < list.lineCount(); ++row) {
        line.resize(0);
        list.appendLine(row, line);
        // Trimming drops the blank at the end, which split() would turn into an empty last game.
        const QList<QByteArray> parts = line.mid(line.indexOf(") ") + 2).trimmed().split(' ');
        std::vector<bool> plays(std::size_t(competitors) + 1, false);
        for (const QByteArray &part : parts) {
            const QList<QByteArray> sides = part.split('-');
            const int white = sides.value(0).toInt();
            const int black = sides.value(1).toInt();
            // The range tests come before the lookups in plays, which has room for indexes 0 to
            // competitors only.
            if (sides.size() != 2 || white < 1 || black < 1 || white > competitors ||
                black > competitors || plays[std::size_t(white)] || plays[std::size_t(black)])
                return QStringLiteral("round %1 is not a round of %2 competitors: \"%3\"")
                    .arg(row + 1)
                    .arg(competitors)
                    .arg(QString::fromLatin1(line));
            plays[std::size_t(white)] = plays[std::size_t(black)] = true;
            // The smaller number goes first, so 3-1 and 1-3 count as the same pair.
            if (!met.insert(std::minmax(white, black)).second)
                return QStringLiteral("%1 and %2 meet twice").arg(white).arg(black);
        }
    }
    // Repeated pairs have returned above, so a smaller set means pairs left out; 4 competitors
    // need 4 * 3 / 2 = 6.
    if (met.size() != std::size_t(competitors) * (competitors - 1) / 2)
        return QStringLiteral("not every pair meets");
    return {};
}

} // namespace

namespace ScheduleListCheck {

QString problem(const LineList &list, QRandomGenerator &random)
{
    const int lines = list.lineCount();
    if (lines == 0)
        return {};
    // An even number n plays n - 1 rounds: 3 lines mean 4 competitors, while 4 lines would mean 5
    // and are refused.
    const int competitors = lines + 1;
    if (competitors % 2 != 0 || competitors > 9998)
        return QStringLiteral("%1 lines are the rounds of no schedule").arg(lines);
    const Schedule schedule(competitors);

    std::vector<int> rows;
    if (lines <= checkedWhole) {
        for (int row = 0; row < lines; ++row)
            rows.push_back(row);
    } else {
        rows = {0, lines - 1};
        for (int i = 0; i < 4; ++i)
            rows.push_back(int(random.bounded(lines)));
    }
    QByteArray line;
    for (const int row : rows) {
        // appendLine() adds to what the buffer holds, so it is emptied for each row.
        line.resize(0);
        list.appendLine(row, line);
        if (line != expectedLine(schedule, row + 1))
            return QStringLiteral("line %1 of %2 is \"%3\", not round %1 of %4 competitors")
                .arg(row + 1)
                .arg(lines)
                .arg(QString::fromLatin1(line.left(200)))
                .arg(competitors);
    }
    return lines <= checkedWhole ? roundRobinProblem(list, competitors) : QString();
}

} // namespace ScheduleListCheck
