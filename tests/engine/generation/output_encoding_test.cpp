// Generation with a set that declares its output encoding: every text of the project converted
// where it is substituted, the snippets' own bytes unchanged, and a set without the key as before.
#include "generationfixture.h"

namespace {

// A hex escape takes every hex digit after it, so the literal is split to keep the "e" out of
// "\xDF".
const std::string kFusse = "F\xFC\xDF"
                           "e";
const std::string kFusseUtf8 = "F\xC3\xBC\xC3\x9F"
                               "e";

// Each text holds bytes above 0x7F, so one that was passed on unconverted shows up in the
// comparison.
class OutputEncodingGeneration : public GenerationFixture {
protected:
    OutputEncodingGeneration() {
        addItem(tree.Root(), kFusse, kFusse + ".htm?q=" + kFusse, kFusse);
        // The five link bytes have no character in Windows-1252. UTF-8 output writes them as the
        // code points of the same number, so 0x81 becomes C2 81. The one-letter caption leaves
        // $RestLetter$ empty, and without a target $LinkTarget$ is empty too.
        addItem(tree.Root(), "\xDC", "\x81\x8D\x8F\x90\x9D");
        document.SetStringValue(1, kFusse);
        // Value 1 fills $Title$ and value 2 fills $Font$. Byte 0x80 is the euro sign, three bytes
        // (E2 82 AC) in UTF-8, so a plain Latin-1 conversion would not pass.
        document.SetStringValue(2, "\x80");
        document.Variables().Add("Own", kFusse, false);
    }

    // A set whose header and item show every kind of text, with the encoding line given.
    void writeTextSet(const std::string& encodingLine) {
        // An empty encodingLine leaves just a blank line under [Main], which is the case of a set
        // without the key.
        writeSet("set", {{"template.ini", "[Main]\n" + encodingLine + "\n[Level]\nLevel0=t\n"},
                         {"Header.txt", "\xC3\xA4 $Title$|$Font$|$Own$|$FileName$|$CurrentFilename$"},
                         {"t_MenuPoint.txt",
                          "$Linkname$|$FirstLetter$|$RestLetter$|$Link$|$LinkIDHref$|$LinkTarget$"}});
        useSet("set", kFusse + ".htm");
    }
};

TEST_F(OutputEncodingGeneration, AUtf8SetConvertsCaptionsLinksSettingsVariablesAndFileNames) {
    // Key and value are matched without regard to case, the hyphen may be missing and the value
    // may be quoted.
    for (const char* line : {"Encoding=UTF-8", "encoding = utf8", "ENCODING=\"Utf-8\""}) {
        writeTextSet(line);
        document.Generate();
        ASSERT_EQ(host.messages, std::vector<std::string>{}) << line;
        const std::string f = kFusseUtf8;
        // The snippet's own bytes (a UTF-8 "ä") stay as they are, without a byte order mark.
        EXPECT_EQ(
            readOutput(kFusseUtf8 + ".htm"),
            crlf({"\xC3\xA4 " + f + "|\xE2\x82\xAC|" + f + "|" + f + ".htm|" + f + ".htm",
                  f + "|F|\xC3\xBC\xC3\x9F" + "e|" + f + ".htm?q=" + f + "|" + f + ".htm?q=" + f + "|" + f,
                  "\xC3\x9C|\xC3\x9C||\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D|"
                  "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D|"}))
            << line;
    }
}

TEST_F(OutputEncodingGeneration, ASetWithoutTheKeyOrWithAnotherValueWritesWindows1252) {
    // An unknown value such as UTF-16 is treated like a missing key, without a message.
    for (const char* line : {"", "Encoding=", "Encoding=windows-1252", "Encoding=UTF-16"}) {
        writeTextSet(line);
        document.Generate();
        ASSERT_EQ(host.messages, std::vector<std::string>{}) << line;
        const std::string f = kFusse;
        // The name on disk is UTF-8 here as well; only the $FileName$ written into the text keeps
        // the Windows-1252 bytes.
        EXPECT_EQ(readOutput(kFusseUtf8 + ".htm"),
                  crlf({"\xC3\xA4 " + f + "|\x80|" + f + "|" + f + ".htm|" + f + ".htm",
                        f + "|F|\xFC\xDF" + "e|" + f + ".htm?q=" + f + "|" + f + ".htm?q=" + f + "|" + f,
                        "\xDC|\xDC||\x81\x8D\x8F\x90\x9D|\x81\x8D\x8F\x90\x9D|"}))
            << line;
    }
}

TEST_F(GenerationFixture, TheSubMenuFilesAndTheirLinksAreConvertedToo) {
    writeSet("set", {{"template.ini", "[Main]\nEncoding=UTF-8\n[Level]\nLevel0=t\n"},
                     {"t_MenuPoint.txt", "$Linkname$"},
                     {"t_MPParent.txt", "$Linkname$ $LinkIDHref$"},
                     {"t_MPOpen.txt", "[$Linkname$ $LinkIDHref$"},
                     {"t_SubMenuEnd.txt", "]"}});
    MenuItem& parent = addItem(tree.Root(), kFusse, "p.htm");
    addItem(parent, "\xE9");
    // The sub-menu file takes its name from this one, so the converted "\xFC" must turn up in the
    // file names and in the links both ways.
    useSet("set", "men\xFC.htm");
    document.Generate();
    ASSERT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(readOutput("men\xC3\xBC.htm"), crlf({kFusseUtf8 + " men\xC3\xBC_child1.htm"}));
    EXPECT_EQ(readOutput("men\xC3\xBC_child1.htm"),
              crlf({"[" + kFusseUtf8 + " men\xC3\xBC.htm", "\xC3\xA9", "]"}));
}

} // namespace
