// Splitting, field access, replacing and trimming of single-byte (Windows-1252) texts.
#include "cstring.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace {

unsigned char lowerAsciiByte(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

bool isAtMost(char byte, char limit) {
    return static_cast<unsigned char>(byte) <= static_cast<unsigned char>(limit);
}

} // namespace

// Finds search in a text and replaces it following the restart-from-the-beginning rule, with the
// search text's prefix function computed once (so ReplaceInLines pays for it once, not per line).
//
// Why the result equals that of "replace the first occurrence, then search again from the start":
// the text under work is always out + pending + rest, where out is the part already looked at,
// pending the part of an inserted replacement not yet looked at and rest the unread input. Out
// never contains a whole occurrence. Characters move one at a time from pending (or, when it is
// empty, from rest) to the end of out; a Knuth-Morris-Pratt automaton tells whether out now ends
// with the search text. When it does, that occurrence ends at the last character, and any other
// occurrence in the whole text would either end earlier (then it would lie inside out before this
// step, which never holds) or start later. So it is the first occurrence of the whole text, the one
// a fresh search from the start would find. It is cut from out and the replacement is put in
// front of pending. The prefix of out before it still holds no whole occurrence, so the invariant
// holds again; when pending and rest are empty, out holds no occurrence and the restarting search
// would stop with exactly this text.
//
// The resume point follows: after a replacement at position p, out ends at p, and a new occurrence
// must take at least one character from the inserted text or what follows it, so it starts at
// p - |search| + 1 or later. The automaton's state of each out position is kept, so cutting back
// restores the state without a rescan.
//
// Cost: every character is moved to out once when read and once per time it is inserted (in the
// automaton's start state, runs of bytes that cannot begin an occurrence move in one piece). The
// failure steps never exceed the steps forward: a step raises the state by at most one, and cutting
// back only lowers it (from |search| - 1, the highest state, to that of an earlier position). So the
// time is linear in the text plus all inserted text, instead of a fresh search per replacement.
// (The rule itself decides how much text is inserted: a replacement longer than the search text
// that keeps recreating it can make the result far longer than the input.)
unsigned char PreparedReplace::fold(unsigned char byte) const {
    return m_caseSensitive ? byte : lowerAsciiByte(byte);
}

PreparedReplace::PreparedReplace(std::string_view search, std::string_view replacement, bool caseSensitive)
    : m_search(search.size(), '\0')
    , m_replacement(replacement)
    , m_caseSensitive(caseSensitive)
    , m_failure(search.size(), 0) {
    for (std::size_t i = 0; i < search.size(); ++i) {
        m_search[i] = static_cast<char>(fold(static_cast<unsigned char>(search[i])));
    }
    // m_failure[i]: length of the longest proper prefix of m_search[0..i] that is also its suffix.
    for (std::size_t i = 1; i < m_search.size(); ++i) {
        std::size_t state = m_failure[i - 1];
        while (state > 0 && m_search[i] != m_search[state]) {
            state = m_failure[state - 1];
        }
        if (m_search[i] == m_search[state]) {
            ++state;
        }
        m_failure[i] = state;
    }
    if (!m_search.empty()) {
        const auto first = static_cast<unsigned char>(m_search[0]);
        m_startsSearch[first] = true;
        if (!m_caseSensitive && first >= 'a' && first <= 'z') {
            m_startsSearch[first - 'a' + 'A'] = true;
        } else {
            m_singleStart = true;
        }
    }
    m_replacementHoldsSearch = !m_search.empty() && findEnd(replacement) != std::string_view::npos;
}

void PreparedReplace::Apply(std::string& text) const {
    if (m_search.empty()) {
        return;
    }
    // Most texts hold no occurrence: find that out without building anything.
    const std::size_t firstEnd = findEnd(text);
    if (firstEnd == std::string_view::npos) {
        return;
    }
    if (m_replacementHoldsSearch || !replaceWithRestart(text)) {
        replaceInOnePass(text, firstEnd);
    }
}

// The automaton's next state after state with the byte appended; never called in the full state.
std::size_t PreparedReplace::step(std::size_t state, unsigned char byte) const {
    const char folded = static_cast<char>(fold(byte));
    while (state > 0 && m_search[state] != folded) {
        state = m_failure[state - 1];
    }
    if (m_search[state] == folded) {
        ++state;
    }
    return state;
}

// The first index from from on whose byte can begin an occurrence, or text.size(). In the
// automaton's start state every other byte leaves the state at 0, so it may be skipped whole.
std::size_t PreparedReplace::nextCandidate(std::string_view text, std::size_t from) const {
    if (m_singleStart && from < text.size()) {
        const void* found = std::memchr(text.data() + from, m_search[0], text.size() - from);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : text.size();
    }
    while (from < text.size() && !m_startsSearch[static_cast<unsigned char>(text[from])]) {
        ++from;
    }
    return from;
}

