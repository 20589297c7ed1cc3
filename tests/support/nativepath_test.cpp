// Windows-1252 file names and the file system's UTF-8 paths.
#include "nativepath.h"
#include "textfile.h"

#include "tempdir.h"

#include <gtest/gtest.h>

namespace {

// Checks the conversion between Windows-1252 names and UTF-8 paths in both directions, then opens
// a real file through a converted name. Names the code page cannot hold give nullopt, except in
// the display form, which puts a question mark instead. Some literals are split after a hex escape
// because it would otherwise take in following letters such as "be" as digits.
TEST(NativePathTest, Cp1252NamesBecomeUtf8Paths) {
    EXPECT_EQ(NativePathFromCp1252("\xDC"
                                   "bersicht.html")
                  .native(),
              "\u00DC"
              "bersicht.html");
    // Separators pass through unchanged, and byte 80 becomes the euro sign U+20AC, not the control
    // character of that number.
    EXPECT_EQ(NativePathFromCp1252("men\xFC/\x80.htm").native(), "men\u00FC/\u20AC.htm");
    EXPECT_EQ(NativePathFromCp1252("").native(), "");
}

TEST(NativePathTest, PathsRoundTripWhenTheCodePageHoldsThem) {
    const std::string names[] = {"plain.pvb", "\xC4rger \x84zitiert\x93.pvf", "/tmp/a b/\x80\xFF"};
    for (const auto& name : names) {
        EXPECT_EQ(Cp1252FromNativePath(NativePathFromCp1252(name)), name);
    }
}

TEST(NativePathTest, CharactersOutsideTheCodePageAreRefused) {
    EXPECT_EQ(Cp1252FromNativePath(std::filesystem::path("\u4E2D.pvb")), std::nullopt);
    // Bytes that are no UTF-8 (possible in Linux names) cannot be named in Windows-1252 either.
    EXPECT_EQ(Cp1252FromNativePath(std::filesystem::path("bad\xFF.pvb")), std::nullopt);
}

// Only the last path component is returned, so the folder that cannot be held leaves no mark. A
// character of three UTF-8 bytes becomes a single "?".
TEST(NativePathTest, FileNameForDisplayMarksWhatCannotBeHeld) {
    EXPECT_EQ(Cp1252FileName(std::filesystem::path("/home/u/\u00C4nderung.pvb")), "\xC4nderung.pvb");
    EXPECT_EQ(Cp1252FileName(std::filesystem::path("/home/\u4E2D/\u4E2D\u00E9.pvb")), "?\xE9.pvb");
}

TEST(NativePathTest, ConvertedNameOpensTheRealFile) {
    const TempDir folder;
    const auto file = folder.write("\u00DC"
                                   "bersicht \u20AC.html",
                                   "content");
    const auto cp1252Folder = Cp1252FromNativePath(folder.path());
    // The temporary folder's own path must fit the code page too; this stops the test before an
    // empty optional is dereferenced.
    ASSERT_TRUE(cp1252Folder.has_value());
    const auto path = NativePathFromCp1252(*cp1252Folder + "/\xDC"
                                                           "bersicht \x80.html");
    // Compares the identity of the files, not the spelling of the paths.
    EXPECT_TRUE(std::filesystem::equivalent(path, file));
    EXPECT_EQ(ReadFileBytes(path), "content");
}

} // namespace
