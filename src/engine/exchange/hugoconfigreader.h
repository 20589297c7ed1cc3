// The menus of a Hugo site configuration (hugo.toml, .yaml or .json; config.* of older sites).
#pragma once

#include "importedmenu.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

enum class HugoConfigFormat { Toml, Yaml, Json };

// A site configuration is a few kilobytes; a larger file is no configuration.
inline constexpr std::uintmax_t kMaxHugoConfigBytes = 16u * 1024 * 1024;

// The format a configuration's file name says (hugo.toml, config.yml, ...), or nothing.
std::optional<HugoConfigFormat> HugoConfigFormatOf(const std::filesystem::path& file);

// The configuration file of a site's folder, in Hugo's order of preference; "" when there is none.
std::filesystem::path HugoConfigIn(const std::filesystem::path& folder);

// Whether the text, read in format, is a configuration with a "menus" (or "menu") table.
bool IsHugoConfig(std::string_view bytes, HugoConfigFormat format);

// The tree of the menu menuName ("main") of the configuration's "menus" (or "menu") table, as
// HugoMenuTree builds it. Throws ImportError for text that is not in its format, a missing menu,
// an entry of the wrong shape, and what HugoMenuTree refuses.
ImportedMenu ReadHugoConfig(std::string_view bytes, HugoConfigFormat format, const std::string& menuName,
                            const std::string& sourceName);
