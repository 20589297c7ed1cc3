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
    // The text bar sets a pen, so the bullet first drops any pen left by an earlier call and is
    // filled only. y is the middle of the line: with x 1.5, y 3.5 and length 8 the bullet fills
    // 1.5 to 3.5 across and 2.5 to 4.5 down, and the bar runs from 5 to 13.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPictureOutline);
    painter.drawEllipse(QRectF(x, y - 1, 2, 2));
    painter.setPen(roundPen(kPictureOutline, 1.2));
    painter.drawLine(QPointF(x + 3.5, y), QPointF(x + 3.5 + length, y));
}

void drawPlus(QPainter& painter, QPointF centre) {
    painter.setPen(roundPen(kPictureGreen, 2.2));
    painter.drawLines(QList<QLineF>{{centre + QPointF(-3, 0), centre + QPointF(3, 0)},
                                    {centre + QPointF(0, -3), centre + QPointF(0, 3)}});
}

// The helpers leave their pen and brush set on the painter, so each case sets its own before
// drawing further shapes.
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
        // The elbow starts below the middle of the bullet (x 2.5) and ends at x 5, short of the
        // plus, whose left arm begins at 6.5.
        painter.drawPolyline(QPolygonF({QPointF(2.5, 5), QPointF(2.5, 10.5), QPointF(5, 10.5)}));
        drawPlus(painter, QPointF(9.5, 10.5));
        break;
    case MenuCommandPicture::Rename: {
        painter.setPen(roundPen(kPictureOutline, 1));
        painter.setBrush(kPicturePaper);
        // The box comes first, as its paper fill would cover the text bar and the cursor.
        painter.drawRect(QRectF(1.5, 4.5, 13, 7));
        painter.setPen(roundPen(kPictureOutline, 1.2));
        painter.drawLine(QPointF(3.5, 8), QPointF(8.5, 8));
        // The text cursor.
        painter.setPen(roundPen(kPictureBlue, 1.4));
        // The stem stands out 2 units above and below the box, which spans 4.5 to 11.5.
        painter.drawLines(QList<QLineF>{{10.5, 2.5, 10.5, 13.5}, {9, 2.5, 12, 2.5}, {9, 13.5, 12, 13.5}});
        break;
    }
    case MenuCommandPicture::Delete:
        drawEntry(painter, 1.5, 3.5, 8);
        painter.setPen(roundPen(kPictureRed, 2.2));
        painter.drawLines(QList<QLineF>{{7, 7.5, 13.5, 14}, {13.5, 7.5, 7, 14}});
        break;
    case MenuCommandPicture::ChooseFile: {
        painter.setPen(roundPen(kPictureOutline, 1));
        painter.setBrush(kPictureYellow);
        painter.drawPath(pathThrough({{1.5, 4}, {6, 4}, {7.5, 5.5}, {14.5, 5.5}, {14.5, 13}, {1.5, 13}}));
        break;
    }
    }
}

} // namespace

QIcon menuCommandIcon(MenuCommandPicture picture) {
    QIcon icon;
    addGridPictures(icon, {16, 24, 32}, kGridSize, [picture](QPainter& painter) { draw(painter, picture); });
    return icon;
}
