#include "textrunpdf.h"

#include "pdf/glyphcharacters.h"
#include "pdf/truetypesubset.h"

#include <QIODevice>

#include <libdeflate.h>

#include <charconv>
#include <cmath>

namespace {

constexpr int objectsPerPack = 200;

void integer(std::string &out, long long value)
{
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// value to a tenth, the precision of the export's positions.
void tenths(std::string &out, double value)
{
    long long scaled = std::llround(value * 10);
    if (scaled < 0) {
        out += '-';
        scaled = -scaled;
    }
    integer(out, scaled / 10);
    if (scaled % 10 != 0) {
        out += '.';
        out += char('0' + scaled % 10);
    }
}

void reference(std::string &out, int object)
{
    integer(out, object);
    out.append(" 0 R");
}

void hex4(std::string &out, unsigned value)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    const char text[4] = {hex[(value >> 12) & 15], hex[(value >> 8) & 15], hex[(value >> 4) & 15],
                          hex[value & 15]};
    out.append(text, 4);
}

void bigEndian(std::string &out, long long value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out += char((value >> shift) & 0xFF);
}

} // namespace

TextRunPdf::TextRunPdf(QIODevice &output, const QList<QRawFont> &fonts, int resolution,
                       int compressionLevel)
    : m_output(output), m_resolution(resolution),
      m_compressor(libdeflate_alloc_compressor(compressionLevel)), m_offsets(1, 0), m_indexes(1, -1)
{
    for (const QRawFont &font : fonts) {
        QRawFont design = font;
        design.setPixelSize(font.unitsPerEm());
        const int glyphCount = 65536;
        m_widths.emplace_back(glyphCount, -1);
        m_used.emplace_back(glyphCount, false);
        m_spaces.push_back(design.glyphIndexesForString(QStringLiteral(" ")).value(0));
        m_fonts.append(design);
        m_fontObjects.push_back(reserve());
    }
    m_pagesObject = reserve();
    m_resourcesObject = reserve();
    m_rootElement = reserve();
    m_documentElement = reserve();
    put(std::string("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n"));
}

TextRunPdf::~TextRunPdf()
{
    libdeflate_free_compressor(m_compressor);
}

int TextRunPdf::reserve()
{
    m_offsets.push_back(0);
    m_indexes.push_back(-1);
    return int(m_offsets.size() - 1);
}

void TextRunPdf::put(const char *data, std::size_t size)
{
    m_output.write(data, qint64(size));
    m_written += qint64(size);
}

void TextRunPdf::writeStream(int object, const std::string &entries, const std::string &data)
{
    const std::size_t bound = libdeflate_zlib_compress_bound(m_compressor, data.size());
    m_compressed.resize(bound);
    m_compressed.resize(libdeflate_zlib_compress(m_compressor, data.data(), data.size(),
                                                 m_compressed.data(), bound));
    m_offsets[std::size_t(object)] = m_written;
    std::string head;
    integer(head, object);
    head += " 0 obj\n<<";
    head += entries;
    head += "/Filter/FlateDecode/Length ";
    integer(head, qint64(m_compressed.size()));
    head += ">>stream\n";
    put(head);
    put(m_compressed);
    put(std::string("\nendstream\nendobj\n"));
}

void TextRunPdf::pack(int object, const std::string &body)
{
    m_indexes[std::size_t(object)] = m_packed++;
    m_packObjects.push_back(object);
    integer(m_packHead, object);
    m_packHead += ' ';
    integer(m_packHead, qint64(m_packBody.size()));
    m_packHead += ' ';
    m_packBody += body;
    m_packBody += '\n';
    if (m_packed == objectsPerPack)
        flushPack();
}

void TextRunPdf::flushPack()
{
    if (m_packed == 0)
        return;
    const int stream = reserve();
    for (const int object : m_packObjects)
        m_offsets[std::size_t(object)] = stream;
    std::string entries = "/Type/ObjStm/N ";
    integer(entries, m_packed);
    entries += "/First ";
    integer(entries, qint64(m_packHead.size()));
    m_packHead += m_packBody;
    writeStream(stream, entries, m_packHead);
    m_packHead.clear();
    m_packBody.clear();
    m_packObjects.clear();
    m_packed = 0;
}

