#pragma once

// What a page's drawing is made of, for a device that records it beside what is drawn (a tagged
// PDF, which a screen reader reads by its structure). Draw code asks its paint device whether it
// is one and, if so, opens each part before drawing it and closes it after, nested as they are
// read: a table's rows inside it, a row's cells inside the row.
class PageStructure
{
public:
    enum class Part { Title, Heading, Table, Row, HeaderCell, Cell, Paragraph };

    virtual void beginPart(Part part) = 0;
    virtual void endPart() = 0;

protected:
    ~PageStructure() = default;
};
