// The undo steps of the document's settings: the fifteen layout values, the output file name and
// sub-menu extension (typing into one field is one step), and the choice of a template set with
// the variables its declarations added.
#pragma once

#include "ccolor.h"
#include "documentcommand.h"
#include "varlist.h"

#include <string>
#include <vector>

class ThwHTML;

// One of the seven colours.
class LayoutColourCommand : public DocumentCommand {
public:
    LayoutColourCommand(ThwHTML& document, int index, TColor colour, const QString& rowCaption);
    void redo() override;
    void undo() override;

private:
    ThwHTML& m_document;
    int m_index;
    TColor m_before;
    TColor m_after;
};

// One of the eight layout texts.
class LayoutTextCommand : public DocumentCommand {
public:
    LayoutTextCommand(ThwHTML& document, int index, std::string text, const QString& rowCaption);
    void redo() override;
    void undo() override;

private:
    ThwHTML& m_document;
    int m_index;
    std::string m_before;
    std::string m_after;
};

// The output file name or the sub-menu extension. Every keystroke reaches the document, and the
// keystrokes that follow one another in one field merge into one step.
class DocumentSettingCommand : public DocumentCommand {
public:
    DocumentSettingCommand(ThwHTML& document, int index, std::string text);
    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    ThwHTML& m_document;
    int m_index;
    std::string m_before;
    std::string m_after;
};

// A template set chosen: its name as setting 1 and its declarations applied to the variables;
// the undo brings back the variable list exactly as it was (marks, added entries).
class TemplateChoiceCommand : public DocumentCommand {
public:
    TemplateChoiceCommand(ThwHTML& document, std::string templateName);
    void redo() override;
    void undo() override;

private:
    void restore(const std::string& name, const std::vector<VarEntry>& variables);

    ThwHTML& m_document;
    std::string m_nameBefore;
    std::string m_name;
    std::vector<VarEntry> m_variablesBefore;
    std::vector<VarEntry> m_variablesAfter;
    bool m_applied = false;
};

// The entries of a variable list, in order.
std::vector<VarEntry> variableEntries(const TParseList& list);
