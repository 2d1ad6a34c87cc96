#include "pdf/truetypesubset.h"

#include "pdf/fonttable.h"

#include <QtEndian>

#include <algorithm>
#include <optional>

namespace {

// Offsets of fields in the tables we read or rewrite.
constexpr qint64 headCheckSumAdjustment = 8;
constexpr qint64 headIndexToLocFormat = 50;
constexpr qint64 headSize = 54;
constexpr qint64 hheaNumberOfHMetrics = 34;
constexpr qint64 hheaSize = 36;
constexpr qint64 maxpNumGlyphs = 4;
constexpr qint64 glyphHeaderSize = 10;

// The flags of a composite glyph's component that say how long it is and whether another
// follows.
constexpr quint16 argumentsAreWords = 0x0001;
constexpr quint16 haveScale = 0x0008;
constexpr quint16 moreComponents = 0x0020;
constexpr quint16 haveXAndYScale = 0x0040;
constexpr quint16 haveTwoByTwo = 0x0080;

constexpr quint32 wholeFontCheckSum = 0xB1B0AFBA;

// Where each glyph's outline lies in 'glyf': glyph g from offsets[g] to offsets[g + 1].
std::optional<QList<quint32>> glyphOffsets(const FontTable &loca, bool longOffsets, int glyphCount,
                                           qint64 glyfSize)
{
    const qint64 entrySize = longOffsets ? 4 : 2;
    if (!loca.covers(0, (glyphCount + 1) * entrySize))
        return std::nullopt;
    QList<quint32> offsets(glyphCount + 1);
    for (int glyph = 0; glyph <= glyphCount; ++glyph) {
        // The short format stores half the offset.
        const quint32 offset = longOffsets ? loca.u32(glyph * 4) : quint32(loca.u16(glyph * 2)) * 2;
        if (offset > glyfSize)
            return std::nullopt;
        offsets[glyph] = offset;
    }
    return offsets;
}

// Appends the glyphs a composite glyph is made of; false when its description runs past its
// end. A simple or empty glyph has none.
bool appendComponents(const FontTable &outline, QList<quint32> &components)
{
    if (outline.size() == 0)
        return true;
    if (!outline.covers(0, glyphHeaderSize))
        return false;
    if (outline.i16(0) >= 0)
        return true;
    qint64 at = glyphHeaderSize;
    quint16 flags = moreComponents;
    while (flags & moreComponents) {
        if (!outline.covers(at, 4))
            return false;
        flags = outline.u16(at);
        components.append(outline.u16(at + 2));
        at += 4 + ((flags & argumentsAreWords) ? 4 : 2);
        if (flags & haveTwoByTwo)
            at += 8;
        else if (flags & haveXAndYScale)
            at += 4;
        else if (flags & haveScale)
            at += 2;
        if (at > outline.size())
            return false;
    }
    return true;
}

// Which glyphs keep their outlines: glyph 0, the given ones, and all their components down
// to the last level. Each glyph is visited once, so a composite glyph that names itself
// ends the walk rather than looping.
std::optional<QList<bool>> keptGlyphs(const FontTable &glyf, const QList<quint32> &offsets,
                                      const QList<quint32> &glyphs)
{
    const int glyphCount = offsets.size() - 1;
    QList<bool> kept(glyphCount, false);
    QList<quint32> waiting{0};
    for (const quint32 glyph : glyphs) {
        if (glyph < quint32(glyphCount))
            waiting.append(glyph);
    }
    while (!waiting.isEmpty()) {
        const quint32 glyph = waiting.takeLast();
        if (glyph >= quint32(glyphCount))
            return std::nullopt; // a component the font does not have
        if (kept[glyph])
            continue;
        kept[glyph] = true;
        const quint32 start = offsets[glyph];
        const quint32 end = offsets[glyph + 1];
        if (end < start)
            return std::nullopt;
        if (!appendComponents(FontTable(glyf.bytes(start, end - start)), waiting))
            return std::nullopt;
    }
    return kept;
}

quint32 checkSum(QByteArrayView bytes)
{
    quint32 sum = 0;
    const qsizetype whole = bytes.size() / 4 * 4;
    for (qsizetype at = 0; at < whole; at += 4)
        sum += qFromBigEndian<quint32>(bytes.data() + at);
    if (whole < bytes.size()) {
        char last[4] = {};
        std::copy(bytes.begin() + whole, bytes.end(), last);
        sum += qFromBigEndian<quint32>(last);
    }
    return sum;
}

void appendU16(QByteArray &bytes, quint16 value)
{
    const char big[2] = {char(value >> 8), char(value)};
    bytes.append(big, 2);
}

void appendU32(QByteArray &bytes, quint32 value)
{
    appendU16(bytes, quint16(value >> 16));
    appendU16(bytes, quint16(value));
}

void padToFour(QByteArray &bytes)
{
    bytes.append((4 - bytes.size() % 4) % 4, '\0');
}

struct Table
{
    QByteArray tag;
    QByteArray bytes;
};

// The sfnt: its directory, then each table on a four-byte boundary, and the whole file's
// checksum written into 'head'.
QByteArray sfnt(QList<Table> tables)
{
    std::sort(tables.begin(), tables.end(),
              [](const Table &a, const Table &b) { return a.tag < b.tag; });
    const int count = int(tables.size());
    int power = 1;
    int exponent = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++exponent;
    }
    QByteArray font;
    appendU32(font, 0x00010000);
    appendU16(font, quint16(count));
    appendU16(font, quint16(power * 16));
    appendU16(font, quint16(exponent));
    appendU16(font, quint16(count * 16 - power * 16));
    qint64 offset = 12 + 16 * count;
    qint64 headOffset = -1;
    for (const Table &table : tables) {
        font.append(table.tag);
        appendU32(font, checkSum(table.bytes));
        appendU32(font, quint32(offset));
        appendU32(font, quint32(table.bytes.size()));
        if (table.tag == "head")
            headOffset = offset;
        offset += (table.bytes.size() + 3) / 4 * 4;
    }
    for (const Table &table : tables) {
        font.append(table.bytes);
        padToFour(font);
    }
    qToBigEndian<quint32>(wholeFontCheckSum - checkSum(font),
                          font.data() + headOffset + headCheckSumAdjustment);
    return font;
}

} // namespace

