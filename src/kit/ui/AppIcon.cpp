/*
 * Paints the program icon with QPainter at several pixel sizes and collects the results in one
 * QIcon.
 */
#include "kit/ui/AppIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace tavro {

namespace {

// The shapes of dist/tavro.svg, in its 128 x 128 box.
QPixmap drawn(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 128-unit design box onto the pixmap, for example a factor of 0.125 at 16 pixels.
    p.scale(size / 128.0, size / 128.0);
    p.setPen(Qt::NoPen);
    const QColor frame(0x28, 0x28, 0x30);
    p.setBrush(frame);
    p.drawRoundedRect(QRectF(8, 14, 112, 78), 8, 8);
    p.drawRect(QRectF(56, 92, 16, 12));
    p.drawRoundedRect(QRectF(34, 104, 60, 9), 3, 3);
    p.setBrush(QColor(0x1e, 0x5a, 0xa0));
    p.drawRect(QRectF(16, 22, 96, 62));
    p.setBrush(Qt::white);
    // T
    p.drawRect(QRectF(28, 39, 22, 6));
    p.drawRect(QRectF(36, 39, 6, 30));
    // L
    p.drawRect(QRectF(54, 39, 6, 30));
    p.drawRect(QRectF(54, 63, 17, 6));
    // X
    p.drawPolygon(QPolygonF({QPointF(75, 39), QPointF(82, 39), QPointF(100, 69), QPointF(93, 69)}));
    p.drawPolygon(QPolygonF({QPointF(93, 39), QPointF(100, 39), QPointF(82, 69), QPointF(75, 69)}));
    return pm;
}

} // namespace

QIcon Application_Icon()
{
    QIcon icon;
    // Each size gets its own painted pixmap, so QIcon can use the nearest one rather than scaling
    // a single image.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(drawn(size));
    return icon;
}

} // namespace tavro
