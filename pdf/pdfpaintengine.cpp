#include "pdf/pdfpaintengine.h"

#include "pdf/onelinelayout.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

// Text laid out again from what the painter hands over, kept for the texts a document repeats
// (its captions and headings) up to this many.
constexpr qsizetype mostLayoutsKept = 4096;

const char *tagOf(PageStructure::Part part)
{
    switch (part) {
    case PageStructure::Part::Title:
        return "H1";
    case PageStructure::Part::Heading:
        return "H2";
    case PageStructure::Part::Table:
        return "Table";
    case PageStructure::Part::Row:
        return "TR";
    case PageStructure::Part::HeaderCell:
        return "TH";
    case PageStructure::Part::Cell:
        return "TD";
    case PageStructure::Part::Paragraph:
        return "P";
    }
    return "P";
}

bool holdsContent(PageStructure::Part part)
{
    return part != PageStructure::Part::Table && part != PageStructure::Part::Row;
}

// Whether a glyph at position goes on the run that reached expected after the glyph before,
// on the baseline the run started on: kerning and marks move a glyph less than its font's size.
bool continuesRun(const QPointF &position, qreal expected, qreal baseline, qreal size)
{
    return std::abs(position.y() - baseline) < 0.01 && std::abs(position.x() - expected) < size;
}

} // namespace

PdfPaintEngine::PdfPaintEngine(QIODevice &output, int resolution, int compressionLevel)
    : QPaintEngine(AllFeatures), m_document(output, resolution, compressionLevel)
{
}

bool PdfPaintEngine::begin(QPaintDevice *device)
{
    auto *paged = dynamic_cast<QPagedPaintDevice *>(device);
    if (!paged)
        return false;
    m_device = device;
    if (auto *writer = dynamic_cast<QPdfWriter *>(device)) {
        m_document.setTitle(writer->title());
        m_document.setCreator(writer->creator());
    }
    m_document.startPage(paged->pageLayout());
    return true;
}

bool PdfPaintEngine::end()
{
    while (!m_parts.isEmpty())
        endPart();
    m_sound = m_document.finish();
    return m_sound;
}

void PdfPaintEngine::newPage(const QPageLayout &layout)
{
    m_document.startPage(layout);
}

void PdfPaintEngine::beginPart(PageStructure::Part part)
{
    PdfPageContent &content = m_document.content();
    if (!content.isInArtifact())
        content.endMark();
    m_document.structure().open(tagOf(part));
    m_parts.append({tagOf(part), holdsContent(part), -1});
}

void PdfPaintEngine::endPart()
{
    if (m_parts.isEmpty())
        return;
    PdfPageContent &content = m_document.content();
    if (content.isInPiece(m_parts.last().piece))
        content.endMark();
    m_parts.removeLast();
    m_document.structure().close();
}

bool PdfPaintEngine::markText(PdfPageContent::PieceOf what)
{
    PdfPageContent &content = m_document.content();
    PdfStructure &structure = m_document.structure();
    if (!m_parts.isEmpty() && m_parts.last().holdsContent) {
        OpenPart &part = m_parts.last();
        if (what == PdfPageContent::PieceOf::Text && content.isInPiece(part.piece))
            return true;
        part.piece = structure.markContent();
        content.markAsPiece(part.tag, part.piece, what);
        return false;
    }
    // Text outside any part the drawing names is a paragraph of its own, for what it says.
    structure.open("P");
    content.markAsPiece("P", structure.markContent(), what);
    m_implicitParagraph = true;
    return false;
}

void PdfPaintEngine::unmarkText()
{
    if (!m_implicitParagraph)
        return;
    m_document.content().endMark();
    m_document.structure().close();
    m_implicitParagraph = false;
}

void PdfPaintEngine::startArtifact()
{
    PdfPageContent &content = m_document.content();
    if (!content.isInArtifact())
        content.markAsArtifact();
}

void PdfPaintEngine::updateState(const QPaintEngineState &changed)
{
    const DirtyFlags flags = changed.state();
    if (flags & DirtyPen)
        m_pen = changed.pen();
    if (flags & DirtyBrush)
        m_brush = changed.brush();
    if (flags & DirtyTransform)
        m_transform = changed.transform();
}

