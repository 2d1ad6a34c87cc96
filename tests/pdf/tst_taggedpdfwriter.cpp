#include "pdf/pdffile.h"
#include "pdf/taggedpdfwriter.h"
#include "pdfinspection.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int resolution = 600;

// A device below the writer that takes the first bytes and then refuses, as a full disk does.
class FillingDevice final : public QIODevice
{
public:
    explicit FillingDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override
    {
        if (size > m_room)
            return -1;
        m_room -= size;
        return size;
    }

private:
    qint64 m_room;
};

} // namespace

// The PDF of our own writing: the structure the drawing names as a screen reader gets it, a run
// of text a word, the fonts embedded as subsets, and a failing device reported.
class TestTaggedPdfWriter : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QRawFont m_font{QStringLiteral(FONT_FILE), 100};

    QString path() const { return m_folder.filePath(QStringLiteral("drawn.pdf")); }

    // Glyphs of text in the test's font, drawn from left on baseline as the draw code does.
    void drawWord(TaggedPdfWriter &writer, QPainter &painter, const QString &text, qreal left,
                  qreal baseline)
    {
        const QList<quint32> glyphs = m_font.glyphIndexesForString(text);
        const QList<QPointF> advances = m_font.advancesForGlyphIndexes(glyphs);
        QList<QPointF> positions;
        QPointF at(left, baseline);
        for (const QPointF &advance : advances) {
            positions << at;
            at += advance;
        }
        writer.drawGlyphs(painter, m_font, glyphs, positions);
    }

    // A heading, a table of a caption row and one of a number and a name, and a line of text
    // outside any part; shapes between them.
    void drawTable(TaggedPdfWriter &writer)
    {
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        writer.setTitle(QStringLiteral("Drawn"));
        QPainter painter(&writer);
        writer.beginPart(PageStructure::Part::Heading);
        drawWord(writer, painter, QStringLiteral("Round 1"), 0, 200);
        writer.endPart();
        writer.beginPart(PageStructure::Part::Table);
        painter.fillRect(QRectF(0, 300, 2000, 150), QColor(225, 225, 225));
        writer.beginPart(PageStructure::Part::Row);
        writer.beginPart(PageStructure::Part::HeaderCell);
        drawWord(writer, painter, QStringLiteral("Board"), 0, 400);
        writer.endPart();
        writer.beginPart(PageStructure::Part::HeaderCell);
        drawWord(writer, painter, QStringLiteral("White"), 600, 400);
        writer.endPart();
        writer.endPart();
        writer.beginPart(PageStructure::Part::Row);
        writer.beginPart(PageStructure::Part::Cell);
        drawWord(writer, painter, QStringLiteral("1"), 0, 550);
        writer.endPart();
        writer.beginPart(PageStructure::Part::Cell);
        drawWord(writer, painter, QStringLiteral("12"), 600, 550);
        drawWord(writer, painter, QStringLiteral("Žana Kovač"), 800, 550);
        writer.endPart();
        writer.endPart();
        painter.drawRect(QRectF(0, 300, 2000, 300));
        writer.endPart();
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        painter.drawText(QPointF(0, 900), QStringLiteral("page 1 of 1"));
        QVERIFY(painter.end());
        QVERIFY(writer.isSound());
    }

    void writeTable()
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        TaggedPdfWriter writer(file, resolution, 1);
        drawTable(writer);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(m_font.isValid());
    }

    // The parts as they were opened and the words in each, with "Tagged: yes".
    void structureAsDrawn()
    {
        SKIP_WITHOUT_POPPLER();
        writeTable();
        QVERIFY(popplerSays(QStringLiteral("pdfinfo"), {}, path())
                    .contains(QStringLiteral("Tagged:          yes")));
        const QStringList tree =
            popplerSays(QStringLiteral("pdfinfo"), {QStringLiteral("-struct-text")}, path());
        const QStringList expected{
            QStringLiteral("Document"),
            QStringLiteral("  H2 (block)"),
            QStringLiteral("    \"Round 1\""),
            QStringLiteral("  Table (block)"),
            QStringLiteral("    TR"),
            QStringLiteral("      TH"),
            QStringLiteral("        \"Board\""),
            QStringLiteral("      TH"),
            QStringLiteral("        \"White\""),
            QStringLiteral("    TR"),
            QStringLiteral("      TD"),
            QStringLiteral("        \"1\""),
            QStringLiteral("      TD"),
            QStringLiteral("        \"12 Žana Kovač\""),
            QStringLiteral("  P (block)"),
            QStringLiteral("    \"page 1 of 1\""),
        };
        QCOMPARE(tree, expected);
    }

    // Every word one text-showing operator, where the glyphs stand where they were drawn, and
    // the shapes outside the structure.
    void oneRunAWord()
    {
        writeTable();
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> contents = pageContents(file.readAll());
        QCOMPARE(contents.size(), 1);
        const QByteArray &page = contents.first();
        // Round 1, Board, White, 1, 12, the name, the footer.
        QCOMPARE(page.count("Tj") + page.count("TJ"), 7);
        QCOMPARE(page.count("/Artifact BMC"), 2);
        QCOMPARE(page.count("BDC"), 6);
        QCOMPARE(page.count("BDC"), page.count("EMC") - page.count("/Artifact BMC"));
    }

    // A file of many objects has its cross-reference in sections, each written once its
    // objects are, chained to the one before: a reader finds every page and its words.
    void crossReferenceInSections_data()
    {
        QTest::addColumn<int>("objectsPerSection");
        QTest::newRow("one section") << (1 << 18);
        QTest::newRow("sections of 7") << 7;
        QTest::newRow("sections of 2") << 2;
    }

    void crossReferenceInSections()
    {
        SKIP_WITHOUT_POPPLER();
        QFETCH(int, objectsPerSection);
        constexpr int pages = 40;
        {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            PdfFile pdf(file, 1, objectsPerSection);
            const int tree = pdf.reserve();
            const int font = pdf.reserve();
            std::string kids;
            for (int page = 1; page <= pages; ++page) {
                const int pageObject = pdf.reserve();
                const int contents = pdf.reserve();
                pdf.writeStream(contents, {},
                                "BT /F1 12 Tf 72 720 Td (page " + std::to_string(page) + ") Tj ET");
                pdf.pack(pageObject, "<</Type/Page/Parent " + std::to_string(tree) +
                                         " 0 R/MediaBox[0 0 595 842]/Resources<</Font<</F1 " +
                                         std::to_string(font) + " 0 R>>>>/Contents " +
                                         std::to_string(contents) + " 0 R>>");
                kids += std::to_string(pageObject) + " 0 R ";
            }
            pdf.pack(font, "<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>");
            pdf.pack(tree,
                     "<</Type/Pages/Kids[" + kids + "]/Count " + std::to_string(pages) + ">>");
            const int catalog = pdf.reserve();
            pdf.pack(catalog, "<</Type/Catalog/Pages " + std::to_string(tree) + " 0 R>>");
            const int info = pdf.reserve();
            pdf.pack(info, "<</Title(Sections)>>");
            QVERIFY(pdf.finish(catalog, info));
        }
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {path()});
        QVERIFY(pdfinfo.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(pdfinfo.readAllStandardError()), QString());
        QVERIFY(QString::fromUtf8(pdfinfo.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages: +40\\n"))));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-f"), QStringLiteral("40"), QStringLiteral("-l"),
                         QStringLiteral("40"), path(), QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(pdftotext.readAllStandardError()), QString());
        QVERIFY(QString::fromUtf8(pdftotext.readAllStandardOutput())
                    .contains(QStringLiteral("page 40")));
    }

    void fontsAreEmbeddedSubsets()
    {
        SKIP_WITHOUT_POPPLER();
        writeTable();
        const QStringList fonts = popplerSays(QStringLiteral("pdffonts"), {}, path());
        QVERIFY2(fonts.size() > 2, qPrintable(fonts.join(u'\n')));
        for (const QString &font : fonts.mid(2))
            QVERIFY2(font.contains(QRegularExpression(QStringLiteral("CID TrueType +Identity-H +"
                                                                     "yes yes yes"))),
                     qPrintable(font));
    }

    // A device that fills up makes the end of the painting fail, never a short file passed off
    // as whole.
    void fullDeviceIsReported_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::newRow("nothing") << qint64(0);
        QTest::newRow("the header") << qint64(20);
        QTest::newRow("most of it") << qint64(3000);
    }

    void fullDeviceIsReported()
    {
        QFETCH(qint64, room);
        FillingDevice device(room);
        TaggedPdfWriter writer(device, resolution, 1);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        drawWord(writer, painter, QStringLiteral("Board"), 0, 400);
        QVERIFY(!painter.end());
        QVERIFY(!writer.isSound());
    }
};

QTEST_MAIN(TestTaggedPdfWriter)
#include "tst_taggedpdfwriter.moc"
