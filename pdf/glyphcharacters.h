#pragma once

#include <QList>
#include <QRawFont>

// The character each glyph of a font stands for, read from the font's own character map
// ('cmap' table, format 4 and format 12 subtables of a Unicode encoding), the lowest
// character where several map to one glyph. Glyphs no character maps to (ligatures, marks
// formed by shaping) have none. A damaged map gives what its readable part says.
class GlyphCharacters
{
public:
    explicit GlyphCharacters(const QRawFont &font);

    // The character of glyph, 0 when none.
    char32_t of(quint32 glyph) const;

private:
    void map(char32_t character, quint32 glyph);
    void readSegments(QByteArrayView subtable);
    void readGroups(QByteArrayView subtable);

    QList<char32_t> m_characters;
};
