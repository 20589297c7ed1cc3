// The document's undo history over one QUndoStack, bounded in steps and in memory.
#include "documenthistory.h"

#include "documentcommand.h"
#include "editorcontext.h"
#include "hwhtml.h"

#include <QScopedValueRollback>

DocumentHistory::DocumentHistory(QObject* parent)
    : QObject(parent) {
    m_stack.setUndoLimit(kUndoLimit);
    connect(&m_stack, &QUndoStack::cleanChanged, this, &DocumentHistory::cleanChanged);
    connect(&m_stack, &QUndoStack::indexChanged, this, &DocumentHistory::stepsChanged);
    connect(&m_stack, &QUndoStack::indexChanged, this, &DocumentHistory::followIndex);
    connect(&m_stack, &QUndoStack::undoTextChanged, this, &DocumentHistory::stepsChanged);
    connect(&m_stack, &QUndoStack::redoTextChanged, this, &DocumentHistory::stepsChanged);
}

// The steps go before the account they report to.
DocumentHistory::~DocumentHistory() {
    m_stack.blockSignals(true);
    m_stack.clear();
}

void DocumentHistory::push(DocumentCommand* command) {
    if (command == nullptr) {
        return;
    }
    command->m_account = m_account;
    *m_account += command->m_cost;
    // QUndoStack can only drop its oldest steps through its step limit, so a step that does not
    // fit beside the others makes room by dropping all of them. The document keeps its state; it
    // only can no longer go back past this step.
    const QScopedValueRollback moving(m_moving, true);
    if (*m_account > kMemoryBound && m_stack.count() > 0) {
        const bool unsaved = !m_stack.isClean();
        m_stack.clear();
        if (unsaved) {
            m_stack.resetClean();
        }
    }
    m_stack.push(command);
    emit documentChanged();
}

void DocumentHistory::undo() {
    if (m_stack.canUndo()) {
        {
            const QScopedValueRollback moving(m_moving, true);
            m_stack.undo();
        }
        emit stepApplied();
        emit documentChanged();
    }
}

void DocumentHistory::redo() {
    if (m_stack.canRedo()) {
        {
            const QScopedValueRollback moving(m_moving, true);
            m_stack.redo();
        }
        emit stepApplied();
        emit documentChanged();
    }
}

void DocumentHistory::followIndex() {
    if (m_moving) {
        return;
    }
    emit stepApplied();
    emit documentChanged();
}

void DocumentHistory::restart(bool unsaved) {
    const QScopedValueRollback moving(m_moving, true);
    m_stack.clear();
    if (unsaved) {
        m_stack.resetClean();
    }
    // clear() tells nothing when the history was clean and empty already.
    emit cleanChanged(m_stack.isClean());
    emit stepsChanged();
    emit documentChanged();
}

void DocumentHistory::forgetSavedState() {
    m_stack.resetClean();
    // resetClean() tells nothing when the history was not clean.
    emit cleanChanged(m_stack.isClean());
}

void pushChange(EditorContext& context, DocumentCommand* command) {
    if (context.history != nullptr) {
        context.history->push(command);
        return;
    }
    command->redo();
    delete command;
    // Some of the engine's operations mark the document themselves (a setter), others do not
    // (a caption, a record's texts): the mark is set once either way.
    if (context.markModified && !context.document.Modified()) {
        context.markModified();
    }
}
