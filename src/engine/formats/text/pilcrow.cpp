// Escaping and reading the pilcrow-separated fields of text project lines.
#include "pilcrow.h"

#include "cstring.h"

std::string EscapePilcrow(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == kPilcrowSign) {
            escaped += "&para;";
        } else {
            escaped.push_back(c);
        }
    }
    return escaped;
}

std::string PilcrowField(std::string_view line, std::uint8_t n) {
    std::string field = GetField(line, kPilcrowSign, n);
    ReplaceAll(field, "&para;", std::string_view(&kPilcrowSign, 1), false);
    return field;
}
