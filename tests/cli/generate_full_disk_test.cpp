// A disk that fills up while a generation writes its files aside: every old file stays as it was
// and no temporary file is left, on a real small file system (a tmpfs mounted in a private mount
// namespace, which needs the rights to make one; the test is skipped where they are missing).
#include "childprocess.h"
#include "clirunner.h"
#include "tempdir.h"
#include "titledproject.h"

#include <gtest/gtest.h>

#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path TestTemplates = fs::path(PAVONET_TEST_DATA_DIR) / "templates";

// Mounts a tmpfs of $6 on $3, generates the old menu ($4) into it, then the new one ($5), which
// does not fit beside it; then lists what the folder holds and which files are not the old menu's.
const char* kScript = R"(set -e
mount --make-rprivate / 2>/dev/null || true
mount -t tmpfs -o size="$6" tmpfs "$3" || exit 77
"$1" generate "$4" --templates "$2" --output "$3/menu.htm" >/dev/null 2>&1 || exit 78
set +e
"$1" generate "$5" --templates "$2" --output "$3/menu.htm" >/dev/null 2>"$3/../new.err"
echo "exit $?"
ls -A "$3"
echo "not old:"
grep -L "<H [^ ]* menu.htm \[\] {} Alt" "$3"/*
true
)";

} // namespace

TEST(CliGenerateFullDisk, AFullDiskLeavesEveryOldFileAndNoTemporaryFile) {
    TempDir folder;
    constexpr int kTopItems = 300;
    const fs::path oldProject = folder.write("old.json", ProjectTitled("Alt", kTopItems));
    // The new menu's titles are longer, so that it needs more room than the old one.
    const fs::path newProject = folder.write("new.json", ProjectTitled(std::string(200, 'N'), kTopItems));
    fs::create_directories(folder / "site");
    const std::optional<ProcessResult> run = RunCapturedProcess(
        {"unshare", "-m", "sh", "-c", kScript, "sh", CliProgram().string(), TestTemplates.string(),
         (folder / "site").string(), oldProject.string(), newProject.string(), "7m"},
        nullptr, {});
    ASSERT_TRUE(run.has_value());
    if (run->exitCode == 77 || (run->exitCode != 0 && run->exitCode != 78)) {
        GTEST_SKIP() << "no private tmpfs here: " << run->err;
    }
    ASSERT_EQ(run->exitCode, 0) << run->out << run->err; // the old menu fitted
    std::string expected = "exit 1\n";
    std::vector<std::string> names{"menu.htm"};
    for (int i = 1; i <= kTopItems; ++i) {
        names.push_back("menu_child" + std::to_string(i) + ".htm");
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        expected += name + "\n"; // no temporary file, no lock file
    }
    expected += "not old:\n"; // none
    EXPECT_EQ(run->out, expected);
    const std::string message = TempDir::read(folder / "new.err");
    EXPECT_NE(message.find("konnte nicht geschrieben werden"), std::string::npos) << message;
}
