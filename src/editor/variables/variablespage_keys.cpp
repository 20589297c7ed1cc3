// The page "eigene Variablen" from the keyboard: Delete and Insert as the toolbar's "Löschen" and
// "Hinzufügen", Return and F2 open the entry, Ctrl+Up and Ctrl+Down move it; each change one undo
// step.
#include "variablespage.h"

#include "documenthistory.h"
#include "hwhtml.h"
#include "moveonlytreeview.h"
#include "variablecommands.h"
#include "varlistmodel.h"

#include <QAction>
#include <QKeyEvent>

bool VariablesPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        listKeyPressed(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool VariablesPage::listKeyPressed(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool selected = selectedRow() >= 0;
    if (modifiers == Qt::NoModifier) {
        switch (event.key()) {
        case Qt::Key_Delete:
            // As the toolbar's "Löschen": not for an entry the template set declares.
            if (m_deleteButton->isEnabled()) {
                runForSelected(&VariablesPage::lidelete);
            }
            return true;
        case Qt::Key_Insert:
            liadd();
            selectEntry(m_context.document.Variables().Count() - 1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            if (selected) {
                runForSelected(&VariablesPage::lichange);
            }
            return true;
        default:
            return false;
        }
    }
    if (modifiers == Qt::ControlModifier && (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down)) {
        moveSelectedEntry(event.key() == Qt::Key_Up ? -1 : 1);
        return true;
    }
    return false;
}

bool VariablesPage::moveSelectedEntry(int step) {
    const int row = selectedRow();
    const int landing = row + step;
    if (row < 0 || landing < 0 || landing >= m_context.document.Variables().Count()) {
        return false;
    }
    // Before the entry now at the destination: one further down for a move down.
    pushChange(m_context,
               new MoveVariableCommand(m_context.document.Variables(), row, step < 0 ? landing : row + 2));
    selectEntry(landing);
    return true;
}

void VariablesPage::selectEntry(int row) {
    if (row < 0) {
        return;
    }
    m_list->selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::ClearAndSelect |
                                                                          QItemSelectionModel::Rows);
}
