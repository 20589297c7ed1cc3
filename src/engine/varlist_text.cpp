// The variables file of a text project: one line "name¶value" per variable, values flattened.
#include "varlist.h"

#include "pilcrow.h"
#include "projecttext.h"
#include "textfile.h"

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
        lines.push_back(EscapePilcrow(entry.Name) + PilcrowSign +
                        EscapePilcrow(FlattenLineBreaks(entry.Data.Value)));
    }
    return JoinLinesCrLf(lines);
}
