#include "pdf/glyphcharacters.h"

#include "pdf/fonttable.h"

#include <algorithm>

namespace {

constexpr qint64 maxpNumGlyphs = 4;
constexpr char32_t lastCharacter = 0x10FFFF;
// TrueType glyph indices are 16-bit, so a font without a glyph count has at most this many.
constexpr int mostGlyphs = 0x10000;

// Whether a subtable of 'cmap' maps Unicode characters: any Unicode platform encoding, or
// Windows' BMP and full repertoire encodings.
bool isUnicode(quint16 platform, quint16 encoding)
{
    constexpr quint16 unicodePlatform = 0;
    constexpr quint16 windowsPlatform = 3;
    constexpr quint16 windowsBmp = 1;
    constexpr quint16 windowsFull = 10;
    return platform == unicodePlatform ||
           (platform == windowsPlatform && (encoding == windowsBmp || encoding == windowsFull));
}

} // namespace

GlyphCharacters::GlyphCharacters(const QRawFont &font)
{
    const QByteArray maxpBytes = font.fontTable("maxp");
    const FontTable maxp(maxpBytes);
    const int glyphCount = maxp.covers(maxpNumGlyphs, 2) ? maxp.u16(maxpNumGlyphs) : mostGlyphs;
    m_characters.fill(0, glyphCount);

    const QByteArray cmapBytes = font.fontTable("cmap");
    const FontTable cmap(cmapBytes);
    const int subtableCount = cmap.u16(2);
    for (int index = 0; index < subtableCount && cmap.covers(4 + index * 8, 8); ++index) {
        const qint64 record = 4 + index * 8;
        if (!isUnicode(cmap.u16(record), cmap.u16(record + 2)))
            continue;
        const qint64 offset = cmap.u32(record + 4);
        if (!cmap.covers(offset, 2))
            continue;
        const QByteArrayView rest = QByteArrayView(cmapBytes).sliced(offset);
        switch (cmap.u16(offset)) {
        case 4:
            readSegments(rest);
            break;
        case 12:
            readGroups(rest);
            break;
        default:
            break; // other formats hold nothing a Unicode font needs beyond these two
        }
    }
}

char32_t GlyphCharacters::of(quint32 glyph) const
{
    return glyph < quint32(m_characters.size()) ? m_characters[glyph] : 0;
}

void GlyphCharacters::map(char32_t character, quint32 glyph)
{
    // Glyph 0 is the one for missing characters: it stands for none.
    if (glyph == 0 || glyph >= quint32(m_characters.size()))
        return;
    char32_t &mapped = m_characters[glyph];
    if (mapped == 0 || character < mapped)
        mapped = character;
}

// Format 4: segments of 16-bit characters, each mapped by adding a delta, or through an array
// of glyph indices the segment points into.
void GlyphCharacters::readSegments(QByteArrayView subtable)
{
    // The length field is not read: large tables are known to overflow its 16 bits.
    const FontTable table(subtable);
    const int segmentCount = table.u16(6) / 2;
    const qint64 ends = 14;
    const qint64 starts = ends + segmentCount * 2 + 2;
    const qint64 deltas = starts + segmentCount * 2;
    const qint64 rangeOffsets = deltas + segmentCount * 2;
    if (!table.covers(rangeOffsets, segmentCount * 2))
        return;
    // Segments come in rising order and do not overlap; one that does is skipped, so that no
    // character is looked at twice however the table was made.
    qint64 previousLast = -1;
    for (int segment = 0; segment < segmentCount; ++segment) {
        const quint32 first = table.u16(starts + segment * 2);
        const quint32 last = table.u16(ends + segment * 2);
        if (first <= previousLast || last < first)
            continue;
        previousLast = last;
        const quint16 delta = table.u16(deltas + segment * 2);
        const qint64 rangeOffsetAt = rangeOffsets + segment * 2;
        const quint16 rangeOffset = table.u16(rangeOffsetAt);
        for (quint32 character = first; character <= last && character < 0xFFFF; ++character) {
            if (rangeOffset == 0) {
                map(character, quint16(character + delta));
                continue;
            }
            const qint64 at = rangeOffsetAt + rangeOffset + (character - first) * 2;
            if (!table.covers(at, 2))
                break;
            if (const quint16 glyph = table.u16(at))
                map(character, quint16(glyph + delta));
        }
    }
}

// Format 12: groups of characters mapped to consecutive glyphs.
void GlyphCharacters::readGroups(QByteArrayView subtable)
{
    const FontTable header(subtable);
    const FontTable table(subtable.first(std::min<qint64>(subtable.size(), header.u32(4))));
    const quint32 groupCount = table.u32(12);
    const qint64 glyphCount = m_characters.size();
    qint64 previousLast = -1; // groups rise and do not overlap, as segments do
    for (quint32 group = 0; group < groupCount && table.covers(16 + qint64(group) * 12, 12);
         ++group) {
        const qint64 at = 16 + qint64(group) * 12;
        const char32_t first = table.u32(at);
        const char32_t last = std::min(table.u32(at + 4), quint32(lastCharacter));
        const quint32 firstGlyph = table.u32(at + 8);
        // Only glyphs the font has can be mapped, so a group claiming far more ends early.
        if (qint64(first) <= previousLast || first > last || firstGlyph >= glyphCount)
            continue;
        previousLast = last;
        const qint64 count = std::min<qint64>(qint64(last) - first + 1, glyphCount - firstGlyph);
        for (qint64 step = 0; step < count; ++step)
            map(char32_t(first + step), quint32(firstGlyph + step));
    }
}
