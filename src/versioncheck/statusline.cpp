// The status line of the version-check dialog, eliding a long message.
#include "statusline.h"

#include <QPainter>
#include <QStyleOption>

namespace {

// QStatusBar leaves this much room on either side of its message.
constexpr int kMessageMargin = 6;

} // namespace

StatusLine::StatusLine(QWidget* parent)
    : QStatusBar(parent) {
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& message) {
        // Read by a screen reader as the bar's name: the whole message, not what fits.
        setAccessibleName(message);
        updateToolTip();
    });
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    updateToolTip();
}

void StatusLine::updateToolTip() {
    const QString message = currentMessage();
    setToolTip(shownMessage() == message ? QString() : message);
}

QRect StatusLine::messageRect() const {
    int right = width() - kMessageMargin;
    if (isSizeGripEnabled()) {
        right -= style()->pixelMetric(QStyle::PM_SizeGripSize, nullptr, this);
    }
    return QRect(QPoint(kMessageMargin, 0), QPoint(right, height() - 1));
}

QString StatusLine::shownMessage() const {
    return fontMetrics().elidedText(currentMessage(), Qt::ElideRight, messageRect().width());
}

void StatusLine::paintEvent(QPaintEvent* event) {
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
