#pragma once

#include <QFont>
#include <QLatin1String>
#include <QStringView>
#include <array>
#include <limits>

// How far a line of plain ASCII text advances in one font, without laying the line out: the
// advance of every character and the kerning of every pair of neighbours, each measured once
// in that font, add up to the advance the font's own layout gives the line. The font keeps
// its advances in 64ths of a pixel, and so does this, so the sums are exact. A long round
// line is measured so in microseconds; laid out it costs milliseconds.
class TextAdvances
{
public:
    // An advance in 64ths of a pixel.
    using Units = qint32;
    static constexpr double unitsPerPixel = 64;

    explicit TextAdvances(const QFont &font);

    const QFont &font() const { return m_font; }

    // Whether character is printable ASCII, which is all this measures.
    static bool covers(QChar character) { return char16_t(character.unicode() - first) < count; }
    // Whether every character of text is.
    static bool covers(QStringView text);
    // The same for a line's bytes, each byte one character.
    static bool covers(QLatin1String text);

    // The advance of text from its first character to the start of character end (which may be
    // text.size()), text being covered.
    double advance(QStringView text, qsizetype end) const { return advanceOf(text, end); }
    double advance(QLatin1String text, qsizetype end) const { return advanceOf(text, end); }
    double advance(QStringView text) const { return advance(text, text.size()); }
    double advance(QLatin1String text) const { return advance(text, text.size()); }

    // The advance of one covered character followed by its covered neighbour, less the
    // neighbour's own: what a character adds to a line, given what comes next.
    Units step(QChar character, QChar next) const
    {
        Units &advance = m_pairs[index(character) * count + index(next)];
        if (advance == unmeasured)
            advance = measuredStep(character, next);
        return advance;
    }
    // What the last character of a line adds to it.
    Units single(QChar character) const
    {
        Units &advance = m_singles[index(character)];
        if (advance == unmeasured)
            advance = measured(QString(character));
        return advance;
    }

private:
    static constexpr int first = 0x20;
    static constexpr int count = 0x7f - first;
    static constexpr Units unmeasured = std::numeric_limits<Units>::min();

    static int index(QChar character) { return character.unicode() - first; }
    template <typename Text> double advanceOf(Text text, qsizetype end) const
    {
        qint64 total = 0;
        for (qsizetype i = 0; i < end; ++i)
            total += i + 1 < text.size() ? step(text[i], text[i + 1]) : single(text[i]);
        return double(total) / unitsPerPixel;
    }
    Units measured(const QString &text) const;
    Units measuredStep(QChar character, QChar next) const;

    QFont m_font;
    mutable std::array<Units, count> m_singles;
    mutable std::array<Units, count * count> m_pairs;
};
