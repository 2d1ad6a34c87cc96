#include "pdf/pdffonts.h"

#include "pdf/fonttable.h"
#include "pdf/glyphcharacters.h"
#include "pdf/pdffile.h"
#include "pdf/pdfsyntax.h"
#include "pdf/truetypesubset.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cmath>

namespace {

// Character codes a ToUnicode map's block may list, as its format allows.
constexpr int charactersPerBlock = 100;

// The font's name as a PDF name may hold it: letters, digits and hyphens.
std::string postScriptName(const QRawFont &font)
{
    std::string name;
    const QString full = font.familyName() + u'-' + font.styleName();
    for (const QChar c : full)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
            c == u'-')
            name += char(c.unicode());
    return name.empty() ? std::string("Font") : name;
}

// Six capitals that tell this subset from another of the same font, as readers expect.
std::string subsetTag(const QList<quint32> &glyphs)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(glyphs.constData()),
                                glyphs.size() * qsizetype(sizeof(quint32))));
    const QByteArray digest = hash.result();
    std::string tag(6, 'A');
    for (int i = 0; i < 6; ++i)
        tag[i] = char('A' + quint8(digest[i]) % 26);
    return tag;
}

void appendUtf16(std::string &out, char32_t character)
{
    for (const QChar c : QString::fromUcs4(&character, 1))
        PdfSyntax::appendHex4(out, c.unicode());
}

std::string toUnicodeMap(const QRawFont &font, const QList<quint32> &glyphs)
{
    const GlyphCharacters characters(font);
    QList<QPair<quint32, char32_t>> mapped;
    for (const quint32 glyph : glyphs)
        if (const char32_t character = characters.of(glyph))
            mapped.append({glyph, character});
    std::string map("/CIDInit/ProcSet findresource begin 12 dict begin begincmap\n"
                    "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                    "/CMapName/Adobe-Identity-UCS def/CMapType 2 def\n"
                    "1 begincodespacerange <0000><FFFF> endcodespacerange\n");
    for (qsizetype start = 0; start < mapped.size(); start += charactersPerBlock) {
        const qsizetype end = std::min(mapped.size(), start + charactersPerBlock);
        PdfSyntax::appendInteger(map, end - start);
        map.append(" beginbfchar\n");
        for (qsizetype i = start; i < end; ++i) {
            map += '<';
            PdfSyntax::appendHex4(map, mapped[i].first);
            map.append("><");
            appendUtf16(map, mapped[i].second);
            map.append(">\n");
        }
        map.append("endbfchar\n");
    }
    map.append("endcmap CMapName currentdict/CMap defineresource pop end end\n");
    return map;
}

// The font's box over all its glyphs, in thousandths of its size, from its header.
std::string boundingBox(const QRawFont &font)
{
    const QByteArray bytes = font.fontTable("head");
    const FontTable head(bytes);
    std::string box("[");
    if (head.covers(36, 8)) {
        const qreal scale = 1000 / font.unitsPerEm();
        for (int offset = 36; offset <= 42; offset += 2) {
            PdfSyntax::appendInteger(box, std::lround(head.i16(offset) * scale));
            box.append(offset < 42 ? " " : "");
        }
    } else {
        box.append("0 0 1000 1000");
    }
    box += ']';
    return box;
}

} // namespace

PdfFonts::PdfFonts(PdfFile &file) : m_file(file) {}

bool PdfFonts::canEmbed(const QRawFont &font)
{
    return font.isValid() && !font.fontTable("glyf").isEmpty() && !font.fontTable("loca").isEmpty();
}

QString PdfFonts::identityOf(const QRawFont &font)
{
    // The header's checksum and dates tell two files of one family and style apart.
    return font.familyName() + u'\n' + font.styleName() + u'\n' + QString::number(font.weight()) +
           u'\n' + QString::number(int(font.style())) + u'\n' +
           QString::fromLatin1(font.fontTable("head").left(36).toHex());
}

int PdfFonts::indexOf(const QRawFont &font)
{
    for (const auto &[raw, index] : std::as_const(m_seen))
        if (raw == font)
            return index;
    // Reading a font's tables copies them, so each raw font is looked at once.
    const QString identity = identityOf(font);
    auto known = m_byIdentity.constFind(identity);
    int index;
    if (!canEmbed(font)) {
        index = -1;
    } else if (known != m_byIdentity.constEnd()) {
        index = *known;
    } else {
        index = int(m_fonts.size());
        QRawFont design = font;
        design.setPixelSize(font.unitsPerEm());
        const QList<quint32> space = design.glyphIndexesForString(QStringLiteral(" "));
        m_fonts.push_back({design, m_file.reserve(), space.value(0), {}});
        m_byIdentity.insert(identity, index);
    }
    m_seen.append({font, index});
    return index;
}

