// A panel framed by a lowered outer and a raised inner bevel, one pixel each.
#pragma once

#include <QWidget>

class BevelPanel : public QWidget {
    Q_OBJECT
public:
    explicit BevelPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
