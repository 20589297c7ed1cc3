// TMyPanel: a panel whose painting can be handed to an event handler.
#include "MyPanel.h"

#include <QPainter>

TMyPanel::TMyPanel(QWidget* parent)
    : QFrame(parent) {
    // An ordinary panel: a raised one-pixel bevel around a face in the parent's colour. The
    // background is painted by paintEvent, not by Qt, so that an owner-drawn panel without a
    // handler paints nothing at all.
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(false);
}

TMyPanel::~TMyPanel() = default;

void TMyPanel::paintEvent(QPaintEvent* event) {
    if (!m_ownerDraw) {
        {
            QPainter painter(this);
            painter.fillRect(rect(), palette().color(backgroundRole()));
        }
        QFrame::paintEvent(event);
        return;
    }
    if (!m_onPaint) {
        return;
    }
    QPainter painter(this);
    m_canvas = &painter;
    // Copied so that a handler which replaces OnPaint while it runs stays alive to its end.
    const TNotifyEvent handler = m_onPaint;
    handler(*this);
    m_canvas = nullptr;
}
