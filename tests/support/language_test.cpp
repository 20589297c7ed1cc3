// Choosing the user's language from the locale's environment variables, as gettext does.
#include "language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Checks how German or English is chosen, first with made-up variables and then with the real
// environment of the process. LanguageFromEnvironment asks a callback for each variable, so the
// table needs no change to the process. UserLanguage takes no callback, so its test clears, sets
// and finally restores the real variables. German is the result for no setting, C, POSIX and
// German locales; other languages give English.
struct EnvironmentCase {
    const char* why;
    // A name left out is unset, while a name with an empty string is set but empty; both must be
    // passed over.
    std::map<std::string, std::string> variables;
    Language expected;
};

// The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG. LANGUAGE is a list split at colons whose first
// entry that is not empty decides: ":en" gives English, and "::" falls through to LANG.
TEST(LanguageTest, TheFirstVariableThatIsSetAndNotEmptyDecides) {
    const EnvironmentCase cases[] = {
        {"nothing set: the program's own", {}, Language::German},
        {"LANG alone", {{"LANG", "en_US.UTF-8"}}, Language::English},
        {"German LANG", {{"LANG", "de_DE.UTF-8"}}, Language::German},
        {"C", {{"LANG", "C"}}, Language::German},
        {"C with a code set", {{"LANG", "C.UTF-8"}}, Language::German},
        {"POSIX", {{"LANG", "POSIX"}}, Language::German},
        {"another language", {{"LANG", "fr_FR.UTF-8"}}, Language::English},
        {"German of another country, a modifier", {{"LANG", "de_AT@euro"}}, Language::German},
        {"only the language", {{"LANG", "de"}}, Language::German},
        {"LC_MESSAGES before LANG",
         {{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
         Language::English},
        {"LC_ALL before LC_MESSAGES",
         {{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}},
         Language::German},
        {"LANGUAGE before all", {{"LANGUAGE", "en"}, {"LC_ALL", "de_DE.UTF-8"}}, Language::English},
        {"LANGUAGE's first entry", {{"LANGUAGE", "de:en"}, {"LANG", "en_US.UTF-8"}}, Language::German},
        {"LANGUAGE's first entry, English",
         {{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}},
         Language::English},
        {"an empty entry of LANGUAGE is passed over",
         {{"LANGUAGE", ":en"}, {"LANG", "de_DE.UTF-8"}},
         Language::English},
        {"empty LANGUAGE counts as unset", {{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, Language::English},
        {"a LANGUAGE of colons only counts as unset",
         {{"LANGUAGE", "::"}, {"LANG", "en_US.UTF-8"}},
         Language::English},
        {"empty LC_ALL counts as unset", {{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, Language::English},
        {"C in LC_ALL over an English LANG", {{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, Language::German},
        {"a name that merely begins with the letters", {{"LANG", "devanagari"}}, Language::English},
        {"a language whose code begins with C", {{"LANG", "ca_ES.UTF-8"}}, Language::English},
    };
    for (const EnvironmentCase& row : cases) {
        // Names the row in a failure message, since the check below shows only the two languages.
        SCOPED_TRACE(row.why);
        const Language language =
            LanguageFromEnvironment([&](const char* name) -> std::optional<std::string> {
                const auto found = row.variables.find(name);
                if (found == row.variables.end()) {
                    return std::nullopt;
                }
                return found->second;
            });
        EXPECT_EQ(language, row.expected);
    }
}

TEST(LanguageTest, ThisProcessFollowsItsEnvironment) {
    // The variables of the test's own process, set and restored around the call.
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    // Holds copies, because the pointer from getenv may become invalid once the environment
    // changes.
    std::vector<Saved> saved;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        saved.push_back({name, value != nullptr ? std::optional<std::string>(value) : std::nullopt});
        // All four must be cleared, or a setting of the machine running the test would decide the
        // results below.
        unsetenv(name);
    }
    EXPECT_EQ(UserLanguage(), Language::German);
    setenv("LANG", "en_US.UTF-8", 1);
    EXPECT_EQ(UserLanguage(), Language::English);
    // LANG still says English here, so German shows that LC_MESSAGES comes first.
    setenv("LC_MESSAGES", "de_CH.UTF-8", 1);
    EXPECT_EQ(UserLanguage(), Language::German);
    // The checks above are EXPECT and not ASSERT, so a failed one still reaches this restoring
    // loop.
    for (const Saved& variable : saved) {
        if (variable.value) {
            setenv(variable.name.c_str(), variable.value->c_str(), 1);
        } else {
            // A variable that was unset is removed again, not left behind as an empty one.
            unsetenv(variable.name.c_str());
        }
    }
}

} // namespace
