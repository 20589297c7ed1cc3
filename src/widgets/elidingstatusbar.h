// A status bar whose message never ends in mid-word at the window's edge: a message too long for
// the bar is shortened with an ellipsis, and then the whole text is the bar's tool tip.
#pragma once

#include <QStatusBar>

class ElidingStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit ElidingStatusBar(QWidget* parent = nullptr);

    // The message as the bar draws it now: whole, or shortened to its width.
    QString shownMessage() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateToolTip();
    QRect messageRect() const;
};
