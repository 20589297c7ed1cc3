// Rendering the program's own pictures, drawn in units of a square grid, at any pixel size.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>

#include <functional>
#include <initializer_list>

class QPainter;

// A transparent, antialiased pixmap of size x size pixels on which draw paints in units of a
// gridSize x gridSize grid.
QPixmap renderGridPicture(int size, int gridSize, const std::function<void(QPainter&)>& draw);
// Adds the picture to icon once for each of the pixel sizes, for mode.
void addGridPictures(QIcon& icon, std::initializer_list<int> sizes, int gridSize,
                     const std::function<void(QPainter&)>& draw, QIcon::Mode mode = QIcon::Normal);
// The outline through the points in order; closed: back to the first one.
QPainterPath pathThrough(std::initializer_list<QPointF> points, bool closed = true);

// The colours the program's pictures share, so that they look like one set.
inline const QColor kPictureOutline(0x33, 0x3b, 0x47);
inline const QColor kPicturePaper(0xfd, 0xfd, 0xfb);
inline const QColor kPictureGreen(0x2e, 0x8b, 0x57);
inline const QColor kPictureRed(0xc8, 0x3c, 0x32);
inline const QColor kPictureBlue(0x2a, 0x7a, 0xd6);
inline const QColor kPictureGrey(0xa4, 0xa8, 0xae);
inline const QColor kPictureYellow(0xf2, 0xc0, 0x4a);

// A solid pen with round caps and joins, as every line of the pictures is drawn.
QPen roundPen(const QColor& color, qreal width);
