#pragma once

#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>

#include <string>
#include <vector>

class PdfFile;

// The fonts a PDF draws its text with, each embedded once as a subset of the glyphs drawn, with
// their widths and the characters they stand for (so the text can be searched, copied and read
// aloud). A font is one font file, whatever sizes it is drawn at.
class PdfFonts
{
public:
    // Fonts are written into file, whose objects they reserve as they are first used.
    explicit PdfFonts(PdfFile &file);

    // The index of font among those used, which names it in the pages' resources as "/F<index>";
    // -1 for a font that cannot be embedded (one without TrueType outlines).
    int indexOf(const QRawFont &font);

    // The advance of glyph of font index, in thousandths of the font's size, as the file says it;
    // the glyph counts as used.
    int use(int font, quint32 glyph)
    {
        const std::vector<int> &widths = m_fonts[std::size_t(font)].widths;
        if (glyph < widths.size() && widths[glyph] >= 0)
            return widths[glyph];
        return useFirst(font, glyph);
    }

    // The glyph of font index for a space, 0 when it has none.
    quint32 spaceOf(int font) const { return m_fonts[std::size_t(font)].space; }

    // The fonts' entries of a resource dictionary: "/F0 12 0 R/F1 …".
    std::string resourceEntries() const;

    // Writes every font used. False when a font's tables turned out unusable.
    bool write();

private:
    struct Font
    {
        QRawFont raw;  // at the size of its design units, for exact advances
        int object;    // its Type0 dictionary
        quint32 space; // its glyph for a space, 0 when none
        // Of the glyphs used, by glyph, in thousandths of the size; -1 for one not used.
        std::vector<int> widths;
    };

    int useFirst(int font, quint32 glyph);
    static bool canEmbed(const QRawFont &font);
    static QString identityOf(const QRawFont &font);
    bool writeFont(const Font &font);

    PdfFile &m_file;
    std::vector<Font> m_fonts;
    QHash<QString, int> m_byIdentity;
    // The raw fonts met so far, at any size; a page draws with few, so the list is short.
    QList<QPair<QRawFont, int>> m_seen;
};
