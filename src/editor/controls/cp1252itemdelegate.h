// An item delegate whose line-edit editors refuse characters Windows-1252 cannot hold.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

#include <QStatusBar>

class Cp1252ItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // statusBar is where refusals are explained besides a tool tip (may be null).
    explicit Cp1252ItemDelegate(QStatusBar* statusBar, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    QPointer<QStatusBar> m_statusBar;
};
