#include "codeline.h"

#include "schedule.h"

namespace CodeLine {

QString PadNumber(qint16 n)
{
    const QString digits = QString::number(n);
    if (digits.size() > 4)
        return QString();
    return QString(4 - digits.size(), u'0') + digits;
}

namespace {

// Competitor numbers in a schedule never exceed 9998, so the code is always four digits.
void appendCode(qint16 competitor, char *out)
{
    int n = competitor;
    for (int i = 3; i >= 0; --i) {
        out[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
}

} // namespace

void append(const Schedule &schedule, int round, QByteArray &out)
{
    const qsizetype start = out.size();
    out.resize(start + 4 * schedule.competitors());
    char *cursor = out.data() + start;
    for (int g = 0; g < schedule.gamesPerRound(); ++g) {
        const Game game = schedule.game(round, g);
        appendCode(game.white, cursor);
        appendCode(game.black, cursor + 4);
        cursor += 8;
    }
}

} // namespace CodeLine
