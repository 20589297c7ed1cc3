// The template sets shipped in templates/: what every one of them must offer, that they are UTF-8
// and say so, and that the menus they make are valid HTML (checked with tidy) with the layout
// values set and left empty, link every item's page and write no empty attribute or CSS value.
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
#include <fstream>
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

// A set that writes an include-ready fragment has no document around its menu.
bool writesFragment(const fs::path& set) {
    return LowerAscii(ReadFileBytes(set / "Header.txt")).find("<html") == std::string::npos;
}

// Whether bytes are well-formed UTF-8: no overlong form, surrogate or value above U+10FFFF.
bool isUtf8(const std::string& bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        std::size_t length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
        if (length == 0 || at + length > bytes.size()) {
            return false;
        }
        char32_t codePoint = length == 1 ? lead : static_cast<char32_t>(lead & (0x7F >> length));
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            codePoint = (codePoint << 6) | static_cast<char32_t>(next & 0x3F);
        }
        const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < minimum[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        at += length;
    }
    return true;
}

struct TidyResult {
    int exitCode = -1;
    std::string report;
};

// tidy 5.6 predates the ARIA attribute aria-current and reports it as proprietary; that one line
// is no fault of the file. Every other report line is.
std::string withoutKnownFalseReports(const std::string& report) {
    std::string kept;
    std::size_t begin = 0;
    while (begin < report.size()) {
        std::size_t end = report.find('\n', begin);
        end = end == std::string::npos ? report.size() : end + 1;
        const std::string line = report.substr(begin, end - begin);
        if (line.find("proprietary attribute \"aria-current\"") == std::string::npos) {
            kept += line;
        }
        begin = end;
    }
    return kept;
}

// A fragment is checked inside a minimal page around it.
fs::path inHostPage(const fs::path& fragment) {
    fs::path page = fragment;
    page += ".host.html";
    std::ofstream(page, std::ios::binary)
        << "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>Seite</title>\n"
           "</head>\n<body>\n" +
               ReadFileBytes(fragment) + "</body>\n</html>\n";
    return page;
}

TidyResult runTidy(const fs::path& file) {
    const std::string command = "tidy -e -q -utf8 '" + file.string() + "' 2>&1";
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
    result.report = withoutKnownFalseReports(result.report);
    if (result.exitCode == 1 && result.report.empty()) {
        result.exitCode = 0; // warned only of what it does not know
    }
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
    // Its output is UTF-8, and a whole document says so; a fragment takes the page's encoding.
    EXPECT_TRUE(SameTextAscii(ini.ReadString("Main", "Encoding", ""), "UTF-8"));
    EXPECT_EQ(snippets.find("windows-1252"), std::string::npos);
    if (!writesFragment(set)) {
        EXPECT_NE(snippets.find("<meta charset=\"utf-8\">"), std::string::npos);
    }
}

TEST_P(ShippedSet, IsWrittenInUtf8WithoutAByteOrderMark) {
    for (const auto& entry : fs::directory_iterator(shippedFolder / GetParam())) {
        const std::string bytes = ReadFileBytes(entry.path());
        EXPECT_TRUE(isUtf8(bytes)) << entry.path();
        EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF") << entry.path();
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
                // Each variable with a value of its kind: a frame name, or a colour, which is a
                // valid value for every length and colour a set declares.
                const bool frame = document.Variables().Entry(index).Name == "ContentFrame";
                document.Variables().SetValue(index, frame ? "inhalt" : "#336699");
            }
        }
        document.Generate();
        ASSERT_EQ(host.messages, std::vector<std::string>{});

        int files = 0;
        const bool fragment = writesFragment(shippedFolder / GetParam());
        std::vector<fs::path> written;
        for (const auto& entry : fs::directory_iterator(temp.path())) {
            written.push_back(entry.path());
        }
        for (const fs::path& file : written) {
            ++files;
            const TidyResult tidy = runTidy(fragment ? inHostPage(file) : file);
            EXPECT_EQ(tidy.exitCode, 0) << file << (withValues ? " with values" : " without values") << ":\n"
                                        << tidy.report;
        }
        EXPECT_GE(files, 1);
    }
}