void PdfPaintEngine::paintCurrentPath(bool closed, bool evenOdd)
{
    PdfPageContent &content = m_document.content();
    const bool fill = closed && m_brush.style() != Qt::NoBrush;
    const bool stroke = m_pen.style() != Qt::NoPen;
    if (fill)
        content.setFillColour(m_brush.color());
    if (stroke) {
        content.setStrokeColour(m_pen.color());
        content.setLineWidth(m_pen.widthF());
    }
    content.paintPath(fill, stroke, evenOdd);
}

void PdfPaintEngine::drawRects(const QRectF *rects, int count)
{
    if (m_brush.style() == Qt::NoBrush && m_pen.style() == Qt::NoPen)
        return;
    startArtifact();
    PdfPageContent &content = m_document.content();
    for (int i = 0; i < count; ++i) {
        if (m_transform.type() <= QTransform::TxScale) {
            content.rectangle(m_transform.mapRect(rects[i]));
            continue;
        }
        const QPolygonF corners = m_transform.map(QPolygonF(rects[i]));
        content.moveTo(corners[0]);
        for (int c = 1; c < 4; ++c)
            content.lineTo(corners[c]);
        content.closePath();
    }
    paintCurrentPath(true, false);
}

void PdfPaintEngine::drawLines(const QLineF *lines, int count)
{
    if (m_pen.style() == Qt::NoPen)
        return;
    startArtifact();
    PdfPageContent &content = m_document.content();
    for (int i = 0; i < count; ++i) {
        content.moveTo(m_transform.map(lines[i].p1()));
        content.lineTo(m_transform.map(lines[i].p2()));
    }
    paintCurrentPath(false, false);
}

void PdfPaintEngine::addPath(const QPainterPath &path, const QTransform &transform)
{
    PdfPageContent &content = m_document.content();
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPointF point = transform.map(QPointF(element));
        if (element.type == QPainterPath::MoveToElement) {
            content.moveTo(point);
        } else if (element.type == QPainterPath::LineToElement) {
            content.lineTo(point);
        } else if (element.type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
            content.curveTo(point, transform.map(QPointF(path.elementAt(i + 1))),
                            transform.map(QPointF(path.elementAt(i + 2))));
            i += 2;
        }
    }
}

void PdfPaintEngine::drawPath(const QPainterPath &path)
{
    if (path.isEmpty())
        return;
    startArtifact();
    addPath(path, m_transform);
    paintCurrentPath(true, path.fillRule() == Qt::OddEvenFill);
}

void PdfPaintEngine::drawPolygon(const QPointF *points, int count, PolygonDrawMode mode)
{
    if (count < 2)
        return;
    QPainterPath path(points[0]);
    for (int i = 1; i < count; ++i)
        path.lineTo(points[i]);
    if (mode == PolylineMode) {
        const QBrush brush = m_brush;
        m_brush = Qt::NoBrush;
        drawPath(path);
        m_brush = brush;
        return;
    }
    path.closeSubpath();
    path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
    drawPath(path);
}

void PdfPaintEngine::drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &source)
{
    if (pixmap.isNull())
        return;
    startArtifact();
    const int image = m_document.addImage(pixmap.toImage().copy(source.toAlignedRect()));
    m_document.content().drawImage(image, m_transform.mapRect(target));
}

// Whether text needs no shaping in a font that has all its characters: left to right, and of
// the letters, digits and signs that stand alone (no combining marks, no ligature-forming
// scripts), as the pages' captions, headings and footers are.
static bool isPlainText(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x300; });
}

