// The undo steps of the variable list, each calling the list's own operations both ways.
#include "variablecommands.h"

#include "stepnames.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Yields an empty name for a position outside the list, so that building the step's text does not
// read past it.
QString entryName(const TParseList& list, int position) {
    return position >= 0 && position < list.Count() ? quotedCp1252(list.Entry(position).Name) : QString();
}

} // namespace

// The position is the list's end at construction. The steps of this file find entries by position,
// not by reference, so they rely on being undone and redone in strict order.
AddVariableCommand::AddVariableCommand(TParseList& list, std::string name)
    : DocumentCommand(QCoreApplication::translate("DocumentHistory", "Hinzufügen der Variablen %1")
                          .arg(quotedCp1252(name)))
    , m_list(list)
    , m_name(std::move(name))
    , m_position(list.Count()) {
    setMemoryCost(sizeof(VarEntry) + m_name.size());
}

void AddVariableCommand::redo() {
    // The last argument leaves the entry unmarked as declared.
    m_list.Insert(m_position, m_name, std::string(), false);
}

void AddVariableCommand::undo() {
    m_list.Remove(m_position);
}

// position must be valid: the name lookup tolerates a wrong one, but m_before reads the entry
// directly.
ChangeVariableCommand::ChangeVariableCommand(TParseList& list, int position, std::string name,
                                             std::string value)
    : DocumentCommand(QCoreApplication::translate("DocumentHistory", "Ändern der Variablen %1")
                          .arg(entryName(list, position)))
    , m_list(list)
    , m_position(position)
    , m_before(list.Entry(position))
    , m_name(std::move(name))
    , m_value(std::move(value)) {
    setMemoryCost(m_before.Name.size() + m_before.Data.Value.size() + m_name.size() + m_value.size());
}

// The declared mark is left alone in both directions, although m_before holds it too.
void ChangeVariableCommand::store(const std::string& name, const std::string& value) {
    m_list.SetName(m_position, name);
    m_list.SetValue(m_position, value);
}

void ChangeVariableCommand::redo() {
    store(m_name, m_value);
}

void ChangeVariableCommand::undo() {
    store(m_before.Name, m_before.Data.Value);
}

// The whole entry is copied before redo() removes it; position must be valid here as well.
DeleteVariableCommand::DeleteVariableCommand(TParseList& list, int position)
    : DocumentCommand(QCoreApplication::translate("DocumentHistory", "Löschen der Variablen %1")
                          .arg(entryName(list, position)))
    , m_list(list)
    , m_position(position)
    , m_entry(list.Entry(position)) {
    setMemoryCost(sizeof(VarEntry) + m_entry.Name.size() + m_entry.Data.Value.size());
}

void DeleteVariableCommand::redo() {
    m_list.Remove(m_position);
}

void DeleteVariableCommand::undo() {
    // Passes the mark along with name and value, so a declared entry comes back declared.
    m_list.Insert(m_position, m_entry.Name, m_entry.Data.Value, m_entry.Data.Declared);
}

// to is clamped so that landed() gives a real position: with four entries, 9 becomes 4, and an
// entry from 1 lands at 3.
MoveVariableCommand::MoveVariableCommand(TParseList& list, int from, int to)
    : DocumentCommand(QCoreApplication::translate("DocumentHistory", "Verschieben der Variablen %1")
                          .arg(entryName(list, from)))
    , m_list(list)
    , m_from(from)
    , m_to(std::clamp(to, 0, list.Count())) {}

void MoveVariableCommand::redo() {
    // Remembers whether the list reported a move; if not, undo() leaves the list as it is.
    m_moved = m_list.Move(m_from, m_to);
}

void MoveVariableCommand::undo() {
    // With four entries, a move from 3 to 0 lands at 0 and is undone by Move(0, 4), since the
    // entry itself still counts. A move from 1 to 4 lands at 3 and is undone by Move(3, 1).
    if (m_moved) {
        // Back before the entry that followed it, counted before this move.
        m_list.Move(landed(), m_from > landed() ? m_from + 1 : m_from);
    }
}
