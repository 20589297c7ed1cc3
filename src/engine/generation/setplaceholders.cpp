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

struct SetItemPlaceholder {
    std::string_view search;
    std::string (*value)(const ItemFacts& facts, OutputEncoding encoding);
};

// One row per placeholder. The names end differently from every classic one ("$Link$" does not
// stand in "$LinkAttr$"), so the classic steps never cut into them.
const std::array<SetItemPlaceholder, 6> kSetItemPlaceholders{{
    {"$LinkIDHrefAttr$", [](const ItemFacts& f, OutputEncoding e) { return encodedLink(f.href, e); }},
    {"$LinkAttr$", [](const ItemFacts& f, OutputEncoding e) { return encodedLink(f.link, e); }},
    {"$SubMenuHrefAttr$", [](const ItemFacts& f, OutputEncoding e) { return encodedLink(f.subMenuFile, e); }},
    {"$LinknameAttr$", [](const ItemFacts& f, OutputEncoding) { return EscapeForAttribute(f.caption); }},
    {"$TargetAttr$",
     [](const ItemFacts& f, OutputEncoding) {
         const std::string target = TrimBlanks(f.target);
         return target.empty() ? std::string() : " target=\"" + EscapeForAttribute(target) + "\"";
     }},
    {"$AriaCurrent$", [](const ItemFacts& f,
                         OutputEncoding) { return std::string(f.current ? " aria-current=\"page\"" : ""); }},
}};

constexpr std::string_view kIfSet = "$ifset:";
constexpr std::string_view kIfEmpty = "$ifempty:";

const Substitution* stepNamed(const std::vector<Substitution>& steps, std::string_view name) {
    for (const Substitution& step : steps) {
        const std::string& search = step.Search;
        if (search.size() == name.size() + 2 && search.front() == '$' && search.back() == '$' &&
            SameTextAscii(std::string_view(search).substr(1, name.size()), name)) {
            return &step;
        }
    }
    return nullptr;
}

} // namespace

std::vector<Substitution> SetItemSteps(const ItemFacts& facts, OutputEncoding encoding) {
    std::vector<Substitution> steps;
    steps.reserve(kSetItemPlaceholders.size());
    for (const SetItemPlaceholder& placeholder : kSetItemPlaceholders) {
        steps.push_back({std::string(placeholder.search), placeholder.value(facts, encoding)});
    }
    return steps;
}

bool UsesSetPlaceholders(const std::string& line) {
    if (line.find('$') == std::string::npos) {
        return false;
    }
    const std::string lower = LowerAscii(line);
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
    std::size_t from = 0;
    while (from < line.size()) {
        const std::string lower = LowerAscii(line);
        const std::size_t ifSet = lower.find(kIfSet, from);
        const std::size_t ifEmpty = lower.find(kIfEmpty, from);
        const bool isIfSet = ifSet <= ifEmpty;
        const std::size_t begin = isIfSet ? ifSet : ifEmpty;
        if (begin == std::string::npos) {
            return;
        }
        const std::size_t nameBegin = begin + (isIfSet ? kIfSet : kIfEmpty).size();
        const std::size_t end = line.find('$', nameBegin);
        if (end == std::string::npos) {
            return;
        }
        const Substitution* step =
            stepNamed(steps, std::string_view(line).substr(nameBegin, end - nameBegin));
        if (step == nullptr) {
            from = end + 1;
            continue;
        }
        const bool isSet = !TrimBlanks(step->Replacement).empty();
        if (isSet != isIfSet) {
            line.clear();
            return;
        }
        line.erase(begin, end + 1 - begin);
        from = begin;
    }
}
