// The placeholders a template set may use besides the classic ones, and the line conditions.
#include "setplaceholders.h"

#include "cstring.h"
#include "htmlattribute.h"

#include <array>

namespace {

// In a UTF-8 set a link is converted first and then has every byte from 0x80 up percent-encoded.
std::string encodedLink(std::string_view link, OutputEncoding encoding) {
    if (encoding == OutputEncoding::Utf8) {
        return EncodeLinkForAttribute(ToOutputEncoding(link, encoding), true);
    }
    return EncodeLinkForAttribute(link);
}

// The value is a plain function pointer, so a row's lambda can capture nothing and has to work
// from the facts and the encoding alone.
struct SetItemPlaceholder {
    std::string_view search;
    std::string (*value)(const ItemFacts& facts, OutputEncoding encoding);
};

// One row per placeholder. The names end differently from every classic one ("$Link$" does not
// stand in "$LinkAttr$"), so the classic steps never cut into them.
const std::array<SetItemPlaceholder, kSetItemPlaceholderCount> kSetItemPlaceholders{{
    {"$LinkIDHrefAttr$", [](const ItemFacts& f, OutputEncoding e) { return encodedLink(f.href, e); }},
    {"$LinkAttr$", [](const ItemFacts& f, OutputEncoding e) { return encodedLink(f.link, e); }},
    {"$SubMenuHrefAttr$", [](const ItemFacts& f, OutputEncoding e) { return encodedLink(f.subMenuFile, e); }},
    {"$LinknameAttr$", [](const ItemFacts& f, OutputEncoding) { return EscapeForAttribute(f.caption); }},
    {"$TargetAttr$",
     [](const ItemFacts& f, OutputEncoding) {
         // A target of blanks only counts as none, so the whole attribute drops out. The value
         // brings its own leading space: "_top" gives " target="_top"", which can stand directly
         // behind a tag name or another attribute.
         const std::string target = TrimBlanks(f.target);
         return target.empty() ? std::string() : " target=\"" + EscapeForAttribute(target) + "\"";
     }},
    {"$AriaCurrent$", [](const ItemFacts& f,
                         OutputEncoding) { return std::string(f.current ? " aria-current=\"page\"" : ""); }},
}};

// Both prefixes are in lower case because they are searched in a lower-cased copy of the line.
constexpr std::string_view kIfSet = "$ifset:";
constexpr std::string_view kIfEmpty = "$ifempty:";

// The size is compared first: it makes search at least two characters long, so front, back and
// substr are valid. "$Link$" (6) matches the name "link" (4 + 2).
bool isSearchFor(std::string_view search, std::string_view name) {
    return search.size() == name.size() + 2 && search.front() == '$' && search.back() == '$' &&
           SameTextAscii(search.substr(1, name.size()), name);
}

// The first matching step wins. The pointer leads into steps and holds only while that vector is
// unchanged.
const Substitution* stepNamed(const std::vector<Substitution>& steps, std::string_view name) {
    for (const Substitution& step : steps) {
        if (isSearchFor(step.Search, name)) {
            return &step;
        }
    }
    return nullptr;
}

enum class Condition { Unknown, Holds, Fails };

// Resolves the conditions of line from the first on: decide(name, isIfSet) tells whether the
// condition on "$name$" holds.
template <class Decide>
void resolveConditions(std::string& line, Decide decide) {
    std::size_t from = 0;
    while (from < line.size()) {
        // Lowered anew each round, since an erase shifts the text. Positions found in the copy are
        // used on line itself, so both must have the same length.
        const std::string lower = LowerAscii(line);
        const std::size_t ifSet = lower.find(kIfSet, from);
        const std::size_t ifEmpty = lower.find(kIfEmpty, from);
        // npos is the largest value, so a prefix that was found wins over a missing one; the two
        // are equal only when both are missing, and begin is then npos.
        const bool isIfSet = ifSet <= ifEmpty;
        const std::size_t begin = isIfSet ? ifSet : ifEmpty;
        if (begin == std::string::npos) {
            return;
        }
        const std::size_t nameBegin = begin + (isIfSet ? kIfSet : kIfEmpty).size();
        const std::size_t end = line.find('$', nameBegin);
        // Without a closing "$" there is no further "$" in the line either, so no later condition
        // can exist.
        if (end == std::string::npos) {
            return;
        }
        // The name is a view into line, valid only until the line is changed below; decide must
        // not keep it.
        const Condition condition =
            decide(std::string_view(line).substr(nameBegin, end - nameBegin), isIfSet);
        if (condition == Condition::Unknown) {
            from = end + 1;
            continue;
        }
        if (condition == Condition::Fails) {
            line.clear();
            return;
        }
        // In "$IfSet:Link$<a>" begin is 0 and end is 11, so 12 characters go and "<a>" stays. The
        // search goes on at begin, where a condition that followed directly now stands.
        line.erase(begin, end + 1 - begin);
        from = begin;
    }
}

} // namespace

