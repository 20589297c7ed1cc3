// Placeholder substitution over the lines of an output buffer, one step after another.
#include "substitution.h"

#include <cstring>

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool holdsByte(std::string_view line, char c) {
    // An empty view may have a null data pointer, which memchr must not be given.
    return !line.empty() && std::memchr(line.data(), static_cast<unsigned char>(c), line.size()) != nullptr;
}

} // namespace

PreparedSubstitutions::PreparedSubstitutions(const std::vector<Substitution>& steps) {
    m_steps.reserve(steps.size());
    for (const Substitution& step : steps) {
        if (step.Search.empty()) {
            continue; // ReplaceAll leaves every text as it is
        }
        m_steps.emplace_back(step.Search, step.Replacement, false);
        const char leader = step.Search.front();
        // The search ignores case but the leader test compares exact bytes, so a letter as leader
        // could miss a line holding its other case. One such step turns the shortcut in Apply off.
        m_anyLetterLeader = m_anyLetterLeader || isAsciiLetter(leader);
        if (m_leaders.find(leader) == std::string::npos) {
            m_leaders.push_back(leader);
        }
    }
}

void PreparedSubstitutions::Apply(std::string& line) const {
    if (!m_anyLetterLeader) {
        bool candidate = false;
        for (const char leader : m_leaders) {
            if (holdsByte(line, leader)) {
                candidate = true;
                break;
            }
        }
        // No step can match first, so the line never changes and no later step gets anything new
        // to find. Without steps there are no leaders, and every line returns here.
        if (!candidate) {
            return;
        }
    }
    // Once one leader is present all steps run, because a replacement may put in the search text
    // of a later step.
    for (const PreparedReplace& step : m_steps) {
        step.Apply(line);
    }
}

void ApplySubstitutions(std::vector<std::string>& lines, const std::vector<Substitution>& steps,
                        std::size_t first) {
    const PreparedSubstitutions prepared(steps);
    for (std::size_t index = first; index < lines.size(); ++index) {
        prepared.Apply(lines[index]);
    }
}

bool MayChange(std::string_view line) {
    return holdsByte(line, '$') || holdsByte(line, '\r');
}
