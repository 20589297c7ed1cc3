// Folders, temporary files and the version information read from ELF files.
#include "cfile.h"
#include "textfile.h"

#include "elfbuilder.h"
#include "tempdir.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The version information this test program carries, as every program of the system does.
[[gnu::used, gnu::section(".fileversioninfo")]] const char versionInfo[] =
    "FileVersion=2.5.0.0\0ProductName=Pavonet\0Comment=a=b\0FileVersion=second loses\0";

// Linux keeps this link pointing at the running executable, so the path is right whatever the
// current folder is and however the test was started.
std::string ownProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

// The current folder belongs to the whole process, so a test that changes it must put it back,
// also when an ASSERT leaves the test early. The guard has to exist before the change, because its
// constructor is what notes the old folder; it cannot be copied, so the folder is restored once.
class CurrentFolderGuard {
public:
    CurrentFolderGuard()
        : m_saved(std::filesystem::current_path()) {}
    ~CurrentFolderGuard() { std::filesystem::current_path(m_saved); }
    CurrentFolderGuard(const CurrentFolderGuard&) = delete;
    CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;

private:
    std::filesystem::path m_saved;
};

TEST(CommonFilesDirTest, IsAFixedAbsoluteFolder) {
    const std::string common = GetCommonFilesDir();
    ASSERT_FALSE(common.empty());
    EXPECT_TRUE(std::filesystem::path(common).is_absolute()) << common;
    const CurrentFolderGuard guard;
    const TempDir elsewhere;
    std::filesystem::current_path(elsewhere.path());
    // The second call is made from another current folder: a result built from a relative path or
    // from the working folder would differ here.
    EXPECT_EQ(GetCommonFilesDir(), common);
    EXPECT_EQ(GetMakerCommonDir(), SetTrailingBackslash(common, true) + "Harlowe Software");
    EXPECT_TRUE(std::filesystem::path(GetMakerCommonDir()).is_absolute());
}

// The separator is "/", whatever the function's name says. At most one is added or removed:
// "/a/b//" keeps one of its two, and "/" becomes empty. An empty path stays empty even when a
// separator is asked for, since "/" would turn "no folder" into the root.
TEST(SetTrailingBackslashTest, AddsOrRemovesOneSeparator) {
    const std::tuple<std::string, bool, std::string> cases[] = {
        {"", true, ""},           {"", false, ""},          {"/a/b", true, "/a/b/"},
        {"/a/b/", true, "/a/b/"}, {"/a/b/", false, "/a/b"}, {"/a/b//", false, "/a/b/"},
        {"/a/b", false, "/a/b"},  {"/", false, ""},         {"a", true, "a/"},
    };
    for (const auto& [path, include, expected] : cases) {
        EXPECT_EQ(SetTrailingBackslash(path, include), expected) << "'" << path << "' " << include;
    }
}

// The flag chooses between bare names (true) and full paths (false). Links are judged by what they
// lead to, so the link to folder b is listed and the link to a.txt is not.
TEST(ListSubfoldersTest, ListsFoldersWhoseNamesDoNotBeginWithADot) {
    const TempDir folder;
    folder.write("a.txt", "file");
    std::filesystem::create_directory(folder / "b");
    std::filesystem::create_directory(folder / ".svn");
    std::filesystem::create_directory(folder / "Men\u00FC");
    std::filesystem::create_directory_symlink(folder / "b", folder / "link to b");
    std::filesystem::create_symlink(folder / "a.txt", folder / "link to a.txt");

    // The entry already in the list shows that results are appended. It is left out of the sort,
    // which is needed because a folder is read in no particular order; "M" sorts before "b" by
    // byte value.
    std::vector<std::string> names{"kept"};
    ListSubfolders(folder.path().string(), names, true);
    std::sort(names.begin() + 1, names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "Men\u00FC", "b", "link to b"}));

    std::vector<std::string> paths;
    // The slash at the end of the folder must not be doubled in the paths that come back.
    ListSubfolders(folder.path().string() + "/", paths, false);
    std::sort(paths.begin(), paths.end());
    const std::string prefix = folder.path().string() + "/";
    EXPECT_EQ(paths, (std::vector<std::string>{prefix + "Men\u00FC", prefix + "b", prefix + "link to b"}));
}

