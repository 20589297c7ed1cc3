// INI files with the rules of Windows profile files: "template.ini", ".pvs", ".msf", version files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Section and key names match without regard to the case of A-Z; the first matching section and
// the first matching key in it win. Blanks (spaces and tabs) around names and values are removed,
// and a value enclosed in one pair of quotes (" or ') loses them. A line that is neither a
// section header nor holds "=", and a comment line (";" first), is kept but matches nothing.
//
// The writer changes key by key and keeps every other line, section and comment. A file that the
// writer creates holds the section line and its key=value lines, each ended by CR LF, no blank line.
class IniFile {
public:
    IniFile() = default;

    // Parses the bytes of a file; lines end at CR LF, LF or CR.
    static IniFile Parse(std::string_view bytes);
    // Reads a file; a missing file gives an empty IniFile. Throws FileError when it exists but
    // cannot be read.
    static IniFile Load(const std::filesystem::path& path);

    std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
    // Every key of the first matching section with its value, read in one pass, the key with
    // A-Z in lower case; where a key stands twice, the first. ReadString(section, key) gives the
    // same value for every key, each in a pass of its own.
    std::unordered_map<std::string, std::string> ReadSection(std::string_view section) const;
    // Decimal, or hexadecimal after "0x" or "$", with an optional sign; anything else (also a value
    // outside 32 bits) counts as missing and gives fallback.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const;
    // An integer: 0 is false, every other number true; not a number gives fallback.
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

    // Sets the value of the first matching key, or appends key=value to the first matching section
    // (after its last key line), or appends the section at the end of the file. A value that would
    // not read back as it is (blanks at its ends, enclosing quotes) is written in quotes. Throws
    // FormatError when section, key or value holds a line break, which no INI line can hold.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // The file's bytes: every line ended by CR LF.
    std::string Serialize() const;
    // Writes the file atomically (see atomicfile.h); throws FileError.
    void Save(const std::filesystem::path& path) const;

    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

// Reads an integer as the profile readers do: optional blanks, optional sign, then decimal digits,
// or hexadecimal digits after "$" or "0x"; nothing may follow. Nothing for anything else.
std::optional<std::int32_t> ParseProfileInteger(std::string_view text);
