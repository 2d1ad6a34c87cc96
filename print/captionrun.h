#pragma once

#include "print/glyphdrawing.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

class QPaintDevice;
class QPainter;
class QRectF;

// The short texts every table of a document repeats (its captions), each laid out once on the
// device in one font and then drawn as its glyphs, centred in its box as the painter centres
// text: a large schedule draws them on every page, and laying each out again would cost more
// than the rest of its header.
class CaptionRun
{
public:
    CaptionRun(const QFont &font, QPaintDevice &device);

    void drawCentred(QPainter &painter, const QRectF &box, const QString &text);

private:
    struct Piece
    {
        QRawFont font;
        QList<quint32> glyphs;
        QList<QPointF> positions; // from the text's start on its baseline
    };
    struct LaidOut
    {
        QList<Piece> pieces;
        qreal width = 0;
        qreal ascent = 0;
        qreal height = 0;
    };

    LaidOut layOut(const QString &text) const;

    QFont m_font;
    QPaintDevice &m_device;
    QHash<QString, LaidOut> m_laidOut;
    GlyphDrawing m_drawing;
    QList<QPointF> m_placed; // kept from caption to caption
};
