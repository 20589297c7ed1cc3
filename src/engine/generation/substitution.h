// Placeholder substitution over the lines of an output buffer, one step after another.
#pragma once

#include <string>
#include <vector>

// One replacement: every occurrence of Search (the letters A-Z in either case) by Replacement.
struct Substitution {
    std::string Search;
    std::string Replacement;
};

// Runs ReplaceAll (case-insensitive) for each step in order on every line from the line numbered
// first onwards. Every step works within one line, so doing all steps line by line gives the same
// text as one ReplaceInLines per step over the whole buffer; a line that cannot hold any step's
// search text (it lacks the search text's first character) is passed over without scanning it
// once per step.
void ApplySubstitutions(std::vector<std::string>& lines, const std::vector<Substitution>& steps,
                        std::size_t first = 0);

// False when neither "$" nor CR stands in the line. Every search text of a generation begins with
// one of them (placeholders with "$", the collapse of line breaks with CR), so no step can change
// such a line.
bool MayChange(const std::string& line);
