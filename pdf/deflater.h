#pragma once

#include <string>

struct libdeflate_compressor;

// Deflates the streams of one PDF, one after the other, through one compressor kept for all:
// a large schedule has tens of thousands of page streams, and setting a compressor up for each
// would cost more than many of them take to compress. libdeflate compresses whole buffers,
// which is what a PDF's streams are, two to four times as fast as zlib at its size.
class Deflater
{
public:
    // level: 1 (fastest) … 12 (smallest).
    explicit Deflater(int level);
    ~Deflater();
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;

    // The zlib stream of data (what FlateDecode reads), in place of *compressed's content;
    // false when the compressor could not be made, which only a lack of memory does.
    bool deflate(const std::string &data, std::string *compressed);

private:
    libdeflate_compressor *m_compressor;
};
