// TMyPanel: a panel whose painting can be handed to an event handler.
#pragma once

#include <QFrame>

#include <functional>

class QPainter;

class TMyPanel : public QFrame {
    Q_OBJECT
public:
    // Receives the panel as sender; it draws on Canvas().
    using TNotifyEvent = std::function<void(TMyPanel& sender)>;

    explicit TMyPanel(QWidget* parent = nullptr);
    ~TMyPanel() override;

    // Setting either only stores it; the panel is not repainted.
    bool OwnerDraw() const { return m_ownerDraw; }
    void setOwnerDraw(bool ownerDraw) { m_ownerDraw = ownerDraw; }
    const TNotifyEvent& OnPaint() const { return m_onPaint; }
    void setOnPaint(TNotifyEvent handler) { m_onPaint = std::move(handler); }

    // The panel's drawing surface while OnPaint runs; null at any other time, since Qt lets a
    // widget be painted only from its own paint event.
    QPainter* Canvas() const { return m_canvas; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_ownerDraw = false;
    TNotifyEvent m_onPaint;
    QPainter* m_canvas = nullptr;
};
