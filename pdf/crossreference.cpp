#include "pdf/crossreference.h"

#include "pdf/pdfsyntax.h"

#include <algorithm>

namespace {

// A row: its type (0 free, 1 at an offset, 2 packed), five bytes of offset or object stream,
// and one of index within it.
constexpr int offsetBytes = 5;
constexpr int rowBytes = 1 + offsetBytes + 1;
constexpr unsigned char onItsOwn = 255;

} // namespace

CrossReference::CrossReference(int objectsPerSection) : m_objectsPerSection(objectsPerSection)
{
    // Object 0 heads the list of free objects and counts as placed.
    Section &first = sectionOf(0);
    ++first.placed;
}

CrossReference::Section &CrossReference::sectionOf(int object)
{
    const std::size_t number = std::size_t(object / m_objectsPerSection);
    while (m_sections.size() <= number) {
        auto section = std::make_unique<Section>();
        section->first = int(m_sections.size()) * m_objectsPerSection;
        section->where.assign(std::size_t(m_objectsPerSection), 0);
        section->index.assign(std::size_t(m_objectsPerSection), onItsOwn);
        m_sections.push_back(std::move(section));
    }
    return *m_sections[number];
}

int CrossReference::reserve()
{
    sectionOf(m_next);
    const int object = m_next++;
    // With its last number reserved, a section may be complete already.
    if (m_next % m_objectsPerSection == 0)
        noteIfComplete(std::size_t(object / m_objectsPerSection));
    return object;
}

void CrossReference::placeAt(int object, long long offset)
{
    Section &section = sectionOf(object);
    long long &where = section.where[std::size_t(object - section.first)];
    if (where == 0) {
        ++section.placed;
        noteIfComplete(std::size_t(object / m_objectsPerSection));
    }
    where = offset;
}

void CrossReference::noteIfComplete(std::size_t number)
{
    Section *section = m_sections[number].get();
    if (section && !section->queued && section->placed == m_objectsPerSection &&
        m_next >= section->first + m_objectsPerSection) {
        section->queued = true;
        m_complete.push_back(number);
    }
}

void CrossReference::placeIn(int object, int stream, int index)
{
    Section &section = sectionOf(object);
    section.index[std::size_t(object - section.first)] = static_cast<unsigned char>(index);
    placeAt(object, stream);
}

void CrossReference::appendRows(const Section &section, std::string *rows, char *previous)
{
    for (std::size_t i = 0; i < section.where.size(); ++i) {
        const int object = section.first + int(i);
        char row[rowBytes] = {};
        const long long where = section.where[i];
        if (where != 0 || object == 0) {
            row[0] = char(object == 0 ? 0 : section.index[i] == onItsOwn ? 1 : 2);
            for (int b = 0; b < offsetBytes; ++b)
                row[1 + b] = char((where >> (8 * (offsetBytes - 1 - b))) & 0xFF);
            row[rowBytes - 1] = char(object == 0                    ? 0xFF
                                     : section.index[i] == onItsOwn ? 0
                                                                    : section.index[i]);
        }
        *rows += char(2);
        for (int b = 0; b < rowBytes; ++b)
            *rows +=
                char(static_cast<unsigned char>(row[b]) - static_cast<unsigned char>(previous[b]));
        std::copy(row, row + rowBytes, previous);
    }
}

void CrossReference::appendIndex(const Section &section, std::string *entries)
{
    PdfSyntax::appendInteger(*entries, section.first);
    *entries += ' ';
    PdfSyntax::appendInteger(*entries, qint64(section.where.size()));
    *entries += ' ';
}

bool CrossReference::takeCompleteSection(std::string *rows, std::string *entries)
{
    if (m_complete.empty())
        return false;
    // Sections complete in any order (the first holds the document's own objects, written
    // last); each stream names its own numbers, so readers take them in any order.
    std::unique_ptr<Section> &section = m_sections[m_complete.front()];
    m_complete.pop_front();
    rows->clear();
    char previous[rowBytes] = {};
    appendRows(*section, rows, previous);
    *entries = "/W[1 5 1]/DecodeParms<</Predictor 12/Columns 7>>/Index[";
    appendIndex(*section, entries);
    *entries += ']';
    section.reset();
    return true;
}

void CrossReference::takeTheRest(std::string *rows, std::string *entries)
{
    rows->clear();
    *entries = "/W[1 5 1]/DecodeParms<</Predictor 12/Columns 7>>/Index[";
    // One stream's rows follow each other, whichever section they are of.
    char previous[rowBytes] = {};
    for (std::size_t s = 0; s < m_sections.size(); ++s) {
        if (!m_sections[s])
            continue;
        Section &section = *m_sections[s];
        // The last section ends at the last number reserved.
        section.where.resize(std::size_t(std::min(m_next - section.first, m_objectsPerSection)));
        appendRows(section, rows, previous);
        appendIndex(section, entries);
        m_sections[s].reset();
    }
    m_complete.clear();
    *entries += ']';
}
