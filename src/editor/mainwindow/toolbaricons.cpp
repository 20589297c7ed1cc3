// The pictures of the main window's toolbar, drawn by the program itself (no image files needed).
#include "toolbaricons.h"

#include "gridpicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Every picture is drawn on a grid of 24 x 24 units and rendered at the sizes the toolbar uses.
constexpr int kGridSize = 24;

const QColor kFolderDark(0xd9, 0x9a, 0x1e);
const QColor kDiskBlue(0x3a, 0x6e, 0xc2);

// The default width of 1.2 is in grid units, so it scales with the picture: 0.8 pixels at size 16
// and 2.4 at size 48.
QPen outlinePen(const QColor& color = kPictureOutline, qreal width = 1.2) {
    return roundPen(color, width);
}

// Drawn first by drawNew and drawGenerate, whose marks then lie over the page. The fold runs
// through (14.5, 2.5) and (19.5, 7.5), the ends of the outline's cut corner, so the two paths must
// be changed together.
void drawPage(QPainter& painter) {
    painter.setPen(outlinePen());
    painter.setBrush(kPicturePaper);
    painter.drawPath(pathThrough({{5, 2.5}, {14.5, 2.5}, {19.5, 7.5}, {19.5, 21.5}, {5, 21.5}}));
    painter.setBrush(QColor(0xe1, 0xe4, 0xe8));
    painter.drawPath(pathThrough({{14.5, 2.5}, {14.5, 7.5}, {19.5, 7.5}}, false));
}

// Takes the body colour so that Save, SaveAs and SaveDisabled share one shape. The shutter's slot
// and the label's lines are darker shades of that colour, so a grey body gets matching details
// without further arguments.
void drawDisk(QPainter& painter, const QColor& body) {
    painter.setPen(outlinePen());
    painter.setBrush(body);
    painter.drawPath(pathThrough({{3, 3}, {18, 3}, {21, 6}, {21, 21}, {3, 21}}));
    painter.setBrush(kPicturePaper);
    painter.drawRect(QRectF(6.5, 3, 10, 6.5));
    painter.setBrush(body.darker(130));
    painter.drawRect(QRectF(13, 4.2, 2.2, 4));
    painter.setBrush(kPicturePaper);
    painter.drawRect(QRectF(6, 13, 12, 8));
    painter.setPen(outlinePen(body.darker(120), 1));
    painter.drawLine(QPointF(8, 16), QPointF(16, 16));
    painter.drawLine(QPointF(8, 18.5), QPointF(16, 18.5));
}

void drawExit(QPainter& painter) {
    painter.setPen(outlinePen());
    painter.setBrush(QColor(0xb9, 0x85, 0x52));
    painter.drawRect(QRectF(4, 2.5, 11, 19));
    painter.setBrush(QColor(0x8a, 0x5a, 0x2e));
    painter.drawEllipse(QPointF(12.5, 12), 1, 1);
    // The arrow starts at x = 13, inside the door that ends at x = 15, so it has to be drawn after
    // the door to stay visible over it.
    painter.setPen(outlinePen(kPictureRed, 2.4));
    painter.drawLine(QPointF(13, 12), QPointF(21, 12));
    painter.drawLine(QPointF(17.5, 8.5), QPointF(21, 12));
    painter.drawLine(QPointF(17.5, 15.5), QPointF(21, 12));
}

void drawNew(QPainter& painter) {
    drawPage(painter);
    painter.setPen(outlinePen(QColor(0xe0, 0x9b, 0x12), 2));
    const QPointF centre(17.5, 17.5);
    // Four strokes through one centre, turned by 0, 45, 90 and 135 degrees, give a star with eight
    // points. The save and restore around each stroke undo the shift and the turn; without them
    // the next ray would start from the moved and turned axes.
    for (int ray = 0; ray < 4; ++ray) {
        painter.save();
        painter.translate(centre);
        painter.rotate(45.0 * ray);
        painter.drawLine(QPointF(-3.5, 0), QPointF(3.5, 0));
        painter.restore();
    }
}