// A missing folder and a plain file in a folder's place are no errors; they just leave the list as
// it was.
TEST(ListSubfoldersTest, MissingOrEmptyFolderAddsNothing) {
    const TempDir folder;
    std::vector<std::string> list{"kept"};
    ListSubfolders((folder / "missing").string(), list, true);
    ListSubfolders(folder.write("file", "x").string(), list, true);
    // Declared after the temporary folder, so it is destroyed first and the process has left that
    // folder before it goes.
    const CurrentFolderGuard guard;
    // With this subfolder in the current folder, an empty path taken to mean "here" would add
    // "sub" to the list.
    std::filesystem::create_directory(folder / "sub");
    std::filesystem::current_path(folder.path());
    ListSubfolders("", list, true);
    EXPECT_EQ(list, std::vector<std::string>{"kept"});
}

// Points TMPDIR at a folder of the test's own, so that the files made can be checked and do not
// land in the system's temporary folder. The environment is shared by the whole process, hence the
// restoring in TearDown, which also runs after a failed test.
class TemporaryFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* saved = std::getenv("TMPDIR");
        // The value is copied before TMPDIR is set, because the pointer from getenv need not
        // outlive a change of the variable.
        m_saved = saved ? std::optional<std::string>(saved) : std::nullopt;
        ::setenv("TMPDIR", m_folder.path().c_str(), 1);
    }
    void TearDown() override {
        if (m_saved) {
            ::setenv("TMPDIR", m_saved->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }

    TempDir m_folder;
    // Empty optional: TMPDIR was not set and must be unset again, which is not the same as set to
    // an empty text.
    std::optional<std::string> m_saved;
};

// The call makes the file and does not just propose a name. The first file still exists at the
// second call, so the second name has to differ.
TEST_F(TemporaryFolderTest, MakeTempFileNameCreatesAnEmptyPrivateFile) {
    const std::filesystem::path first = MakeTempFileName();
    const std::filesystem::path second = MakeTempFileName();
    for (const auto& file : {first, second}) {
        EXPECT_EQ(file.parent_path(), m_folder.path());
        EXPECT_EQ(file.filename().string().substr(0, 3), "XYZ");
        EXPECT_TRUE(std::filesystem::is_regular_file(file));
        EXPECT_EQ(std::filesystem::file_size(file), 0U);
        EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
    }
    EXPECT_NE(first, second);
}

// The failure is reported by an empty name, without an exception and without turning to another
// temporary folder.
TEST_F(TemporaryFolderTest, MakeTempFileNameGivesEmptyWithoutATemporaryFolder) {
    ::setenv("TMPDIR", (m_folder / "missing").c_str(), 1);
    EXPECT_EQ(MakeTempFileName(), "");
}

// The values come from the versionInfo array above, found in the test's own executable. Of two
// entries with the same name the first wins, names match in either case, and the value begins
// after the first "=", so "Comment=a=b" gives "a=b". An unknown or empty name gives an empty text.
TEST(VersionInfoTest, ReadsTheValuesThisProgramCarries) {
    const std::string program = ownProgram();
    EXPECT_EQ(GetVersionInfoValue(program, "FileVersion"), "2.5.0.0");
    EXPECT_EQ(GetVersionInfoValue(program, "ProductName"), "Pavonet");
    EXPECT_EQ(GetVersionInfoValue(program, "productname"), "Pavonet");
    EXPECT_EQ(GetVersionInfoValue(program, "Comment"), "a=b");
    EXPECT_EQ(GetVersionInfoValue(program, "CompanyName"), "");
    EXPECT_EQ(GetVersionInfoValue(program, ""), "");
}

TEST(VersionInfoTest, FilesWithoutVersionInformationGiveEmpty) {
    const TempDir folder;
    // Opening a pipe for reading normally waits for a writer, and none ever comes here: a reader
    // that did not guard against this would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    // From a text without an ELF header to a well-formed ELF file that merely lacks the section.
    // The literal of the short file is split because "\x7FEL" would take the E as a further hex
    // digit.
    const std::filesystem::path files[] = {
        folder.write("plain.txt", "FileVersion=2.5.0.0\0\0"),
        folder.write("empty", ""),
        folder.write("short", "\x7F"
                              "EL"),
        folder / "missing",
        folder.path(),
        folder / "pipe",
        folder.write("no-section.elf", ElfBuilder(true, false).build({{".text", "code"}}).bytes),
    };
    for (const auto& file : files) {
        EXPECT_EQ(GetVersionInfoValue(file.string(), "FileVersion"), "") << file;
    }
}

struct ElfKind {
    bool is64Bit;
    bool bigEndian;
};

const ElfKind elfKinds[] = {{false, false}, {false, true}, {true, false}, {true, true}};

// The length is given because a plain literal would end at its first NUL. Two entries of 19
// characters and a NUL each make 40 bytes; the 41st is the empty string that ends the list.
const std::string sampleInfo = std::string("FileVersion=1.2.3.4\0ProductName=Pavonet\0\0", 41);

TEST(VersionInfoTest, ReadsEveryElfClassAndByteOrder) {
    const TempDir folder;
    for (const auto& kind : elfKinds) {
        const ElfBuilder builder(kind.is64Bit, kind.bigEndian);
        // The section stands between two others, so it must be found by its name and not by its
        // place.
        const auto image =
            builder.build({{".text", "code"}, {".fileversioninfo", sampleInfo}, {".data", "x"}});
        const auto file = folder.write("program", image.bytes).string();
        EXPECT_EQ(GetVersionInfoValue(file, "FileVersion"), "1.2.3.4") << kind.is64Bit << kind.bigEndian;
        EXPECT_EQ(GetVersionInfoValue(file, "ProductName"), "Pavonet") << kind.is64Bit << kind.bigEndian;
    }
}

// Runs through each length from 0 to one byte short of the whole file, so a cut falls in every
// header, table and content once.
TEST(VersionInfoTest, EveryTruncatedFileGivesEmpty) {
    const TempDir folder;
    for (const auto& kind : elfKinds) {
        const auto image = ElfBuilder(kind.is64Bit, kind.bigEndian).build({{".fileversioninfo", sampleInfo}});
        for (std::size_t length = 0; length < image.bytes.size(); ++length) {
            const auto file = folder.write("cut", image.bytes.substr(0, length)).string();
            ASSERT_EQ(GetVersionInfoValue(file, "FileVersion"), "") << "length " << length;
        }
    }
}

TEST(VersionInfoTest, TruncatedCopiesOfThisProgramGiveEmpty) {
    const TempDir folder;
    const std::string program = ReadFileBytes(ownProgram());
    const std::size_t infoAt = program.find("FileVersion=2.5.0.0");
    // Without this check, a text not found would make infoAt + 5 wrap round to 4 and quietly test
    // another length.
    ASSERT_NE(infoAt, std::string::npos);
    for (const std::size_t length : {std::size_t{64}, infoAt + 5, program.size() / 2, program.size() - 1}) {
        const auto file = folder.write("cut", program.substr(0, length)).string();
        EXPECT_EQ(GetVersionInfoValue(file, "FileVersion"), "") << "length " << length;
    }
}

// A change made in place to a finished image; the builder supplies the field positions, address
// width and byte order of the image's kind.
struct Damage {
    const char* description;
    std::function<void(ElfImage&, const ElfBuilder&)> apply;
};

TEST(VersionInfoTest, DamagedFilesGiveEmpty) {
    const TempDir folder;
    // The version section is section 1; its header follows the null section's.
    const auto versionEntry = [](const ElfImage& image) {
        return image.sectionTableOffset + image.sectionEntrySize;
    };
    const Damage damages[] = {
        {"content beyond the end",
         [&](ElfImage& image, const ElfBuilder& builder) {
             // The content would begin exactly at the end of the file, the first offset with no
             // byte behind it.
             builder.put(image.bytes, versionEntry(image) + builder.offsetFieldAt(), builder.addressWidth(),
                         image.bytes.size());
         }},
        {"size beyond the end",
         [&](ElfImage& image, const ElfBuilder& builder) {
             // The size alone would fit the file, but the content does not begin at 0, so its end
             // lies outside.
             builder.put(image.bytes, versionEntry(image) + builder.sizeFieldAt(), builder.addressWidth(),
                         image.bytes.size());
         }},
        {"offset and size overflow",
         [&](ElfImage& image, const ElfBuilder& builder) {
             // In the width of the field, the highest offset plus 16 wraps round to 15, which a
             // plain check of offset + size against the file size would accept.
             builder.put(image.bytes, versionEntry(image) + builder.offsetFieldAt(), builder.addressWidth(),
                         ~std::uint64_t{0});
             builder.put(image.bytes, versionEntry(image) + builder.sizeFieldAt(), builder.addressWidth(),
                         16);
         }},
        {"name outside the name table",
         [&](ElfImage& image, const ElfBuilder& builder) {
             // The name's offset is the first field of a section header, four bytes wide in both
             // classes, so it needs no position from the builder.
             builder.put(image.bytes, versionEntry(image), 4, 0xFFFFFFF0U);
         }},
        {"section table beyond the end",
         [&](ElfImage& image, const ElfBuilder& builder) {
             // The table begins inside the file, but the last 8 bytes cannot hold even one entry,
             // which takes 40 or 64 bytes.
             builder.put(image.bytes, builder.addressWidth() == 8 ? 0x28 : 0x20, builder.addressWidth(),
                         image.bytes.size() - 8);
         }},
        {"name table index out of range",
         [&](ElfImage& image, const ElfBuilder& builder) {
             builder.put(image.bytes, builder.addressWidth() == 8 ? 0x3E : 0x32, 2, 40);
         }},
        {"section entries too small",
         [&](ElfImage& image, const ElfBuilder& builder) {
             // An entry of 8 bytes is too short for the fields that are read from it, though a
             // table of such entries would fit the file.
             builder.put(image.bytes, builder.addressWidth() == 8 ? 0x3A : 0x2E, 2, 8);
         }},
        {"section count far too large",
         [&](ElfImage& image, const ElfBuilder& builder) {
             builder.put(image.bytes, builder.addressWidth() == 8 ? 0x3C : 0x30, 2, 0xFFFE);
         }},
        {"unknown class", [](ElfImage& image, const ElfBuilder&) { image.bytes[4] = 3; }},
        {"unknown byte order", [](ElfImage& image, const ElfBuilder&) { image.bytes[5] = 0; }},
    };
    for (const auto& kind : elfKinds) {
        const ElfBuilder builder(kind.is64Bit, kind.bigEndian);
        for (const auto& damage : damages) {
            // Built anew for each case, so that one damage does not hide behind the one before.
            ElfImage image = builder.build({{".fileversioninfo", sampleInfo}});
            damage.apply(image, builder);
            const auto file = folder.write("damaged", image.bytes).string();
            EXPECT_EQ(GetVersionInfoValue(file, "FileVersion"), "") << damage.description;
        }
    }
}

// A list is taken as a whole or not at all: in the first case "FileVersion=1" is complete with its
// NUL, yet it is refused because the closing empty string is missing. The far too large section
// begins with a good list, so its size alone rules it out, and the similar name shows that the
// section's name must match to its end.
TEST(VersionInfoTest, DamagedListsGiveEmpty) {
    const TempDir folder;
    const std::pair<const char*, ElfSection> sections[] = {
        {"no empty string at the end", {".fileversioninfo", std::string("FileVersion=1\0", 14)}},
        {"string without its NUL", {".fileversioninfo", std::string("ProductName=P\0FileVersion=1", 27)}},
        {"section without bytes in the file", {".fileversioninfo", sampleInfo, 8}},
        {"far too large", {".fileversioninfo", sampleInfo + std::string(70000, '\0')}},
        {"similar name", {".fileversioninfo2", sampleInfo}},
    };
    for (const auto& [description, section] : sections) {
        const auto image = ElfBuilder(true, false).build({section});
        const auto file = folder.write("damaged", image.bytes).string();
        EXPECT_EQ(GetVersionInfoValue(file, "FileVersion"), "") << description;
    }
}

} // namespace
