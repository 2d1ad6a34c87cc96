#include "core/codeline.h"

#include "core/schedule.h"

#include <array>
#include <cstring>

namespace CodeLine {

QString PadNumber(qint16 n)
{
    const QString digits = QString::number(n);
    if (digits.size() > 4)
        return QString();
    return QString(4 - digits.size(), u'0') + digits;
}

namespace {

// The codes of 0 … 9999 side by side, so that writing a code is one copy.
const std::array<char, 4 * 10000> &codeTable()
{
    static const std::array<char, 4 * 10000> table = [] {
        std::array<char, 4 * 10000> codes{};
        for (std::size_t n = 0; n < 10000; ++n) {
            std::size_t rest = n;
            for (std::size_t i = 4; i-- > 0;) {
                codes[4 * n + i] = static_cast<char>('0' + rest % 10);
                rest /= 10;
            }
        }
        return codes;
    }();
    return table;
}

} // namespace

void append(const Schedule &schedule, int round, QByteArray &out)
{
    const qsizetype start = out.size();
    out.resize(start + 4 * schedule.competitors());
    char *cursor = out.data() + start;
    // Competitor numbers in a schedule run from 1 to 9998, so every code is in the table.
    const char *codes = codeTable().data();
    for (int g = 0; g < schedule.gamesPerRound(); ++g) {
        const Game game = schedule.game(round, g);
        std::memcpy(cursor, codes + 4 * game.white, 4);
        std::memcpy(cursor + 4, codes + 4 * game.black, 4);
        cursor += 8;
    }
}

} // namespace CodeLine