const std::array<std::string_view, kSetItemPlaceholderCount>& SetItemSearches() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::array<std::string_view, kSetItemPlaceholderCount> searches = [] {
        std::array<std::string_view, kSetItemPlaceholderCount> result;
        for (std::size_t index = 0; index < kSetItemPlaceholderCount; ++index) {
            result[index] = kSetItemPlaceholders[index].search;
        }
        return result;
    }();
    return searches;
}

std::array<std::string, kSetItemPlaceholderCount> SetItemValues(const ItemFacts& facts,
                                                                OutputEncoding encoding) {
    std::array<bool, kSetItemPlaceholderCount> all;
    all.fill(true);
    return SetItemValues(facts, encoding, all);
}

std::array<std::string, kSetItemPlaceholderCount>
SetItemValues(const ItemFacts& facts, OutputEncoding encoding,
              const std::array<bool, kSetItemPlaceholderCount>& wanted) {
    std::array<std::string, kSetItemPlaceholderCount> values;
    for (std::size_t index = 0; index < kSetItemPlaceholderCount; ++index) {
        // A value that was not wanted looks the same as one that is empty, so the caller has to
        // know which it asked for.
        if (wanted[index]) {
            values[index] = kSetItemPlaceholders[index].value(facts, encoding);
        }
    }
    return values;
}

bool UsesSetPlaceholders(const std::string& line) {
    if (line.find('$') == std::string::npos) {
        return false;
    }
    const std::string lower = LowerAscii(line);
    // The prefix alone is enough here, whatever the name and even without a closing "$".
    if (lower.find(kIfSet) != std::string::npos || lower.find(kIfEmpty) != std::string::npos) {
        return true;
    }
    for (const SetItemPlaceholder& placeholder : kSetItemPlaceholders) {
        if (lower.find(LowerAscii(placeholder.search)) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void ApplyLineConditions(std::string& line, const std::vector<Substitution>& steps) {
    resolveConditions(line, [&steps](std::string_view name, bool isIfSet) {
        const Substitution* step = stepNamed(steps, name);
        if (step == nullptr) {
            return Condition::Unknown;
        }
        const bool isSet = !TrimBlanks(step->Replacement).empty();
        // With a blank value isSet is false: "IfEmpty" (isIfSet false) holds and "IfSet" fails.
        return isSet == isIfSet ? Condition::Holds : Condition::Fails;
    });
}

PreparedLineConditions PrepareLineConditions(const std::string& line,
                                             std::span<const std::string_view> names) {
    PreparedLineConditions prepared{{}, line};
    resolveConditions(prepared.line, [&](std::string_view name, bool isIfSet) {
        // The first match is taken, as in stepNamed, so a name that occurs twice is decided by the
        // same step on both paths.
        for (std::size_t step = 0; step < names.size(); ++step) {
            if (isSearchFor(names[step], name)) {
                prepared.checks.push_back({step, isIfSet});
                // Always answering that it holds keeps the line from being cleared, so the walk
                // reaches every condition. "$IfSet:Link$$IfEmpty:Target$x" with the names "$Link$"
                // and "$Target$" gives the checks {0, true} and {1, false} and the line "x".
                return Condition::Holds;
            }
        }
        return Condition::Unknown;
    });
    return prepared;
}
