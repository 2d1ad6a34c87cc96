#pragma once

#include <QByteArray>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRectF>

#include <string>
#include <vector>

struct libdeflate_compressor;
class QIODevice;

// The floor of the schedule's PDF: the tightest writer we know of the same tagged pages, with
// no painter, no engine and no schedule. Every page is one page laid out beforehand (its text
// runs' glyphs and places, its shapes), written out as the export writes its pages: one run of
// text a number or a name in an embedded font subset, each cell's runs one marked piece of its
// structure element, headings, tables, rows and cells as structure elements packed into
// compressed object streams, and a cross-reference stream. The numbers are formatted with
// std::to_chars into buffers kept from page to page.
class TextRunPdf
{
public:
    struct Run
    {
        int font = 0;    // in the fonts given
        double size = 0; // in pixels
        QPointF origin;
        std::vector<quint32> glyphs;
        std::vector<double> advances; // where the next glyph starts, thousandths of the size
    };
    // A structure element and its runs: a heading, a header cell, a cell, a paragraph.
    struct Leaf
    {
        const char *tag;
        std::vector<Run> runs;
    };
    struct Row
    {
        std::vector<Leaf> cells;
    };
    struct Table
    {
        Leaf heading;
        std::vector<Row> rows;
        std::vector<QRectF> shades; // filled before the text, in their grey
        std::vector<double> greys;
        std::vector<QRectF> frames;
        std::vector<QLineF> lines;
    };
    struct Page
    {
        QRectF media;        // in points
        QPointF paintOrigin; // the drawing's origin, in points from the top left
        std::vector<Table> tables;
        Leaf footer;
    };

    TextRunPdf(QIODevice &output, const QList<QRawFont> &fonts, int resolution,
               int compressionLevel);
    ~TextRunPdf();
    TextRunPdf(const TextRunPdf &) = delete;
    TextRunPdf &operator=(const TextRunPdf &) = delete;

    void writePage(const Page &page);
    // Ends the file: fonts, pages, structure, catalog and cross-reference.
    void finish();

private:
    int reserve();
    void put(const char *data, std::size_t size);
    void put(const std::string &text) { put(text.data(), text.size()); }
    void writeStream(int object, const std::string &entries, const std::string &data);
    void pack(int object, const std::string &body);
    void flushPack();
    void leaf(std::string &content, const Leaf &leaf, int parent);
    void run(std::string &content, const Run &run, bool separated);
    void writeFonts();

    QIODevice &m_output;
    QList<QRawFont> m_fonts;
    std::vector<std::vector<int>> m_widths; // by font and glyph, thousandths of the size
    std::vector<quint32> m_spaces;
    std::vector<std::vector<bool>> m_used;
    int m_resolution;
    libdeflate_compressor *m_compressor;
    long long m_written = 0;
    std::vector<long long> m_offsets; // by object; the object stream's number when packed
    std::vector<int> m_indexes;       // within its object stream, -1 on its own
    std::string m_packHead;
    std::string m_packBody;
    int m_packed = 0;
    std::vector<int> m_packObjects;
    std::string m_compressed;
    // The page being written.
    int m_page = 0;
    int m_pieces = 0;
    std::string m_owners;
    // The whole file.
    int m_pagesObject;
    int m_resourcesObject;
    int m_rootElement;
    int m_documentElement;
    std::vector<int> m_fontObjects;
    std::string m_kids;
    std::string m_documentKids;
    std::string m_parentTree;
    int m_pageCount = 0;
    QPointF m_lineStart;
    int m_currentFont = -1;
    double m_currentSize = 0;
    std::string m_content;
    std::string m_kidsOfParent;
};