void TextRunPdf::run(std::string &content, const Run &run, bool separated)
{
    std::vector<int> &widths = m_widths[std::size_t(run.font)];
    const auto width = [&](quint32 glyph) {
        if (widths[glyph] < 0) {
            QPointF advance;
            m_fonts[run.font].advancesForGlyphIndexes(&glyph, &advance, 1,
                                                      QRawFont::UseDesignMetrics);
            widths[glyph] = int(std::lround(advance.x() * 1000 / m_fonts[run.font].pixelSize()));
            m_used[std::size_t(run.font)][glyph] = true;
        }
        return widths[glyph];
    };
    const quint32 space = m_spaces[std::size_t(run.font)];
    QPointF origin = run.origin;
    if (separated && space != 0)
        origin.rx() -= width(space) * run.size / 1000;
    if (run.font != m_currentFont || run.size != m_currentSize) {
        m_currentFont = run.font;
        m_currentSize = run.size;
        content += "/F";
        integer(content, run.font);
        content += ' ';
        tenths(content, run.size);
        content += " Tf\n";
    }
    tenths(content, origin.x() - m_lineStart.x());
    content += ' ';
    tenths(content, m_lineStart.y() - origin.y());
    content += " Td";
    m_lineStart = origin;
    bool adjusted = false;
    for (std::size_t i = 0; i + 1 < run.glyphs.size() && !adjusted; ++i)
        adjusted = std::llround(width(run.glyphs[i]) - run.advances[i]) != 0;
    content += adjusted ? "[<" : "<";
    if (separated && space != 0)
        hex4(content, space);
    for (std::size_t i = 0; i < run.glyphs.size(); ++i) {
        hex4(content, run.glyphs[i]);
        if (i + 1 == run.glyphs.size())
            break;
        if (const long long shift = std::llround(width(run.glyphs[i]) - run.advances[i])) {
            content += '>';
            integer(content, shift);
            content += '<';
        }
    }
    content += adjusted ? ">]TJ\n" : ">Tj\n";
}

void TextRunPdf::leaf(std::string &content, const Leaf &leaf, int parent)
{
    const int element = reserve();
    const int piece = m_pieces++;
    reference(m_owners, element);
    m_owners += ' ';
    content += '/';
    content += leaf.tag;
    content += "<</MCID ";
    integer(content, piece);
    content += ">>BDC\n";
    for (std::size_t i = 0; i < leaf.runs.size(); ++i)
        run(content, leaf.runs[i], i > 0);
    content += "EMC\n";
    std::string body = "<</S/";
    body += leaf.tag;
    body += "/P ";
    reference(body, parent);
    body += "/Pg ";
    reference(body, m_page);
    body += "/K ";
    integer(body, piece);
    body += ">>";
    pack(element, body);
    m_kidsOfParent += std::to_string(element) + " 0 R ";
}

