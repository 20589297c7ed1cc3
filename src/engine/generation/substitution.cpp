// Placeholder substitution over the lines of an output buffer, one step after another.
#include "substitution.h"

#include "cstring.h"

#include <cstring>
#include <string_view>

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool holdsByte(const std::string& line, char c) {
    return !line.empty() && std::memchr(line.data(), static_cast<unsigned char>(c), line.size()) != nullptr;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// False when search (compared without regard to the case of A-Z) does not stand in the line;
// cheaper than letting ReplaceAll find that out, which prepares its search first.
bool mayHold(const std::string& line, const std::string& search) {
    if (search.empty() || line.size() < search.size()) {
        return false;
    }
    const char first = search.front();
    if (isAsciiLetter(first)) {
        return true; // not worth a case-folded scan here: ReplaceAll decides
    }
    const std::size_t last = line.size() - search.size();
    for (std::size_t at = 0; at <= last;) {
        const void* found = std::memchr(line.data() + at, static_cast<unsigned char>(first), last - at + 1);
        if (found == nullptr) {
            return false;
        }
        at = static_cast<std::size_t>(static_cast<const char*>(found) - line.data());
        std::size_t i = 1;
        while (i < search.size() && lowerAscii(line[at + i]) == lowerAscii(search[i])) {
            ++i;
        }
        if (i == search.size()) {
            return true;
        }
        ++at;
    }
    return false;
}

} // namespace

void ApplySubstitutions(std::vector<std::string>& lines, const std::vector<Substitution>& steps,
                        std::size_t first) {
    // The distinct first characters of all search texts (in practice "$" and CR): a line with
    // none of them is left by every step as it is.
    std::string leaders;
    bool anyLetter = false;
    for (const Substitution& step : steps) {
        if (step.Search.empty()) {
            continue;
        }
        const char leader = step.Search.front();
        anyLetter = anyLetter || isAsciiLetter(leader);
        if (leaders.find(leader) == std::string::npos) {
            leaders.push_back(leader);
        }
    }
    for (std::size_t index = first; index < lines.size(); ++index) {
        std::string& line = lines[index];
        if (!anyLetter) {
            bool candidate = false;
            for (const char leader : leaders) {
                if (holdsByte(line, leader)) {
                    candidate = true;
                    break;
                }
            }
            if (!candidate) {
                continue;
            }
        }
        for (const Substitution& step : steps) {
            if (mayHold(line, step.Search)) {
                ReplaceAll(line, step.Search, step.Replacement, false);
            }
        }
    }
}

bool MayChange(const std::string& line) {
    return holdsByte(line, '$') || holdsByte(line, '\r');
}
