#pragma once

#include "core/schedule.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

// The text file's bytes formatted from the schedule's closed form by a plain loop into one
// reused buffer, handed on whenever a chunk is full and at the end. The decimal text of every
// competitor is made once, with the games' "-" and " " around it, and copied per game.
class PlainRoundText
{
public:
    // Calls hand(data, size) with every chunk of the text of competitors' rounds, in order;
    // false as soon as hand does.
    template <typename Hand> static bool make(int competitors, Hand &&hand)
    {
        PlainRoundText text(competitors);
        const Schedule schedule(competitors);
        for (int round = 1; round <= schedule.rounds(); ++round) {
            text.append("Round (");
            text.m_end = std::to_chars(text.m_end, text.m_end + 8, round).ptr;
            text.append(") ");
            schedule.forEachGame(round, [&text](int white, int black) {
                text.copy(text.m_whites[std::size_t(white)]);
                text.copy(text.m_blacks[std::size_t(black)]);
            });
            text.append("\r\n");
            if (text.size() >= chunk && !text.handOn(hand))
                return false;
        }
        text.append("\r\n\r\n\r\n");
        return text.handOn(hand);
    }

private:
    static constexpr std::size_t chunk = 1 << 20;
    // Room for the longest round line beyond a full chunk.
    static constexpr std::size_t room = 64 << 10;

    // A competitor's text as one side of a game: "<digits>-" for white, "<digits> " for black.
    struct Side
    {
        std::array<char, 8> bytes{};
        std::size_t size = 0;
    };

    explicit PlainRoundText(int competitors);

    void append(std::string_view text)
    {
        std::memcpy(m_end, text.data(), text.size());
        m_end += text.size();
    }
    // Copies all eight bytes, which the room allows, and keeps the side's own.
    void copy(const Side &side)
    {
        std::memcpy(m_end, side.bytes.data(), side.bytes.size());
        m_end += side.size;
    }
    std::size_t size() const { return std::size_t(m_end - m_buffer.data()); }
    template <typename Hand> bool handOn(Hand &hand)
    {
        const std::size_t full = size();
        m_end = m_buffer.data();
        return hand(m_buffer.data(), full);
    }

    std::vector<char> m_buffer;
    char *m_end = m_buffer.data();
    std::vector<Side> m_whites;
    std::vector<Side> m_blacks;
};
