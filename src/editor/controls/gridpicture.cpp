// Rendering the program's own pictures, drawn in units of a square grid, at any pixel size.
#include "gridpicture.h"

#include <QPainter>

QPixmap renderGridPicture(int size, int gridSize, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(size, size);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The cast keeps the fraction: size 24 on a grid of 16 scales by 1.5, so grid point (8, 8)
    // lands on pixel (12, 12).
    painter.scale(static_cast<qreal>(size) / gridSize, static_cast<qreal>(size) / gridSize);
    draw(painter);
    return pixmap;
}

void addGridPictures(QIcon& icon, std::initializer_list<int> sizes, int gridSize,
                     const std::function<void(QPainter&)>& draw, QIcon::Mode mode) {
    // Each size is drawn afresh, not scaled from another, so draw must be repeatable.
    for (const int size : sizes) {
        icon.addPixmap(renderGridPicture(size, gridSize, draw), mode);
    }
}

QPainterPath pathThrough(std::initializer_list<QPointF> points, bool closed) {
    QPainterPath path;
    for (const QPointF& point : points) {
        // Without this move the outline would start with a line from (0, 0).
        if (path.elementCount() == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    if (closed) {
        path.closeSubpath();
    }
    return path;
}

QPen roundPen(const QColor& color, qreal width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
