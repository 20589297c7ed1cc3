// Several changes of one action as one undo step, done in order and undone in reverse.
#include "groupcommand.h"

GroupCommand::GroupCommand(const QString& name)
    : DocumentCommand(name) {}

GroupCommand::~GroupCommand() = default;

void GroupCommand::runAndKeep(std::unique_ptr<DocumentCommand> step) {
    step->redo();
    m_stepsCost += step->memoryCost();
    setMemoryCost(m_stepsCost);
    m_steps.push_back(std::move(step));
}

void GroupCommand::rollBack() {
    undo();
    m_steps.clear();
    m_stepsCost = 0;
    setMemoryCost(0);
    m_done = true;
}

void GroupCommand::redo() {
    if (m_done) {
        return;
    }
    for (const auto& step : m_steps) {
        step->redo();
    }
    m_done = true;
}

void GroupCommand::undo() {
    for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step) {
        (*step)->undo();
    }
    m_done = false;
}
