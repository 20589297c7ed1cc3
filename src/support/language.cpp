// Choosing the user's language from the locale's environment variables.
#include "language.h"

#include <cstdlib>

namespace {

// The language comes from the first usable environment value: UserLanguage wraps getenv as a
// lookup, LanguageFromEnvironment picks the first variable that yields a non-empty name, and
// LanguageOfLocaleName judges that name by its leading part. That first name is final, even when
// it is neither German nor English: LANGUAGE="fr:de" gives English, because "de" is never looked
// at.
bool isLanguageNamed(std::string_view name, std::string_view language) {
    if (name.substr(0, language.size()) != language) {
        return false;
    }
    const std::string_view rest = name.substr(language.size());
    // The name must end or a separator must follow, so "de_AT" matches "de" but "den_DK" does not.
    return rest.empty() || rest.front() == '_' || rest.front() == '.' || rest.front() == '@';
}

// The first entry of a LANGUAGE list that is not empty ("" when there is none).
std::string_view firstPreference(std::string_view list) {
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        // Without a colon, find gives npos and substr takes the whole rest as the entry.
        const std::string_view entry = list.substr(0, colon);
        if (!entry.empty()) {
            return entry;
        }
        if (colon == std::string_view::npos) {
            break;
        }
        list.remove_prefix(colon + 1);
    }
    return {};
}

} // namespace

Language LanguageOfLocaleName(std::string_view name) {
    if (isLanguageNamed(name, "de") || isLanguageNamed(name, "C") || isLanguageNamed(name, "POSIX")) {
        return Language::German;
    }
    return Language::English;
}

Language LanguageFromEnvironment(const EnvironmentLookup& lookup) {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::optional<std::string> value = lookup(variable);
        if (!value) {
            continue;
        }
        const std::string_view chosen =
            std::string_view(variable) == "LANGUAGE" ? firstPreference(*value) : std::string_view(*value);
        // A LANGUAGE of only colons, such as "::", also ends up empty here, and LC_ALL is asked
        // next.
        if (!chosen.empty()) {
            return LanguageOfLocaleName(chosen);
        }
    }
    return Language::German;
}

Language UserLanguage() {
    return LanguageFromEnvironment([](const char* name) -> std::optional<std::string> {
        if (const char* value = std::getenv(name)) {
            return std::string(value);
        }
        return std::nullopt;
    });
}
