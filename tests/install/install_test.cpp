// The build installed into a temporary prefix: every part where it belongs, and the installed
// programs at work there, finding their template sets and the version-check library from the prefix.
#include "cfile.h"
#include "installedtree.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

namespace {

// Follows symbolic links, and a failed stat counts as not executable, so a missing file and a
// folder both give false. Of the permission bits, only the owner's is looked at.
bool IsExecutable(const fs::path& file) {
    // The keyword struct is needed because the function stat hides the type of the same name.
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & S_IXUSR) != 0;
}

// Width and height from a PNG file's IHDR chunk (big-endian, right after the signature), 0 x 0
// when the file is not a PNG.
std::pair<unsigned, unsigned> PngSize(const fs::path& file) {
    const std::string bytes = TempDir::read(file);
    // The size check has to come first: signature (8 bytes), chunk length (4), chunk type (4),
    // width (4) and height (4) make 24 bytes, so the later reads, up to index 23, stay inside the
    // string.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return {0, 0};
    }
    const auto number = [&bytes](std::size_t at) {
        unsigned value = 0;
        for (std::size_t index = at; index < at + 4; ++index) {
            // The cast keeps a byte of 0x80 or more from being sign-extended where char is signed,
            // which would set the upper bits of value. The bytes 00 00 01 00 give 0, 0, 1 and then
            // 256.
            value = (value << 8) | static_cast<unsigned char>(bytes[index]);
        }
        return value;
    };
    return {number(16), number(20)};
}

// Every file below folder, as paths relative to it, sorted.
std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    // Throws when the folder does not exist, which fails the calling test.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(fs::relative(entry.path(), folder).string());
        }
    }
    // The iterator's order is unspecified, so two equal trees could otherwise give different
    // lists.
    return Sorted(files);
}

} // namespace

TEST(Install, LaysOutEveryPart) {
    // The macro declares prefix itself. The first test to get here runs the installation, and
    // later ones in the same program share that tree, so no test may change it.
    ASSERT_INSTALLED(prefix);
    struct Part {
        fs::path file;
        bool executable;
    };
    const fs::path data = InstalledData(prefix);
    std::vector<Part> parts{
        {InstalledPrograms(prefix) / "pavonet", true},
        {InstalledPrograms(prefix) / "pavonet-cli", true},
        {InstalledMakerFolder(prefix) / "quorvin.so", false},
        {data / "applications" / "pavonet.desktop", false},
        {data / "mime" / "packages" / "pavonet.xml", false},
        {data / "icons" / "hicolor" / "scalable" / "apps" / "pavonet.svg", false},
        {InstalledManPages(prefix) / "pavonet.1.gz", false},
        {InstalledManPages(prefix) / "pavonet-cli.1.gz", false},
        {InstalledManPages(prefix, "de") / "pavonet.1.gz", false},
        {InstalledManPages(prefix, "de") / "pavonet-cli.1.gz", false},
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(part.file.string());
        EXPECT_TRUE(fs::is_regular_file(part.file));
        // Checked in both directions: a data file or the library with the owner's execute bit
        // fails too. A missing file also gives false, so for those parts only the check above
        // notices it.
        EXPECT_EQ(IsExecutable(part.file), part.executable);
    }
}

TEST(Install, RendersTheIconInEverySize) {
    ASSERT_INSTALLED(prefix);
    for (const unsigned size : {16u, 24u, 32u, 48u, 64u, 128u, 256u}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const fs::path icon = InstalledData(prefix) / "icons" / "hicolor" / folder / "apps" / "pavonet.png";
        SCOPED_TRACE(icon.string());
        // The size must match in both directions. A file that is not a PNG yields 0 x 0, which
        // equals none of the listed sizes.
        EXPECT_EQ(PngSize(icon), std::make_pair(size, size));
    }
}

