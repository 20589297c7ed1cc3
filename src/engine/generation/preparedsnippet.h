// A snippet prepared once per generation for the item placeholders: each line cut into its literal
// pieces and the slots where the placeholders stand, so that an item's lines are put together
// from the pieces and its values instead of searching every line once per placeholder.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Substitution;

class PreparedSnippet {
public:
    // searches are the placeholders in the order of their steps. The pieces are found by running
    // the steps with values that can join nothing, so they are exactly where the steps replace.
    // With lineConditions, the lines' conditions "$IfSet:Name$" and "$IfEmpty:Name$" on the
    // searches are resolved first, as ApplyLineConditions does before the steps.
    PreparedSnippet(const std::vector<std::string>& lines, std::span<const std::string_view> searches,
                    bool lineConditions = false);
    PreparedSnippet(const PreparedSnippet&) = delete;
    PreparedSnippet& operator=(const PreparedSnippet&) = delete;

    // The lines with searches[i] replaced by values[i] (case-insensitive), one step after another:
    // byte for byte what ApplySubstitutions gives. A line whose result a value could make differ
    // from the pieces is substituted step by step: a value holding "$" or a line break, and a
    // value made only of bytes that can stand in a placeholder's name (an empty one too) in a slot
    // from which such bytes lead to a "$" or another slot on both sides, since the search restarts
    // at the beginning of the line and a later step sees what earlier ones put in.
    std::vector<std::string> Substitute(std::span<const std::string_view> values) const;

    // Substitute's lines appended to text one after another, the end of each (its offset in text)
    // appended to ends: the lines of many items in one text, none with an allocation of its own.
    void SubstituteInto(std::span<const std::string_view> values, std::string& text,
                        std::vector<std::size_t>& ends) const;

    // Whether the lines can need the value of searches[index]: it stands in a slot or decides a
    // condition, or some line is always substituted step by step.
    bool Needs(std::size_t index) const { return m_needed[index]; }
    // SubstituteInto for values of which only those Needs asks for are given (the others are
    // empty): false, with text and ends as they were, when a line has to be substituted step by
    // step, which may need every value.
    bool SubstituteNeededInto(std::span<const std::string_view> values, std::string& text,
                              std::vector<std::size_t>& ends) const;

private:
    // A slot's marker while the pieces are found: a byte the line does not hold and no placeholder
    // can take, followed by the byte 1 + the slot's index. No search text can take the marker
    // byte, and the index byte is never "$", so no occurrence forms across a marker.
    static constexpr std::size_t kMaxSlots = '$' - 2;

    struct Piece {
        std::uint32_t begin; // into m_literals, for a literal piece
        std::uint32_t size;
        std::int32_t slot; // the placeholder's index, or -1 for a literal piece
        bool enclosed;     // name bytes lead from the slot to "$" or a slot on both sides
    };
    struct Line {
        std::size_t firstPiece;
        std::size_t pieceCount;
        bool prepared; // false: always step by step
    };
    void prepareLine(const std::string& text);
    bool isNameByte(char byte) const { return m_nameBytes[static_cast<unsigned char>(byte)]; }
    bool isEnclosed(std::size_t firstPiece, std::size_t slotPiece, std::size_t endPiece) const;
    // The substitution the prepared lines must equal: searches[i] by values[i], one after another.
    std::vector<Substitution> stepsFor(std::span<const std::string_view> values) const;
    std::string stepByStep(const std::string& line, std::span<const std::string_view> values) const;

    // Whether a line's conditions hold for the values: each check is the index of a search and
    // whether its value must be set.
    bool conditionsHold(std::size_t line, std::span<const std::string_view> values,
                        std::array<std::int8_t, kMaxSlots>& isSet) const;
    std::vector<std::string> substituteStepByStep(std::span<const std::string_view> values) const;
    // The prepared path; with allGiven false it stops (and returns false) at the first line that
    // has to go step by step.
    bool substitute(std::span<const std::string_view> values, bool allGiven, std::string& text,
                    std::vector<std::size_t>& ends) const;

    const std::vector<std::string>& m_original;
    bool m_lineConditions;
    std::vector<std::string> m_conditionedLines; // the lines without their conditions
    const std::vector<std::string>& m_lines;     // what the pieces are made of
    struct Check {
        std::uint32_t search;
        bool wantsSet;
    };
    std::vector<Check> m_checks;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_lineChecks; // per line: first check, count
    std::vector<std::string> m_searches;
    std::array<bool, 256> m_nameBytes{}; // bytes that can stand between the "$" of a placeholder
    bool m_preparable = true;            // every search text is "$name$" without another "$"
    // Per placeholder: whether it stands in a slot of a prepared line, and in an enclosed one.
    std::array<bool, kMaxSlots> m_slotUsed{};
    std::array<bool, kMaxSlots> m_slotEnclosed{};
    std::array<bool, kMaxSlots> m_needed{};
    std::string m_literals;
    std::vector<Piece> m_pieces;
    std::vector<Line> m_preparedLines;
};

// Test hook: false makes every prepared snippet substitute step by step, for comparing both paths.
void SetSnippetPreparationForTesting(bool enabled);

// The lines of text that ends marks (as SubstituteInto appends them), each a string of its own.
std::vector<std::string> LinesAt(std::string_view text, std::span<const std::size_t> ends);
