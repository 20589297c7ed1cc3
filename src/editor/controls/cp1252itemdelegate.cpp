// The in-place editors of item views keep their text in Windows-1252.
#include "cp1252itemdelegate.h"

#include "cp1252validator.h"

#include <QLineEdit>
#include <QStatusBar>

Cp1252ItemDelegate::Cp1252ItemDelegate(QStatusBar* statusBar, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_statusBar(statusBar) {}

QWidget* Cp1252ItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor)) {
        Cp1252Validator::guard(lineEdit, m_statusBar);
        // A screen reader names the editor after what it edits.
        lineEdit->setAccessibleName(tr("Beschriftung von %1").arg(index.data().toString()));
    }
    return editor;
}
