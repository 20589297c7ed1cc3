// A snippet prepared once per generation for the item placeholders.
#include "preparedsnippet.h"

#include "cstring.h"
#include "setplaceholders.h"
#include "substitution.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace {

// While this is false, SubstituteInto works from the original lines step by step and
// SubstituteNeededInto returns false. It is atomic because several threads may substitute at once.
std::atomic<bool> preparationEnabled{true};

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

void SetSnippetPreparationForTesting(bool enabled) {
    preparationEnabled = enabled;
}

// Resolves what can be known without an item's values: each line's conditions become checks, and
// its text becomes literals and slots. The order of searches is binding, as a slot, a check and a
// caller's value all refer to a placeholder by its index there.
PreparedSnippet::PreparedSnippet(const std::vector<std::string>& lines,
                                 std::span<const std::string_view> searches, bool lineConditions)
    : m_original(lines)
    , m_lineConditions(lineConditions)
    , m_lines(lineConditions ? m_conditionedLines : lines)
    , m_searches(searches.begin(), searches.end()) {
    if (m_searches.size() > kMaxSlots) {
        throw std::logic_error("too many item placeholders for a prepared snippet");
    }
    for (const std::string& search : m_searches) {
        // The search must have "$" at both ends and none between: "$Name$" passes, "$a$b$" does
        // not. One search of another form turns preparation off for all lines of the snippet,
        // because isEnclosed reasons with "$" as the only delimiter.
        const bool dollarForm = search.size() >= 2 && search.front() == '$' && search.back() == '$' &&
                                search.find('$', 1) == search.size() - 1;
        m_preparable = m_preparable && dollarForm;
        for (std::size_t at = 1; at + 1 < search.size(); ++at) {
            // Both cases go in, so that a name spelled in another case also counts as name bytes.
            m_nameBytes[static_cast<unsigned char>(lowerAscii(search[at]))] = true;
            m_nameBytes[static_cast<unsigned char>(upperAscii(search[at]))] = true;
        }
    }
    if (lineConditions) {
        m_conditionedLines.reserve(lines.size());
        m_lineChecks.reserve(lines.size());
        for (const std::string& line : lines) {
            PreparedLineConditions conditions = PrepareLineConditions(line, searches);
            // Each line keeps the start and length of its run in the one list m_checks: lines with
            // 2, 0 and 1 checks get (0, 2), (2, 0) and (2, 1). The start must be taken before the
            // line's own checks are appended.
            m_lineChecks.emplace_back(static_cast<std::uint32_t>(m_checks.size()),
                                      static_cast<std::uint32_t>(conditions.checks.size()));
            for (const PreparedLineConditions::Check& check : conditions.checks) {
                m_checks.push_back({static_cast<std::uint32_t>(check.step), check.wantsSet});
            }
            m_conditionedLines.push_back(std::move(conditions.line));
        }
    }
    m_preparedLines.reserve(m_lines.size());
    for (const std::string& line : m_lines) {
        prepareLine(line);
    }
    const bool someStepByStep = std::any_of(m_preparedLines.begin(), m_preparedLines.end(),
                                            [](const Line& line) { return !line.prepared; });
    for (std::size_t index = 0; index < m_searches.size(); ++index) {
        // A line that goes step by step runs the steps of all placeholders, so a single such line
        // makes every value needed. Otherwise a value counts only if it fills a slot or, as added
        // below, decides a condition.
        m_needed[index] = someStepByStep || m_slotUsed[index];
    }
    for (const Check& check : m_checks) {
        m_needed[check.search] = true;
    }
}

// isSet carries the answers from line to line within one substitution: -1 not looked at yet, 0
// blank, 1 set. A value that many lines ask about is thus scanned once. A line without checks
// holds.
bool PreparedSnippet::conditionsHold(std::size_t line, std::span<const std::string_view> values,
                                     std::array<std::int8_t, kMaxSlots>& isSet) const {
    const auto [first, count] = m_lineChecks[line];
    for (std::uint32_t index = first; index < first + count; ++index) {
        const Check& check = m_checks[index];
        std::int8_t& known = isSet[check.search];
        if (known < 0) {
            const std::string_view value = values[check.search];
            // Set: other than blanks, as TrimBlanks sees them (every byte up to " ").
            known = std::any_of(value.begin(), value.end(),
                                [](char byte) { return static_cast<unsigned char>(byte) > ' '; })
                        ? 1
                        : 0;
        }
        if ((known == 1) != check.wantsSet) {
            return false;
        }
    }
    return true;
}

std::vector<Substitution> PreparedSnippet::stepsFor(std::span<const std::string_view> values) const {
    std::vector<Substitution> steps;
    steps.reserve(m_searches.size());
    for (std::size_t index = 0; index < m_searches.size(); ++index) {
        steps.push_back({m_searches[index], std::string(values[index])});
    }
    return steps;
}

