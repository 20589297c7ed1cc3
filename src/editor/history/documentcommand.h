// The base of every undo step of the document: a QUndoCommand that tells the history how much
// memory it keeps, so that the history can stay within its bound.
#pragma once

#include <QUndoCommand>

#include <cstddef>
#include <memory>

class DocumentCommand : public QUndoCommand {
public:
    explicit DocumentCommand(const QString& text);
    ~DocumentCommand() override;
    DocumentCommand(const DocumentCommand&) = delete;
    DocumentCommand& operator=(const DocumentCommand&) = delete;

    // The bytes this step keeps beyond what the document itself holds: a deleted sub-tree's
    // items, the texts before and after a change.
    std::size_t memoryCost() const { return m_cost; }

protected:
    void setMemoryCost(std::size_t bytes);

private:
    friend class DocumentHistory;
    // The history's running total, shared so that a step dropped by the stack gives its bytes
    // back from its destructor.
    std::shared_ptr<std::size_t> m_account;
    std::size_t m_cost = 0;
};
