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

// The commands listed under "Befehle:" in pavonet-cli's help: the first word of each indented line.
std::vector<std::string> HelpCommands(const std::string& help) {
    std::vector<std::string> commands;
    bool inList = false;
    for (const std::string& line : PrintedLines(help)) {
        if (line == "Befehle:") {
            inList = true;
        } else if (inList && line.rfind("  ", 0) == 0) {
            commands.push_back(line.substr(2, line.find(' ', 2) - 2));
        } else if (inList) {
            break;
        }
    }
    return commands;
}

// The languages the man pages are installed in ("" English, "de" German).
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

TEST(InstalledManPages, NameTheCommandsAndOptionsOfTheCliHelp) {
    ASSERT_INSTALLED(prefix);
    const std::string program = (InstalledPrograms(prefix) / "pavonet-cli").string();
    const ProcessResult help = RunProcess({program, "--help"});
    ASSERT_EQ(help.exitCode, 0) << Described(help);
    const std::vector<std::string> commands = HelpCommands(help.out);
    ASSERT_FALSE(commands.empty()) << help.out;
    std::set<std::string> offered = LongOptions(help.out);
    for (const std::string& command : commands) {
        const ProcessResult commandHelp = RunProcess({program, command, "--help"});
        ASSERT_EQ(commandHelp.exitCode, 0) << Described(commandHelp);
        offered.merge(LongOptions(commandHelp.out));
    }

    for (const std::string& language : languages) {
        SCOPED_TRACE("language \"" + language + "\"");
        const std::string page = ManPageSource(InstalledManPages(prefix, language) / "pavonet-cli.1.gz");
        for (const std::string& command : commands) {
            SCOPED_TRACE(command);
            EXPECT_NE(page.find(".B pavonet-cli " + command + "\n"), std::string::npos)
                << "not in the synopsis";
            EXPECT_NE(page.find(".TP\n.B " + command + "\n"), std::string::npos) << "not among the commands";
        }
        EXPECT_EQ(LongOptions(page), offered);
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