int PdfFonts::useFirst(int font, quint32 glyph)
{
    Font &used = m_fonts[std::size_t(font)];
    // A font has at most 65,536 glyphs; the list grows to the highest drawn.
    if (glyph >= used.widths.size())
        used.widths.resize(
            std::min<std::size_t>(65536, std::max<std::size_t>(glyph + 1, 2 * used.widths.size())),
            -1);
    QPointF advance;
    used.raw.advancesForGlyphIndexes(&glyph, &advance, 1, QRawFont::UseDesignMetrics);
    const int width = int(std::lround(advance.x() * 1000 / used.raw.pixelSize()));
    if (glyph < used.widths.size())
        used.widths[glyph] = width;
    return width;
}

std::string PdfFonts::resourceEntries() const
{
    std::string entries;
    for (std::size_t i = 0; i < m_fonts.size(); ++i) {
        entries.append("/F");
        PdfSyntax::appendInteger(entries, qint64(i));
        entries += ' ';
        PdfSyntax::appendReference(entries, m_fonts[i].object);
    }
    return entries;
}

bool PdfFonts::write()
{
    return std::all_of(m_fonts.cbegin(), m_fonts.cend(),
                       [this](const Font &font) { return writeFont(font); });
}

bool PdfFonts::writeFont(const Font &font)
{
    QList<quint32> glyphs;
    for (std::size_t glyph = 0; glyph < font.widths.size(); ++glyph)
        if (font.widths[glyph] >= 0)
            glyphs.append(quint32(glyph));
    const QByteArray subset = TrueTypeSubset::of(font.raw, glyphs);
    const std::string program(subset.constData(), std::size_t(subset.size()));
    if (program.empty())
        return false;
    const std::string name = subsetTag(glyphs) + '+' + postScriptName(font.raw);
    const int descendant = m_file.reserve();
    const int descriptor = m_file.reserve();
    const int programObject = m_file.reserve();
    const int toUnicode = m_file.reserve();

    std::string type0("<</Type/Font/Subtype/Type0/BaseFont/");
    type0.append(name);
    type0.append("/Encoding/Identity-H/DescendantFonts[");
    PdfSyntax::appendReference(type0, descendant);
    type0.append("]/ToUnicode ");
    PdfSyntax::appendReference(type0, toUnicode);
    type0.append(">>");
    m_file.pack(font.object, type0);

    // The widths, runs of consecutive glyphs sharing one list.
    std::string cid("<</Type/Font/Subtype/CIDFontType2/BaseFont/");
    cid.append(name);
    cid.append(
        "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor ");
    PdfSyntax::appendReference(cid, descriptor);
    cid.append("/CIDToGIDMap/Identity/W[");
    for (qsizetype i = 0; i < glyphs.size();) {
        PdfSyntax::appendInteger(cid, glyphs[i]);
        cid += '[';
        qsizetype j = i;
        do {
            PdfSyntax::appendInteger(cid, font.widths[glyphs[j]]);
            cid += ' ';
            ++j;
        } while (j < glyphs.size() && glyphs[j] == glyphs[j - 1] + 1);
        cid.pop_back();
        cid += ']';
        i = j;
    }
    cid.append("]>>");
    m_file.pack(descendant, cid);

    const qreal scale = 1000 / font.raw.pixelSize();
    std::string describing("<</Type/FontDescriptor/FontName/");
    describing.append(name);
    describing.append("/Flags 32/FontBBox");
    describing.append(boundingBox(font.raw));
    describing.append("/ItalicAngle 0/Ascent ");
    PdfSyntax::appendInteger(describing, std::lround(font.raw.ascent() * scale));
    describing.append("/Descent ");
    PdfSyntax::appendInteger(describing, -std::lround(font.raw.descent() * scale));
    describing.append("/CapHeight ");
    PdfSyntax::appendInteger(describing, std::lround(font.raw.capHeight() * scale));
    describing.append("/StemV 80/FontFile2 ");
    PdfSyntax::appendReference(describing, programObject);
    describing.append(">>");
    m_file.pack(descriptor, describing);

    std::string programEntries("/Length1 ");
    PdfSyntax::appendInteger(programEntries, program.size());
    m_file.writeStream(programObject, programEntries, program);
    m_file.writeStream(toUnicode, {}, toUnicodeMap(font.raw, glyphs));
    return true;
}
