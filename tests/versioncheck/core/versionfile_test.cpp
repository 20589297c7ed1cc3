// Reading the version file and what a check makes of it.
#include "versionfile.h"

#include "errors.h"
#include "tempdir.h"
#include "textfile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks how the text of a version file becomes a check result, how a single value is read with
// its length limit, and how a text is stored on disk and read back. The evaluating tests go
// through evaluate, which parses a body in memory with a default application and current version,
// so they need no file. The storing tests each work in a temporary folder of their own.
VersionCheckResult evaluate(std::string_view body, std::string_view applicationId = "pavonet",
                            std::string_view currentVersion = "2.53.2003.906") {
    return evaluateVersionFile(IniFile::Parse(body), applicationId, currentVersion);
}

TEST(EvaluateVersionFile, ANewerVersionBringsTheSectionsValues) {
    // The other section comes first and has the higher version, so a lookup that ignored section
    // names would report 99 instead of 2.60.
    const VersionCheckResult result =
        evaluate("[other]\r\nVersion=99\r\n"
                 "[pavonet]\r\nVersion=2.60\r\nName=Pavonet 2.6\r\n"
                 "Download=http://example.org/p.zip\r\nHomepage=http://example.org/\r\n");
    EXPECT_TRUE(result.newer);
    EXPECT_EQ(result.newVersion, "2.60");
    EXPECT_EQ(result.name, "Pavonet 2.6");
    EXPECT_EQ(result.downloadAddress, "http://example.org/p.zip");
    EXPECT_EQ(result.homepageAddress, "http://example.org/");
}

TEST(EvaluateVersionFile, MissingValuesAreEmpty) {
    const VersionCheckResult result = evaluate("[pavonet]\nVersion=3\n");
    EXPECT_TRUE(result.newer);
    EXPECT_EQ(result.newVersion, "3");
    EXPECT_EQ(result.name, "");
    EXPECT_EQ(result.downloadAddress, "");
    EXPECT_EQ(result.homepageAddress, "");
}

TEST(EvaluateVersionFile, SectionAndKeyNamesIgnoreCase) {
    const VersionCheckResult result = evaluate("[PAVONET]\nversion=2.54\nDOWNLOAD=http://example.org/\n");
    EXPECT_TRUE(result.newer);
    EXPECT_EQ(result.newVersion, "2.54");
    EXPECT_EQ(result.downloadAddress, "http://example.org/");
}

TEST(EvaluateVersionFile, NothingIsNewerWithoutTheSectionOrItsVersion) {
    // Four bodies give no version for the section and the last gives one equal to the current
    // version. The new version stays empty in that last case too.
    for (const char* body : {"", "<html><body>Willkommen</body></html>\n", "[other]\nVersion=99\n",
                             "[pavonet]\nName=no version here\n", "[pavonet]\nVersion=2.53.2003.906\n"}) {
        const VersionCheckResult result = evaluate(body);
        EXPECT_FALSE(result.newer) << body;
        EXPECT_EQ(result.newVersion, "") << body;
    }
}

TEST(EvaluateVersionFile, AnEmptyApplicationIdIsAnEmptySectionName) {
    // An empty id must not fall back to some other section, although the 99 there would be newer.
    EXPECT_FALSE(evaluate("[pavonet]\nVersion=99\n", "").newer);
}

TEST(EvaluateVersionFile, ABadVersionFieldIsAConversionError) {
    try {
        // 2.53 equals the current version in its first two fields, so the comparison reaches the
        // missing third field and fails on an empty text. The error leaves the evaluation instead
        // of becoming a result.
        evaluate("[pavonet]\nVersion=2.53\n");
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'' is not a valid integer value");
    }
}

TEST(ReadVersionFileValue, KeepsAtMost2047Characters) {
    const struct {
        std::size_t length;
        std::size_t kept;
    } rows[] = {{0, 0}, {2046, 2046}, {2047, 2047}, {2048, 2047}, {10000, 2047}};
    for (const auto& row : rows) {
        const std::string value(row.length, 'n');
        const IniFile file = IniFile::Parse("[pavonet]\nName=" + value + "\n");
        EXPECT_EQ(readVersionFileValue(file, "pavonet", "Name", "-"), value.substr(0, row.kept))
            << row.length;
    }
    EXPECT_EQ(readVersionFileValue(IniFile(), "pavonet", "Version", "0.0.0.0"), "0.0.0.0");
}

TEST(ReadVersionFileValue, ANewerVersionOfFullLengthIsComparedCut) {
    // A version that runs past the buffer still compares by its first fields.
    const std::string version = "3." + std::string(3000, '1');
    // The text has 2 + 3000 = 3002 characters. Its first field, 3 against 2, decides, so the
    // second field, far too long for an integer, is never converted.
    const VersionCheckResult result = evaluate("[pavonet]\nVersion=" + version + "\n");
    EXPECT_TRUE(result.newer);
    EXPECT_EQ(result.newVersion.size(), kMaximumVersionFileValueLength);
}

TEST(StoreAndReadVersionFile, ReplacesTheFilesContentAndReadsIt) {
    const TempDir folder;
    // The old content is the longer one, so a write that did not truncate the file would leave its
    // tail behind.
    const auto file = folder.write("XYZ1234", "old content that is longer than the new one\n");
    const IniFile read = storeAndReadVersionFile(file, "[pavonet]\r\nVersion=3\r\n");
    EXPECT_EQ(ReadFileBytes(file), "[pavonet]\r\nVersion=3\r\n");
    EXPECT_EQ(read.ReadString("pavonet", "version", ""), "3");
}

TEST(StoreAndReadVersionFile, AFileThatCannotBeWrittenIsAFileError) {
    const TempDir folder;
    // A missing parent folder is an error and is not created on the way.
    EXPECT_THROW(storeAndReadVersionFile(folder / "missing-folder" / "XYZ1", "x"), FileError);
    EXPECT_THROW(storeAndReadVersionFile("", "x"), FileError);
}

TEST(StoreAndReadVersionFile, ItsMessageIsWindows1252TextWithTheFileName) {
    const TempDir folder;
    // "Büro" in the file system's own encoding (UTF-8); the message holds it as Windows-1252.
    const std::filesystem::path file = folder / "B\xC3\xBCro" / "XYZ1";
    // The folder in the path was never created, so the write has to fail.
    try {
        storeAndReadVersionFile(file, "x");
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("B\xFCro/XYZ1: "), std::string::npos) << message;
        // 0xC3 is the first byte of ü in UTF-8; finding it would mean that the name went into the
        // message unconverted.
        EXPECT_EQ(message.find("\xC3"), std::string::npos) << message;
    }
}

} // namespace