// Painted from back to front: the folder's back, the sheet, then the yellow front. The sheet
// starts at y = 9 and the front at y = 11, so mainly a strip of 2 units shows above the front;
// another order would hide the sheet or lay it over the front.
void drawOpen(QPainter& painter) {
    painter.setPen(outlinePen());
    painter.setBrush(kFolderDark);
    painter.drawPath(pathThrough({{2.5, 5}, {9, 5}, {11, 7}, {19.5, 7}, {19.5, 19.5}, {2.5, 19.5}}));
    painter.setBrush(kPicturePaper);
    painter.drawRect(QRectF(5, 9, 12.5, 8));
    painter.setBrush(kPictureYellow);
    painter.drawPath(pathThrough({{2.5, 19.5}, {6, 11}, {22.5, 11}, {19.5, 19.5}}));
}

void drawGenerate(QPainter& painter) {
    drawPage(painter);
    painter.setPen(outlinePen(kPictureGreen, 1.8));
    painter.setBrush(Qt::NoBrush);
    // Both brackets mirror each other about x = 12.25 (10 and 14.5, 7.5 and 17), which is also the
    // middle of the slash.
    painter.drawPolyline(QPolygonF({QPointF(10, 11), QPointF(7.5, 14), QPointF(10, 17)}));
    painter.drawPolyline(QPolygonF({QPointF(14.5, 11), QPointF(17, 14), QPointF(14.5, 17)}));
    painter.drawLine(QPointF(13, 10.5), QPointF(11.5, 17.5));
}

void drawVersionCheck(QPainter& painter) {
    painter.setPen(outlinePen(kPictureGreen, 2.4));
    painter.setBrush(Qt::NoBrush);
    const QRectF circle(4.5, 4.5, 15, 15);
    // QPainter counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock,
    // hence the factor 16: a start of 40 degrees is passed as 640.
    painter.drawArc(circle, 40 * 16, 250 * 16);
    painter.drawArc(circle, 220 * 16, 70 * 16);
    painter.setPen(outlinePen(kPictureGreen, 1));
    painter.setBrush(kPictureGreen);
    // The second arrowhead is the first one turned by half a circle about the grid's centre (12,
    // 12): each point (x, y) becomes (24 - x, 24 - y), as (21, 5) becomes (3, 19).
    painter.drawPolygon(QPolygonF({QPointF(15, 2.5), QPointF(21, 5), QPointF(16.5, 9.5)}));
    painter.drawPolygon(QPolygonF({QPointF(9, 21.5), QPointF(3, 19), QPointF(7.5, 14.5)}));
}

void drawInfo(QPainter& painter) {
    painter.setPen(outlinePen(kPictureBlue.darker(130)));
    painter.setBrush(kPictureBlue);
    painter.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    // Without a pen the dot and the bar stay pure white; the circle's blue outline would otherwise
    // be drawn around them too. Both are centred on x = 12.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(12, 7.3), 1.6, 1.6);
    painter.drawRoundedRect(QRectF(10.6, 10.2, 2.8, 8.5), 0.8, 0.8);
}

void drawSaveAs(QPainter& painter) {
    drawDisk(painter, kDiskBlue);
    painter.save();
    // The pencil is described upright around its own origin, then turned. Shifting before turning
    // keeps the shift along the grid's axes, and the point at (0, 6) ends near (20.7, 19.7), at
    // the disk's lower right.
    painter.translate(16.5, 15.5);
    painter.rotate(-45);
    painter.setPen(outlinePen(kPictureOutline, 1));
    painter.setBrush(QColor(0xf5, 0xa6, 0x23));
    painter.drawRect(QRectF(-1.6, -8, 3.2, 11));
    painter.setBrush(QColor(0xf6, 0xd8, 0xb0));
    painter.drawPolygon(QPolygonF({QPointF(-1.6, 3), QPointF(1.6, 3), QPointF(0, 6)}));
    painter.restore();
}

void drawShowMenu(QPainter& painter) {
    painter.setPen(outlinePen());
    painter.setBrush(kPicturePaper);
    painter.drawRoundedRect(QRectF(2.5, 3.5, 19, 17), 1.5, 1.5);
    painter.setBrush(kPictureBlue);
    painter.drawRect(QRectF(2.5, 3.5, 19, 4));
    painter.setBrush(QColor(0xdc, 0xe6, 0xf5));
    painter.drawRect(QRectF(5, 10, 6, 8.5));
    painter.setPen(outlinePen(kPictureBlue, 1.4));
    for (const qreal y : {12.0, 14.3, 16.6}) {
        painter.drawLine(QPointF(6.2, y), QPointF(9.8, y));
    }
    painter.setPen(outlinePen(kPictureGrey, 1.4));
    for (const qreal y : {11.5, 14.0, 16.5}) {
        painter.drawLine(QPointF(13, y), QPointF(19, y));
    }
}

