// A status bar that elides a long message and offers the whole text as its tool tip.
#include "elidingstatusbar.h"

#include <QPainter>
#include <QStyleOption>

namespace {

// QStatusBar leaves this much room on either side of its message.
constexpr int kMessageMargin = 6;

} // namespace

ElidingStatusBar::ElidingStatusBar(QWidget* parent)
    : QStatusBar(parent) {
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& message) {
        // Read by a screen reader as the bar's name: the whole message, not what fits.
        setAccessibleName(message);
        updateToolTip();
    });
}

void ElidingStatusBar::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    updateToolTip();
}

void ElidingStatusBar::updateToolTip() {
    const QString message = currentMessage();
    setToolTip(shownMessage() == message ? QString() : message);
}

QRect ElidingStatusBar::messageRect() const {
    int right = width() - kMessageMargin;
    if (isSizeGripEnabled()) {
        right -= style()->pixelMetric(QStyle::PM_SizeGripSize, nullptr, this);
    }
    return QRect(QPoint(kMessageMargin, 0), QPoint(right, height() - 1));
}

QString ElidingStatusBar::shownMessage() const {
    return fontMetrics().elidedText(currentMessage(), Qt::ElideRight, messageRect().width());
}

void ElidingStatusBar::paintEvent(QPaintEvent* event) {
    if (currentMessage().isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    // The bar holds no widgets of its own, so the panel and the message are all there is.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    painter.setPen(palette().windowText().color());
    painter.drawText(messageRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, shownMessage());
}
