// TMyButton: a push button that paints itself through an off-screen pixmap and raises its own click.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class TMyButton : public QWidget {
    Q_OBJECT
public:
    // The look of the frame: the raised push button, its inactive form, or a flat shadow frame
    // while the left button is held down.
    enum : std::uint8_t { DrawNormal = 0, DrawDisabled = 1, DrawPressed = 2 };

    using TNotifyEvent = std::function<void()>;
    // Which mouse button, the modifiers and the pointer position within the button.
    using TMouseEvent = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)>;

    explicit TMyButton(QWidget* parent = nullptr);
    ~TMyButton() override;

    QString Caption() const { return m_caption; }
    // An ampersand marks the accelerator letter, which is drawn underlined.
    void setCaption(const QString& caption);

    std::uint8_t DrawState() const { return m_drawState; }
    // Where the caption was drawn at the last paint.
    QRect TextRect() const { return m_textRect; }

    void setOnClick(TNotifyEvent handler) { m_onClick = std::move(handler); }
    void setOnMouseDown(TMouseEvent handler) { m_onMouseDown = std::move(handler); }
    void setOnMouseMove(TMouseEvent handler) { m_onMouseMove = std::move(handler); }
    void setOnMouseUp(TMouseEvent handler) { m_onMouseUp = std::move(handler); }

    // Raises OnClick, as a release inside the pressed button or the accelerator letter does.
    void click();

    QSize sizeHint() const override { return {75, 25}; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Reached with Tab (where its owner gives it a focus policy), Space and Return press it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateTextRect(const QFontMetrics& metrics, int offset);
    void drawFrame(QPainter& painter);
    void grabAccelerator();

    QString m_caption;
    std::uint8_t m_drawState = DrawNormal;
    QRect m_textRect;
    int m_acceleratorId = 0;
    TNotifyEvent m_onClick;
    TMouseEvent m_onMouseDown;
    TMouseEvent m_onMouseMove;
    TMouseEvent m_onMouseUp;
};