const QList<PdfPaintEngine::LaidOutRun> &PdfPaintEngine::laidOut(const QTextItem &item)
{
    const bool rightToLeft = item.renderFlags() & QTextItem::RightToLeft;
    const QString fontKey = item.font().key();
    const QString key = fontKey + (rightToLeft ? u'\x1e' : u'\x1f') + item.text();
    auto known = m_layouts.constFind(key);
    if (known != m_layouts.constEnd())
        return *known;
    if (m_layouts.size() >= mostLayoutsKept)
        m_layouts.clear();

    // Plain text in a font laid out before takes its glyphs straight from the font.
    const auto plainFont = m_plainFonts.constFind(fontKey);
    if (!rightToLeft && plainFont != m_plainFonts.constEnd() && isPlainText(item.text())) {
        LaidOutRun run{*plainFont, plainFont->glyphIndexesForString(item.text()), {}};
        if (!run.glyphs.contains(0u)) {
            const QList<QPointF> advances =
                plainFont->advancesForGlyphIndexes(run.glyphs, QRawFont::KernedAdvances);
            QPointF at;
            for (const QPointF &advance : advances) {
                run.positions.append(at);
                at += advance;
            }
            return *m_layouts.insert(key, {run});
        }
    }

    QList<LaidOutRun> runs;
    const OneLineLayout line = OneLineLayout::of(item.text(), item.font(), m_device,
                                                 rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    for (const QGlyphRun &glyphRun : line.runs)
        runs.append({glyphRun.rawFont(), glyphRun.glyphIndexes(), glyphRun.positions()});
    if (runs.size() == 1 && !rightToLeft && isPlainText(item.text()))
        m_plainFonts.insert(fontKey, runs.first().font);
    return *m_layouts.insert(key, runs);
}

void PdfPaintEngine::drawTextItem(const QPointF &position, const QTextItem &item)
{
    // Glyphs the painter was given as glyphs have no text here: they come through drawGlyphs.
    if (item.text().isEmpty())
        return;
    for (const LaidOutRun &run : laidOut(item))
        drawGlyphsIn(run.font, run.glyphs.constData(), run.positions.constData(),
                     int(run.glyphs.size()), m_pen.color(), m_transform, position);
}

void PdfPaintEngine::drawGlyphs(const QPainter &painter, const QRawFont &font,
                                const QList<quint32> &glyphs, const QList<QPointF> &positions)
{
    // Most drawing has no transform at all, which spares combining the painter's two.
    const bool untransformed = !painter.viewTransformEnabled() && painter.transform().isIdentity();
    drawGlyphsIn(font, glyphs.constData(), positions.constData(),
                 int(std::min(glyphs.size(), positions.size())), painter.pen().color(),
                 untransformed ? QTransform() : painter.combinedTransform(), QPointF());
}

void PdfPaintEngine::drawGlyphsIn(const QRawFont &font, const quint32 *glyphs,
                                  const QPointF *positions, int count, const QColor &colour,
                                  const QTransform &transform, const QPointF &offset)
{
    if (count <= 0 || !font.isValid())
        return;
    PdfFonts &fonts = m_document.fonts();
    const int index = fonts.indexOf(font);
    if (index < 0) {
        markText(PdfPageContent::PieceOf::Shapes);
        m_document.content().setFillColour(colour);
        drawOutlines(font, glyphs, positions, count, transform, offset);
        unmarkText();
        return;
    }
    // Runs that follow others in one piece apart from them (a competitor's number, then the
    // name) are read as words of their own: each starts with an unseen space, just before its
    // first glyph.
    bool continuing = markText(PdfPageContent::PieceOf::Text);
    PdfPageContent &content = m_document.content();
    content.setFillColour(colour);
    const qreal size = font.pixelSize();
    PdfPageContent::LeadingSpace space{fonts.spaceOf(index), 0};
    if (space.glyph != 0)
        space.width = fonts.use(index, space.glyph);
    m_widths.resize(std::size_t(count));
    for (int i = 0; i < count; ++i)
        m_widths[std::size_t(i)] = fonts.use(index, glyphs[i]);
    const auto show = [&](int first, int end) {
        const QPointF origin = positions[first] + offset;
        const bool apart = !continuesRun(origin, m_runEnd.x(), m_runEnd.y(), size / 4);
        const PdfPageContent::LeadingSpace lead =
            continuing && apart ? space : PdfPageContent::LeadingSpace{};
        continuing = true;
        content.showRun(index, size, lead, transform, glyphs + first, positions + first, offset,
                        m_widths.data() + first, end - first);
        m_runEnd =
            positions[end - 1] + offset + QPointF(m_widths[std::size_t(end - 1)] * size / 1000, 0);
    };
    int start = 0;
    for (int i = 1; i < count; ++i) {
        const qreal expected = positions[i - 1].x() + m_widths[std::size_t(i - 1)] * size / 1000;
        if (!continuesRun(positions[i], expected, positions[start].y(), size)) {
            show(start, i);
            start = i;
        }
    }
    show(start, count);
    unmarkText();
}

void PdfPaintEngine::drawOutlines(const QRawFont &font, const quint32 *glyphs,
                                  const QPointF *positions, int count, const QTransform &transform,
                                  const QPointF &offset)
{
    // A font the file cannot embed (one of PostScript outlines) is drawn as its glyphs' shapes.
    QPainterPath outlines;
    for (int i = 0; i < count; ++i)
        outlines.addPath(font.pathForGlyph(glyphs[i]).translated(positions[i] + offset));
    addPath(outlines, transform);
    m_document.content().paintPath(true, false, false);
}
