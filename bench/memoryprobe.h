#pragma once

// How much memory stretches of work add: the growth of the resident size up to its peak, and
// the growth of the heap still in use at each stretch's end; the largest of either over every
// stretch measured, never below zero.
class MemoryProbe
{
public:
    // Begins a stretch: the peak resident size starts again from the present one.
    void start();
    // Ends the stretch begun last and keeps its growth where it is the largest so far.
    void stop();

    // The largest peak growth of the resident size in MB; NaN when the system did not tell it.
    double peakGrowthMb() const;
    // The largest growth of the heap in use, in MB and in KiB.
    double heapGrowthMb() const;
    double heapGrowthKib() const;

    // A value of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when it cannot be read.
    static long statusKilobytes(const char *field);
    // Lets the peak resident size start again from the present one; false when it cannot.
    static bool resetPeak();
    // The bytes the heap has handed out and not taken back, small blocks and mapped ones.
    static double heapInUse();

private:
    long m_residentBefore = 0;
    double m_heapBefore = 0;
    long m_peakGrowthKb = 0;
    double m_heapGrowth = 0;
    // Once a stretch could not reset or read the resident size, its peak is not known.
    bool m_residentKnown = true;
};
