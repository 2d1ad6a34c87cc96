#include "plainroundtext.h"

#include <utility>

PlainRoundText::PlainRoundText(int competitors)
    : m_buffer(chunk + room), m_whites(std::size_t(competitors) + 1),
      m_blacks(std::size_t(competitors) + 1)
{
    for (int competitor = 1; competitor <= competitors; ++competitor) {
        for (auto [sides, after] : {std::pair{&m_whites, '-'}, std::pair{&m_blacks, ' '}}) {
            Side &side = (*sides)[std::size_t(competitor)];
            char *end = std::to_chars(side.bytes.data(), side.bytes.data() + 7, competitor).ptr;
            *end++ = after;
            side.size = std::size_t(end - side.bytes.data());
        }
    }
}
