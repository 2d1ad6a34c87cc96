#include "print/batchingdevice.h"

#include "files/writeproblem.h"

namespace {
constexpr qsizetype batchSize = 1 << 20;
} // namespace

BatchingDevice::BatchingDevice(QFileDevice &target, QObject *parent)
    : QIODevice(parent), m_target(target)
{
    m_gathered.reserve(batchSize + batchSize / 4);
}

BatchingDevice::~BatchingDevice() = default;

qint64 BatchingDevice::readData(char *, qint64)
{
    return -1;
}

qint64 BatchingDevice::writeData(const char *data, qint64 size)
{
    if (!m_problem.isEmpty())
        return -1;
    m_gathered.append(data, size);
    if (m_gathered.size() >= batchSize && !pass())
        return -1;
    return size;
}

bool BatchingDevice::pass()
{
    if (m_gathered.isEmpty())
        return m_problem.isEmpty();
    const qint64 written = m_target.write(m_gathered);
    if (written != m_gathered.size() && m_problem.isEmpty())
        m_problem = WriteProblem::of(m_target);
    m_gathered.resize(0);
    return m_problem.isEmpty();
}

bool BatchingDevice::flushAll()
{
    return pass();
}
