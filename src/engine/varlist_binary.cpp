// The variables section of a binary project: a name and a value string per variable.
#include "varlist.h"

#include "binaryio.h"
#include "binarylimits.h"
#include "binarysection.h"
#include "projecttext.h"

// Reads and writes the variables as alternating name and value strings inside one section, in list
// order.
void TParseList::ReadBinary(ByteReader& file) {
    std::uint32_t count = 0;
    if (!OpenSection(file, count)) {
        return;
    }
    while (count > 0) {
        // Two separate statements fix the order, name before value; as arguments of one call they
        // could be read in either order.
        std::string name = ReadSectionString(file, count);
        std::string value = ReadSectionString(file, count);
        Add(std::move(name), std::move(value), false);
    }
}

void TParseList::WriteBinary(ByteWriter& file, int format) const {
    // Format 2 (V1.0) has no line breaks in values.
    const bool flatten = format == 2;
    // The records are collected apart from file, so an exception at a later variable leaves no
    // half-written section in it.
    ByteWriter records;
    for (const VarEntry& entry : m_entries) {
        const std::string flat = flatten ? FlattenLineBreaks(entry.Data.Value) : std::string();
        const std::string& value = flatten ? flat : entry.Data.Value;
        RequireStringFits(entry.Name,
                          [&] { return "der Name der Variablen " + QuotedForMessage(entry.Name); });
        // Checks the text that is really written, which for format 2 is the flattened one.
        RequireStringFits(value, [&] { return "der Wert der Variablen " + QuotedForMessage(entry.Name); });
        WriteSectionString(records, entry.Name);
        WriteSectionString(records, value);
    }
    WriteSection(file, records.Bytes(), true);
}
