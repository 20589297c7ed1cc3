// Rendering the program's own pictures, drawn in units of a square grid, at any pixel size.
#pragma once

#include <QPixmap>

#include <functional>

class QPainter;

// A transparent, antialiased pixmap of size x size pixels on which draw paints in units of a
// gridSize x gridSize grid.
QPixmap renderGridPicture(int size, int gridSize, const std::function<void(QPainter&)>& draw);
