#pragma once

#include <QList>

#include <string>

class PdfFile;

// The structure tree of a tagged PDF: elements such as headings, tables, rows and cells nested
// as they are read, each leaf holding the marked pieces of the pages' content it is made of, and
// the tree's way back from a piece of content to its element. Elements are written as soon as
// they are closed, so memory holds only the open ones and the current page's pieces.
class PdfStructure
{
public:
    explicit PdfStructure(PdfFile &file);

    // Opens an element of the standard type tag ("Table", "TD", …) inside the innermost open one.
    void open(const char *tag);
    // Closes the innermost open element, writing it.
    void close();
    // Whether an element other than the document itself is open.
    bool isInsideElement() const { return m_open.size() > 1; }

    // Starts the content of page (its object), whose pieces are numbered from 0.
    void startPage(int page);
    // A new piece of the current page's content for the innermost open element: the number it
    // is marked with ("/TD<</MCID n>>BDC").
    int markContent();
    // Ends the current page's content: the number its page dictionary gives as StructParents.
    int finishPage();

    // Closes whatever is open and writes the tree's root: its object.
    int finish();

private:
    struct Element
    {
        int object;
        const char *tag;
        std::string kids; // references, marked-content numbers or references to them
        int kidCount = 0;
        int page = 0; // where its first marked content is, 0 while it has none
    };

    PdfFile &m_file;
    QList<Element> m_open; // the document first, innermost last
    int m_page = 0;
    QList<int> m_pieceOwners;        // the current page's pieces, by number: their elements
    std::string m_parentTreeNumbers; // "0 12 0 R 1 …"
    int m_pagesMarked = 0;
    int m_root;
};
