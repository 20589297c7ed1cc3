// Splitting, field access, replacing and trimming of single-byte (Windows-1252) texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using TStringArray = std::vector<std::string>;

// Replaces the array by the pieces of text between separators. A piece before a leading or
// between two separators is an empty element; the empty piece after a final separator is dropped.
void SplitString(std::string_view text, char separator, TStringArray& pieces);

// Element number index, counted from 1, or "" when the array is shorter.
std::string ArrayItem(const TStringArray& array, std::uint8_t index);

// Replaces every occurrence of search by replacement, with the result of searching again from
// the start of the text after each replacement (so a replacement that joins its neighbours into
// a new occurrence is replaced in turn). It runs in time linear in the text and the inserted text:
// a new occurrence must take at least one character of the inserted text or of what follows it,
// so it begins at most |search| - 1 characters before the start of the inserted text, and the
// search resumes there instead of at the start.
// When replacement itself contains search (in the chosen case mode) restarting would never end;
// then one left-to-right pass is made that never rescans inserted text. The same pass ends a
// replacement that keeps recreating the search text together with its own earlier insertions
// ('aab', 'ab' -> 'bbaa'), recognised by a count of replacements far beyond the text's length.
// Case-insensitive mode compares the letters A-Z without regard to case, all other bytes exactly.
// An empty search text leaves the text unchanged.
void ReplaceAll(std::string& text, std::string_view search, std::string_view replacement, bool caseSensitive);

// ReplaceAll with its search prepared once, for replacing in many texts: Apply gives each text
// exactly what ReplaceAll(text, search, replacement, caseSensitive) gives it.
class PreparedReplace {
public:
    PreparedReplace(std::string_view search, std::string_view replacement, bool caseSensitive);
    void Apply(std::string& text) const;

private:
    unsigned char fold(unsigned char byte) const;
    std::size_t step(std::size_t state, unsigned char byte) const;
    std::size_t nextCandidate(std::string_view text, std::size_t from) const;
    std::size_t findEnd(std::string_view text) const;
    void replaceInOnePass(std::string& text, std::size_t firstEnd) const;
    bool replaceWithRestart(std::string& text) const;
    // A replacement that never holds the search text can still recreate it together with the tail
    // of earlier replacements ('ab' by 'bbaa' in 'aab' grows without end). Real texts need at most a
    // few replacements per input character; a count far beyond that comes from such a chain, and
    // then the one-pass form ends it.
    static std::size_t maxReplacements(std::size_t inputSize) { return 4 * inputSize + 100000; }

    std::string m_search; // case-folded unless caseSensitive
    std::string m_replacement;
    bool m_caseSensitive;
    std::vector<std::size_t> m_failure;
    std::array<bool, 256> m_startsSearch{};
    bool m_singleStart = false; // only the byte m_search[0] can begin an occurrence
    bool m_replacementHoldsSearch = false;
};

// ReplaceAll on every line, from the last line to the first; the lines stay where they are.
void ReplaceInLines(std::vector<std::string>& lines, std::string_view search, std::string_view replacement,
                    bool caseSensitive);

// Field number field (1 = before the first separator), or "" when the text has fewer fields
// or field is 0.
std::string GetField(std::string_view text, char separator, std::uint8_t field);

// The text without the leading and trailing bytes whose code is at most limit's code.
std::string TrimUpTo(char limit, std::string_view text);

// The text without the leading bytes whose code is at most limit's code.
std::string TrimLeftUpTo(char limit, std::string_view text);

// Maps A-Z to a-z and leaves every other byte as it is.
std::string LowerAscii(std::string_view text);

// Equal when the texts differ only in the case of A-Z.
bool SameTextAscii(std::string_view left, std::string_view right);

// Removes blanks and control characters (codes up to 32) from both ends.
std::string TrimBlanks(std::string_view text);

// The value of a hexadecimal digit (0-9, a-f, A-F), or -1 for any other byte.
int HexDigitValue(char digit);
