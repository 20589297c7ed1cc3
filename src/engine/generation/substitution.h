// Placeholder substitution over the lines of an output buffer, one step after another.
#pragma once

#include "cstring.h"

#include <string>
#include <string_view>
#include <vector>

// One replacement: every occurrence of Search (the letters A-Z in either case) by Replacement.
struct Substitution {
    std::string Search;
    std::string Replacement;
};

// A list of steps with their searches prepared once, for substituting many lines. Apply runs
// ReplaceAll (case-insensitive) for each step in order on the line. A line that cannot hold any
// step's search text (it lacks the first character of every one) is passed over without scanning
// it once per step.
class PreparedSubstitutions {
public:
    explicit PreparedSubstitutions(const std::vector<Substitution>& steps);
    void Apply(std::string& line) const;

private:
    std::vector<PreparedReplace> m_steps;
    std::string m_leaders; // the distinct first characters of the search texts
    bool m_anyLetterLeader = false;
};

// The steps on every line from the line numbered first onwards. Every step works within one line,
// so doing all steps line by line gives the same text as one ReplaceInLines per step over the
// whole buffer.
void ApplySubstitutions(std::vector<std::string>& lines, const std::vector<Substitution>& steps,
                        std::size_t first = 0);

// False when neither "$" nor CR stands in the line. Every search text of a generation begins with
// one of them (placeholders with "$", the collapse of line breaks with CR), so no step can change
// such a line.
bool MayChange(std::string_view line);
