// Pictures for adding, nesting, renaming and deleting menu items, and for choosing a link file.
#include "menucommandicons.h"

#include "gridpicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Drawn on a grid of 16 x 16 units and rendered at the sizes the buttons use.
constexpr int kGridSize = 16;

// A menu line: a small bullet and a bar of text.
void drawEntry(QPainter& painter, qreal x, qreal y, qreal length) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPictureOutline);
    painter.drawEllipse(QRectF(x, y - 1, 2, 2));
    painter.setPen(roundPen(kPictureOutline, 1.2));
    painter.drawLine(QPointF(x + 3.5, y), QPointF(x + 3.5 + length, y));
}

void drawPlus(QPainter& painter, QPointF centre) {
    painter.setPen(roundPen(kPictureGreen, 2.2));
    painter.drawLine(centre + QPointF(-3, 0), centre + QPointF(3, 0));
    painter.drawLine(centre + QPointF(0, -3), centre + QPointF(0, 3));
}

void draw(QPainter& painter, MenuCommandPicture picture) {
    switch (picture) {
    case MenuCommandPicture::Add:
        drawEntry(painter, 1.5, 3.5, 8);
        drawEntry(painter, 1.5, 7.5, 6);
        drawPlus(painter, QPointF(11.5, 11.5));
        break;
    case MenuCommandPicture::SubMenu:
        drawEntry(painter, 1.5, 3.5, 8);
        painter.setPen(roundPen(kPictureOutline, 1));
        painter.drawLine(QPointF(2.5, 5), QPointF(2.5, 10.5));
        painter.drawLine(QPointF(2.5, 10.5), QPointF(5, 10.5));
        drawPlus(painter, QPointF(9.5, 10.5));
        break;
    case MenuCommandPicture::Rename: {
        painter.setPen(roundPen(kPictureOutline, 1));
        painter.setBrush(kPicturePaper);
        painter.drawRect(QRectF(1.5, 4.5, 13, 7));
        painter.setPen(roundPen(kPictureOutline, 1.2));
        painter.drawLine(QPointF(3.5, 8), QPointF(8.5, 8));
        painter.setPen(roundPen(QColor(0x2a, 0x7a, 0xd6), 1.4));
        painter.drawLine(QPointF(10.5, 2.5), QPointF(10.5, 13.5));
        painter.drawLine(QPointF(9, 2.5), QPointF(12, 2.5));
        painter.drawLine(QPointF(9, 13.5), QPointF(12, 13.5));
        break;
    }
    case MenuCommandPicture::Delete:
        drawEntry(painter, 1.5, 3.5, 8);
        painter.setPen(roundPen(kPictureRed, 2.2));
        painter.drawLine(QPointF(7, 7.5), QPointF(13.5, 14));
        painter.drawLine(QPointF(13.5, 7.5), QPointF(7, 14));
        break;
    case MenuCommandPicture::ChooseFile: {
        QPainterPath folder;
        folder.moveTo(1.5, 4);
        folder.lineTo(6, 4);
        folder.lineTo(7.5, 5.5);
        folder.lineTo(14.5, 5.5);
        folder.lineTo(14.5, 13);
        folder.lineTo(1.5, 13);
        folder.closeSubpath();
        painter.setPen(roundPen(kPictureOutline, 1));
        painter.setBrush(kPictureYellow);
        painter.drawPath(folder);
        break;
    }
    }
}

} // namespace

QIcon menuCommandIcon(MenuCommandPicture picture) {
    QIcon icon;
    for (const int size : {16, 24, 32}) {
        icon.addPixmap(
            renderGridPicture(size, kGridSize, [picture](QPainter& painter) { draw(painter, picture); }));
    }
    return icon;
}
