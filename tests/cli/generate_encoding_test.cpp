// pavonet-cli generate with a set that declares UTF-8 output: the project's Windows-1252 texts
// come out as UTF-8, as the editor writes them.
#include "clirunner.h"
#include "textfile.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

// The one link füße.htm reaches the menu in two forms. $LinkAttr$ gives it with its UTF-8 bytes
// percent-encoded, so ü (C3 BC) becomes %C3%BC and ß (C3 9F) becomes %C3%9F; $Link$ gives the
// plain UTF-8 text.
TEST(CliGenerateEncoding, AUtf8SetWritesTheProjectsTextsInUtf8) {
    TempDir folder;
    folder.write("templates/utf/template.ini", "[Main]\nEncoding=UTF-8\n[Level]\nLevel0=t\n");
    folder.write("templates/utf/Header.txt", "<meta charset=\"utf-8\"><title>$Title$</title>$Own$");
    folder.write("templates/utf/t_MenuPoint.txt", "<a href=\"$LinkAttr$\"$TargetAttr$>$Linkname$</a> $Link$");
    const fs::path project = folder.write("p.json", R"({
  "settings": {"Title": "Füße", "Template": "utf"},
  "items": [{"caption": "Füße", "link": "füße.htm", "target": "Füße"}],
  "variables": [{"name": "Own", "value": "Füße"}]
})");
    const CliResult generated =
        RunCli({"generate", project.string(), "--templates", (folder / "templates").string(), "--output",
                (folder / "menu.htm").string()});
    ASSERT_EQ(generated.exitCode, 0) << generated.err;
    // The literal is split because a hex escape takes in every hex digit after it: "\x9Fe" would
    // be read as one escape that is too large for a char.
    const std::string fusse = "F\xC3\xBC\xC3\x9F"
                              "e";
    // Neither template text ends in a line break, so the CRLF after the header and the one after
    // the item come from the generation.
    EXPECT_EQ(ReadFileBytes(folder / "menu.htm"), "<meta charset=\"utf-8\"><title>" + fusse + "</title>" +
                                                      fusse + "\r\n<a href=\"f%C3%BC%C3%9Fe.htm\" target=\"" +
                                                      fusse + "\">" + fusse + "</a> f\xC3\xBC\xC3\x9F" +
                                                      "e.htm\r\n");
}
