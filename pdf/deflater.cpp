#include "pdf/deflater.h"

#include <QtGlobal>

#include <libdeflate.h>

Deflater::Deflater(int level) : m_compressor(libdeflate_alloc_compressor(level)) {}

Deflater::~Deflater()
{
    libdeflate_free_compressor(m_compressor);
}

bool Deflater::deflate(const std::string &data, std::string *compressed)
{
    if (!m_compressor)
        return false;
    const std::size_t bound =
        libdeflate_zlib_compress_bound(m_compressor, std::size_t(data.size()));
    compressed->resize(qsizetype(bound));
    // The bound leaves room for all of it, so the compression cannot run out of room.
    const std::size_t size = libdeflate_zlib_compress(
        m_compressor, data.data(), std::size_t(data.size()), compressed->data(), bound);
    compressed->resize(qsizetype(size));
    return size > 0;
}
