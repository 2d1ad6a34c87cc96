#include "fontfile.h"
#include "pdf/truetypesubset.h"

#include <QPainterPath>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

namespace {

const QString drawnText = QStringLiteral("0123456789 Board White Black Round page of");
// A composite glyph in DejaVu Sans: the letter with its caron put on as a component.
const QString compositeLetter = QStringLiteral("\u017D");

QList<quint32> glyphsOf(const QRawFont &font, const QString &text)
{
    QList<quint32> glyphs = font.glyphIndexesForString(text);
    std::sort(glyphs.begin(), glyphs.end());
    glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
    return glyphs;
}

int glyphCount(const QRawFont &font)
{
    const QByteArray maxp = font.fontTable("maxp");
    return maxp.size() < 6 ? 0 : qFromBigEndian<quint16>(maxp.constData() + 4);
}

// Where a glyph's entry lies in the file's 'loca' table, and what it says, in the file's own
// short or long format.
struct Locations
{
    const FontFile &file;
    bool longFormat() const { return file.u16(file.offset("head") + 50) == 1; }
    qint64 entry(quint32 glyph) const
    {
        return file.offset("loca") + glyph * (longFormat() ? 4 : 2);
    }
    quint32 start(quint32 glyph) const
    {
        return longFormat() ? file.u32(entry(glyph)) : file.u16(entry(glyph)) * 2u;
    }
    void setStart(FontFile &damaged, quint32 glyph, quint32 start) const
    {
        if (longFormat())
            damaged.setU32(entry(glyph), start);
        else
            damaged.setU16(entry(glyph), quint16(start / 2));
    }
    // Where the glyph's outline lies in the file.
    qint64 outline(quint32 glyph) const { return file.offset("glyf") + start(glyph); }
};

} // namespace

