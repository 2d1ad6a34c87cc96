#include "pdf/pdfpagecontent.h"

#include "pdf/pdfsyntax.h"

#include <QRectF>

#include <cmath>

namespace {

// A position to a tenth of a pixel: at the pages' resolutions, finer than any printer.
constexpr int positionDecimals = 1;

void appendColour(std::string &out, const QColor &colour, const char *grey, const char *rgb)
{
    const QColor c = colour.toRgb();
    if (c.red() == c.green() && c.green() == c.blue()) {
        PdfSyntax::appendNumber(out, c.redF(), 3);
        out.append(grey);
        return;
    }
    PdfSyntax::appendNumber(out, c.redF(), 3);
    out += ' ';
    PdfSyntax::appendNumber(out, c.greenF(), 3);
    out += ' ';
    PdfSyntax::appendNumber(out, c.blueF(), 3);
    out.append(rgb);
}

} // namespace

void PdfPageContent::start(qreal height, qreal left, qreal top, int resolution)
{
    m_bytes.clear();
    m_mark = Mark::None;
    m_piece = -1;
    m_inText = false;
    m_font = -1;
    m_size = 0;
    m_fill = Qt::black;
    m_stroke = Qt::black;
    m_lineWidth = 1;
    const qreal scale = 72.0 / resolution;
    PdfSyntax::appendNumber(m_bytes, scale, 4);
    m_bytes.append(" 0 0 ");
    PdfSyntax::appendNumber(m_bytes, -scale, 4);
    m_bytes += ' ';
    PdfSyntax::appendNumber(m_bytes, left, 3);
    m_bytes += ' ';
    PdfSyntax::appendNumber(m_bytes, height - top, 3);
    m_bytes.append(" cm\n");
}

void PdfPageContent::markAsPiece(const char *tag, int piece, PieceOf what)
{
    endMark();
    // A marked piece and a text object nest: a piece of text lies within the text object the
    // page's text shares, a piece of shapes outside any.
    if (what == PieceOf::Text)
        beginText();
    else
        endText();
    m_bytes += '/';
    m_bytes.append(tag);
    m_bytes.append("<</MCID ");
    PdfSyntax::appendInteger(m_bytes, piece);
    m_bytes.append(">>BDC\n");
    m_mark = Mark::Piece;
    m_piece = piece;
}

void PdfPageContent::markAsArtifact()
{
    endMark();
    endText();
    m_bytes.append("/Artifact BMC\n");
    m_mark = Mark::Artifact;
}

void PdfPageContent::endMark()
{
    if (m_mark == Mark::None)
        return;
    m_bytes.append("EMC\n");
    m_mark = Mark::None;
    m_piece = -1;
}

void PdfPageContent::beginText()
{
    if (m_inText)
        return;
    m_bytes.append("BT 1 0 0 -1 0 0 Tm\n");
    m_inText = true;
    m_lineStart = QPointF();
}

void PdfPageContent::setFillColour(const QColor &colour)
{
    if (colour == m_fill)
        return;
    m_fill = colour;
    appendColour(m_bytes, colour, " g\n", " rg\n");
}

void PdfPageContent::setStrokeColour(const QColor &colour)
{
    if (colour == m_stroke)
        return;
    m_stroke = colour;
    appendColour(m_bytes, colour, " G\n", " RG\n");
}

void PdfPageContent::setLineWidth(qreal width)
{
    if (width == m_lineWidth)
        return;
    m_lineWidth = width;
    PdfSyntax::appendNumber(m_bytes, width, 2);
    m_bytes.append(" w\n");
}

void PdfPageContent::point(const QPointF &point)
{
    PdfSyntax::appendNumber(m_bytes, point.x(), positionDecimals);
    m_bytes += ' ';
    PdfSyntax::appendNumber(m_bytes, point.y(), positionDecimals);
    m_bytes += ' ';
}

void PdfPageContent::rectangle(const QRectF &rect)
{
    endText();
    point(rect.topLeft());
    point(QPointF(rect.width(), rect.height()));
    m_bytes.append("re\n");
}

void PdfPageContent::moveTo(const QPointF &to)
{
    endText();
    point(to);
    m_bytes.append("m\n");
}

void PdfPageContent::lineTo(const QPointF &to)
{
    point(to);
    m_bytes.append("l\n");
}

