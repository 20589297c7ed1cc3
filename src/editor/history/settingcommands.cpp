// The undo steps of the document's settings and of the template choice.
#include "settingcommands.h"

#include "hwhtml.h"
#include "stepnames.h"
#include "undomergeids.h"

#include <QCoreApplication>

namespace {

std::size_t entriesBytes(const std::vector<VarEntry>& entries) {
    std::size_t bytes = 0;
    for (const VarEntry& entry : entries) {
        bytes += sizeof(VarEntry) + entry.Name.size() + entry.Data.Value.size();
    }
    return bytes;
}

// Any index other than the template's and the file name's is named as the file extension.
QString settingName(int index) {
    switch (index) {
    case ThwHTML::kSettingTemplate:
        return QCoreApplication::translate("DocumentHistory", "Vorlage");
    case ThwHTML::kSettingFilename:
        return QCoreApplication::translate("DocumentHistory", "Dateiname");
    default:
        return QCoreApplication::translate("DocumentHistory", "Dateiendung");
    }
}

} // namespace

// Copies the entries, so the result is a snapshot that later changes to the list leave alone.
std::vector<VarEntry> variableEntries(const TParseList& list) {
    std::vector<VarEntry> entries;
    entries.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) {
        entries.push_back(list.Entry(i));
    }
    return entries;
}

// The old colour is read from the document here, so the step has to be built before the new one is
// set.
LayoutColourCommand::LayoutColourCommand(ThwHTML& document, int index, TColor colour,
                                         const QString& rowCaption)
    : DocumentCommand(QCoreApplication::translate("DocumentHistory", "Ändern von %1").arg(quoted(rowCaption)))
    , m_document(document)
    , m_index(index)
    , m_before(document.GetColor(index))
    , m_after(colour) {}

void LayoutColourCommand::redo() {
    m_document.SetColor(m_index, m_after);
}

void LayoutColourCommand::undo() {
    m_document.SetColor(m_index, m_before);
}

LayoutTextCommand::LayoutTextCommand(ThwHTML& document, int index, std::string text,
                                     const QString& rowCaption)
    : DocumentCommand(QCoreApplication::translate("DocumentHistory", "Ändern von %1").arg(quoted(rowCaption)))
    , m_document(document)
    , m_index(index)
    , m_before(document.GetStringValue(index))
    , m_after(std::move(text)) {
    setMemoryCost(m_before.size() + m_after.size());
}

void LayoutTextCommand::redo() {
    m_document.SetStringValue(m_index, m_after);
}

void LayoutTextCommand::undo() {
    m_document.SetStringValue(m_index, m_before);
}

// As with the layout steps, the old text is read at construction, before redo() stores the new
// one.
DocumentSettingCommand::DocumentSettingCommand(ThwHTML& document, int index, std::string text)
    : DocumentCommand(
          QCoreApplication::translate("DocumentHistory", "Ändern von %1").arg(quoted(settingName(index))))
    , m_document(document)
    , m_index(index)
    , m_before(document.GetSetting(index))
    , m_after(std::move(text)) {
    setMemoryCost(m_before.size() + m_after.size());
}

void DocumentSettingCommand::redo() {
    m_document.SetSetting(m_index, m_after);
}

void DocumentSettingCommand::undo() {
    m_document.SetSetting(m_index, m_before);
}

// The id depends on the setting, so typing in the file name and then in the extension gives two
// steps.
int DocumentSettingCommand::id() const {
    return static_cast<int>(settingMergeId(m_index));
}

// Called on the older step with the newer one, whose redo has already stored its text in the
// document.
bool DocumentSettingCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const DocumentSettingCommand*>(other);
    if (next == nullptr || next->m_index != m_index) {
        return false;
    }
    // m_before stays as it is, so the merged step spans the whole typing: from empty to a, then
    // ab, then abc becomes one step from empty to abc, and a single undo empties the field.
    m_after = next->m_after;
    setMemoryCost(m_before.size() + m_after.size());
    // Typed back to what it was: the step changes nothing and goes.
    setObsolete(m_after == m_before);
    return true;
}

// The base is initialised first, so templateName is still whole for the step's name when it is
// moved into m_name later. The variables are copied before the template can touch them.
TemplateChoiceCommand::TemplateChoiceCommand(ThwHTML& document, std::string templateName)
    : DocumentCommand(QCoreApplication::translate("DocumentHistory", "Wahl der Vorlage %1")
                          .arg(quotedCp1252(templateName)))
    , m_document(document)
    , m_nameBefore(document.GetSetting(ThwHTML::kSettingTemplate))
    , m_name(std::move(templateName))
    , m_variablesBefore(variableEntries(document.Variables())) {}

void TemplateChoiceCommand::redo() {
    // The declarations are applied only once. Later redos replay the list recorded here, so they
    // give the same result without applying the template again.
    if (!m_applied) {
        m_document.ApplyTemplateVarList(m_name);
        m_document.SetSetting(ThwHTML::kSettingTemplate, m_name);
        // Has to follow ApplyTemplateVarList(), so that it holds what the declarations added and
        // marked.
        m_variablesAfter = variableEntries(m_document.Variables());
        m_applied = true;
        // The cost is set here and not in the constructor, as the size of the second snapshot is
        // known only now.
        setMemoryCost(entriesBytes(m_variablesBefore) + entriesBytes(m_variablesAfter));
        return;
    }
    restore(m_name, m_variablesAfter);
}

void TemplateChoiceCommand::undo() {
    restore(m_nameBefore, m_variablesBefore);
}

// Makes the document's list equal to variables and stores the template name; undo() and the later
// redos share it, each with its own snapshot.
void TemplateChoiceCommand::restore(const std::string& name, const std::vector<VarEntry>& variables) {
    TParseList& list = m_document.Variables();
    // Entry by entry where the lists line up (the usual case: the declarations marked or appended
    // a few), so that the list's view keeps its rows and selection.
    int common = 0;
    // Counts the leading entries whose names agree. With A, B, C, D in the list and A, B, C
    // wanted, it stops at 3, and only D is removed. With A, X, C against A, B, C it stops at 1: X
    // and C go, and B and C are appended.
    while (common < list.Count() && common < static_cast<int>(variables.size()) &&
           list.Entry(common).Name == variables[static_cast<std::size_t>(common)].Name) {
        ++common;
    }
    // Removing from the end keeps the positions of the common entries valid.
    while (list.Count() > common) {
        list.Remove(list.Count() - 1);
    }
    for (int i = 0; i < static_cast<int>(variables.size()); ++i) {
        const VarEntry& entry = variables[static_cast<std::size_t>(i)];
        if (i < common) {
            // Value and mark are compared separately, and an entry that already agrees is not
            // written at all.
            if (list.Entry(i).Data.Value != entry.Data.Value) {
                list.SetValue(i, entry.Data.Value);
            }
            if (list.Entry(i).Data.Declared != entry.Data.Declared) {
                list.SetDeclared(i, entry.Data.Declared);
            }
        } else {
            // The list now holds exactly i entries, so appending puts the entry at its old
            // position.
            list.Add(entry.Name, entry.Data.Value, entry.Data.Declared);
        }
    }
    m_document.SetSetting(ThwHTML::kSettingTemplate, name);
}