// Substitutes the whole snippet without using anything prepared. The conditions are resolved on
// the original lines first, while the placeholders still stand in them.
std::vector<std::string>
PreparedSnippet::substituteStepByStep(std::span<const std::string_view> values) const {
    const std::vector<Substitution> steps = stepsFor(values);
    std::vector<std::string> lines = m_original;
    if (m_lineConditions) {
        for (std::string& line : lines) {
            ApplyLineConditions(line, steps);
        }
    }
    ApplySubstitutions(lines, steps);
    return lines;
}

// Finds the slots by letting ApplySubstitutions put a two-byte mark in place of each placeholder,
// then cuts the result at the marks. With the searches "$A$" and "$B$", "x$B$y" becomes "x",
// marker, 2, "y" and yields the literal "x", slot 1 and the literal "y".
void PreparedSnippet::prepareLine(const std::string& text) {
    Line line{m_pieces.size(), 0, false};
    std::array<bool, 256> present{};
    for (const char byte : text) {
        present[static_cast<unsigned char>(byte)] = true;
    }
    int marker = -1;
    for (int byte = 255; byte > '$' && marker < 0; --byte) {
        const char c = static_cast<char>(byte);
        // The marker must not occur in the line, or plain text would be read as a slot. It must
        // not be a name byte either, or a mark could complete a placeholder's name for a later
        // step.
        if (!present[static_cast<unsigned char>(byte)] && !isNameByte(c)) {
            marker = byte;
        }
    }
    if (!m_preparable || marker < 0) {
        // The entry is added even without pieces, as m_preparedLines and m_lines are read with the
        // same index.
        m_preparedLines.push_back(line);
        return;
    }
    const char markerByte = static_cast<char>(marker);
    std::vector<Substitution> steps;
    steps.reserve(m_searches.size());
    for (std::size_t index = 0; index < m_searches.size(); ++index) {
        steps.push_back({m_searches[index], {markerByte, static_cast<char>(index + 1)}});
    }
    std::vector<std::string> marked{text};
    ApplySubstitutions(marked, steps);
    const std::string& result = marked.front();

    std::size_t literalStart = 0;
    const auto endLiteral = [&](std::size_t end) {
        // An empty run makes no piece, so two placeholders side by side become two neighbouring
        // slots.
        if (end > literalStart) {
            m_pieces.push_back({static_cast<std::uint32_t>(m_literals.size()),
                                static_cast<std::uint32_t>(end - literalStart), -1, false});
            m_literals.append(result, literalStart, end - literalStart);
        }
    };
    for (std::size_t at = 0; at < result.size(); ++at) {
        if (result[at] == markerByte) {
            endLiteral(at);
            // The byte after the marker is always there, as both were inserted together; it holds
            // the index plus one. Skipping it below keeps it out of the next literal.
            m_pieces.push_back({0, 0, static_cast<std::int32_t>(result[at + 1]) - 1, false});
            literalStart = at + 2;
            ++at;
        }
    }
    endLiteral(result.size());
    // This has to wait until the line is cut completely, because isEnclosed looks at the pieces on
    // both sides of a slot. The line's pieces are the last ones in m_pieces.
    for (std::size_t piece = line.firstPiece; piece < m_pieces.size(); ++piece) {
        Piece& slot = m_pieces[piece];
        if (slot.slot >= 0) {
            slot.enclosed = isEnclosed(line.firstPiece, piece, m_pieces.size());
            const auto index = static_cast<std::size_t>(slot.slot);
            m_slotUsed[index] = true;
            m_slotEnclosed[index] = m_slotEnclosed[index] || slot.enclosed;
        }
    }
    line.pieceCount = m_pieces.size() - line.firstPiece;
    line.prepared = true;
    m_preparedLines.push_back(line);
}

// Tells whether filling this slot could create a new placeholder around it. With the searches
// "$X$" and "$Name$", the line "$Na$X$me$" has an enclosed slot: an empty value for "$X$" leaves
// "$Name$", which a later step would replace. In "a $X$ b" the spaces, being no name bytes here,
// end the search on both sides.
bool PreparedSnippet::isEnclosed(std::size_t firstPiece, std::size_t slotPiece, std::size_t endPiece) const {
    // Leaving the slot through name bytes, does one reach "$" or another slot (which may still
    // hold its placeholder, "$" at both ends, when this slot's step runs)?
    const auto reachesDollar = [&](std::size_t piece, int direction) {
        for (;;) {
            if (direction < 0 ? piece == firstPiece : piece + 1 == endPiece) {
                return false; // the line's end
            }
            piece = direction < 0 ? piece - 1 : piece + 1;
            const Piece& next = m_pieces[piece];
            if (next.slot >= 0) {
                return true;
            }
            const std::string_view literal(m_literals.data() + next.begin, next.size);
            for (std::size_t i = 0; i < literal.size(); ++i) {
                const char byte = direction < 0 ? literal[literal.size() - 1 - i] : literal[i];
                if (byte == '$') {
                    return true;
                }
                if (!isNameByte(byte)) {
                    return false;
                }
            }
        }
    };
    return reachesDollar(slotPiece, -1) && reachesDollar(slotPiece, 1);
}

