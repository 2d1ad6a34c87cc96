#pragma once

#include "pdf/pagestructure.h"

class QPaintDevice;

// A part of a page (a heading, a table, a row, a cell) opened on a device that records the
// structure of what is drawn, for as long as it lives; nothing on any other device.
class PagePart
{
public:
    PagePart(PageStructure *structure, PageStructure::Part part) : m_structure(structure)
    {
        if (m_structure)
            m_structure->beginPart(part);
    }
    ~PagePart()
    {
        if (m_structure)
            m_structure->endPart();
    }
    PagePart(const PagePart &) = delete;
    PagePart &operator=(const PagePart &) = delete;

    // The structure device paints on, if it records one.
    static PageStructure *of(QPaintDevice &device);

private:
    PageStructure *m_structure;
};
