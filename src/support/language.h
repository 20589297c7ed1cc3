// The language the programs speak to their user: German, their own, or English, chosen from the
// locale the way gettext chooses a message catalogue.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class Language { German, English };

// The language a locale name or an entry of LANGUAGE names: German for a name whose language part
// (before "_", "." or "@") is "de" ("de", "de_AT.UTF-8", "de@euro"), and for "C" and "POSIX" (also
// with a code set, "C.UTF-8"), which name no language and so leave the program's own; English for
// every other name.
Language LanguageOfLocaleName(std::string_view name);

// The user's language from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order: the first that
// is set and not empty decides. LANGUAGE is a colon-separated list of preferences; its first
// entry that is not empty counts. When none is set, German. lookup gives a variable's value, or
// nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
Language LanguageFromEnvironment(const EnvironmentLookup& lookup);

// The same for this process's own environment.
Language UserLanguage();
