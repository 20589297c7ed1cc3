// The document's undo history: one QUndoStack whose steps call the engine's own operations, the
// one entry point through which the pages (and the main window) push a change, and whose clean
// state is the document's modified mark.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstddef>
#include <memory>

class DocumentCommand;
struct EditorContext;

class DocumentHistory : public QObject {
    Q_OBJECT
public:
    // At most this many steps are kept; the oldest go first.
    static constexpr int kUndoLimit = 100;
    // The memory the steps may keep together (a deleted sub-tree keeps its items). A step that
    // would take the history past it makes the history drop every earlier step first, so the
    // history never holds more than this bound or its single largest step.
    static constexpr std::size_t kMemoryBound = std::size_t{64} << 20;

    explicit DocumentHistory(QObject* parent = nullptr);
    ~DocumentHistory() override;

    // Runs the command's change and keeps it as one undo step (merged into the step before when
    // it continues it, as typing into one field does). Takes ownership.
    void push(DocumentCommand* command);
    void undo();
    void redo();
    bool canUndo() const { return m_stack.canUndo(); }
    bool canRedo() const { return m_stack.canRedo(); }
    // The names of the steps that undo and redo would take back or do again ("" for none).
    QString undoText() const { return m_stack.undoText(); }
    QString redoText() const { return m_stack.redoText(); }
    int count() const { return m_stack.count(); }

    // A new history for a document just made or loaded. unsaved: the document already differs
    // from its file (a template set added variables while it was opened), so no state of the new
    // history is the saved one.
    void restart(bool unsaved);
    // The saved file no longer holds any state of the history (it changed on disk and the user
    // kept the document): the document is modified until it is saved again.
    void forgetSavedState();
    // The document was saved: the present state is the saved one.
    void setClean() { m_stack.setClean(); }
    bool isClean() const { return m_stack.isClean(); }
    // The bytes the steps keep together.
    std::size_t memoryUsed() const { return *m_account; }

    QUndoStack& stack() { return m_stack; }

signals:
    // The document reached or left its saved state (the modified mark is the opposite).
    void cleanChanged(bool clean);
    // A step was undone or redone: views that show a copy of a document value refill it.
    void stepApplied();
    // The undo or redo step changed, or their names did.
    void stepsChanged();
    // The document may differ from what it was: a step was done (or merged into the one before),
    // undone or redone, or a new history began for a document just made or loaded. Once for each;
    // what the views show of the whole document follows this one signal.
    void documentChanged();

private:
    // The stack moved by itself: a view over it (the history list) went to a row, undoing or
    // redoing every step between at once. The views follow once for the whole way, as for an undo.
    void followIndex();

    QUndoStack m_stack;
    // The history itself moves the stack: its own signals tell of it.
    bool m_moving = false;
    std::shared_ptr<std::size_t> m_account = std::make_shared<std::size_t>(0);
};

// Pushes command onto the context's history; a page shown without a history (in a test of the
// page alone) runs the change once and marks the document modified.
void pushChange(EditorContext& context, DocumentCommand* command);
