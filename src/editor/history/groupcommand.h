// Several changes made by one action (several items deleted, moved or replaced in) as one undo
// step: each change is run as the action goes, so that the next one is planned on the document
// as the one before left it.
#pragma once

#include "documentcommand.h"

#include <memory>
#include <vector>

class GroupCommand : public DocumentCommand {
public:
    explicit GroupCommand(const QString& name);
    ~GroupCommand() override;

    // Runs the change of step at once and keeps it. The group's first redo (when it is pushed)
    // then changes nothing: its steps are done already.
    void runAndKeep(std::unique_ptr<DocumentCommand> step);
    // Takes back every step run so far, last first, and forgets them: for an action refused
    // half-way, which then leaves the document as it was.
    void rollBack();
    bool isEmpty() const { return m_steps.empty(); }
    int stepCount() const { return static_cast<int>(m_steps.size()); }

    void redo() override;
    void undo() override;

private:
    std::vector<std::unique_ptr<DocumentCommand>> m_steps;
    std::size_t m_stepsCost = 0;
    bool m_done = true;
};
