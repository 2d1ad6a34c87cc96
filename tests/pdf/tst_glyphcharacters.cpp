#include "fontfile.h"
#include "pdf/glyphcharacters.h"

#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

namespace {

quint32 glyphOf(const QRawFont &font, char32_t character)
{
    return font.glyphIndexesForString(QString::fromUcs4(&character, 1)).value(0);
}

void append16(QByteArray &bytes, std::initializer_list<quint32> values)
{
    for (const quint32 value : values) {
        const char big[2] = {char(value >> 8), char(value)};
        bytes.append(big, 2);
    }
}

void append32(QByteArray &bytes, std::initializer_list<quint32> values)
{
    for (const quint32 value : values)
        append16(bytes, {value >> 16, value & 0xFFFF});
}

// A character map of our own, in which several characters map to one glyph, from both
// kinds of subtable, read in the order given.
QByteArray sharedGlyphsMap(quint32 a, quint32 b, bool segmentsFirst)
{
    QByteArray groups; // format 12
    append16(groups, {12, 0});
    append32(groups, {16 + 2 * 12, 0, 2});
    append32(groups, {0x391, 0x391, b});
    append32(groups, {0x1F600, 0x1F600, a});

    QByteArray segments; // format 4: 'A' by a delta, 'B' through the glyph array, U+0391
    const quint32 count = 4;
    append16(segments, {4, 16 + count * 8 + 2, 0, count * 2, 8, 2, 0});
    append16(segments, {'A', 'B', 0x391, 0xFFFF, 0});
    append16(segments, {'A', 'B', 0x391, 0xFFFF});
    append16(segments, {(a - 'A') & 0xFFFF, 0, (a - 0x391) & 0xFFFF, 1});
    // From the second segment's entry to the glyph array that follows the entries.
    append16(segments, {0, 6, 0, 0});
    append16(segments, {b});

    const QByteArray first = segmentsFirst ? segments : groups;
    const QByteArray second = segmentsFirst ? groups : segments;
    QByteArray cmap;
    // The records stay in the order of their platform and encoding, as readers expect:
    // Unicode BMP then Windows full repertoire, or Unicode full repertoire then Windows BMP.
    append16(cmap, {0, 2});
    append16(cmap, {0, segmentsFirst ? 3u : 4u});
    append32(cmap, {20});
    append16(cmap, {3, segmentsFirst ? 10u : 1u});
    append32(cmap, {20 + quint32(first.size())});
    return cmap + first + second;
}

} // namespace

