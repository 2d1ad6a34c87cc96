#pragma once

#include <QFont>
#include <QStringView>
#include <array>

// How far a line of plain ASCII text advances in one font, without laying the line out: the
// advance of every character and the kerning of every pair of neighbours, each measured once
// in that font, add up to the advance the font's own layout gives the line. A long round line
// is measured so in microseconds; laid out it costs milliseconds.
class TextAdvances
{
public:
    explicit TextAdvances(const QFont &font);

    const QFont &font() const { return m_font; }

    // Whether every character of text is printable ASCII, which is all this measures.
    static bool covers(QStringView text);

    // The advance of text from its first character to the start of character end (which may be
    // text.size()), text being covered.
    double advance(QStringView text, qsizetype end) const;
    double advance(QStringView text) const { return advance(text, text.size()); }

    // The advance of one character followed by its neighbour, less the neighbour's own: what a
    // character adds to a line, given what comes next.
    double step(QChar character, QChar next) const;
    double single(QChar character) const;

private:
    static constexpr int first = 0x20;
    static constexpr int count = 0x7f - first;

    QFont m_font;
    mutable std::array<double, count> m_singles;
    mutable std::array<double, count * count> m_pairs;
};