void TextRunPdf::writePage(const Page &page)
{
    m_page = reserve();
    m_pieces = 0;
    m_owners.clear();
    m_content.clear();
    m_currentFont = -1;
    const double scale = 72.0 / m_resolution;
    char text[32];
    const std::string factor(text, std::to_chars(text, text + sizeof text, scale).ptr);
    m_content += factor + " 0 0 -" + factor + ' ';
    tenths(m_content, page.paintOrigin.x());
    m_content += ' ';
    tenths(m_content, page.media.height() - page.paintOrigin.y());
    m_content += " cm\n";
    const auto rectangle = [&](const QRectF &r) {
        tenths(m_content, r.x());
        m_content += ' ';
        tenths(m_content, r.y());
        m_content += ' ';
        tenths(m_content, r.width());
        m_content += ' ';
        tenths(m_content, r.height());
        m_content += " re\n";
    };
    for (const Table &table : page.tables) {
        m_content += "/Artifact BMC\n";
        double grey = -1;
        for (std::size_t i = 0; i < table.shades.size(); ++i) {
            rectangle(table.shades[i]);
            if (table.greys[i] != grey) {
                grey = table.greys[i];
                m_content.append(
                    text,
                    std::to_chars(text, text + sizeof text, grey, std::chars_format::fixed, 3).ptr);
                m_content += " g\n";
            }
            m_content += "f\n";
        }
        m_content += "EMC\nBT 1 0 0 -1 0 0 Tm\n0 g\n";
        m_lineStart = QPointF();
        // The heading, then the table: its rows, their cells.
        m_kidsOfParent.clear();
        leaf(m_content, table.heading, m_documentElement);
        m_documentKids += m_kidsOfParent;
        const int tableElement = reserve();
        reference(m_documentKids, tableElement);
        m_documentKids += ' ';
        std::string rows;
        for (const Row &row : table.rows) {
            const int rowElement = reserve();
            reference(rows, rowElement);
            rows += ' ';
            m_kidsOfParent.clear();
            for (const Leaf &cell : row.cells)
                leaf(m_content, cell, rowElement);
            std::string body = "<</S/TR/P ";
            reference(body, tableElement);
            body += "/K[" + m_kidsOfParent + "]>>";
            pack(rowElement, body);
        }
        pack(tableElement,
             "<</S/Table/P " + std::to_string(m_documentElement) + " 0 R/K[" + rows + "]>>");
        m_content += "ET\n/Artifact BMC\n";
        for (const QRectF &frame : table.frames)
            rectangle(frame);
        for (const QLineF &line : table.lines) {
            tenths(m_content, line.x1());
            m_content += ' ';
            tenths(m_content, line.y1());
            m_content += " m\n";
            tenths(m_content, line.x2());
            m_content += ' ';
            tenths(m_content, line.y2());
            m_content += " l\n";
        }
        m_content += "S\nEMC\n";
    }
    m_content += "BT 1 0 0 -1 0 0 Tm\n";
    m_lineStart = QPointF();
    m_kidsOfParent.clear();
    leaf(m_content, page.footer, m_documentElement);
    m_documentKids += m_kidsOfParent;
    m_content += "ET\n";

    const int contents = reserve();
    writeStream(contents, {}, m_content);
    const int owners = reserve();
    pack(owners, "[" + m_owners + "]");
    integer(m_parentTree, m_pageCount);
    m_parentTree += ' ';
    reference(m_parentTree, owners);
    m_parentTree += ' ';
    std::string dictionary = "<</Type/Page/Parent ";
    reference(dictionary, m_pagesObject);
    dictionary += "/MediaBox[0 0 ";
    tenths(dictionary, page.media.width());
    dictionary += ' ';
    tenths(dictionary, page.media.height());
    dictionary += "]/Resources ";
    reference(dictionary, m_resourcesObject);
    dictionary += "/Contents ";
    reference(dictionary, contents);
    dictionary += "/Tabs/S/StructParents ";
    integer(dictionary, m_pageCount);
    dictionary += ">>";
    pack(m_page, dictionary);
    reference(m_kids, m_page);
    m_kids += ' ';
    ++m_pageCount;
}

void TextRunPdf::writeFonts()
{
    for (int f = 0; f < int(m_fonts.size()); ++f) {
        QList<quint32> glyphs;
        for (quint32 g = 0; g < m_used[std::size_t(f)].size(); ++g)
            if (m_used[std::size_t(f)][g])
                glyphs.append(g);
        const QByteArray program = TrueTypeSubset::of(m_fonts[f], glyphs);
        const GlyphCharacters characters(m_fonts[f]);
        const int cid = reserve();
        const int descriptor = reserve();
        const int file = reserve();
        const int toUnicode = reserve();
        const std::string name = "AAAAAA+Font" + std::to_string(f);
        pack(m_fontObjects[std::size_t(f)], "<</Type/Font/Subtype/Type0/BaseFont/" + name +
                                                "/Encoding/Identity-H/DescendantFonts[" +
                                                std::to_string(cid) + " 0 R]/ToUnicode " +
                                                std::to_string(toUnicode) + " 0 R>>");
        std::string widths;
        std::string map = "/CIDInit/ProcSet findresource begin 12 dict begin begincmap\n"
                          "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                          "/CMapName/Adobe-Identity-UCS def/CMapType 2 def\n"
                          "1 begincodespacerange <0000><FFFF> endcodespacerange\n";
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            integer(widths, glyphs[i]);
            widths += '[';
            integer(widths, m_widths[std::size_t(f)][glyphs[i]]);
            widths += "]";
            if (i % 100 == 0)
                map +=
                    std::to_string(std::min<qsizetype>(100, glyphs.size() - i)) + " beginbfchar\n";
            map += '<';
            hex4(map, glyphs[i]);
            map += "><";
            hex4(map, characters.of(glyphs[i]) & 0xFFFF);
            map += ">\n";
            if (i % 100 == 99 || i + 1 == glyphs.size())
                map += "endbfchar\n";
        }
        map += "endcmap CMapName currentdict/CMap defineresource pop end end\n";
        pack(cid, "<</Type/Font/Subtype/CIDFontType2/BaseFont/" + name +
                      "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>"
                      "/FontDescriptor " +
                      std::to_string(descriptor) + " 0 R/CIDToGIDMap/Identity/W[" + widths + "]>>");
        pack(descriptor, "<</Type/FontDescriptor/FontName/" + name +
                             "/Flags 32/FontBBox[0 -250 1000 1000]/ItalicAngle 0/Ascent 900"
                             "/Descent -250/CapHeight 700/StemV 80/FontFile2 " +
                             std::to_string(file) + " 0 R>>");
        writeStream(file, "/Length1 " + std::to_string(program.size()),
                    std::string(program.constData(), std::size_t(program.size())));
        writeStream(toUnicode, {}, map);
    }
}

