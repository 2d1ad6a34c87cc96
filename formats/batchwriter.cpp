#include "formats/batchwriter.h"

#include "files/writeproblem.h"

#include <QCoreApplication>

#include <unistd.h>

namespace {

// The written bytes are put on the disk every so often, not only at the end, so that
// wait overlaps the making of the lines.
constexpr qint64 syncEvery = 32 << 20;

} // namespace

BatchWriter::BatchWriter(QFile &file) : m_file(file)
{
    m_inFlight.reserve(batchCapacity);
}

BatchWriter::~BatchWriter()
{
    finish();
}

bool BatchWriter::hand(QByteArray &batch)
{
    if (!waitForWrite())
        return false;
    m_inFlight.swap(batch);
    batch.resize(0); // keeps the capacity
    // With launch::deferred as well, a thread that cannot start means writing in finish().
    m_writing =
        std::async(std::launch::async | std::launch::deferred, [this] { return writeInFlight(); });
    return true;
}

bool BatchWriter::finish()
{
    waitForWrite();
    if (m_syncing.valid() && !m_syncing.get())
        m_failed = true;
    return !m_failed;
}

QString BatchWriter::problem() const
{
    if (!m_problem.isEmpty())
        return m_problem;
    return WriteProblem::of(m_file);
}

bool BatchWriter::waitForWrite()
{
    if (m_writing.valid() && !m_writing.get())
        m_failed = true;
    return !m_failed;
}

// Runs on the writing thread; the writes of one file follow each other, never overlap.
bool BatchWriter::writeInFlight()
{
    if (m_file.write(m_inFlight) != m_inFlight.size())
        return false;
    m_unsynced += m_inFlight.size();
    if (m_unsynced < syncEvery)
        return true;
    m_unsynced = 0;
    // The sync runs beside the following writes; only one sync at a time.
    if (m_syncing.valid() && !m_syncing.get())
        return false;
    const int fd = m_file.handle();
    m_syncing = std::async(std::launch::async | std::launch::deferred, [this, fd] {
        if (::fdatasync(fd) == 0)
            return true;
        m_problem = QCoreApplication::translate("BatchWriter", "it could not be put on the disk");
        return false;
    });
    return true;
}