QByteArray TrueTypeSubset::of(const QRawFont &font, const QList<quint32> &glyphs)
{
    QByteArray head = font.fontTable("head");
    const QByteArray hhea = font.fontTable("hhea");
    const QByteArray maxp = font.fontTable("maxp");
    const QByteArray hmtx = font.fontTable("hmtx");
    const QByteArray loca = font.fontTable("loca");
    const QByteArray glyf = font.fontTable("glyf");
    if (head.size() < headSize || hhea.size() < hheaSize || loca.isEmpty() || glyf.isEmpty())
        return {};
    const FontTable maxpTable(maxp);
    if (!maxpTable.covers(maxpNumGlyphs, 2))
        return {};
    const int glyphCount = maxpTable.u16(maxpNumGlyphs);
    const int metricCount = FontTable(hhea).u16(hheaNumberOfHMetrics);
    // Each glyph's advance comes from 'hmtx': full metrics for the first ones, left side
    // bearings only for the rest, which share the last advance.
    if (metricCount == 0 || metricCount > glyphCount ||
        !FontTable(hmtx).covers(0, qint64(metricCount) * 4 + qint64(glyphCount - metricCount) * 2))
        return {};
    const qint16 locaFormat = FontTable(head).i16(headIndexToLocFormat);
    if (locaFormat != 0 && locaFormat != 1)
        return {};
    const FontTable glyfTable(glyf);
    const auto offsets = glyphOffsets(FontTable(loca), locaFormat == 1, glyphCount, glyf.size());
    if (!offsets)
        return {};
    const auto kept = keptGlyphs(glyfTable, *offsets, glyphs);
    if (!kept)
        return {};

    QByteArray subsetGlyf;
    QByteArray subsetLoca;
    subsetLoca.reserve((glyphCount + 1) * 4);
    for (int glyph = 0; glyph < glyphCount; ++glyph) {
        appendU32(subsetLoca, quint32(subsetGlyf.size()));
        if ((*kept)[glyph]) {
            const quint32 start = (*offsets)[glyph];
            subsetGlyf.append(glyfTable.bytes(start, (*offsets)[glyph + 1] - start));
            padToFour(subsetGlyf);
        }
    }
    appendU32(subsetLoca, quint32(subsetGlyf.size()));

    // A PDF gives the widths of the glyphs it draws, so the metrics of the others are cleared:
    // a long run of zeros compresses to almost nothing. The last full metric stays, since
    // the glyphs after it share its advance.
    QByteArray subsetHmtx = hmtx;
    for (int glyph = 0; glyph < glyphCount; ++glyph) {
        if ((*kept)[glyph] || glyph == metricCount - 1)
            continue;
        if (glyph < metricCount)
            qToBigEndian<quint32>(0, subsetHmtx.data() + qsizetype(glyph) * 4);
        else
            qToBigEndian<quint16>(0, subsetHmtx.data() + qsizetype(metricCount) * 4 +
                                         qsizetype(glyph - metricCount) * 2);
    }

    qToBigEndian<qint16>(1, head.data() + headIndexToLocFormat);
    qToBigEndian<quint32>(0, head.data() + headCheckSumAdjustment);
    QList<Table> tables{{"head", head},       {"hhea", hhea},       {"maxp", maxp},
                        {"hmtx", subsetHmtx}, {"loca", subsetLoca}, {"glyf", subsetGlyf}};
    for (const char *hinting : {"cvt ", "fpgm", "prep"}) {
        const QByteArray program = font.fontTable(hinting);
        if (!program.isEmpty())
            tables.append({hinting, program});
    }
    return sfnt(tables);
}