// The font a PDF embeds: only the outlines it draws, every glyph at its own index, in a file
// a reader takes as a whole font; and nothing at all from a font that is not whole.
class TestTrueTypeSubset : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_font.isValid());
        m_composite = m_font.glyphIndexesForString(compositeLetter).value(0);
        QVERIFY(m_composite != 0);
        // Made of components, as the tests of composite glyphs need.
        QVERIFY(qint16(m_file.u16(Locations{m_file}.outline(m_composite))) < 0);
    }

    void keepsTheDrawnOutlinesOnly()
    {
        const QList<quint32> drawn = glyphsOf(m_font, drawnText);
        for (const quint32 glyph : drawn)
            QVERIFY(qint16(m_file.u16(Locations{m_file}.outline(glyph))) >= 0);
        const QRawFont subset = QRawFont(TrueTypeSubset::of(m_font, drawn), 100);
        QVERIFY(subset.isValid());
        QCOMPARE(glyphCount(subset), glyphCount(m_font));
        for (quint32 glyph = 0; glyph < quint32(glyphCount(m_font)); ++glyph) {
            const QPainterPath outline = subset.pathForGlyph(glyph);
            if (glyph == 0 || drawn.contains(glyph)) {
                QVERIFY2(outline == m_font.pathForGlyph(glyph), qPrintable(QString::number(glyph)));
            } else {
                QVERIFY2(outline.isEmpty(), qPrintable(QString::number(glyph)));
            }
        }
        QVERIFY(!subset.pathForGlyph(0).isEmpty());
    }

    // The glyphs drawn keep their advances; the others' metrics are cleared (a PDF gives its
    // own widths), so the subset's table of them compresses to almost nothing.
    void keepsTheDrawnAdvances()
    {
        const QList<quint32> drawn = glyphsOf(m_font, drawnText);
        const QRawFont subset = QRawFont(TrueTypeSubset::of(m_font, drawn), 100);
        QList<quint32> all(glyphCount(m_font));
        std::iota(all.begin(), all.end(), 0u);
        const QList<QPointF> before =
            m_font.advancesForGlyphIndexes(all, QRawFont::UseDesignMetrics);
        const QList<QPointF> after =
            subset.advancesForGlyphIndexes(all, QRawFont::UseDesignMetrics);
        qsizetype cleared = 0;
        for (const quint32 glyph : all) {
            if (glyph == 0 || drawn.contains(glyph))
                QCOMPARE(after[glyph], before[glyph]);
            else if (after[glyph].x() == 0 && before[glyph].x() != 0)
                ++cleared;
        }
        QVERIFY2(cleared > all.size() / 2, qPrintable(QString::number(cleared)));
    }

    void keepsTheComponentsOfACompositeGlyph()
    {
        const QRawFont subset = QRawFont(TrueTypeSubset::of(m_font, {m_composite}), 100);
        QVERIFY(subset.isValid());
        const QPainterPath outline = subset.pathForGlyph(m_composite);
        QVERIFY(!outline.isEmpty());
        QCOMPARE(outline, m_font.pathForGlyph(m_composite));
        const quint32 firstComponent = m_file.u16(Locations{m_file}.outline(m_composite) + 12);
        QVERIFY(firstComponent != m_composite);
        QVERIFY(!subset.pathForGlyph(firstComponent).isEmpty());
    }

    // A font with the short 'loca' format, made here from a subset, since DejaVu Sans has
    // too many outlines for it.
    void readsShortLocations()
    {
        const QList<quint32> drawn = glyphsOf(m_font, drawnText);
        const QRawFont font = shortLocations(drawn).load();
        QVERIFY(font.isValid());
        QCOMPARE(font.pathForGlyph(drawn.last()), m_font.pathForGlyph(drawn.last()));

        const FontFile subset(TrueTypeSubset::of(font, drawn));
        QCOMPARE(subset.u16(subset.offset("head") + 50), 1);
        const QRawFont subsetFont = subset.load();
        for (const quint32 glyph : drawn)
            QCOMPARE(subsetFont.pathForGlyph(glyph), m_font.pathForGlyph(glyph));
    }

    // Locations in neither the short nor the long format cannot be read, even where the
    // short one would make sense of them.
    void refusesALocationFormatOfItsOwn()
    {
        const QList<quint32> drawn = glyphsOf(m_font, drawnText);
        FontFile unknown = shortLocations(drawn);
        unknown.setU16(unknown.offset("head") + 50, 2);
        const QRawFont font = unknown.load();
        QVERIFY(font.isValid());
        QCOMPARE(TrueTypeSubset::of(font, drawn), QByteArray());
    }

    // Copies of DejaVu Sans with bytes of its outlines, their locations and its metrics
    // overwritten at random (the same each run): each gives a font a reader takes whole,
    // with every glyph, or nothing.
    void givesAWholeFontOrNothingFromRandomDamage()
    {
        QRandomGenerator random(20261231);
        const QList<quint32> drawn = glyphsOf(m_font, drawnText) + QList<quint32>{m_composite};
        int refused = 0;
        for (int copy = 0; copy < 200; ++copy) {
            FontFile damaged = m_file;
            for (const char *tag : {"glyf", "loca", "hmtx", "maxp", "head", "hhea"}) {
                for (int hit = 0; hit < 4; ++hit) {
                    const quint32 at = damaged.offset(tag) + random.bounded(damaged.length(tag));
                    damaged.setU16(at & ~1u, quint16(random.bounded(0x10000)));
                }
            }
            const QRawFont font = damaged.load();
            if (!font.isValid())
                continue;
            const QByteArray subset = TrueTypeSubset::of(font, drawn);
            if (subset.isEmpty()) {
                ++refused;
                continue;
            }
            const QRawFont subsetFont(subset, 100);
            QVERIFY(subsetFont.isValid());
            QCOMPARE(glyphCount(subsetFont), glyphCount(font));
            for (const quint32 glyph : drawn)
                QCOMPARE(subsetFont.pathForGlyph(glyph), font.pathForGlyph(glyph));
        }
        QVERIFY(refused > 0);
    }

    void leavesOutGlyphsTheFontLacks()
    {
        const QList<quint32> drawn = glyphsOf(m_font, drawnText);
        QCOMPARE(TrueTypeSubset::of(m_font, drawn + QList<quint32>{70000, 0xFFFFFFFF}),
                 TrueTypeSubset::of(m_font, drawn));
    }

    // What a reader checks before it trusts a font file: the tables in the order of their
    // tags, each on a four-byte boundary with its checksum, the whole file's checksum in
    // 'head', the long 'loca' format, and the hinting programs as they were.
    void writesAWellFormedFile()
    {
        const FontFile subset(TrueTypeSubset::of(m_font, glyphsOf(m_font, drawnText)));
        const QList<QByteArray> tags = subset.tags();
        QCOMPARE(tags, (QList<QByteArray>{"cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca",
                                          "maxp", "prep"}));
        QCOMPARE(subset.u16(6), 128); // searchRange: 16 times the largest power of 2 <= 9
        QCOMPARE(subset.u16(8), 3);
        QCOMPARE(subset.u16(10), 9 * 16 - 128);
        for (const QByteArray &tag : tags) {
            const quint32 offset = subset.offset(tag);
            QCOMPARE(offset % 4, 0u);
            QByteArray table = subset.bytes().mid(offset, (subset.length(tag) + 3) / 4 * 4);
            if (tag == "head")
                table.replace(8, 4, QByteArray(4, '\0'));
            QCOMPARE(sum(table), subset.u32(subset.record(tag) + 4));
        }
        QCOMPARE(sum(subset.bytes()), 0xB1B0AFBAu);
        QCOMPARE(subset.u16(subset.offset("head") + 50), 1);
        QCOMPARE(subset.length("loca"), quint32(glyphCount(m_font) + 1) * 4);
        for (const char *program : {"cvt ", "fpgm", "prep"}) {
            const QByteArray kept =
                subset.bytes().mid(subset.offset(program), subset.length(program));
            QCOMPARE(kept, m_font.fontTable(program));
        }
    }

    void refusesADamagedFont_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        const Locations locations{m_file};
        const quint32 b = m_font.glyphIndexesForString(QStringLiteral("B")).value(0);
        auto row = [](const char *name, auto damage, const FontFile &file) {
            FontFile damaged = file;
            damage(damaged);
            QTest::newRow(name) << damaged.bytes();
        };
        row(
            "no glyf", [](FontFile &f) { f.renameTable("glyf", "glyX"); }, m_file);
        row(
            "a glyph past the end of glyf",
            [&](FontFile &f) { locations.setStart(f, b + 1, m_file.length("glyf") + 2); }, m_file);
        row(
            "a glyph ending before it starts",
            [&](FontFile &f) { locations.setStart(f, b + 1, locations.start(b) - 2); }, m_file);
        row(
            "loca shorter than the glyphs",
            [](FontFile &f) { f.setU32(f.record("loca") + 12, 40); }, m_file);
        row(
            "hmtx shorter than the glyphs",
            [](FontFile &f) { f.setU32(f.record("hmtx") + 12, 40); }, m_file);
        row(
            "a component the font lacks",
            [&](FontFile &f) { f.setU16(locations.outline(m_composite) + 12, 0xFFFF); }, m_file);
        row(
            "a component running past its glyph",
            [&](FontFile &f) {
                // The first component's flags and glyph are there, its offsets are cut off.
                locations.setStart(f, m_composite + 1, locations.start(m_composite) + 14);
            },
            m_file);
        row(
            "the last component's transformation running past its glyph",
            [&](FontFile &f) {
                // One component with word offsets and a two by two matrix takes 16 bytes
                // after the header: two are cut off.
                const qint64 outline = locations.outline(m_composite);
                f.setU16(outline + 10, 0x0001 | 0x0080);
                locations.setStart(f, m_composite + 1, locations.start(m_composite) + 24);
            },
            m_file);
        row(
            "a composite glyph cut short in its header",
            [&](FontFile &f) {
                locations.setStart(f, m_composite + 1, locations.start(m_composite) + 6);
            },
            m_file);
    }
    void refusesADamagedFont()
    {
        QFETCH(QByteArray, damaged);
        const QRawFont font = QRawFont(damaged, 100);
        // The damage is one the font loader lets through, so the subset sees it.
        QVERIFY(font.isValid());
        const quint32 composite = m_composite;
        QCOMPARE(TrueTypeSubset::of(font, glyphsOf(font, drawnText) + QList<quint32>{composite}),
                 QByteArray());
    }

    void endsAtACompositeGlyphThatNamesItself()
    {
        FontFile damaged = m_file;
        damaged.setU16(Locations{m_file}.outline(m_composite) + 12, quint16(m_composite));
        const QRawFont font = damaged.load();
        QVERIFY(font.isValid());
        const QRawFont subset = QRawFont(TrueTypeSubset::of(font, {m_composite}), 100);
        QVERIFY(subset.isValid());
        QCOMPARE(glyphCount(subset), glyphCount(m_font));
    }

    void refusesNoFont() { QCOMPARE(TrueTypeSubset::of(QRawFont(), {1, 2}), QByteArray()); }

private:
    // A subset of the given glyphs with its locations written in the short format.
    FontFile shortLocations(const QList<quint32> &glyphs) const
    {
        FontFile font(TrueTypeSubset::of(m_font, glyphs));
        const qint64 loca = font.offset("loca");
        QByteArray shortLoca;
        for (quint32 entry = 0; entry < font.length("loca") / 4; ++entry) {
            const quint32 half = font.u32(loca + entry * 4) / 2; // every offset is even
            shortLoca.append(char(half >> 8)).append(char(half));
        }
        font.replaceTable("loca", shortLoca);
        font.setU16(font.offset("head") + 50, 0);
        return font;
    }

    static quint32 sum(const QByteArray &bytes)
    {
        quint32 total = 0;
        for (qsizetype at = 0; at + 4 <= bytes.size(); at += 4)
            total += qFromBigEndian<quint32>(bytes.constData() + at);
        return total;
    }

    const FontFile m_file = FontFile::read(QStringLiteral(FONT_FILE));
    const QRawFont m_font = m_file.load();
    quint32 m_composite = 0;
};

QTEST_MAIN(TestTrueTypeSubset)
#include "tst_truetypesubset.moc"
