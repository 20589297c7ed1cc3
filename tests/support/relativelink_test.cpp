// Relative links from the folder of the output file to a chosen link file, in both path styles.
#include "relativelink.h"

#include <gtest/gtest.h>

namespace {

struct LinkCase {
    PathStyle style;
    const char* outputFile;
    const char* chosenFile;
    const char* link;
};

TEST(RelativeLinkTest, LinksRelativeToTheOutputFolder) {
    const LinkCase cases[] = {
        // The examples with the output file C:\web\menu\index.htm ...
        {PathStyle::Windows, "C:\\web\\menu\\index.htm", "C:\\web\\menu\\a.htm", "a.htm"},
        {PathStyle::Windows, "C:\\web\\menu\\index.htm", "C:\\web\\menu\\sub\\b.htm", "sub/b.htm"},
        {PathStyle::Windows, "C:\\web\\menu\\index.htm", "C:\\web\\c.htm", "../c.htm"},
        {PathStyle::Windows, "C:\\web\\menu\\index.htm", "C:\\web\\other\\d.htm", "../other/d.htm"},
        // ... and the same with "/" as the only separator.
        {PathStyle::Posix, "/web/menu/index.htm", "/web/menu/a.htm", "a.htm"},
        {PathStyle::Posix, "/web/menu/index.htm", "/web/menu/sub/b.htm", "sub/b.htm"},
        {PathStyle::Posix, "/web/menu/index.htm", "/web/c.htm", "../c.htm"},
        {PathStyle::Posix, "/web/menu/index.htm", "/web/other/d.htm", "../other/d.htm"},
        // No output file yet: the bare file name.
        {PathStyle::Windows, "", "C:\\web\\menu\\a.htm", "a.htm"},
        {PathStyle::Windows, "", "C:a.htm", "a.htm"},
        {PathStyle::Posix, "", "/web/menu/a.htm", "a.htm"},
        // Another drive: the full name with "/" separators.
        {PathStyle::Windows, "C:\\web\\index.htm", "D:\\web\\seite.htm", "D:/web/seite.htm"},
        {PathStyle::Windows, "C:\\web\\index.htm", "\\\\server\\share\\web\\seite.htm",
         "//server/share/web/seite.htm"},
        // Drives and folders compare without regard to case on Windows (letters beyond A-Z too).
        {PathStyle::Windows, "c:\\web\\index.htm", "C:\\WEB\\x.htm", "x.htm"},
        {PathStyle::Windows, "c:\\\xE4rger\\index.htm", "C:\\\xC4RGER\\x.htm", "x.htm"},
        // ... but exactly on Posix, whose file systems tell the two folders apart.
        {PathStyle::Posix, "/web/index.htm", "/WEB/x.htm", "../WEB/x.htm"},
        // Shares: the same share is a common drive, another share is not.
        {PathStyle::Windows, "\\\\server\\share\\web\\index.htm", "\\\\SERVER\\share\\img\\a.htm",
         "../img/a.htm"},
        {PathStyle::Windows, "\\\\server\\one\\index.htm", "\\\\server\\two\\a.htm", "//server/two/a.htm"},
        // Several levels up and down.
        {PathStyle::Windows, "C:\\a\\b\\c\\menu.htm", "C:\\a\\x\\y\\z.htm", "../../x/y/z.htm"},
        {PathStyle::Posix, "/a/b/c/menu.htm", "/a/x/y/z.htm", "../../x/y/z.htm"},
        // An output file without a folder has no drive, so a file on a drive keeps its full name.
        {PathStyle::Windows, "index.htm", "C:\\web\\a.htm", "C:/web/a.htm"},
        {PathStyle::Posix, "index.htm", "/web/a.htm", "/web/a.htm"},
        // A backslash is part of a Posix file name and stays.
        {PathStyle::Posix, "/web/index.htm", "/web/a\\b.htm", "a\\b.htm"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(RelativeLink(testCase.outputFile, testCase.chosenFile, testCase.style), testCase.link)
            << "output file " << testCase.outputFile << ", chosen file " << testCase.chosenFile;
    }
}

TEST(RelativePathTest, KeepsTheStylesSeparator) {
    EXPECT_EQ(RelativePath("C:\\web\\menu\\", "C:\\web\\other\\d.htm", PathStyle::Windows),
              "..\\other\\d.htm");
    EXPECT_EQ(RelativePath("C:\\web\\", "D:\\web\\seite.htm", PathStyle::Windows), "D:\\web\\seite.htm");
    EXPECT_EQ(RelativePath("/web/menu/", "/web/other/d.htm", PathStyle::Posix), "../other/d.htm");
    EXPECT_EQ(RelativePath("", "d.htm", PathStyle::Posix), "d.htm");
}

} // namespace
