#include "windows/windowicons.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtMath>

namespace WindowIcons {

namespace {

// The drawing, made on a 64 by 64 canvas, at size by size pixels.
template <typename Paint> QImage paintedImage(Paint paint, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
    paint(painter);
    return image;
}

template <typename Paint> QIcon paintedIcon(Paint paint)
{
    QIcon icon;
    for (const int size : {16, 32, 64})
        icon.addPixmap(QPixmap::fromImage(paintedImage(paint, size)));
    return icon;
}

void paintPairing(QPainter &painter)
{
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    painter.setBrush(QColor(250, 250, 250));
    painter.drawEllipse(QPointF(32, 32), 28, 28);
    for (int i = 0; i < 7; ++i) {
        const double angle = 2 * M_PI * i / 7 - M_PI / 2;
        const QPointF at(32 + 20 * qCos(angle), 32 + 20 * qSin(angle));
        painter.setBrush(i % 2 ? QColor(30, 30, 30) : QColor(255, 255, 255));
        painter.drawEllipse(at, 6, 6);
    }
    painter.setBrush(QColor(200, 40, 40));
    painter.drawEllipse(QPointF(32, 32), 7, 7);
}

} // namespace

QIcon pairing()
{
    return paintedIcon(paintPairing);
}

QImage programImage(int size)
{
    return paintedImage(paintPairing, size);
}

QIcon draw()
{
    return paintedIcon([](QPainter &painter) {
        painter.setPen(Qt::NoPen);
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) {
                painter.setBrush((row + col) % 2 ? QColor(60, 60, 60) : QColor(240, 236, 220));
                painter.drawRect(QRectF(4 + col * 14, 4 + row * 14, 14, 14));
            }
        painter.setPen(QPen(QColor(40, 40, 40), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(4, 4, 56, 56));
    });
}

} // namespace WindowIcons
