// The variables section of a binary project: a name and a value string per variable.
#include "varlist.h"

#include "binaryio.h"
#include "binarylimits.h"
#include "binarysection.h"
#include "projecttext.h"

// Moves the variables between m_entries and one section of the file, as strings in the fixed order
// name, value. ReadBinary hands each pair to Add until the section's count is used up; WriteBinary
// checks all texts first and then writes the same order back.
void TParseList::ReadBinary(ByteReader& file) {
    std::uint32_t count = 0;
    if (!OpenSection(file, count)) {
        return;
    }
    // Nothing here lowers count directly: the loop ends because ReadSectionString, which is given
    // count, brings it to zero.
    while (count > 0) {
        std::string name = ReadSectionString(file, count);
        std::string value = ReadSectionString(file, count);
        Add(std::move(name), std::move(value), false);
    }
}

void TParseList::WriteBinary(ByteWriter& file, int format) const {
    // Format 2 (V1.0) has no line breaks in values.
    const bool flatten = format == 2;
    // Runs parallel to m_entries, index for index, when flatten is set; otherwise it stays empty
    // and must not be indexed.
    std::vector<std::string> flatValues;
    if (flatten) {
        flatValues.reserve(m_entries.size());
        for (const VarEntry& entry : m_entries) {
            flatValues.push_back(FlattenLineBreaks(entry.Data.Value));
        }
    }
    // The explicit reference return type avoids copying a string on each call.
    auto value = [&](std::size_t index) -> const std::string& {
        return flatten ? flatValues[index] : m_entries[index].Data.Value;
    };
    // Every text is checked before anything is written.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const std::string& name = m_entries[i].Name;
        RequireStringFits(name,
                          [&] { return Message(MessageId::ProjectVariableName, {QuotedForMessage(name)}); });
        // Checks the form that will be written: in format 2 the value "a\r\nb" counts as "a b",
        // three characters rather than four.
        RequireStringFits(value(i),
                          [&] { return Message(MessageId::ProjectVariableValue, {QuotedForMessage(name)}); });
    }
    SectionWriter section(file, true);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        WriteSectionString(file, m_entries[i].Name);
        WriteSectionString(file, value(i));
    }
    section.End();
}