// Captions and links that break naive HTML, an item without a link and one without a caption, and a
// path of sub-menus five deep, with every layout value left empty as in a new project.
TEST_P(ShippedSet, LinksEveryPageAndWritesNoEmptyTargetOrCssValue) {
    TempDir temp;
    RecordingHost host(shippedFolder);
    MenuTree tree;
    ThwHTML document(tree, host, [](bool) {});
    const auto add = [&](MenuItem& parent, const std::string& caption, const std::string& link,
                         const std::string& target = {}) -> MenuItem& {
        MenuItem& item = tree.AddChild(parent, caption);
        document.AttachItemData(item);
        item.Data()->Link = link;
        item.Data()->Target = target;
        return item;
    };
    MenuItem& root = tree.Root();
    add(root, "Preise & Lieferung", "preise.htm?a=1&b=2");
    MenuItem& best = add(root, "Das \"Beste\"", "mein ordner/das beste.htm", "inhalt");
    add(best,
        "Tom's F\xFC\xDF"
        "e",
        "f\xFC\xDF"
        "e.htm?ort=K\xF6ln",
        "_blank");
    add(best, "", "ohne-titel.htm");
    add(add(best, "Ohne Link", ""),
        "Gr\xFC\xDF"
        "e",
        "gruesse.htm");
    // Neither caption nor link: nothing is written for it, and as an entry it still opens its
    // sub-menu.
    add(root, "", "");
    add(add(root, "", ""), "Kind", "kind.htm");
    MenuItem* deep = &root;
    for (int level = 1; level <= 5; ++level) {
        deep = &add(*deep, "Tiefe " + std::to_string(level), "t" + std::to_string(level) + ".htm");
    }
    document.SetSetting(ThwHTML::kSettingTemplate, GetParam());
    document.SetSetting(ThwHTML::kSettingFilename, (temp / "menu.htm").string());
    document.ApplyTemplateVarList(GetParam());
    document.Generate();
    ASSERT_EQ(host.messages, std::vector<std::string>{});

    const std::vector<std::string> hrefs = {"href=\"preise.htm?a=1&amp;b=2\"",
                                            "href=\"mein%20ordner/das%20beste.htm\"",
                                            "href=\"f%C3%BC%C3%9Fe.htm?ort=K%C3%B6ln\"",
                                            "href=\"ohne-titel.htm\"",
                                            "href=\"gruesse.htm\"",
                                            "href=\"t1.htm\"",
                                            "href=\"kind.htm\"",
                                            "href=\"t2.htm\"",
                                            "href=\"t3.htm\"",
                                            "href=\"t4.htm\"",
                                            "href=\"t5.htm\""};
    std::string all;
    int current = 0;
    for (const auto& entry : fs::directory_iterator(temp.path())) {
        const std::string bytes = ReadFileBytes(entry.path());
        all += bytes;
        EXPECT_EQ(bytes.find("target=\"\""), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.find("href=\"\""), std::string::npos) << entry.path();
        for (const char* emptyValue : {": ;", ":;", "url(\"\")", "url('')", "<title></title>"}) {
            EXPECT_EQ(bytes.find(emptyValue), std::string::npos) << emptyValue << " in " << entry.path();
        }
        EXPECT_TRUE(isUtf8(bytes)) << entry.path();
        const std::size_t marks = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '$'));
        EXPECT_EQ(marks, 0u) << "a placeholder left in " << entry.path();
        if (entry.path().filename() != "menu.htm") {
            // A sub-menu file belongs on the page of its entry: that one link is marked.
            const std::size_t at = bytes.find(" aria-current=\"page\"");
            current += at != std::string::npos ? 1 : 0;
            if (at != std::string::npos) {
                EXPECT_EQ(bytes.find(" aria-current", at + 1), std::string::npos) << entry.path();
            }
        } else {
            EXPECT_EQ(bytes.find(" aria-current"), std::string::npos);
        }
    }
    for (const std::string& href : hrefs) {
        EXPECT_NE(all.find(href), std::string::npos) << href << " in " << GetParam();
    }
    EXPECT_NE(all.find("om's F\xC3\xBC\xC3\x9F"
                       "e"),
              std::string::npos);
    if (!document.AllInOne()) {
        // Every sub-menu file (Das "Beste", Ohne Link, the empty entry, Tiefe 1 to 4); an entry
        // without a page of its own marks its link to the file itself.
        EXPECT_EQ(current, 7) << GetParam();
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, ShippedSet, testing::ValuesIn(shippedSets()));

} // namespace
