// Reading a Hugo site configuration's menu entries with the TOML and YAML libraries (JSON is
// read as YAML, of which it is a part).
#include "hugoconfigreader.h"

#include "hugomenu.h"

#include <toml++/toml.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace fs = std::filesystem;

namespace {

// The entry's texts by the keys Hugo gives them.
std::array<std::pair<const char*, std::string*>, 5> textFieldsOf(HugoMenuEntry& entry) {
    // The pointers lead into entry, so the array must not outlive it. Both the TOML and the YAML
    // reader loop over this table, so a text key added here is read from all formats; the array
    // size in the return type must grow with it.
    return {{{"name", &entry.name},
             {"url", &entry.url},
             {"pageRef", &entry.pageRef},
             {"identifier", &entry.identifier},
             {"parent", &entry.parent}}};
}

// The index counts from 0 and the message from 1: index 0 is reported as entry 1. Since this never
// returns, callers can use a pointer right after the check that led here.
[[noreturn]] void refuseEntry(std::size_t index, const std::string& menuName, const std::string& sourceName) {
    throw ImportError(
        Message(MessageId::ImportHugoBadEntry, {sourceName, std::to_string(index + 1), menuName}));
}

// ---- TOML ----

std::optional<std::string> tomlText(const toml::table& entry, std::string_view key) {
    // There are three outcomes: a missing key gives "", a string its text, and a value of another
    // type nothing. That lets tomlEntries accept an entry without a url yet refuse one with name =
    // 5.
    const toml::node* value = entry.get(key);
    if (value == nullptr) {
        return std::string();
    }
    if (const auto* text = value->as_string()) {
        return text->get();
    }
    return std::nullopt;
}

// A "menus" table without an array of this name does not end the search; "menu" is tried next. The
// pointer returned leads into config, which must stay alive while the menu is read.
const toml::array* tomlMenu(const toml::table& config, const std::string& menuName) {
    for (const char* key : {"menus", "menu"}) {
        if (const toml::table* menus = config[key].as_table()) {
            if (const toml::array* menu = (*menus)[menuName].as_array()) {
                return menu;
            }
        }
    }
    return nullptr;
}

std::vector<HugoMenuEntry> tomlEntries(const toml::array& menu, const std::string& menuName,
                                       const std::string& sourceName) {
    std::vector<HugoMenuEntry> entries;
    for (std::size_t index = 0; index < menu.size(); ++index) {
        // An array may mix types in TOML, so an element such as a plain string gets here and has
        // to be refused before its keys are asked for.
        const toml::table* table = menu[index].as_table();
        if (table == nullptr) {
            refuseEntry(index, menuName, sourceName);
        }
        HugoMenuEntry entry;
        for (const auto& [key, field] : textFieldsOf(entry)) {
            const std::optional<std::string> value = tomlText(*table, key);
            if (!value) {
                refuseEntry(index, menuName, sourceName);
            }
            *field = *value;
        }
        // A missing weight keeps the default 0, which HugoMenuTree sorts last. A float or a quoted
        // number is refused, not converted.
        if (const toml::node* weight = table->get("weight")) {
            const auto* number = weight->as_integer();
            if (number == nullptr) {
                refuseEntry(index, menuName, sourceName);
            }
            entry.weight = number->get();
        }
        // Unlike the text fields above, params is read leniently: when it is not a table, or its
        // target is not a string, the entry is kept with an empty target.
        if (const toml::table* params = (*table)["params"].as_table()) {
            entry.target = tomlText(*params, "target").value_or(std::string());
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

toml::table parseToml(std::string_view bytes, const std::string& sourceName) {
    try {
        return toml::parse(bytes);
    } catch (const toml::parse_error& failure) {
        // The TOML library counts lines from 1, so the number goes into the message as it is;
        // parseYaml has to add one.
        throw ImportError(
            Message(MessageId::ImportHugoSyntax, {sourceName, std::to_string(failure.source().begin.line)}));
    }
}

// ---- YAML and JSON ----

// A missing key gives a node that throws when asked its type: ask whether it exists first.
bool isMap(const YAML::Node& node) {
    return node.IsDefined() && node.IsMap();
}

bool isScalar(const YAML::Node& node) {
    return node.IsDefined() && node.IsScalar();
}

YAML::Node parseYaml(std::string_view bytes, const std::string& sourceName) {
    try {
        return YAML::Load(std::string(bytes));
    } catch (const YAML::Exception& failure) {
        throw ImportError(
            Message(MessageId::ImportHugoSyntax, {sourceName, std::to_string(failure.mark.line + 1)}));
    }
}

// The node returned is a handle that shares ownership of the parsed tree, so unlike tomlMenu's
// pointer it does not depend on config staying alive. A document whose top level is a list or a
// plain text has no menu.
std::optional<YAML::Node> yamlMenu(const YAML::Node& config, const std::string& menuName) {
    if (!isMap(config)) {
        return std::nullopt;
    }
    for (const char* key : {"menus", "menu"}) {
        const YAML::Node menus = config[key];
        // IsDefined has to come before IsSequence, because a menu name missing from the map gives
        // a node that throws when asked its type. As in tomlMenu, failure under "menus" leads on
        // to "menu".
        if (isMap(menus) && menus[menuName].IsDefined() && menus[menuName].IsSequence()) {
            return menus[menuName];
        }
    }
    return std::nullopt;
}

std::vector<HugoMenuEntry> yamlEntries(const YAML::Node& menu, const std::string& menuName,
                                       const std::string& sourceName) {
    std::vector<HugoMenuEntry> entries;
    for (std::size_t index = 0; index < menu.size(); ++index) {
        const YAML::Node node = menu[index];
        if (!isMap(node)) {
            refuseEntry(index, menuName, sourceName);
        }
        HugoMenuEntry entry;
        for (const auto& [key, field] : textFieldsOf(entry)) {
            const YAML::Node value = node[key];
            // A missing key leaves the field's default "". A key written with nothing after it is
            // different: it is defined but null, so the scalar check below refuses the entry.
            if (!value.IsDefined()) {
                continue;
            }
            if (!value.IsScalar()) {
                refuseEntry(index, menuName, sourceName);
            }
            *field = value.Scalar();
        }
        // As in the TOML reader, a missing weight stays 0. The text of a present one must convert
        // to a 64-bit integer: 10 does, while "ten" makes the conversion throw and the entry is
        // refused under its own number, not as a syntax error.
        if (const YAML::Node weight = node["weight"]; weight.IsDefined()) {
            if (!weight.IsScalar()) {
                refuseEntry(index, menuName, sourceName);
            }
            try {
                entry.weight = weight.as<std::int64_t>();
            } catch (const YAML::Exception&) {
                refuseEntry(index, menuName, sourceName);
            }
        }
        const YAML::Node params = node["params"];
        // A target that is a list or a map is passed over without refusing the entry, as in the
        // TOML reader.
        if (isMap(params) && isScalar(params["target"])) {
            entry.target = params["target"].Scalar();
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string lowerCase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 0x7F would be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// Only the extension counts, in upper or lower case: "HUGO.TOML" gives Toml, and so does any other
// name ending in ".toml". Whether the content is a configuration is for IsHugoConfig to tell.
std::optional<HugoConfigFormat> HugoConfigFormatOf(const fs::path& file) {
    const std::string extension = lowerCase(file.extension().string());
    if (extension == ".toml") {
        return HugoConfigFormat::Toml;
    }
    if (extension == ".yaml" || extension == ".yml") {
        return HugoConfigFormat::Yaml;
    }
    if (extension == ".json") {
        return HugoConfigFormat::Json;
    }
    return std::nullopt;
}

fs::path HugoConfigIn(const fs::path& folder) {
    // The stem is the outer loop, so each hugo.* name is tried before the first config.* one: a
    // folder with hugo.json and config.toml gives hugo.json.
    for (const char* stem : {"hugo", "config"}) {
        for (const char* extension : {".toml", ".yaml", ".yml", ".json"}) {
            const fs::path file = folder / (std::string(stem) + extension);
            std::error_code error;
            // With the error argument, a path that cannot be examined counts as absent and the
            // search goes on; without it the call could throw.
            if (fs::is_regular_file(file, error)) {
                return file;
            }
        }
    }
    return {};
}

bool IsHugoConfig(std::string_view bytes, HugoConfigFormat format) {
    try {
        if (format == HugoConfigFormat::Toml) {
            const toml::table config = toml::parse(bytes);
            return config["menus"].is_table() || config["menu"].is_table();
        }
        const YAML::Node config = YAML::Load(std::string(bytes));
        // The check on config itself comes first, since a YAML text may be a lone scalar or a
        // list, which has no keys to look up.
        return isMap(config) && (isMap(config["menus"]) || isMap(config["menu"]));
    } catch (const std::exception&) {
        return false;
    }
}

// Both branches do the same three steps, parse, find the menu, read its entries, and leave a plain
// list of entries; from there the format no longer matters and HugoMenuTree does the rest.
ImportedMenu ReadHugoConfig(std::string_view bytes, HugoConfigFormat format, const std::string& menuName,
                            const std::string& sourceName) {
    std::vector<HugoMenuEntry> entries;
    if (format == HugoConfigFormat::Toml) {
        // config has to live until tomlEntries returns, because menu points into it.
        const toml::table config = parseToml(bytes, sourceName);
        const toml::array* menu = tomlMenu(config, menuName);
        if (menu == nullptr) {
            throw ImportError(Message(MessageId::ImportHugoNoMenu, {sourceName, menuName}));
        }
        entries = tomlEntries(*menu, menuName, sourceName);
    } else {
        const YAML::Node config = parseYaml(bytes, sourceName);
        const std::optional<YAML::Node> menu = yamlMenu(config, menuName);
        if (!menu) {
            throw ImportError(Message(MessageId::ImportHugoNoMenu, {sourceName, menuName}));
        }
        // The YAML library can also throw while nodes are being read, after parsing has succeeded.
        // Turning that into ImportError here keeps callers to one kind of exception for a bad
        // configuration.
        try {
            entries = yamlEntries(*menu, menuName, sourceName);
        } catch (const YAML::Exception& failure) {
            throw ImportError(
                Message(MessageId::ImportHugoSyntax, {sourceName, std::to_string(failure.mark.line + 1)}));
        }
    }
    ImportedMenu menu = HugoMenuTree(entries, sourceName);
    // This is reached by a menu that exists but has no entries, such as main: []. A menu that is
    // not there at all was refused above with a different message.
    if (menu.items.empty()) {
        throw ImportError(Message(MessageId::ImportNoMenu, {sourceName}));
    }
    return menu;
}