void PdfPageContent::curveTo(const QPointF &first, const QPointF &second, const QPointF &end)
{
    point(first);
    point(second);
    point(end);
    m_bytes.append("c\n");
}

void PdfPageContent::closePath()
{
    m_bytes.append("h\n");
}

void PdfPageContent::paintPath(bool fill, bool stroke, bool evenOdd)
{
    if (fill && stroke)
        m_bytes.append(evenOdd ? "B*\n" : "B\n");
    else if (fill)
        m_bytes.append(evenOdd ? "f*\n" : "f\n");
    else if (stroke)
        m_bytes.append("S\n");
    else
        m_bytes.append("n\n");
}

void PdfPageContent::drawImage(int image, const QRectF &target)
{
    endText();
    // The image fills the unit square upwards; the page's y goes down.
    m_bytes.append("q ");
    PdfSyntax::appendNumber(m_bytes, target.width(), positionDecimals);
    m_bytes.append(" 0 0 ");
    PdfSyntax::appendNumber(m_bytes, -target.height(), positionDecimals);
    m_bytes += ' ';
    point(target.bottomLeft());
    m_bytes.append("cm/Im");
    PdfSyntax::appendInteger(m_bytes, image);
    m_bytes.append(" Do Q\n");
}

void PdfPageContent::showRun(int font, qreal size, const LeadingSpace &space,
                             const QTransform &transform, const quint32 *glyphs,
                             const QPointF *positions, const QPointF &offset, const int *widths,
                             int count)
{
    QPointF origin = positions[0] + offset;
    if (space.glyph != 0)
        origin.rx() -= space.width * size / 1000;
    const QPointF start = transform.map(origin);
    const bool plain = transform.type() <= QTransform::TxTranslate;
    beginText();
    if (font != m_font || size != m_size) {
        m_font = font;
        m_size = size;
        m_bytes += "/F";
        PdfSyntax::appendInteger(m_bytes, font);
        m_bytes += ' ';
        PdfSyntax::appendNumber(m_bytes, size, 2);
        m_bytes += " Tf\n";
    }
    if (plain) {
        // Text space is the page's upside down: a move down the page is a negative one.
        const QPointF move = start - m_lineStart;
        PdfSyntax::appendNumber(m_bytes, move.x(), positionDecimals);
        m_bytes += ' ';
        PdfSyntax::appendNumber(m_bytes, -move.y(), positionDecimals);
        m_bytes += " Td";
        m_lineStart = start;
    } else {
        PdfSyntax::appendNumber(m_bytes, transform.m11(), 4);
        m_bytes += ' ';
        PdfSyntax::appendNumber(m_bytes, transform.m12(), 4);
        m_bytes += ' ';
        PdfSyntax::appendNumber(m_bytes, -transform.m21(), 4);
        m_bytes += ' ';
        PdfSyntax::appendNumber(m_bytes, -transform.m22(), 4);
        m_bytes += ' ';
        point(start);
        m_bytes += "Tm";
        m_lineStart = QPointF();
    }
    // A glyph placed off the font's own advance is moved there, in thousandths of the size.
    const qreal scale = 1000 / size;
    const auto shiftAfter = [&](int i) {
        return qRound64(widths[i] - (positions[i + 1].x() - positions[i].x()) * scale);
    };
    bool adjusted = false;
    for (int i = 0; i + 1 < count && !adjusted; ++i)
        adjusted = shiftAfter(i) != 0;
    m_bytes += adjusted ? "[<" : "<";
    if (space.glyph != 0)
        PdfSyntax::appendHex4(m_bytes, space.glyph);
    for (int i = 0; i < count; ++i) {
        PdfSyntax::appendHex4(m_bytes, glyphs[i]);
        if (i + 1 == count)
            break;
        if (const long long shift = shiftAfter(i)) {
            m_bytes += '>';
            PdfSyntax::appendInteger(m_bytes, shift);
            m_bytes += '<';
        }
    }
    m_bytes += adjusted ? ">]TJ\n" : ">Tj\n";
}

void PdfPageContent::endText()
{
    if (!m_inText)
        return;
    // The text object holds whole marked pieces only.
    endMark();
    m_bytes.append("ET\n");
    m_inText = false;
}
