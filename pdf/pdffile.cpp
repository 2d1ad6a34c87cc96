#include "pdf/pdffile.h"

#include "pdf/pdfsyntax.h"

#include <QIODevice>

namespace {

// Objects an object stream holds before it is written: enough to compress well, few enough
// that a reader need not inflate much to reach one.
constexpr int objectsPerPack = 200;

} // namespace

PdfFile::PdfFile(QIODevice &output, int compressionLevel, int objectsPerSection)
    : m_output(output), m_deflater(compressionLevel), m_crossReference(objectsPerSection)
{
    // The second line's bytes above 127 tell a transfer program the file is binary.
    put(std::string("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n"));
}

int PdfFile::reserve()
{
    return m_crossReference.reserve();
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
    for (qsizetype i = 0; i < m_packed.size(); ++i)
        m_crossReference.placeIn(m_packed[i], stream, int(i));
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
    m_crossReference.placeAt(object, m_written);
    writeStreamHere(object, entries, data);
    writeCompleteSections();
}

void PdfFile::writeStreamHere(int object, const std::string &entries, const std::string &data)
{
    if (!m_deflater.deflate(data, &m_compressed)) {
        m_sound = false;
        m_compressed.clear();
    }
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

void PdfFile::writeCompleteSections()
{
    if (m_writingSection)
        return;
    m_writingSection = true;
    std::string rows;
    std::string entries;
    while (m_crossReference.takeCompleteSection(&rows, &entries)) {
        const int section = reserve();
        entries += "/Type/XRef/Size ";
        PdfSyntax::appendInteger(entries, m_crossReference.size());
        if (m_lastSection > 0) {
            entries += "/Prev ";
            PdfSyntax::appendInteger(entries, m_lastSection);
        }
        m_lastSection = m_written;
        writeStreamAt(section, entries, rows);
    }
    m_writingSection = false;
}

bool PdfFile::finish(int root, int info)
{
    flushPack();
    writeCompleteSections();
    const int table = reserve();
    const qint64 start = m_written;
    m_crossReference.placeAt(table, start);
    std::string rows;
    std::string entries;
    m_crossReference.takeTheRest(&rows, &entries);
    entries += "/Type/XRef/Size ";
    PdfSyntax::appendInteger(entries, m_crossReference.size());
    if (m_lastSection > 0) {
        entries += "/Prev ";
        PdfSyntax::appendInteger(entries, m_lastSection);
    }
    entries += "/Root ";
    PdfSyntax::appendReference(entries, root);
    entries += "/Info ";
    PdfSyntax::appendReference(entries, info);
    // The last section holds the stream's own place, so it is written where it was placed.
    writeStreamHere(table, entries, rows);
    std::string tail("startxref\n");
    PdfSyntax::appendInteger(tail, start);
    tail.append("\n%%EOF\n");
    put(tail);
    return m_sound;
}