// Index one past the end of the first occurrence, or npos.
std::size_t PreparedReplace::findEnd(std::string_view text) const {
    std::size_t state = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (state == 0) {
            i = nextCandidate(text, i);
            if (i == text.size()) {
                break;
            }
        }
        state = step(state, static_cast<unsigned char>(text[i]));
        if (state == m_search.size()) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// The replacement holds the search text, so restarting would never end: replace the
// occurrences of the original text from left to right, never looking at inserted text again.
void PreparedReplace::replaceInOnePass(std::string& text, std::size_t firstEnd) const {
    const std::string_view input(text);
    std::string out;
    out.reserve(text.size() + m_replacement.size());
    std::size_t copied = 0;
    std::size_t end = firstEnd;
    while (end != std::string_view::npos) {
        out.append(input.substr(copied, end - m_search.size() - copied));
        out.append(m_replacement);
        copied = end;
        const std::size_t next = findEnd(input.substr(copied));
        end = next == std::string_view::npos ? next : copied + next;
    }
    out.append(input.substr(copied));
    text = std::move(out);
}

// Replaces by the restart rule; false, leaving text alone, when the replacements keep
// recreating the search text from their own characters beyond every sensible size (see
// maxReplacements), where the rule never ends either.
bool PreparedReplace::replaceWithRestart(std::string& text) const {
    const std::string_view input(text);
    std::string out;
    out.reserve(text.size() + m_replacement.size());
    // states[i]: the automaton's state after out[0..i]; the state before out[0] is 0.
    std::vector<std::size_t> states;
    states.reserve(out.capacity());
    // The unread parts of inserted replacements: offsets into m_replacement, the innermost
    // (to be read first) last. An occurrence found while one is read pushes a fresh copy.
    std::vector<std::size_t> pending;
    std::size_t next = 0;
    std::size_t replacements = 0;
    const std::size_t limit = maxReplacements(input.size());
    for (;;) {
        std::string_view source = input;
        std::size_t* position = &next;
        if (!pending.empty()) {
            if (pending.back() == m_replacement.size()) {
                pending.pop_back();
                continue;
            }
            source = m_replacement;
            position = &pending.back();
        } else if (next == input.size()) {
            break;
        }
        const std::size_t state = states.empty() ? 0 : states.back();
        if (state == 0) {
            // Bytes that cannot begin an occurrence move over whole, with state 0.
            const std::size_t candidate = nextCandidate(source, *position);
            out.append(source.substr(*position, candidate - *position));
            states.resize(out.size(), 0);
            *position = candidate;
            if (candidate == source.size()) {
                continue;
            }
        }
        const char byte = source[(*position)++];
        const std::size_t nextState = step(state, static_cast<unsigned char>(byte));
        if (nextState == m_search.size()) {
            // The whole occurrence ends here: drop its other characters from out.
            const std::size_t kept = out.size() + 1 - m_search.size();
            out.resize(kept);
            states.resize(kept);
            pending.push_back(0);
            if (++replacements > limit) {
                return false;
            }
        } else {
            out.push_back(byte);
            states.push_back(nextState);
        }
    }
    text = std::move(out);
    return true;
}

void SplitString(std::string_view text, char separator, TStringArray& pieces) {
    pieces.clear();
    while (!text.empty()) {
        const std::size_t found = text.find(separator);
        if (found == std::string_view::npos) {
            pieces.emplace_back(text);
            break;
        }
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
}

std::string ArrayItem(const TStringArray& array, std::uint8_t index) {
    if (index == 0 || index > array.size()) {
        return {};
    }
    return array[index - 1U];
}

void ReplaceAll(std::string& text, std::string_view search, std::string_view replacement,
                bool caseSensitive) {
    PreparedReplace(search, replacement, caseSensitive).Apply(text);
}

void ReplaceInLines(std::vector<std::string>& lines, std::string_view search, std::string_view replacement,
                    bool caseSensitive) {
    const PreparedReplace replacer(search, replacement, caseSensitive);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        replacer.Apply(*line);
    }
}

std::string GetField(std::string_view text, char separator, std::uint8_t field) {
    // Field n is the n-th piece between separators, counting the (possibly empty) piece after a
    // final separator; a text with fewer pieces, the empty text and field 0 give "".
    if (field == 0 || text.empty()) {
        return {};
    }
    for (std::uint8_t current = 1;; ++current) {
        const std::size_t found = text.find(separator);
        if (current == field) {
            return std::string(text.substr(0, found));
        }
        if (found == std::string_view::npos) {
            return {};
        }
        text.remove_prefix(found + 1);
    }
}

std::string TrimUpTo(char limit, std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && isAtMost(text[begin], limit)) {
        ++begin;
    }
    std::size_t end = text.size();
    while (end > begin && isAtMost(text[end - 1], limit)) {
        --end;
    }
    return std::string(text.substr(begin, end - begin));
}

std::string TrimLeftUpTo(char limit, std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && isAtMost(text[begin], limit)) {
        ++begin;
    }
    return std::string(text.substr(begin));
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& byte : lower) {
        byte = static_cast<char>(lowerAsciiByte(static_cast<unsigned char>(byte)));
    }
    return lower;
}

bool SameTextAscii(std::string_view left, std::string_view right) {
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (lowerAsciiByte(static_cast<unsigned char>(left[i])) !=
            lowerAsciiByte(static_cast<unsigned char>(right[i]))) {
            return false;
        }
    }
    return true;
}

std::string TrimBlanks(std::string_view text) {
    return TrimUpTo(' ', text);
}

int HexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return -1;
}
