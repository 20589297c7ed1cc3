// "Verlauf": the undo steps as a list in a dock.
#include "historydock.h"

#include "documenthistory.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QUndoView>

HistoryDock::HistoryDock(DocumentHistory& history, std::function<bool()> beforeMove, QWidget* parent)
    : QDockWidget(tr("Verlauf"), parent)
    , m_beforeMove(std::move(beforeMove))
    , m_view(new QUndoView(&history.stack())) {
    setObjectName(QStringLiteral("HistoryDock"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_view->setObjectName(QStringLiteral("HistoryView"));
    // The first row is the state before every step kept.
    m_view->setEmptyLabel(tr("Ausgangszustand"));
    // The row of the state the file holds.
    m_view->setCleanIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_view->setAccessibleName(windowTitle());
    m_view->viewport()->installEventFilter(this);
    m_view->installEventFilter(this);
    setWidget(m_view);
    putDockButtonsInTabChain(*this);
}

void putDockButtonsInTabChain(QDockWidget& dock) {
    for (QAbstractButton* button : dock.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        button->setFocusPolicy(Qt::TabFocus);
    }
}

bool HistoryDock::eventFilter(QObject* watched, QEvent* event) {
    // The view moves the stack itself as soon as its current row changes; what is typed and not
    // yet stored must become a step before that, or the move would run past it.
    bool moves = false;
    if (watched == m_view->viewport()) {
        moves = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    } else if (watched == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        moves = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
    }
    if (moves && m_beforeMove && !m_beforeMove()) {
        return true;
    }
    return QDockWidget::eventFilter(watched, event);
}