TEST(Install, ShipsEveryTemplateSetAsItIs) {
    ASSERT_INSTALLED(prefix);
    const fs::path installed = InstalledData(prefix) / "pavonet" / "templates";
    const fs::path source = fs::path(PAVONET_SOURCE_DIR) / "templates";
    std::vector<std::string> shipped;
    for (const std::string& set : ShippedTemplateSets()) {
        for (const std::string& file : FilesBelow(source / set)) {
            // The set's name is put back in front, so that the paths have the form FilesBelow
            // gives for the whole installed folder.
            shipped.push_back((fs::path(set) / file).string());
        }
    }
    // With nothing shipped, the comparisons below could pass without having compared a single
    // file.
    ASSERT_FALSE(shipped.empty());
    // Only the sets: the build's own files of the folder stay behind.
    EXPECT_EQ(FilesBelow(installed), Sorted(shipped));
    for (const std::string& file : shipped) {
        EXPECT_EQ(TempDir::read(installed / file), TempDir::read(source / file)) << file;
    }
}

TEST(InstalledCli, ListsTheShippedTemplateSets) {
    ASSERT_INSTALLED(prefix);
    // A working folder outside both the source and the prefix, so that sets lying relative to the
    // current folder cannot make the test pass.
    TempDir elsewhere;
    const ProcessResult listed =
        RunProcess({(InstalledPrograms(prefix) / "pavonet-cli").string(), "templates"}, {}, elsewhere.path());
    ASSERT_EQ(listed.exitCode, 0) << Described(listed);
    EXPECT_EQ(listed.err, "");
    EXPECT_EQ(Sorted(PrintedLines(listed.out)), ShippedTemplateSets());
}

TEST(InstalledCli, GeneratesTheExampleMenuAsTheBuildTreeDoes) {
    ASSERT_INSTALLED(prefix);
    const fs::path project = ExampleProject();
    ASSERT_TRUE(fs::is_regular_file(project)) << project;
    TempDir installedOutput;
    TempDir buildOutput;
    const ProcessResult installed =
        RunProcess({(InstalledPrograms(prefix) / "pavonet-cli").string(), "generate", project.string(),
                    "--output", (installedOutput / "menu.htm").string()});
    ASSERT_EQ(installed.exitCode, 0) << Described(installed);
    EXPECT_EQ(installed.err, "");
    const std::vector<std::string> written = PrintedLines(installed.out);
    ASSERT_FALSE(written.empty());
    // The first line printed must be the page that was asked for; further lines may follow.
    EXPECT_EQ(written.front(), (installedOutput / "menu.htm").string());
    EXPECT_GT(fs::file_size(installedOutput / "menu.htm"), 0u);

    // The same program of the build tree, with the build tree's template sets, writes the same files.
    const ProcessResult built = RunProcess({PAVONET_BUILD_CLI_PROGRAM, "generate", project.string(),
                                            "--output", (buildOutput / "menu.htm").string()});
    ASSERT_EQ(built.exitCode, 0) << Described(built);
    // Must end the test on a difference, because the loop reads each name from both folders.
    ASSERT_EQ(FilesBelow(installedOutput.path()), FilesBelow(buildOutput.path()));
    for (const std::string& file : FilesBelow(buildOutput.path())) {
        // The two output folders have different paths, so a generated file that contained its own
        // location would differ here.
        EXPECT_EQ(TempDir::read(installedOutput / file), TempDir::read(buildOutput / file)) << file;
    }
}

