// The template sets shipped in templates/: what every one of them must offer, and that the menus
// they make are valid HTML (checked with tidy) with the layout values set and left empty.
#include "../browser/demomenu.h"
#include "cfile.h"
#include "cstring.h"
#include "inifile.h"
#include "programinpath.h"
#include "recordinghost.h"
#include "tempdir.h"
#include "textfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path shippedFolder = fs::path(PAVONET_SOURCE_DIR) / "templates";

std::vector<std::string> shippedSets() {
    std::vector<std::string> names;
    ListSubfolders(shippedFolder.string(), names, true);
    std::sort(names.begin(), names.end());
    return names;
}

// All snippet texts of a set, lower-cased, joined.
std::string allSnippets(const fs::path& set) {
    std::string text;
    for (const auto& entry : fs::directory_iterator(set)) {
        if (entry.path().extension() == ".txt") {
            text += LowerAscii(ReadFileBytes(entry.path())) + "\n";
        }
    }
    return text;
}

struct TidyResult {
    int exitCode = -1;
    std::string report;
};

TidyResult runTidy(const fs::path& file) {
    const std::string command = "tidy -e -q -win1252 '" + file.string() + "' 2>&1";
    TidyResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        result.report.append(buffer, count);
    }
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class ShippedSet : public testing::TestWithParam<std::string> {};

TEST(ShippedSets, AtLeastFourAreShipped) {
    EXPECT_GE(shippedSets().size(), 4u);
}

TEST_P(ShippedSet, DescribesLevelsADefaultLevelAndVariables) {
    const fs::path set = shippedFolder / GetParam();
    const IniFile ini = IniFile::Load(set / "template.ini");
    EXPECT_TRUE(ini.ReadString("Main", "DefaultLevel").has_value());
    EXPECT_NE(ini.ReadString("Main", "VarList", ""), "");
    EXPECT_TRUE(ini.ReadString("Level", "Level0").has_value());
    EXPECT_TRUE(ini.ReadString("Level", "Level1").has_value());

    const std::string snippets = allSnippets(set);
    for (const char* placeholder : {"$firstletter$", "$restletter$"}) {
        EXPECT_NE(snippets.find(placeholder), std::string::npos) << placeholder;
    }
    // Every colour and text of the page "Layout" has its effect in every set.
    RecordingHost host;
    MenuTree tree;
    const ThwHTML document(tree, host, [](bool) {});
    for (int index = 1; index <= ThwHTML::kColorCount; ++index) {
        const std::string placeholder = document.GetColorPlaceholder(index);
        EXPECT_NE(snippets.find(LowerAscii(placeholder)), std::string::npos) << placeholder;
    }
    for (int index = 1; index <= ThwHTML::kStringCount; ++index) {
        const std::string placeholder = document.GetStringPlaceholder(index);
        EXPECT_NE(snippets.find(LowerAscii(placeholder)), std::string::npos) << placeholder;
    }
    for (const std::string& variable : [&] {
             TStringArray names;
             SplitString(ini.ReadString("Main", "VarList", ""), ',', names);
             return names;
         }()) {
        EXPECT_NE(snippets.find(LowerAscii(TrimBlanks(variable))), std::string::npos) << variable;
    }
    EXPECT_NE(snippets.find("<meta charset=\"windows-1252\">"), std::string::npos);
}

TEST_P(ShippedSet, IsWrittenInWindows1252) {
    for (const auto& entry : fs::directory_iterator(shippedFolder / GetParam())) {
        const std::string bytes = ReadFileBytes(entry.path());
        for (const char undefined : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
            EXPECT_EQ(bytes.find(undefined), std::string::npos) << entry.path();
        }
        // Umlauts in UTF-8 would show as two characters each.
        EXPECT_EQ(bytes.find('\xC3'), std::string::npos) << entry.path();
    }
}

TEST_P(ShippedSet, MakesValidHtmlWithAndWithoutLayoutValues) {
    SKIP_WITHOUT_PROGRAM("tidy");
    for (const bool withValues : {false, true}) {
        TempDir temp;
        RecordingHost host(shippedFolder);
        MenuTree tree;
        ThwHTML document(tree, host, [](bool) {});
        demomenu::Build(document);
        document.SetSetting(ThwHTML::kSettingTemplate, GetParam());
        document.SetSetting(ThwHTML::kSettingFilename, (temp / "menu.htm").string());
        document.ApplyTemplateVarList(GetParam());
        if (withValues) {
            for (int index = 1; index <= ThwHTML::kColorCount; ++index) {
                document.SetColor(index, 0x203040 + index);
            }
            const char* texts[] = {"Men\xFC", "Georgia, serif", "15px",   "Arial",
                                   "13px",    "1.5em",          "bg.png", "<hr>"};
            for (int index = 1; index <= ThwHTML::kStringCount; ++index) {
                document.SetStringValue(index, texts[index - 1]);
            }
            for (int index = 0; index < document.Variables().Count(); ++index) {
                document.Variables().SetValue(index, "#336699");
            }
        }
        document.Generate();
        ASSERT_EQ(host.messages, std::vector<std::string>{});

        int files = 0;
        for (const auto& entry : fs::directory_iterator(temp.path())) {
            ++files;
            const TidyResult tidy = runTidy(entry.path());
            EXPECT_EQ(tidy.exitCode, 0)
                << entry.path() << (withValues ? " with values" : " without values") << ":\n"
                << tidy.report;
        }
        EXPECT_GE(files, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, ShippedSet, testing::ValuesIn(shippedSets()));

} // namespace