// There is no default branch, so a compiler that checks switches over enums can report a new
// picture without a case. Such a value would draw nothing and leave the picture blank.
void drawPicture(QPainter& painter, ToolbarPicture picture) {
    switch (picture) {
    case ToolbarPicture::Exit:
        drawExit(painter);
        break;
    case ToolbarPicture::New:
        drawNew(painter);
        break;
    case ToolbarPicture::Open:
        drawOpen(painter);
        break;
    case ToolbarPicture::Save:
        drawDisk(painter, kDiskBlue);
        break;
    case ToolbarPicture::Generate:
        drawGenerate(painter);
        break;
    case ToolbarPicture::VersionCheck:
        drawVersionCheck(painter);
        break;
    case ToolbarPicture::Info:
        drawInfo(painter);
        break;
    case ToolbarPicture::SaveAs:
        drawSaveAs(painter);
        break;
    case ToolbarPicture::ShowMenu:
        drawShowMenu(painter);
        break;
    case ToolbarPicture::SaveDisabled:
        drawDisk(painter, kPictureGrey);
        break;
    }
}

// Binds the picture to the painter-only function that addGridPictures takes. It adds to the icon
// it is given, so one icon can collect sizes for several modes.
void addSizes(QIcon& icon, ToolbarPicture picture, QIcon::Mode mode) {
    addGridPictures(
        icon, {16, 24, 32, 48}, kGridSize, [picture](QPainter& painter) { drawPicture(painter, picture); },
        mode);
}

// The program's icon, as packaging/pavonet.svg draws it: a menu tree before a peacock's eye, on a
// grid of 64 x 64 units.
constexpr int kProgramIconGrid = 64;

void drawProgramIcon(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x0f, 0x4c, 0x5c));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    // Pairs of stops with the same colour make flat rings with narrow transitions between them.
    // With radius 12 the blue reaches 5.4 units, the green runs from 6 to 9.6, and the gold starts
    // at 10.2. The ellipse is 13 units high from its centre, and there the gradient's default
    // padding continues the gold.
    QRadialGradient eye(QPointF(46, 20), 12);
    eye.setColorAt(0.0, QColor(0x1b, 0x2f, 0x7a));
    eye.setColorAt(0.45, QColor(0x1b, 0x2f, 0x7a));
    eye.setColorAt(0.5, QColor(0x2a, 0xa1, 0x98));
    eye.setColorAt(0.8, QColor(0x2a, 0xa1, 0x98));
    eye.setColorAt(0.85, QColor(0xd4, 0xa0, 0x17));
    eye.setColorAt(1.0, QColor(0xd4, 0xa0, 0x17));
    painter.setBrush(eye);
    painter.drawEllipse(QPointF(46, 20), 11, 13);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(10, 12, 21, 7), 2, 2);
    painter.drawRoundedRect(QRectF(10, 24, 21, 7), 2, 2);
    painter.setBrush(QColor(0xe6, 0xf4, 0xf1));
    painter.drawRoundedRect(QRectF(21, 35, 22, 7), 2, 2);
    painter.drawRoundedRect(QRectF(21, 44, 22, 7), 2, 2);
    painter.setPen(QPen(Qt::white, 2.5));
    painter.setBrush(Qt::NoBrush);
    // The trunk starts at y = 31, the lower edge of the second white bar. The branches end at x =
    // 20, and the pen's default square cap adds half its width, 1.25 units, so that they reach the
    // lower bars at x = 21.
    painter.drawPolyline(QPolygonF({QPointF(14, 31), QPointF(14, 47), QPointF(20, 47)}));
    painter.drawLine(QPointF(14, 39), QPointF(20, 39));
}

} // namespace

QIcon toolbarIcon(ToolbarPicture picture) {
    QIcon icon;
    addSizes(icon, picture, QIcon::Normal);
    // Qt derives the disabled look of an icon from its normal pictures unless it holds pictures
    // for that mode, so the other commands need no second set.
    if (picture == ToolbarPicture::Save) {
        addSizes(icon, ToolbarPicture::SaveDisabled, QIcon::Disabled);
    }
    return icon;
}

QIcon programIcon() {
    QIcon icon;
    addGridPictures(icon, {16, 24, 32, 48, 64, 128}, kProgramIconGrid, drawProgramIcon);
    return icon;
}