TEST(InstalledEditor, StartsWithItsTemplateSetsAndTheVersionCheck) {
    ASSERT_INSTALLED(prefix);
    const fs::path project = ExampleProject();
    ASSERT_TRUE(fs::is_regular_file(project)) << project;
    const StartupReport report = RunEditorForReport(InstalledPrograms(prefix) / "pavonet", project);
    ASSERT_EQ(report.run.exitCode, 0) << Described(report.run);

    // One() gives a text such as "<0 values>" unless the key occurs exactly once, so a missing or
    // repeated line fails the comparison as well.
    EXPECT_EQ(fs::path(report.One("templates-folder")), InstalledData(prefix) / "pavonet" / "templates");
    EXPECT_EQ(Sorted(report.All("template")), ShippedTemplateSets());
    EXPECT_EQ(fs::path(report.One("version-check-library")), InstalledMakerFolder(prefix) / "quorvin.so");
    const std::vector<std::string> commands = report.All("command");
    EXPECT_NE(std::find(commands.begin(), commands.end(), "Version prüfen"), commands.end());
    EXPECT_EQ(fs::path(report.One("project")), project);
    EXPECT_EQ(report.All("message"), std::vector<std::string>{});

    // The editor selected the project's template set, as the installed pavonet-cli reads it.
    const ProcessResult shown =
        RunProcess({(InstalledPrograms(prefix) / "pavonet-cli").string(), "show", project.string()});
    ASSERT_EQ(shown.exitCode, 0) << Described(shown);
    // Output that is not JSON, or a Template that is absent or not a string, throws here and so
    // fails the test.
    EXPECT_EQ(report.One("selected-template"),
              nlohmann::json::parse(shown.out)["settings"]["Template"].get<std::string>());
}

TEST(InstalledEditor, CopiedElsewhereFindsThePartsOfTheCopy) {
    ASSERT_INSTALLED(prefix);
    TempDir moved;
    // Works on a copy because the library is removed further down, which would break the other
    // tests if done in the shared tree.
    fs::copy(prefix, moved / "pavonet", fs::copy_options::recursive);
    const fs::path copy = moved / "pavonet";
    const StartupReport report = RunEditorForReport(
        InstalledPrograms(copy) / "pavonet", fs::path(PAVONET_TEST_DATA_DIR) / "projects" / "home-v11.pvb");
    ASSERT_EQ(report.run.exitCode, 0) << Described(report.run);
    EXPECT_EQ(fs::path(report.One("templates-folder")), InstalledData(copy) / "pavonet" / "templates");
    EXPECT_EQ(Sorted(report.All("template")), ShippedTemplateSets());
    EXPECT_EQ(fs::path(report.One("version-check-library")), InstalledMakerFolder(copy) / "quorvin.so");

    // Without the library the command is not offered, unless the machine has one installed in
    // the maker's folder of the prefix the build was configured for, which the editor finds too.
    if (fs::exists(fs::path(GetMakerCommonDir()) / "quorvin.so")) {
        // Skips only the part about the missing library; the checks of the copy above have already
        // run.
        GTEST_SKIP() << "a version-check library is installed in " << GetMakerCommonDir();
    }
    fs::remove(InstalledMakerFolder(copy) / "quorvin.so");
    const StartupReport without = RunEditorForReport(
        InstalledPrograms(copy) / "pavonet", fs::path(PAVONET_TEST_DATA_DIR) / "projects" / "home-v11.pvb");
    ASSERT_EQ(without.run.exitCode, 0) << Described(without.run);
    // The report must still contain the key, with nothing after the "="; without the line, One()
    // would return "<0 values>".
    EXPECT_EQ(without.One("version-check-library"), "");
    const std::vector<std::string> commands = without.All("command");
    EXPECT_EQ(std::find(commands.begin(), commands.end(), "Version prüfen"), commands.end());
    // Shows that commands were reported at all, since an empty list would also satisfy the check
    // above.
    EXPECT_NE(std::find(commands.begin(), commands.end(), "Info"), commands.end());
}

TEST(InstalledEditor, ReportsAMessageBoxInsteadOfWaiting) {
    ASSERT_INSTALLED(prefix);
    TempDir folder;
    const StartupReport report =
        RunEditorForReport(InstalledPrograms(prefix) / "pavonet", folder / "missing.pvb");
    // A box that waited for a click would run into RunProcess's time limit and end with 124 or
    // 137. The project that cannot be opened must not change the exit code either.
    ASSERT_EQ(report.run.exitCode, 0) << Described(report.run);
    const std::vector<std::string> messages = report.All("message");
    // Guards front() below, which is undefined on an empty vector.
    ASSERT_EQ(messages.size(), 1u);
    // rfind with position 0 tests only the beginning: the message starts with the file's name
    // without its folder, and the text after the colon is left open.
    EXPECT_EQ(messages.front().rfind("missing.pvb: ", 0), 0u) << messages.front();
}
