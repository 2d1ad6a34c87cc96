/*
 * Hands pages, structure parts, glyphs and painting to its own engine; a QPainter on the writer
 * reaches that engine through paintEngine.
 */
#include "pdf/taggedpdfwriter.h"

TaggedPdfWriter::TaggedPdfWriter(QIODevice &output, int resolution, int compressionLevel)
    : QPdfWriter(&output), m_engine(output, resolution, compressionLevel)
{
    // The base class answers the painter's questions about metrics, so it needs the same
    // resolution as the engine.
    setResolution(resolution);
}

void TaggedPdfWriter::setLanguage(const QString &language)
{
    m_engine.document().setLanguage(language);
}

bool TaggedPdfWriter::newPage()
{
    // A page can be started only while a painter is active on the engine.
    if (!m_engine.isActive())
        return false;
    m_engine.newPage(pageLayout());
    return true;
}

QPaintEngine *TaggedPdfWriter::paintEngine() const
{
    return &m_engine;
}

void TaggedPdfWriter::beginPart(Part part)
{
    m_engine.beginPart(part);
}

void TaggedPdfWriter::endPart()
{
    m_engine.endPart();
}

void TaggedPdfWriter::drawGlyphs(const QPainter &painter, const QRawFont &font,
                                 const QList<quint32> &glyphs, const QList<QPointF> &positions)
{
    m_engine.drawGlyphs(painter, font, glyphs, positions);
}
