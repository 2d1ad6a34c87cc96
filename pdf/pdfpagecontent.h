#pragma once

#include <QColor>
#include <QPointF>
#include <QTransform>

#include <string>

// The content stream of one page, in the page's pixels with y down (the page's matrix turns
// them into points), written with as few operators as the drawing allows: colours, widths and
// fonts only when they change, text runs as moves from the run before, marked pieces of content
// kept open while drawing stays in them.
class PdfPageContent
{
public:
    // Starts a page of height points whose drawing starts left and top points in, at
    // resolution pixels an inch.
    void start(qreal height, qreal left, qreal top, int resolution);
    const std::string &bytes() const { return m_bytes; }

    enum class PieceOf { Text, Shapes };

    // What the content drawn next belongs to: an element's marked piece of text or of shapes
    // (glyphs drawn as outlines), or no element.
    void markAsPiece(const char *tag, int piece, PieceOf what);
    void markAsArtifact();
    // Ends the marked piece or artifact open, if any.
    void endMark();
    // Whether the piece of this number is the one open.
    bool isInPiece(int piece) const { return m_mark == Mark::Piece && m_piece == piece; }
    bool isInArtifact() const { return m_mark == Mark::Artifact; }

    void setFillColour(const QColor &colour);
    void setStrokeColour(const QColor &colour);
    void setLineWidth(qreal width);

    // Path building, in the page's pixels, and its painting.
    void rectangle(const QRectF &rect);
    void moveTo(const QPointF &point);
    void lineTo(const QPointF &point);
    void curveTo(const QPointF &first, const QPointF &second, const QPointF &end);
    void closePath();
    void paintPath(bool fill, bool stroke, bool evenOdd);

    // An image XObject of the resources drawn into target.
    void drawImage(int image, const QRectF &target);

    // An unseen space that starts a run just before its first glyph, so that the run reads as a
    // word of its own; none where glyph is 0.
    struct LeadingSpace
    {
        quint32 glyph = 0;
        int width = 0; // in thousandths of the size
    };

    // A run of glyphs of font (its resource index) at size pixels, glyph i at positions[i] +
    // offset on its baseline, mapped by transform; widths[i] is what the font file gives for
    // glyph i, in thousandths of the size.
    void showRun(int font, qreal size, const LeadingSpace &space, const QTransform &transform,
                 const quint32 *glyphs, const QPointF *positions, const QPointF &offset,
                 const int *widths, int count);
    // Ends the text object open, if any, with the marked piece in it.
    void endText();

private:
    enum class Mark { None, Piece, Artifact };

    void point(const QPointF &point);
    void beginText();

    std::string m_bytes;
    Mark m_mark = Mark::None;
    int m_piece = -1;
    bool m_inText = false;
    QPointF m_lineStart; // of the text object open, in the page's pixels
    int m_font = -1;
    qreal m_size = 0;
    QColor m_fill;
    QColor m_stroke;
    qreal m_lineWidth = -1;
};
