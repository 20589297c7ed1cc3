// What in a link the published menu cannot carry as it is, and the link as it should be: judged
// by the rule generation writes links by (MendLink).
#include "linkspelling.h"

#include "cp1252.h"

#include <algorithm>
#include <utility>

namespace {

LinkFault faultOf(char character, LinkChange change) {
    if (change == LinkChange::Slash) {
        return LinkFault::Backslash;
    }
    const auto byte = static_cast<unsigned char>(character);
    switch (character) {
    case '"':
        return LinkFault::Quote;
    case '<':
    case '>':
        return LinkFault::AngleBracket;
    case ' ':
        return LinkFault::Blank;
    case '%':
        return LinkFault::LonePercent;
    default:
        return byte < 0x20 || byte == 0x7F ? LinkFault::ControlCharacter : LinkFault::OtherCharacter;
    }
}

// Where the query runs: from a "?" that stands before any "#" up to the next "#".
std::pair<std::size_t, std::size_t> queryOf(std::string_view link, std::size_t from) {
    const std::size_t mark = link.find_first_of("?#", from);
    if (mark == std::string_view::npos || link[mark] != '?') {
        return {std::string_view::npos, std::string_view::npos};
    }
    return {mark + 1, link.find('#', mark + 1)};
}

} // namespace

LinkSpelling ExamineLink(std::string_view cp1252Link, PublishedEncoding encoding) {
    // Each fault with the position of the byte that shows it, in the order of the link.
    std::vector<std::pair<std::size_t, LinkFault>> found;
    const std::string_view inner = TrimLinkBlanks(cp1252Link);
    const auto innerBegin = static_cast<std::size_t>(inner.data() - cp1252Link.data());
    const std::size_t innerEnd = innerBegin + inner.size();
    for (std::size_t at = 0; at < cp1252Link.size(); ++at) {
        if (at >= innerBegin && at < innerEnd) {
            continue; // inside: judged by the rule below
        }
        found.emplace_back(at, cp1252Link[at] == ' ' ? LinkFault::Blank : LinkFault::ControlCharacter);
    }
    const std::string mended = MendLink(cp1252Link, false, [&](std::size_t at, LinkChange change) {
        found.emplace_back(at, faultOf(cp1252Link[at], change));
    });

    // A browser sends a query in the encoding of the page that holds the link; the server behind
    // it almost always expects UTF-8. The path and the fragment go as UTF-8 anyway. Generation
    // writes such bytes as they are, so only the check can tell the author.
    std::string advised(cp1252Link);
    if (encoding == PublishedEncoding::Windows1252) {
        const auto [queryBegin, queryEnd] = queryOf(cp1252Link, innerBegin);
        std::string replaced;
        for (std::size_t at = 0; at < cp1252Link.size(); ++at) {
            const bool inQuery =
                queryBegin != std::string_view::npos && at >= queryBegin && at < queryEnd && at < innerEnd;
            if (inQuery && static_cast<unsigned char>(cp1252Link[at]) >= 0x80) {
                found.emplace_back(at, LinkFault::NonAsciiInQuery);
                for (const char utf8Byte : Cp1252ToUtf8(cp1252Link.substr(at, 1))) {
                    AppendPercentEncoded(replaced, static_cast<unsigned char>(utf8Byte));
                }
            } else {
                replaced += cp1252Link[at];
            }
        }
        advised = std::move(replaced);
    }

    LinkSpelling spelling;
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    for (const auto& [at, fault] : found) {
        if (std::find(spelling.faults.begin(), spelling.faults.end(), fault) == spelling.faults.end()) {
            spelling.faults.push_back(fault);
        }
    }
    spelling.corrected = advised == cp1252Link ? mended : MendLink(advised);
    return spelling;
}
