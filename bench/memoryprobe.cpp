#include "memoryprobe.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <malloc.h>
#include <string>

void MemoryProbe::start()
{
    m_residentKnown = resetPeak() && m_residentKnown;
    m_residentBefore = statusKilobytes("VmRSS");
    // Read last, so the stream buffers above are given back before the heap is counted.
    m_heapBefore = heapInUse();
}

void MemoryProbe::stop()
{
    const long peak = statusKilobytes("VmHWM");
    if (peak < 0 || m_residentBefore < 0)
        m_residentKnown = false;
    else
        m_peakGrowthKb = std::max(m_peakGrowthKb, peak - m_residentBefore);
    m_heapGrowth = std::max(m_heapGrowth, heapInUse() - m_heapBefore);
}

double MemoryProbe::peakGrowthMb() const
{
    if (!m_residentKnown)
        return std::numeric_limits<double>::quiet_NaN();
    return double(m_peakGrowthKb) / 1024.0;
}

double MemoryProbe::heapGrowthMb() const
{
    return m_heapGrowth / (1024.0 * 1024.0);
}

double MemoryProbe::heapGrowthKib() const
{
    return m_heapGrowth / 1024.0;
}

long MemoryProbe::statusKilobytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    const std::string wanted = std::string(field) + ':';
    std::string key;
    while (status >> key) {
        if (key == wanted) {
            long value = -1;
            status >> value;
            return status ? value : -1;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

bool MemoryProbe::resetPeak()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5"; // 5: the peak resident size only
    clearRefs.flush();
    return bool(clearRefs);
}

double MemoryProbe::heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}
