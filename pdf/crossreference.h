#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

// Where every object of one PDF file is, kept a section of consecutive numbers at a time: a
// section whose objects are all placed is handed out, in whatever order the sections complete,
// to be written as a cross-reference stream of its own (the file's streams chained by /Prev),
// and forgotten, so a document of a hundred
// million objects keeps only the few sections still being filled. A section's rows are
// written as their difference from the row above (PNG's "up"), which turns rising offsets
// into small numbers that compress well.
class CrossReference
{
public:
    explicit CrossReference(int objectsPerSection);

    // A new object's number, from 1.
    int reserve();
    // The object is written on its own at offset in the file.
    void placeAt(int object, long long offset);
    // The object is the index-th of the object stream stream.
    void placeIn(int object, int stream, int index);

    // One more than the highest number reserved.
    int size() const { return m_next; }

    // The rows of a section whose objects are all placed, for the stream's data, and its
    // entries "/Index[first count]…"; false when no section is complete.
    bool takeCompleteSection(std::string *rows, std::string *entries);
    // The rows and entries of every section not yet taken, as one stream's.
    void takeTheRest(std::string *rows, std::string *entries);

private:
    struct Section
    {
        int first = 0;
        std::vector<long long> where;     // offset, or object stream; 0 while not placed
        std::vector<unsigned char> index; // within its object stream, 255 on its own
        int placed = 0;
        bool queued = false; // to be taken
    };

    Section &sectionOf(int object);
    // Queues section number to be taken once all its objects are reserved and placed.
    void noteIfComplete(std::size_t number);
    // previous: the row before, which the first row is written against.
    static void appendRows(const Section &section, std::string *rows, char *previous);
    static void appendIndex(const Section &section, std::string *entries);

    int m_objectsPerSection;
    int m_next = 1;
    // By section number; null once taken.
    std::vector<std::unique_ptr<Section>> m_sections;
    std::deque<std::size_t> m_complete; // sections to be taken, as they completed
};
