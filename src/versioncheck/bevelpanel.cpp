// A panel framed by a lowered outer and a raised inner bevel, one pixel each.
#include "bevelpanel.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

BevelPanel::BevelPanel(QWidget* parent)
    : QWidget(parent) {}

void BevelPanel::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    const QPalette& colours = palette();
    qDrawShadeRect(&painter, rect(), colours, true, 1, 0);
    qDrawShadeRect(&painter, rect().adjusted(1, 1, -1, -1), colours, false, 1, 0);
}
