/*
 * Assembles the PDF around the pages' content. The page tree and the shared resources get their
 * object numbers at construction, so each page can refer to them although they are written last.
 * startPage ends the page before it, finishPage writes the content stream and the page's
 * dictionary, and finish adds the fonts, resources, page tree, structure, catalog and information
 * in turn.
 */
#include "pdf/taggedpdfdocument.h"

#include "pdf/pdfsyntax.h"

#include <QDateTime>
#include <QImage>
#include <QPageLayout>

// Members are initialised in the order of their declaration: m_file has to stay declared before
// the fonts, the structure and the two object numbers, which all use it.
TaggedPdfDocument::TaggedPdfDocument(QIODevice &output, int resolution, int compressionLevel)
    : m_resolution(resolution), m_file(output, compressionLevel), m_fonts(m_file),
      m_structure(m_file), m_pages(m_file.reserve()), m_resources(m_file.reserve())
{
}

void TaggedPdfDocument::startPage(const QPageLayout &layout)
{
    // The old page must be written first, since the media box, the content and the structure's
    // list of pieces are all started afresh below.
    finishPage();
    m_page = m_file.reserve();
    const QRectF full = layout.fullRectPoints();
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    m_mediaBox = "[0 0 ";
    PdfSyntax::appendNumber(m_mediaBox, full.width(), 3);
    m_mediaBox += ' ';
    PdfSyntax::appendNumber(m_mediaBox, full.height(), 3);
    m_mediaBox += ']';
    m_content.start(full.height(), paint.left(), paint.top(), m_resolution);
    m_structure.startPage(m_page);
}

void TaggedPdfDocument::finishPage()
{
    // Nothing is open before the first page, or when finish is called without one.
    if (m_page == 0)
        return;
    // A marked sequence has to end in the content stream it began in, so this comes before the
    // bytes are taken.
    m_content.endMark();
    const int contents = m_file.reserve();
    m_file.writeStream(contents, {}, m_content.bytes());
    std::string page("<</Type/Page/Parent ");
    PdfSyntax::appendReference(page, m_pages);
    page.append("/MediaBox");
    page.append(m_mediaBox);
    page.append("/Resources ");
    PdfSyntax::appendReference(page, m_resources);
    page.append("/Contents ");
    PdfSyntax::appendReference(page, contents);
    // Tab through the page by its structure, as a screen reader reads it.
    page.append("/Tabs/S/StructParents ");
    // Packs the list of the page's piece owners as an object of its own, while this page's
    // dictionary is still growing in a local string. The key returned leads a reader from the page
    // to that list.
    PdfSyntax::appendInteger(page, m_structure.finishPage());
    page.append(">>");
    m_file.pack(m_page, page);
    PdfSyntax::appendReference(m_kids, m_page);
    m_kids += ' ';
    ++m_pageCount;
    m_page = 0;
}

int TaggedPdfDocument::addImage(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::string pixels;
    pixels.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
    // Copied row by row because QImage pads its scan lines to multiples of four bytes: a row 5
    // pixels wide holds 15 bytes of colour but takes 16, and the padding must not reach the
    // stream.
    for (int y = 0; y < rgb.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), rgb.width() * 3);
    std::string entries(
        "/Type/XObject/Subtype/Image/ColorSpace/DeviceRGB/BitsPerComponent 8/Width ");
    PdfSyntax::appendInteger(entries, rgb.width());
    entries.append("/Height ");
    PdfSyntax::appendInteger(entries, rgb.height());
    const int object = m_file.reserve();
    m_file.writeStream(object, entries, pixels);
    // The first image becomes /Im0 in the resources. Each call writes a new object, even for an
    // image added before.
    const int number = m_imageCount++;
    m_images.append("/Im");
    PdfSyntax::appendInteger(m_images, number);
    m_images += ' ';
    PdfSyntax::appendReference(m_images, object);
    return number;
}

bool TaggedPdfDocument::finish()
{
    // The last page has to end before the resources, the page tree and the structure are written,
    // as it adds to the lists they are made from.
    finishPage();
    // A failure is kept for the result, and the rest of the file is still written.
    const bool fontsWritten = m_fonts.write();

    std::string resources("<</Font<<");
    resources.append(m_fonts.resourceEntries());
    resources.append(">>");
    if (!m_images.empty()) {
        resources.append("/XObject<<");
        resources.append(m_images);
        resources.append(">>");
    }
    resources.append(">>");
    m_file.pack(m_resources, resources);

    std::string pages("<</Type/Pages/Kids[");
    pages.append(m_kids);
    pages.append("]/Count ");
    PdfSyntax::appendInteger(pages, m_pageCount);
    pages.append(">>");
    m_file.pack(m_pages, pages);

    // Closes the elements still open; every page's owners must be in the parent tree by now.
    const int structure = m_structure.finish();
    const int catalog = m_file.reserve();
    std::string root("<</Type/Catalog/Pages ");
    PdfSyntax::appendReference(root, m_pages);
    root.append("/StructTreeRoot ");
    PdfSyntax::appendReference(root, structure);
    // DisplayDocTitle asks the viewer to show the title in its window instead of the file's name.
    root.append("/MarkInfo<</Marked true>>/ViewerPreferences<</DisplayDocTitle true>>");
    if (!m_language.isEmpty()) {
        root.append("/Lang");
        PdfSyntax::appendTextString(root, m_language);
    }
    root.append(">>");
    m_file.pack(catalog, root);

    const int info = m_file.reserve();
    std::string information("<</Title");
    PdfSyntax::appendTextString(information, m_title);
    information.append("/Creator");
    PdfSyntax::appendTextString(information, m_creator);
    information.append("/Producer");
    PdfSyntax::appendTextString(information, m_creator);
    // The time is taken in UTC, which the closing Z states.
    information.append("/CreationDate(D:");
    information.append(
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1());
    information.append("Z)>>");
    m_file.pack(info, information);
    // The file is finished first, so that it is completed even when a font failed.
    return m_file.finish(catalog, info) && fontsWritten;
}
