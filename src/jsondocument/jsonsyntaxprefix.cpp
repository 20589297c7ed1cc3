// A syntax error in the first bytes of a JSON document: the JSON library's event parser over the
// prefix, keeping nothing.
#include "jsonsyntaxprefix.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace {

using Json = nlohmann::json;

// A value at the prefix's end may still grow ("12" of "1234", "tr" of "true", a string or a UTF-8
// sequence cut in two): an error this close to the end may come from the cut alone.
constexpr std::size_t kUnsureTail = 16;

class SyntaxOnly final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        const auto* parseError = dynamic_cast<const Json::parse_error*>(&error);
        failure.emplace(error.what(), parseError != nullptr ? parseError->byte : position);
        return false;
    }

    std::optional<JsonSyntaxError> failure;
};

} // namespace

std::optional<JsonSyntaxError> SureSyntaxErrorOfPrefix(std::string_view prefix, bool prefixIsWhole) {
    SyntaxOnly parser;
    Json::sax_parse(prefix.begin(), prefix.end(), &parser);
    if (!parser.failure) {
        return std::nullopt;
    }
    if (!prefixIsWhole && parser.failure->byte() + kUnsureTail > prefix.size()) {
        return std::nullopt;
    }
    return parser.failure;
}
