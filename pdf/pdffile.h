#pragma once

#include "pdf/crossreference.h"
#include "pdf/deflater.h"

#include <QList>

#include <string>

class QIODevice;

// The objects of one PDF file written in order to a device, each section of their
// cross-reference as soon as its objects are written, the last at the end. Objects that are no
// stream (fonts' dictionaries, pages, the structure's elements) go packed into compressed object
// streams, so a document of a million elements stays small; streams are deflated. Objects are
// numbered from 1 as they are reserved and may be written in any order, each once.
class PdfFile
{
public:
    // objectsPerSection: how many objects one section of the cross-reference holds.
    PdfFile(QIODevice &output, int compressionLevel, int objectsPerSection = 1 << 18);

    // A new object's number, to refer to before the object is written.
    int reserve();

    // Packs the object into an object stream: body is its value, such as "<</Type/Page …>>".
    void pack(int object, const std::string &body);
    // The same, for a value the caller appends to the buffer returned, then ends with
    // endPacked(): the many small objects are written without a copy of their own.
    std::string &startPacked(int object);
    void endPacked();

    // Writes a stream object: the dictionary's own entries (Length and Filter are added) and
    // its data, deflated.
    void writeStream(int object, const std::string &entries, const std::string &data);

    // Ends the file with its cross-reference stream, the document catalog being root and its
    // information dictionary info. False when any byte did not reach the device.
    bool finish(int root, int info);

    // Whether everything so far reached the device.
    bool isSound() const { return m_sound; }

private:
    void put(const std::string &bytes);
    void writeStreamAt(int object, const std::string &entries, const std::string &data);
    // Writes the stream at the end of the file, its place already given.
    void writeStreamHere(int object, const std::string &entries, const std::string &data);
    void flushPack();
    // Writes the sections of the cross-reference whose objects are all written.
    void writeCompleteSections();

    QIODevice &m_output;
    Deflater m_deflater;
    qint64 m_written = 0;
    bool m_sound = true;
    CrossReference m_crossReference;
    qint64 m_lastSection = 0; // where the last section written starts, 0 before the first
    bool m_writingSection = false;
    // The object stream being filled: the numbers and offsets of its objects, and their bodies.
    std::string m_packIndex;
    std::string m_packBodies;
    QList<int> m_packed;
    std::string m_compressed;
};
