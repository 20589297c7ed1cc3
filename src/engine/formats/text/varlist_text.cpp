// The variables file of a text project: one line "name¶value" per variable, values flattened.
#include "varlist.h"

#include "pilcrow.h"
#include "projecttext.h"
#include "textfile.h"
#include "textlimits.h"

void TParseList::LoadText(const std::string& fileBytes) {
    for (const std::string& line : TextLines(fileBytes)) {
        if (!line.empty()) {
            Add(PilcrowField(line, 1), PilcrowField(line, 2), false);
        }
    }
}

std::string TParseList::SaveText() const {
    std::vector<std::string> lines;
    lines.reserve(m_entries.size());
    for (const VarEntry& entry : m_entries) {
        // Line breaks in a value are flattened; in a name they would cut the line.
        const auto name = [&] {
            return Message(MessageId::ProjectVariableName, {QuotedFirstLine(entry.Name)});
        };
        RequireOneLine(entry.Name, name);
        const auto value = [&] {
            return Message(MessageId::ProjectVariableValue, {QuotedFirstLine(entry.Name)});
        };
        RequireOneLine(entry.Data.Value, value, true);
        lines.push_back(EscapePilcrow(entry.Name) + kPilcrowSign +
                        EscapePilcrow(FlattenLineBreaks(entry.Data.Value)));
    }
    return JoinLinesCrLf(lines);
}