// The character a PDF's reader is told each drawn glyph stands for, so that the text can be
// searched and copied: the font's own character map read backwards.
class TestGlyphCharacters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_font.isValid()); }

    void mapsAGlyphBackToItsCharacter_data()
    {
        QTest::addColumn<char32_t>("character");
        QTest::newRow("A") << U'A';
        QTest::newRow("7") << U'7';
        QTest::newRow("Z with caron") << U'\u017D';
        QTest::newRow("ellipsis") << U'\u2026';
        QTest::newRow("beyond the BMP") << U'\U0001F600';
    }
    void mapsAGlyphBackToItsCharacter()
    {
        QFETCH(char32_t, character);
        if (!m_font.supportsCharacter(character))
            QSKIP("The font has no glyph for this character");
        const quint32 glyph = glyphOf(m_font, character);
        QVERIFY(glyph != 0);
        QCOMPARE(GlyphCharacters(m_font).of(glyph), character);
    }

    void givesTheLowestOfCharactersSharingAGlyph_data()
    {
        QTest::addColumn<bool>("segmentsFirst");
        QTest::newRow("format 4 read first") << true;
        QTest::newRow("format 12 read first") << false;
    }
    void givesTheLowestOfCharactersSharingAGlyph()
    {
        QFETCH(bool, segmentsFirst);
        const quint32 a = glyphOf(m_font, U'A');
        const quint32 b = glyphOf(m_font, U'B');
        const quint32 c = glyphOf(m_font, U'C');
        FontFile shared = m_file;
        shared.replaceTable("cmap", sharedGlyphsMap(a, b, segmentsFirst));
        const QRawFont font = shared.load();
        QVERIFY(font.isValid());
        QCOMPARE(glyphOf(font, U'C'), 0u); // the font uses the map of our own
        const GlyphCharacters characters(font);
        QCOMPARE(characters.of(a), U'A');
        QCOMPARE(characters.of(b), U'B');
        QCOMPARE(characters.of(c), char32_t(0));
    }

    // Every character of the BMP the font has maps to a glyph that stands for it or for a
    // lower character mapped to the same glyph.
    void agreesWithTheFontOnEveryCharacter()
    {
        const GlyphCharacters characters(m_font);
        for (char32_t character = 1; character < 0x10000; ++character) {
            // Qt draws a control character the font lacks, such as a tab, with the space.
            if (QChar::isSurrogate(character) || QChar::category(character) == QChar::Other_Control)
                continue;
            const quint32 glyph = glyphOf(m_font, character);
            if (glyph == 0)
                continue;
            const char32_t standsFor = characters.of(glyph);
            QVERIFY2(standsFor != 0 && standsFor <= character,
                     qPrintable(QString::number(character, 16)));
            QCOMPARE(glyphOf(m_font, standsFor), glyph);
        }
    }

    void givesNoneForAGlyphNoCharacterMapsTo()
    {
        const GlyphCharacters characters(m_font);
        QCOMPARE(characters.of(0), char32_t(0));
        QCOMPARE(characters.of(1000000), char32_t(0));
        // Glyphs made for shaping only, such as the ligatures and final forms reached
        // through the layout tables, lie among those no character maps to.
        QSet<quint32> mapped;
        for (char32_t character = 1; character <= 0x10FFFF; ++character) {
            if (!QChar::isSurrogate(character))
                mapped.insert(glyphOf(m_font, character));
        }
        const int glyphCount = qFromBigEndian<quint16>(m_font.fontTable("maxp").constData() + 4);
        int unmapped = 0;
        for (quint32 glyph = 1; glyph < quint32(glyphCount); ++glyph) {
            if (mapped.contains(glyph))
                continue;
            // Qt shows a format character, such as the zero width no-break space, as nothing,
            // whatever glyph the font has for it.
            const char32_t standsFor = characters.of(glyph);
            QVERIFY2(standsFor == 0 || QChar::category(standsFor) == QChar::Other_Format,
                     qPrintable(QString::number(glyph)));
            if (standsFor == 0)
                ++unmapped;
        }
        QVERIFY(unmapped > 0);
    }

    // A map with a subtable that claims more than the table holds: what lies past the end is
    // never read, whatever lies before it still counts.
    void readsADamagedMapWithinItsBounds_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        const qint64 cmap = m_file.offset("cmap");
        auto subtable = [&](quint16 format) {
            for (int index = 0; index < m_file.u16(cmap + 2); ++index) {
                const qint64 at = cmap + m_file.u32(cmap + 4 + index * 8 + 4);
                if (m_file.u16(at) == format)
                    return at;
            }
            qFatal("no cmap subtable of format %d", format);
        };
        auto row = [&](const char *name, qint64 at, bool wide, quint32 value) {
            FontFile damaged = m_file;
            if (wide)
                damaged.setU32(at, value);
            else
                damaged.setU16(at, quint16(value));
            QTest::newRow(name) << damaged.bytes();
        };
        row("more subtables than the table holds", cmap + 2, false, 0xFFFF);
        row("a subtable past the end", cmap + 4 + 4, true, 0xFFFFFF00);
        row("more segments than the subtable holds", subtable(4) + 6, false, 0xFFFE);
        row("a glyph array past the end",
            subtable(4) + 14 + 2 * (m_file.u16(subtable(4) + 6)) * 3 + 2, false, 0xFFFE);
        row("more groups than the subtable holds", subtable(12) + 12, true, 0x7FFFFFFF);
        row("a longer group than the subtable holds", subtable(12) + 4, true, 0xFFFFFFF0);
    }
    void readsADamagedMapWithinItsBounds()
    {
        QFETCH(QByteArray, damaged);
        const QRawFont font = QRawFont(damaged, 100);
        QVERIFY(font.isValid());
        const GlyphCharacters characters(font);
        for (quint32 glyph = 0; glyph < 0x10000; ++glyph)
            QVERIFY(characters.of(glyph) <= 0x10FFFF);
    }

    // Copies of DejaVu Sans with bytes of its character map overwritten at random (the same
    // each run): whatever is read, it is a character.
    void readsARandomlyDamagedMapWithinItsBounds()
    {
        QRandomGenerator random(20261231);
        const quint32 cmap = m_file.offset("cmap");
        const quint32 length = m_file.length("cmap");
        for (int copy = 0; copy < 200; ++copy) {
            FontFile damaged = m_file;
            for (int hit = 0; hit < 8; ++hit)
                damaged.setU16((cmap + random.bounded(length)) & ~1u,
                               quint16(random.bounded(0x10000)));
            const QRawFont font = damaged.load();
            if (!font.isValid())
                continue;
            const GlyphCharacters characters(font);
            for (quint32 glyph = 0; glyph < 0x10000; ++glyph)
                QVERIFY(characters.of(glyph) <= 0x10FFFF);
        }
    }

private:
    const FontFile m_file = FontFile::read(QStringLiteral(FONT_FILE));
    const QRawFont m_font = m_file.load();
};

QTEST_MAIN(TestGlyphCharacters)
#include "tst_glyphcharacters.moc"
