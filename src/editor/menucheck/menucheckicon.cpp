// The picture of "Menü prüfen": a menu page with a green tick, on the toolbar's 24-unit grid.
#include "menucheckicon.h"

#include "gridpicture.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kGridSize = 24;

void drawMenuCheck(QPainter& painter) {
    painter.setPen(roundPen(kPictureOutline, 1.2));
    painter.setBrush(kPicturePaper);
    painter.drawRoundedRect(QRectF(2.5, 2.5, 15, 19), 1.5, 1.5);
    painter.setPen(roundPen(kPictureBlue, 1.6));
    painter.drawLine(QPointF(5.5, 6.5), QPointF(14.5, 6.5));
    painter.setPen(roundPen(kPictureGrey, 1.4));
    for (const qreal y : {10.0, 13.0, 16.0}) {
        painter.drawLine(QPointF(7.5, y), QPointF(14.5, y));
    }
    const QPainterPath tick = pathThrough({{12, 16.5}, {15.5, 20}, {21.5, 11.5}}, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(roundPen(kPicturePaper, 4.4)); // a light rim keeps the tick apart from the page's lines
    painter.drawPath(tick);
    painter.setPen(roundPen(kPictureGreen, 2.4));
    painter.drawPath(tick);
}

} // namespace

QIcon menuCheckIcon() {
    QIcon icon;
    addGridPictures(icon, {16, 24, 32, 48}, kGridSize, drawMenuCheck);
    return icon;
}
