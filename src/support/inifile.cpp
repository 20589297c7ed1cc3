// INI files with the rules of Windows profile files: "template.ini", ".pvs", ".msf", version files.
#include "inifile.h"

#include "atomicfile.h"
#include "cstring.h"
#include "errors.h"
#include "textfile.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

bool isBlank(char byte) {
    return byte == ' ' || byte == '\t';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The section name of a header line "[name]" (blanks allowed around it and the name).
std::optional<std::string_view> sectionName(std::string_view line) {
    const std::string_view trimmed = trimBlanks(line);
    if (trimmed.empty() || trimmed.front() != '[') {
        return std::nullopt;
    }
    const std::size_t close = trimmed.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return trimBlanks(trimmed.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// A "key=value" line; comment lines (";" first) hold no key.
std::optional<KeyLine> keyLine(std::string_view line) {
    const std::string_view trimmed = trimBlanks(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') {
        return std::nullopt;
    }
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return KeyLine{trimBlanks(trimmed.substr(0, equals)), trimBlanks(trimmed.substr(equals + 1))};
}

std::string_view unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Where a section starts (its header's line index) and ends (the next header or the end).
struct SectionRange {
    std::size_t header;
    std::size_t end;
};

std::optional<SectionRange> findSection(const std::vector<std::string>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (name && SameTextAscii(*name, section)) {
            std::size_t end = i + 1;
            while (end < lines.size() && !sectionName(lines[end])) {
                ++end;
            }
            return SectionRange{i, end};
        }
    }
    return std::nullopt;
}

void checkOneLine(std::string_view text) {
    if (text.find_first_of("\r\n") != std::string_view::npos) {
        throw FormatError("An INI value cannot hold a line break");
    }
}

// The text that reads back as value: quoted when blanks at its ends or a pair of enclosing
// quotes would otherwise be lost.
std::string storedValue(std::string_view value) {
    if (trimBlanks(value) != value || unquote(value) != value) {
        return "\"" + std::string(value) + "\"";
    }
    return std::string(value);
}

} // namespace

// Project files read their numbers with ParseWholeNumber (engine), which has the same rules except
// that it skips spaces only, not tabs; hence two functions.
std::optional<std::int32_t> ParseProfileInteger(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    unsigned base = 10;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Hexadecimal digits give the 32-bit pattern (so "$FFFFFFFF" is -1, as colour values need);
    // a decimal number must fit a signed 32-bit integer.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFULL : (negative ? 0x80000000ULL : 0x7FFFFFFFULL);
    std::uint64_t magnitude = 0;
    for (const char digit : text) {
        const int value =
            base == 16 ? HexDigitValue(digit) : (digit >= '0' && digit <= '9' ? digit - '0' : -1);
        if (value < 0) {
            return std::nullopt;
        }
        magnitude = magnitude * base + static_cast<std::uint64_t>(value);
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    auto pattern = static_cast<std::uint32_t>(magnitude);
    if (negative) {
        pattern = 0U - pattern;
    }
    return static_cast<std::int32_t>(pattern);
}

IniFile IniFile::Parse(std::string_view bytes) {
    IniFile file;
    file.m_lines = SplitLines(bytes);
    return file;
}

IniFile IniFile::Load(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 && errno == ENOENT) {
        return {};
    }
    return Parse(ReadFileBytes(path));
}

std::optional<std::string> IniFile::ReadString(std::string_view section, std::string_view key) const {
    const auto range = findSection(m_lines, section);
    if (!range) {
        return std::nullopt;
    }
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        const auto line = keyLine(m_lines[i]);
        if (line && SameTextAscii(line->key, key)) {
            return std::string(unquote(line->value));
        }
    }
    return std::nullopt;
}

std::unordered_map<std::string, std::string> IniFile::ReadSection(std::string_view section) const {
    std::unordered_map<std::string, std::string> values;
    const auto range = findSection(m_lines, section);
    if (!range) {
        return values;
    }
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        if (const auto line = keyLine(m_lines[i])) {
            values.try_emplace(LowerAscii(line->key), unquote(line->value));
        }
    }
    return values;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    auto value = ReadString(section, key);
    return value ? std::move(*value) : std::string(fallback);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t fallback) const {
    const auto value = ReadString(section, key);
    if (!value) {
        return fallback;
    }
    return ParseProfileInteger(*value).value_or(fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    const auto value = ReadString(section, key);
    if (!value) {
        return fallback;
    }
    const auto number = ParseProfileInteger(*value);
    return number ? *number != 0 : fallback;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    checkOneLine(section);
    checkOneLine(key);
    checkOneLine(value);
    const std::string stored = storedValue(value);
    const auto range = findSection(m_lines, section);
    if (!range) {
        m_lines.push_back("[" + std::string(section) + "]");
        m_lines.push_back(std::string(key) + "=" + stored);
        return;
    }
    std::size_t insertAt = range->header + 1;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        const auto line = keyLine(m_lines[i]);
        if (!line) {
            continue;
        }
        if (SameTextAscii(line->key, key)) {
            // The key keeps its spelling in the file; only the value changes.
            m_lines[i] = std::string(line->key) + "=" + stored;
            return;
        }
        insertAt = i + 1;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::string(key) + "=" + stored);
}

std::string IniFile::Serialize() const {
    return JoinLinesCrLf(m_lines);
}

void IniFile::Save(const std::filesystem::path& path) const {
    // Settings are what the user chose and cannot be made again: flushed before they replace the
    // saved ones.
    WriteFileAtomically(path, Serialize(), Durability::Flush);
}