void TextRunPdf::finish()
{
    writeFonts();
    std::string resources = "<</Font<<";
    for (std::size_t f = 0; f < m_fontObjects.size(); ++f)
        resources += "/F" + std::to_string(f) + ' ' + std::to_string(m_fontObjects[f]) + " 0 R";
    pack(m_resourcesObject, resources + ">>>>");
    pack(m_pagesObject,
         "<</Type/Pages/Kids[" + m_kids + "]/Count " + std::to_string(m_pageCount) + ">>");
    pack(m_documentElement,
         "<</S/Document/P " + std::to_string(m_rootElement) + " 0 R/K[" + m_documentKids + "]>>");
    pack(m_rootElement, "<</Type/StructTreeRoot/K " + std::to_string(m_documentElement) +
                            " 0 R/ParentTree<</Nums[" + m_parentTree + "]>>/ParentTreeNextKey " +
                            std::to_string(m_pageCount) + ">>");
    const int catalog = reserve();
    pack(catalog, "<</Type/Catalog/Pages " + std::to_string(m_pagesObject) +
                      " 0 R/StructTreeRoot " + std::to_string(m_rootElement) +
                      " 0 R/MarkInfo<</Marked true>>/Lang(en)>>");
    const int info = reserve();
    pack(info, "<</Title(Round-robin schedule)/Creator(Round Robin)>>");
    flushPack();
    const int table = reserve();
    m_offsets[std::size_t(table)] = m_written;
    long long widest = 0;
    for (const long long offset : m_offsets)
        widest = std::max(widest, offset);
    int offsetBytes = 1;
    while ((widest >> (8 * offsetBytes)) != 0)
        ++offsetBytes;
    const int row = 2 + offsetBytes;
    std::string entries;
    std::string previous(std::size_t(row), '\0');
    std::string current;
    for (std::size_t object = 0; object < m_offsets.size(); ++object) {
        current.clear();
        if (object != std::size_t(table) && m_offsets[object] == 0) {
            current += char(0);
            bigEndian(current, 0, offsetBytes);
            current += char(object == 0 ? 0xFF : 0);
        } else {
            current += char(m_indexes[object] < 0 ? 1 : 2);
            bigEndian(current, m_offsets[object], offsetBytes);
            current += char(std::max(0, m_indexes[object]));
        }
        entries += char(2);
        for (int i = 0; i < row; ++i)
            entries += char(quint8(current[std::size_t(i)]) - quint8(previous[std::size_t(i)]));
        std::swap(previous, current);
    }
    const long long start = m_written;
    writeStream(table,
                "/Type/XRef/W[1 " + std::to_string(offsetBytes) +
                    " 1]/DecodeParms<</Predictor 12/Columns " + std::to_string(row) + ">>/Size " +
                    std::to_string(m_offsets.size()) + "/Root " + std::to_string(catalog) +
                    " 0 R/Info " + std::to_string(info) + " 0 R",
                entries);
    put("startxref\n" + std::to_string(start) + "\n%%EOF\n");
}
