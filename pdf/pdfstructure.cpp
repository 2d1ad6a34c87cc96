/*
 * Builds the structure tree while the pages are drawn, on a stack of open elements. Each element's
 * object number is reserved when it opens, so parents and children can refer to each other before
 * either is written. markContent numbers pieces for the element on top, finishPage turns the
 * page's list of owners into a parent tree entry, and finish closes what is left and writes the
 * document element and the root.
 */
#include "pdf/pdfstructure.h"

#include "pdf/pdffile.h"
#include "pdf/pdfsyntax.h"

PdfStructure::PdfStructure(PdfFile &file) : m_file(file), m_root(file.reserve())
{
    // The document element stays at the bottom of the stack, so last() in open and markContent
    // finds an element; finish writes it, as its parent is the root.
    m_open.append({m_file.reserve(), "Document", {}});
}

void PdfStructure::open(const char *tag)
{
    Element element{m_file.reserve(), tag, {}};
    // This reference is used up before the append below, which may move the list's elements.
    Element &parent = m_open.last();
    PdfSyntax::appendReference(parent.kids, element.object);
    parent.kids += ' ';
    ++parent.kidCount;
    m_open.append(element);
}

void PdfStructure::close()
{
    // A surplus close does nothing, so the document element is never removed here.
    if (m_open.size() < 2)
        return;
    const Element &element = m_open.last();
    const Element &parent = m_open[m_open.size() - 2];
    std::string &body = m_file.startPacked(element.object);
    body += "<</S/";
    body += element.tag;
    body += "/P ";
    PdfSyntax::appendReference(body, parent.object);
    // Bare piece numbers among the kids count within this page.
    if (element.page > 0) {
        body += "/Pg ";
        PdfSyntax::appendReference(body, element.page);
    }
    // One kid stands alone, more make a list.
    const bool single = element.kidCount == 1;
    // An element without kids gets an empty list.
    body += single ? "/K " : "/K[";
    body += element.kids;
    body += single ? ">>" : "]>>";
    m_file.endPacked();
    m_open.removeLast();
}

void PdfStructure::startPage(int page)
{
    m_page = page;
    m_pieceOwners.resize(0);
}

int PdfStructure::markContent()
{
    Element &owner = m_open.last();
    ++owner.kidCount;
    // The number is the index of the owner in the list, which finishPage writes in the same order.
    const int piece = int(m_pieceOwners.size());
    m_pieceOwners.append(owner.object);
    if (owner.page == 0)
        owner.page = m_page;
    // For an element begun on page object 12, piece 3 of that page is just "3", while piece 3 of
    // page object 20 becomes "<</Type/MCR/Pg 20 0 R/MCID 3>>".
    if (owner.page == m_page) {
        PdfSyntax::appendInteger(owner.kids, piece);
    } else {
        // Content on another page than the element's first names its page.
        owner.kids.append("<</Type/MCR/Pg ");
        PdfSyntax::appendReference(owner.kids, m_page);
        owner.kids.append("/MCID ");
        PdfSyntax::appendInteger(owner.kids, piece);
        owner.kids.append(">>");
    }
    owner.kids += ' ';
    return piece;
}

int PdfStructure::finishPage()
{
    // Keys rise from 0, which keeps the parent tree's Nums in the ascending order a number tree
    // needs.
    const int key = m_pagesMarked++;
    const int owners = m_file.reserve();
    std::string &list = m_file.startPacked(owners);
    list += '[';
    for (const int owner : std::as_const(m_pieceOwners)) {
        PdfSyntax::appendReference(list, owner);
        list += ' ';
    }
    list += ']';
    m_file.endPacked();
    PdfSyntax::appendInteger(m_parentTreeNumbers, key);
    m_parentTreeNumbers += ' ';
    PdfSyntax::appendReference(m_parentTreeNumbers, owners);
    m_parentTreeNumbers += ' ';
    return key;
}

int PdfStructure::finish()
{
    while (m_open.size() > 1)
        close();
    const Element &document = m_open.first();
    std::string body("<</S/Document/P ");
    PdfSyntax::appendReference(body, m_root);
    body.append("/K[");
    body.append(document.kids);
    body.append("]>>");
    m_file.pack(document.object, body);

    std::string root("<</Type/StructTreeRoot/K ");
    PdfSyntax::appendReference(root, document.object);
    root.append("/ParentTree<</Nums[");
    root.append(m_parentTreeNumbers);
    root.append("]>>/ParentTreeNextKey ");
    PdfSyntax::appendInteger(root, m_pagesMarked);
    root.append(">>");
    m_file.pack(m_root, root);
    return m_root;
}
