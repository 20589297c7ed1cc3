// The installed man pages, English and German: they render without a warning, and they name
// exactly the commands and options that the programs' own help offers.
#include "installedtree.h"

#include <regex>
#include <set>

namespace {

// The text of an installed (compressed) man page.
std::string ManPageSource(const fs::path& page) {
    const ProcessResult unpacked = RunProcess({"gzip", "-dc", page.string()});
    EXPECT_EQ(unpacked.exitCode, 0) << Described(unpacked);
    return unpacked.out;
}

// The long options ("--name") a text names; in a man page the dashes are written "\-\-".
std::set<std::string> LongOptions(std::string text) {
    text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
    std::set<std::string> options;
    const std::regex option(R"((^|[^-\w])(--[a-z][a-z-]*))");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), option); match != std::sregex_iterator();
         ++match) {
        options.insert((*match)[2]);
    }
    return options;
}

// The commands listed under "Befehle:" ("Commands:" in English) in pavonet-cli's help: the first
// word of each indented line.
std::vector<std::string> HelpCommands(const std::string& help) {
    std::vector<std::string> commands;
    bool inList = false;
    for (const std::string& line : PrintedLines(help)) {
        if (line == "Befehle:" || line == "Commands:") {
            inList = true;
        } else if (inList && line.rfind("  ", 0) == 0) {
            commands.push_back(line.substr(2, line.find(' ', 2) - 2));
        } else if (inList) {
            break;
        }
    }
    return commands;
}

// The names a help gives the arguments and option values (PROJECT, FOLDER, ...): the words in
// capitals of its usage line after the command, and of its option lines after the option.
std::set<std::string> HelpArgumentNames(const std::string& help) {
    std::set<std::string> names;
    const std::regex word(R"(\b[A-Z]{4,}\b)");
    for (const std::string& line : PrintedLines(help)) {
        std::string named;
        if (line.rfind("Aufruf: ", 0) == 0 || line.rfind("Usage: ", 0) == 0) {
            named = std::regex_replace(line.substr(line.find(' ')), std::regex(R"(\[[^\]]*\])"), "");
        } else if (line.rfind("  --", 0) == 0) {
            named = line.substr(0, 26);
        }
        for (auto match = std::sregex_iterator(named.begin(), named.end(), word);
             match != std::sregex_iterator(); ++match) {
            names.insert(match->str());
        }
    }
    names.erase("COMMAND");
    names.erase("BEFEHL");
    return names;
}

// The languages the man pages are installed in ("" English, "de" German), each with the locale
// whose help it describes.
struct ManLanguage {
    std::string folder;
    std::string locale;
};
const std::vector<ManLanguage> manLanguages{{"", "en_US.UTF-8"}, {"de", "de_DE.UTF-8"}};
const std::vector<std::string> languages{"", "de"};

} // namespace

TEST(InstalledManPages, RenderWithoutWarnings) {
    SKIP_WITHOUT_PROGRAM("groff");
    ASSERT_INSTALLED(prefix);
    for (const std::string& language : languages) {
        for (const char* name : {"pavonet.1.gz", "pavonet-cli.1.gz"}) {
            SCOPED_TRACE(language + "/" + name);
            TempDir folder;
            const fs::path page =
                folder.write("page.1", ManPageSource(InstalledManPages(prefix, language) / name));
            // -k reads the UTF-8 of the page (as man does), -ww turns every warning on.
            const ProcessResult rendered =
                RunProcess({"groff", "-k", "-man", "-Tutf8", "-ww", "-z", page.string()});
            EXPECT_EQ(rendered.exitCode, 0) << Described(rendered);
            EXPECT_EQ(rendered.err, "");
        }
    }
}

TEST(InstalledManPages, NameTheCommandsOptionsAndArgumentsOfTheCliHelpInTheirLanguage) {
    ASSERT_INSTALLED(prefix);
    const std::string program = (InstalledPrograms(prefix) / "pavonet-cli").string();
    for (const ManLanguage& language : manLanguages) {
        SCOPED_TRACE("language \"" + language.folder + "\"");
        const EnvironmentChanges locale{{"LANGUAGE", std::nullopt},
                                        {"LC_ALL", std::nullopt},
                                        {"LC_MESSAGES", std::nullopt},
                                        {"LANG", language.locale}};
        const ProcessResult help = RunProcess({program, "--help"}, locale);
        ASSERT_EQ(help.exitCode, 0) << Described(help);
        const std::vector<std::string> commands = HelpCommands(help.out);
        ASSERT_FALSE(commands.empty()) << help.out;
        std::set<std::string> offered = LongOptions(help.out);
        std::set<std::string> argumentNames;
        for (const std::string& command : commands) {
            const ProcessResult commandHelp = RunProcess({program, command, "--help"}, locale);
            ASSERT_EQ(commandHelp.exitCode, 0) << Described(commandHelp);
            offered.merge(LongOptions(commandHelp.out));
            argumentNames.merge(HelpArgumentNames(commandHelp.out));
        }
        ASSERT_FALSE(argumentNames.empty());

        const std::string page =
            ManPageSource(InstalledManPages(prefix, language.folder) / "pavonet-cli.1.gz");
        EXPECT_EQ(LongOptions(page), offered);
        // The page calls the arguments and values what the help of the same language calls them:
        // in the synopsis (".I PROJECT", ".IR FOLDER ]") or beside an option (".BI \-\-templates " FOLDER"").
        for (const std::string& name : argumentNames) {
            const std::regex named("\n\\.IR? ([A-Z]+ )*" + name + "\\b|\" " + name + "\"");
            EXPECT_TRUE(std::regex_search(page, named)) << name << " is not named in the page";
        }
    }
}

TEST(InstalledManPages, NameTheOptionsOfTheEditorHelp) {
    ASSERT_INSTALLED(prefix);
    const ProcessResult help = RunProcess({(InstalledPrograms(prefix) / "pavonet").string(), "--help"},
                                          {{"QT_QPA_PLATFORM", "offscreen"}});
    ASSERT_EQ(help.exitCode, 0) << Described(help);
    const std::set<std::string> offered = LongOptions(help.out);
    ASSERT_FALSE(offered.empty()) << help.out;
    for (const std::string& language : languages) {
        SCOPED_TRACE("language \"" + language + "\"");
        EXPECT_EQ(LongOptions(ManPageSource(InstalledManPages(prefix, language) / "pavonet.1.gz")), offered);
    }
}
