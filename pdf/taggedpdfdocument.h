#pragma once

#include "pdf/pdffile.h"
#include "pdf/pdffonts.h"
#include "pdf/pdfpagecontent.h"
#include "pdf/pdfstructure.h"

#include <QString>

#include <string>

class QImage;
class QIODevice;
class QPageLayout;

// A tagged PDF being written page by page: each page's content, the fonts and images the pages
// share, the structure tree, and at the end the pages' tree, the catalog and the document's
// information. Only the page being drawn is held in memory.
class TaggedPdfDocument
{
public:
    TaggedPdfDocument(QIODevice &output, int resolution, int compressionLevel);

    void setTitle(const QString &title) { m_title = title; }
    void setCreator(const QString &creator) { m_creator = creator; }
    // The language the pages are written in, as a BCP 47 tag ("en", "de-AT").
    void setLanguage(const QString &language) { m_language = language; }

    // Starts a page of layout, ending the one before.
    void startPage(const QPageLayout &layout);
    bool hasPage() const { return m_page > 0; }

    PdfPageContent &content() { return m_content; }
    PdfFonts &fonts() { return m_fonts; }
    PdfStructure &structure() { return m_structure; }

    // The number of image, written now, by which the content draws it.
    int addImage(const QImage &image);

    // Ends the last page and the file. False when a byte did not reach the device or a font
    // could not be embedded.
    bool finish();
    bool isSound() const { return m_file.isSound(); }

private:
    void finishPage();

    int m_resolution;
    PdfFile m_file;
    PdfFonts m_fonts;
    PdfStructure m_structure;
    PdfPageContent m_content;
    QString m_title;
    QString m_creator;
    QString m_language;
    int m_pages;     // the pages' tree
    int m_resources; // shared by every page
    int m_page = 0;  // the page being drawn
    std::string m_mediaBox;
    std::string m_kids;
    int m_pageCount = 0;
    std::string m_images; // the resources' XObject entries
    int m_imageCount = 0;
};
