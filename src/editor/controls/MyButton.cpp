// TMyButton: a push button that paints itself through an off-screen pixmap and raises its own click.
#include "MyButton.h"

#include "mybuttonaccessible.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionButton>

TMyButton::TMyButton(QWidget* parent)
    : QWidget(parent) {
    setGeometry(0, 0, 75, 25);
    // The button paints every pixel itself; Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // No keyboard activation (neither Space nor Enter) and no focus rectangle: the button is
    // worked with the mouse or its accelerator letter only.
    setFocusPolicy(Qt::NoFocus);
    // A screen reader finds it as a push button that can be pressed.
    MyButtonAccessible::installFactory();
}

TMyButton::~TMyButton() = default;

void TMyButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Only a button its owner lets Tab reach takes keys: the plain one answers its letter alone.
    if ((focusPolicy() & Qt::TabFocus) != 0 && event->modifiers() == Qt::NoModifier &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TMyButton::setCaption(const QString& caption) {
    if (caption == m_caption) {
        return;
    }
    m_caption = caption;
    grabAccelerator();
    update();
}

void TMyButton::click() {
    if (m_onClick) {
        m_onClick();
    }
}

void TMyButton::grabAccelerator() {
    if (m_acceleratorId != 0) {
        releaseShortcut(m_acceleratorId);
        m_acceleratorId = 0;
    }
    const QKeySequence accelerator = QKeySequence::mnemonic(m_caption);
    if (!accelerator.isEmpty()) {
        m_acceleratorId = grabShortcut(accelerator);
    }
}

bool TMyButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (shortcut->shortcutId() == m_acceleratorId && isEnabled()) {
            click();
            return true;
        }
    }
    return QWidget::event(event);
}

void TMyButton::updateTextRect(const QFontMetrics& metrics, int offset) {
    if (m_caption.isEmpty()) {
        m_textRect = QRect();
        return;
    }
    const QRect client = rect();
    const QRect measured = metrics.boundingRect(QRect(0, 0, client.width(), 0),
                                                Qt::TextSingleLine | Qt::TextShowMnemonic, m_caption);
    // Integer division truncates toward zero, so a caption wider than the button centres the same
    // way as on the original platform.
    const int left = client.left() + (client.width() - measured.width()) / 2 + offset;
    const int top = client.top() + (client.height() - measured.height() + 1) / 2 + offset;
    m_textRect = QRect(left, top, measured.width(), measured.height());
}

void TMyButton::drawFrame(QPainter& painter) {
    if (m_drawState == DrawPressed) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    // The platform's own push-button bevel: raised, or its inactive look for a disabled button.
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = rect();
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Sunken);
    option.state |= QStyle::State_Raised;
    if (m_drawState == DrawDisabled) {
        option.state &= ~QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    } else {
        option.state |= QStyle::State_Enabled;
    }
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
}

void TMyButton::paintEvent(QPaintEvent* /*event*/) {
    const qreal ratio = devicePixelRatioF();
    QPixmap buffer(size() * ratio);
    buffer.setDevicePixelRatio(ratio);
    {
        QPainter painter(&buffer);
        painter.setFont(font());
        const int offset = m_drawState == DrawPressed ? 1 : 0;
        updateTextRect(painter.fontMetrics(), offset);
        if (!isEnabled()) {
            m_drawState = DrawDisabled;
        } else if (m_drawState == DrawDisabled) {
            m_drawState = DrawNormal;
        }
        painter.fillRect(rect(), palette().color(backgroundRole()));
        drawFrame(painter);
        if (!m_textRect.isNull()) {
            // The font's colour also for a disabled button: only the frame shows the state.
            painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
            painter.setBrush(Qt::NoBrush);
            painter.drawText(m_textRect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                             m_caption);
        }
    }
    QPainter target(this);
    target.drawPixmap(0, 0, buffer);
}

void TMyButton::mousePressEvent(QMouseEvent* event) {
    if (m_onMouseDown) {
        m_onMouseDown(event->button(), event->modifiers(), event->position().toPoint());
    }
    if (event->button() == Qt::LeftButton && isEnabled()) {
        m_drawState = DrawPressed;
        repaint();
    }
    event->accept();
}

void TMyButton::mouseMoveEvent(QMouseEvent* event) {
    if (m_onMouseMove) {
        m_onMouseMove(event->button(), event->modifiers(), event->position().toPoint());
    }
    event->accept();
}

void TMyButton::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (m_onMouseUp) {
        m_onMouseUp(event->button(), event->modifiers(), at);
    }
    // One row more counts as inside at the bottom than at the right, as on the original platform.
    const bool inside = at.x() >= 0 && at.x() < width() && at.y() >= 0 && at.y() <= height();
    const bool clicked = m_drawState == DrawPressed && inside;
    m_drawState = DrawNormal;
    repaint();
    event->accept();
    if (clicked) {
        click();
    }
}

void TMyButton::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        if (!isEnabled()) {
            m_drawState = DrawDisabled;
        }
        update();
        break;
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        update();
        break;
    default:
        break;
    }
}
