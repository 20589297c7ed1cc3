// The undo steps of the variable list: entries added, changed, deleted and reordered.
#pragma once

#include "documentcommand.h"
#include "varlist.h"

#include <string>

// A new own entry with an empty value at the end of the list.
class AddVariableCommand : public DocumentCommand {
public:
    AddVariableCommand(TParseList& list, std::string name);
    void redo() override;
    void undo() override;

private:
    TParseList& m_list;
    std::string m_name;
    int m_position;
};

// Name and value of the entry at position, as the dialog left them.
class ChangeVariableCommand : public DocumentCommand {
public:
    ChangeVariableCommand(TParseList& list, int position, std::string name, std::string value);
    void redo() override;
    void undo() override;

private:
    void store(const std::string& name, const std::string& value);

    TParseList& m_list;
    int m_position;
    VarEntry m_before;
    std::string m_name;
    std::string m_value;
};

class DeleteVariableCommand : public DocumentCommand {
public:
    DeleteVariableCommand(TParseList& list, int position);
    void redo() override;
    void undo() override;

private:
    TParseList& m_list;
    int m_position;
    VarEntry m_entry;
};

// A drop: the entry at from goes before the entry now at to (to the end when to >= Count).
class MoveVariableCommand : public DocumentCommand {
public:
    MoveVariableCommand(TParseList& list, int from, int to);
    void redo() override;
    void undo() override;
    // Where the entry stands after the move.
    int landed() const { return m_to > m_from ? m_to - 1 : m_to; }

private:
    TParseList& m_list;
    int m_from;
    int m_to;
    bool m_moved = false;
};
