#include "pdf/pdffile.h"

#include "pdf/pdfsyntax.h"

#include <QIODevice>

namespace {

// Objects an object stream holds before it is written: enough to compress well, few enough
// that a reader need not inflate much to reach one.
constexpr int objectsPerPack = 200;

// The bytes a field of the cross-reference needs for value, at least one.
int bytesFor(qint64 value)
{
    int bytes = 1;
    while (bytes < 8 && (value >> (8 * bytes)) != 0)
        ++bytes;
    return bytes;
}

void appendBigEndian(std::string &out, qint64 value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out += char((value >> shift) & 0xFF);
}

} // namespace

PdfFile::PdfFile(QIODevice &output, int compressionLevel)
    : m_output(output), m_deflater(compressionLevel), m_locations(1)
{
    // The second line's bytes above 127 tell a transfer program the file is binary.
    put(std::string("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n"));
}

int PdfFile::reserve()
{
    m_locations.append(Location());
    return int(m_locations.size() - 1);
}

void PdfFile::put(const std::string &bytes)
{
    if (m_output.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        m_sound = false;
    m_written += bytes.size();
}

void PdfFile::pack(int object, const std::string &body)
{
    startPacked(object) += body;
    endPacked();
}

std::string &PdfFile::startPacked(int object)
{
    m_locations[object].index = int(m_packed.size());
    m_packed.append(object);
    PdfSyntax::appendInteger(m_packIndex, object);
    m_packIndex += ' ';
    PdfSyntax::appendInteger(m_packIndex, qint64(m_packBodies.size()));
    m_packIndex += ' ';
    return m_packBodies;
}

void PdfFile::endPacked()
{
    m_packBodies += '\n';
    if (m_packed.size() == objectsPerPack)
        flushPack();
}

void PdfFile::flushPack()
{
    if (m_packed.isEmpty())
        return;
    const int stream = reserve();
    for (const int object : std::as_const(m_packed))
        m_locations[object].offset = stream;
    std::string entries("/Type/ObjStm/N ");
    PdfSyntax::appendInteger(entries, m_packed.size());
    entries.append("/First ");
    PdfSyntax::appendInteger(entries, m_packIndex.size());
    m_packIndex.append(m_packBodies);
    writeStreamAt(stream, entries, m_packIndex);
    m_packed.resize(0);
    m_packIndex.clear();
    m_packBodies.clear();
}

void PdfFile::writeStream(int object, const std::string &entries, const std::string &data)
{
    writeStreamAt(object, entries, data);
}

void PdfFile::writeStreamAt(int object, const std::string &entries, const std::string &data)
{
    if (!m_deflater.deflate(data, &m_compressed)) {
        m_sound = false;
        m_compressed.clear();
    }
    m_locations[object].offset = m_written;
    std::string head;
    PdfSyntax::appendInteger(head, object);
    head.append(" 0 obj\n<<");
    head.append(entries);
    head.append("/Filter/FlateDecode/Length ");
    PdfSyntax::appendInteger(head, m_compressed.size());
    head.append(">>stream\n");
    put(head);
    put(m_compressed);
    put(std::string("\nendstream\nendobj\n"));
}

bool PdfFile::finish(int root, int info)
{
    flushPack();
    const int table = reserve();
    m_locations[table].offset = m_written;
    // Each entry: its type (0 free, 1 at an offset, 2 packed), then the offset or the object
    // stream, then the index within it, each field as wide as its largest value needs.
    qint64 widest = 0;
    int deepest = 0;
    for (const Location &location : std::as_const(m_locations)) {
        widest = std::max(widest, location.offset);
        deepest = std::max(deepest, location.index);
    }
    const int offsetBytes = bytesFor(widest);
    const int indexBytes = bytesFor(deepest);
    const int row = 1 + offsetBytes + indexBytes;
    // Rows are written as their difference from the row above (PNG's "up"), which turns the
    // rising offsets into small numbers that compress well.
    std::string entries;
    entries.reserve(m_locations.size() * (row + 1));
    std::string previous(row, 0);
    std::string current;
    for (qsizetype object = 0; object < m_locations.size(); ++object) {
        const Location &location = m_locations[object];
        current.resize(0);
        if (object != table && location.offset == 0) {
            current += char(0);
            appendBigEndian(current, 0, offsetBytes);
            appendBigEndian(current, object == 0 ? -1 : 0, indexBytes);
        } else {
            current += char(location.index < 0 ? 1 : 2);
            appendBigEndian(current, location.offset, offsetBytes);
            appendBigEndian(current, std::max(0, location.index), indexBytes);
        }
        entries += char(2);
        for (int i = 0; i < row; ++i)
            entries += char(quint8(current[i]) - quint8(previous[i]));
        std::swap(previous, current);
    }
    std::string dictionary("/Type/XRef/W[1 ");
    PdfSyntax::appendInteger(dictionary, offsetBytes);
    dictionary += ' ';
    PdfSyntax::appendInteger(dictionary, indexBytes);
    dictionary.append("]/DecodeParms<</Predictor 12/Columns ");
    PdfSyntax::appendInteger(dictionary, row);
    dictionary.append(">>/Size ");
    PdfSyntax::appendInteger(dictionary, m_locations.size());
    dictionary.append("/Root ");
    PdfSyntax::appendReference(dictionary, root);
    dictionary.append("/Info ");
    PdfSyntax::appendReference(dictionary, info);
    const qint64 start = m_written;
    writeStreamAt(table, dictionary, entries);
    std::string tail("startxref\n");
    PdfSyntax::appendInteger(tail, start);
    tail.append("\n%%EOF\n");
    put(tail);
    return m_sound;
}
