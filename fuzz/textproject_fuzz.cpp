// Fuzzes the text project reader. The input holds the project file and its companions, separated
// by the line "#~#~": project file, then the link file (".mmf"), the settings file (".pvs" and
// ".msf") and the variables file (".pvv"); a companion beyond the last separator is missing.
#include "fuzzhost.h"
#include "hwhtml.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view separator = "\n#~#~\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::array<std::optional<std::string>, 4> parts;
    for (auto& part : parts) {
        const auto end = rest.find(separator);
        part = std::string(rest.substr(0, end));
        if (end == std::string_view::npos) {
            rest = {};
            break;
        }
        rest.remove_prefix(end + separator.size());
    }
    const std::optional<std::string>& project = parts[0];
    const ThwHTML::CompanionReader companions = [&parts](std::string_view extension,
                                                         bool required) -> std::optional<std::string> {
        const std::size_t index = extension == ".mmf" ? 1 : extension == ".pvv" ? 3 : 2;
        if (!parts[index] && required) {
            throw std::runtime_error("missing companion");
        }
        return parts[index];
    };

    MenuTree tree;
    FuzzHost host;
    ThwHTML document(tree, host, {});
    try {
        document.ReadTextProject(project.value_or(std::string()), companions);
    } catch (const std::exception&) {
        // Failures are reported to the user; the document keeps what was read.
    }
    try {
        static_cast<void>(document.WriteTextTree());
        static_cast<void>(document.WriteTextSettings(parts[2]));
        static_cast<void>(document.Variables().SaveText());
    } catch (const std::exception&) {
    }
    return 0;
}
