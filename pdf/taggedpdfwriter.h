#pragma once

#include "pdf/glyphsink.h"
#include "pdf/pagestructure.h"
#include "pdf/pdfpaintengine.h"

#include <QPdfWriter>

class QIODevice;

// A tagged PDF of our own writing, painted as any paged device. Qt's writer gives it its page
// layout, resolution, metrics and document information, as it does for its own PDF, but its
// engine never starts: the pages go through an engine that writes each word as one run of text
// in an embedded subset of its font, compressed at the level asked for, and records the parts
// the drawing names as the document's structure.
class TaggedPdfWriter final : public QPdfWriter, public PageStructure, public GlyphSink
{
public:
    // Writes to output at resolution pixels an inch; compressionLevel is zlib's, 1 … 9.
    TaggedPdfWriter(QIODevice &output, int resolution, int compressionLevel);

    // The language of the pages' words, as a BCP 47 tag.
    void setLanguage(const QString &language);

    bool newPage() override;

    void beginPart(Part part) override;
    void endPart() override;
    void drawGlyphs(const QPainter &painter, const QRawFont &font, const QList<quint32> &glyphs,
                    const QList<QPointF> &positions) override;

    // Whether the whole file reached the output, once the painting has ended.
    bool isSound() const { return m_engine.isSound(); }

protected:
    QPaintEngine *paintEngine() const override;

private:
    mutable PdfPaintEngine m_engine;
};
