// The undo and redo keys of a field passed on to the window while the field has nothing pending.
#include "historykeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

HistoryKeys::HistoryKeys(QObject* parent, std::function<bool()> pending)
    : QObject(parent)
    , m_pending(std::move(pending)) {}

void HistoryKeys::passToHistory(QWidget* field, std::function<bool()> pending) {
    field->installEventFilter(new HistoryKeys(field, std::move(pending)));
}

bool HistoryKeys::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const bool historyKey = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                            key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
    if (!historyKey || (m_pending && m_pending())) {
        return false;
    }
    // Not taken by the field: the key goes to the window's shortcut.
    event->ignore();
    return true;
}