// Expects a line of m_lines whose conditions have already been found to hold; it resolves none
// itself.
std::string PreparedSnippet::stepByStep(const std::string& line,
                                        std::span<const std::string_view> values) const {
    std::vector<std::string> one{line};
    ApplySubstitutions(one, stepsFor(values));
    return std::move(one.front());
}

std::vector<std::string> PreparedSnippet::Substitute(std::span<const std::string_view> values) const {
    std::string text;
    std::vector<std::size_t> ends;
    SubstituteInto(values, text, ends);
    return LinesAt(text, ends);
}

// Appends to what text already holds, and each entry added to ends is an offset from the start of
// text, not from where this call began. The values must come in the order of the searches.
void PreparedSnippet::SubstituteInto(std::span<const std::string_view> values, std::string& text,
                                     std::vector<std::size_t>& ends) const {
    if (values.size() != m_searches.size()) {
        throw std::logic_error("a prepared snippet needs one value per placeholder");
    }
    if (!preparationEnabled) {
        for (const std::string& line : substituteStepByStep(values)) {
            text += line;
            ends.push_back(text.size());
        }
        return;
    }
    substitute(values, true, text, ends);
}

// Values that the snippet does not need may be left empty here. On false, text and ends are as
// they were before, and the caller has to gather all values and call SubstituteInto.
bool PreparedSnippet::SubstituteNeededInto(std::span<const std::string_view> values, std::string& text,
                                           std::vector<std::size_t>& ends) const {
    if (values.size() != m_searches.size()) {
        throw std::logic_error("a prepared snippet needs one value per placeholder");
    }
    return preparationEnabled && substitute(values, false, text, ends);
}

// Can return false only when allGiven is false. Otherwise a line whose slots cannot take the
// values directly goes step by step, while the other lines still use their pieces.
bool PreparedSnippet::substitute(std::span<const std::string_view> values, bool allGiven, std::string& text,
                                 std::vector<std::size_t>& ends) const {
    // Per value: whether it may go into a slot as it is, and whether it could join neighbours.
    // Only the values that stand in a slot are looked at, and only those in an enclosed slot for
    // whether they could join.
    std::array<bool, kMaxSlots> unsafe{};
    std::array<bool, kMaxSlots> joinable{};
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (!m_slotUsed[index]) {
            continue;
        }
        // Starting from the enclosed flag makes an empty value joinable in an enclosed slot, which
        // is right: with nothing between them, the neighbours touch.
        bool names = m_slotEnclosed[index];
        for (const char byte : values[index]) {
            // A "$" in a value could form a placeholder with the text around it or bring one
            // along, which the later steps would replace; filling the slot directly would miss
            // that.
            if (byte == '$' || byte == '\r' || byte == '\n') {
                unsafe[index] = true;
                break;
            }
            names = names && isNameByte(byte);
        }
        joinable[index] = names;
    }
    std::array<std::int8_t, kMaxSlots> isSet;
    isSet.fill(-1);
    const std::size_t textBefore = text.size();
    const std::size_t endsBefore = ends.size();
    for (std::size_t index = 0; index < m_lines.size(); ++index) {
        if (m_lineConditions && !conditionsHold(index, values, isSet)) {
            // Its end is still recorded, so that the number of ends matches the number of snippet
            // lines.
            ends.push_back(text.size()); // the line stays, empty
            continue;
        }
        const Line& line = m_preparedLines[index];
        const std::span<const Piece> pieces(m_pieces.data() + line.firstPiece, line.pieceCount);
        bool direct = line.prepared;
        for (std::size_t piece = 0; direct && piece < pieces.size(); ++piece) {
            const Piece& p = pieces[piece];
            if (p.slot >= 0) {
                const auto slot = static_cast<std::size_t>(p.slot);
                // A joinable value rules out direct filling only in an enclosed slot; the same
                // placeholder may stand elsewhere in a slot that takes it as it is.
                direct = !unsafe[slot] && !(p.enclosed && joinable[slot]);
            }
        }
        if (!direct) {
            if (!allGiven) {
                // Lines before this one may already have been appended, and the caller's second
                // attempt starts again from the first line.
                text.resize(textBefore);
                ends.resize(endsBefore);
                return false;
            }
            text += stepByStep(m_lines[index], values);
            ends.push_back(text.size());
            continue;
        }
        for (const Piece& p : pieces) {
            if (p.slot < 0) {
                text.append(m_literals, p.begin, p.size);
            } else {
                text.append(values[static_cast<std::size_t>(p.slot)]);
            }
        }
        ends.push_back(text.size());
    }
    return true;
}

// Expects ends to count from the start of text: "abcdefg" with the ends 3, 3 and 7 gives "abc", an
// empty line and "defg". Bytes after the last end are left out.
std::vector<std::string> LinesAt(std::string_view text, std::span<const std::size_t> ends) {
    std::vector<std::string> lines;
    lines.reserve(ends.size());
    std::size_t begin = 0;
    for (const std::size_t end : ends) {
        lines.emplace_back(text.substr(begin, end - begin));
        begin = end;
    }
    return lines;
}
