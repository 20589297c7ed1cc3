// The dialog's status line: a message too long for it is shortened with an ellipsis, and then
// the whole text is its tool tip (the version check's failures can be long).
#pragma once

#include <QStatusBar>

class StatusLine : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    // The message as the bar draws it now: whole, or shortened to its width.
    QString shownMessage() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateToolTip();
    QRect messageRect() const;
};
