// The placeholders a template set may use besides the classic ones: item values made fit for an
// attribute, an attribute that is written only when it has a value, the mark of the entry of the
// file being written, and lines that are kept only when a value is set (or empty). A set that uses
// none of them generates exactly what it did before they existed.
#pragma once

#include "outputencoding.h"
#include "substitution.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// An item as one snippet shows it.
struct ItemFacts {
    std::string_view href; // what "$LinkIDHref$" gives: the item's link or the file-to-file link
    std::string_view link;
    std::string_view target;
    std::string_view caption;
    std::string_view subMenuFile; // the file in which its sub-menu is open, or empty when it has none
    bool current = false;         // the item whose sub-menu file is being written
};

// The set's own item placeholders (their search texts) and an item's values for them (Windows-1252,
// but for the links: in a UTF-8 set they are percent-encoded as UTF-8 and hold only ASCII), in the
// order in which they are replaced: before the classic ones, so that the classic steps search what
// they insert, as every later step searches what an earlier one put in.
inline constexpr std::size_t kSetItemPlaceholderCount = 6;
const std::array<std::string_view, kSetItemPlaceholderCount>& SetItemSearches();
std::array<std::string, kSetItemPlaceholderCount> SetItemValues(const ItemFacts& facts,
                                                                OutputEncoding encoding);
// Only the values wanted; the others are left empty.
std::array<std::string, kSetItemPlaceholderCount>
SetItemValues(const ItemFacts& facts, OutputEncoding encoding,
              const std::array<bool, kSetItemPlaceholderCount>& wanted);

// Whether a line holds one of the set's own item placeholders or a line condition; checked on
// the snippets of a set, so that a set without them does not pay for them.
bool UsesSetPlaceholders(const std::string& line);

// Resolves the line conditions "$IfSet:Name$" and "$IfEmpty:Name$" (the letters A-Z in either
// case) whose "$Name$" is the search text of one of steps: when the step's value is empty or only
// blanks, an "IfSet" condition empties the whole line, otherwise the condition is removed; "IfEmpty"
// the other way round. A condition on a name that steps do not know stays as it is, for a later
// stage (the item stage leaves the file-wide names to the file stage).
void ApplyLineConditions(std::string& line, const std::vector<Substitution>& steps);

// The line conditions of a line, worked out once for steps whose search texts are names (in the
// order of the steps) and whose values are not known yet: which steps decide the line, in the
// order in which ApplyLineConditions checks them, and the line as it is when every one of them
// holds. The line is emptied as soon as one does not, so that order is the same for all values.
struct PreparedLineConditions {
    struct Check {
        std::size_t step;
        bool wantsSet; // "IfSet": the step's value must be other than blanks
    };
    std::vector<Check> checks;
    std::string line;
};
PreparedLineConditions PrepareLineConditions(const std::string& line,
                                             std::span<const std::string_view> names);
