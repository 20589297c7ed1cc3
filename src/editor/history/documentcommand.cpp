// The base of every undo step of the document, with its share of the history's memory.
#include "documentcommand.h"

DocumentCommand::DocumentCommand(const QString& text)
    : QUndoCommand(text) {}

DocumentCommand::~DocumentCommand() {
    if (m_account) {
        *m_account -= m_cost;
    }
}

void DocumentCommand::setMemoryCost(std::size_t bytes) {
    if (m_account) {
        *m_account = *m_account - m_cost + bytes;
    }
    m_cost = bytes;
}
