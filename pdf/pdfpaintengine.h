#pragma once

#include "pdf/pagestructure.h"
#include "pdf/taggedpdfdocument.h"

#include <QBrush>
#include <QHash>
#include <QList>
#include <QPaintEngine>
#include <QPen>
#include <QRawFont>
#include <QTransform>

#include <vector>

class QPageLayout;

// Paints onto a tagged PDF of our own writing: rectangles, lines, paths and images as vector
// drawing marked as the pages' artifacts, and text as runs of glyphs in embedded subsets of the
// fonts, one run per word group the drawing places, each in the structure element open when it
// is drawn (a paragraph of its own when none is). Text the painter hands over as text is laid
// out again from it; glyphs the draw code laid out come straight through drawGlyphs. Gradients
// and textures are filled with their brush's colour.
class PdfPaintEngine final : public QPaintEngine
{
public:
    PdfPaintEngine(QIODevice &output, int resolution, int compressionLevel);

    TaggedPdfDocument &document() { return m_document; }

    // Ends the current page and starts one of layout.
    void newPage(const QPageLayout &layout);

    void beginPart(PageStructure::Part part);
    void endPart();

    // Glyphs of font on their baselines, in the painter's coordinates, as the painter draws.
    void drawGlyphs(const QPainter &painter, const QRawFont &font, const QList<quint32> &glyphs,
                    const QList<QPointF> &positions);

    // Whether the file was written whole: after end(), every byte reached the output.
    bool isSound() const { return m_sound; }

    bool begin(QPaintDevice *device) override;
    bool end() override;
    void updateState(const QPaintEngineState &changed) override;
    void drawRects(const QRectF *rects, int count) override;
    void drawLines(const QLineF *lines, int count) override;
    void drawPath(const QPainterPath &path) override;
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &source) override;
    void drawTextItem(const QPointF &position, const QTextItem &item) override;
    Type type() const override { return User; }

private:
    struct LaidOutRun
    {
        QRawFont font;
        QList<quint32> glyphs;
        QList<QPointF> positions; // from the text's start on its baseline
    };

    void startArtifact();
    void paintCurrentPath(bool closed, bool evenOdd);
    void addPath(const QPainterPath &path, const QTransform &transform);
    void drawGlyphsIn(const QRawFont &font, const quint32 *glyphs, const QPointF *positions,
                      int count, const QColor &colour, const QTransform &transform,
                      const QPointF &offset);
    void drawOutlines(const QRawFont &font, const quint32 *glyphs, const QPointF *positions,
                      int count, const QTransform &transform, const QPointF &offset);
    const QList<LaidOutRun> &laidOut(const QTextItem &item);
    // Marks what is drawn next as a piece of the innermost part, or of a paragraph of its own
    // outside any; true when it goes on a piece of text already open.
    bool markText(PdfPageContent::PieceOf what);
    void unmarkText();

    TaggedPdfDocument m_document;
    QPaintDevice *m_device = nullptr;
    bool m_sound = true;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    // The structure elements open, innermost last, and whether each is a leaf of the page's
    // content (whose text is marked as its pieces).
    struct OpenPart
    {
        const char *tag;
        bool holdsContent;
        int piece; // the marked piece open on the page for it, -1 when none
    };
    QList<OpenPart> m_parts;
    bool m_implicitParagraph = false;
    QHash<QString, QList<LaidOutRun>> m_layouts;
    // By font key: the one raw font plain text in that font was laid out in.
    QHash<QString, QRawFont> m_plainFonts;
    // The widths of the glyphs being placed, reused between runs.
    std::vector<int> m_widths;
    // Where the last run shown ended, on its baseline.
    QPointF m_runEnd;
};
