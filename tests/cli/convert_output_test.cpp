// The project file that convert writes is the one the user names: a symbolic link there is
// followed (the link stays, the file it leads to is replaced), and a write-protected file there is
// reported and left as it is, for every format (the check is the file's mode, so it holds for the
// superuser too, as these tests may run).
#include "clirunner.h"
#include "tempdir.h"
#include "textfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* kProject = R"({"settings": {"Title": "Neu"}, "items": [{"caption": "A", "link": "a.htm"}]})";

} // namespace

TEST(CliConvertOutput, AWriteProtectedOutputIsReportedAndLeftAsItIs) {
    for (const char* name : {"out.pvb", "out.pvf", "out.json"}) {
        TempDir folder;
        const fs::path input = folder.write("in.json", kProject);
        const fs::path output = folder.write(name, "old");
        fs::permissions(output, fs::perms(0444));
        const CliResult converted = RunCli({"convert", input.string(), output.string()});
        EXPECT_EQ(converted.exitCode, 1) << name;
        EXPECT_NE(converted.err.find("Die Datei " + output.string() +
                                     " ist schreibgeschützt und bleibt, wie sie ist."),
                  std::string::npos)
            << converted.err;
        EXPECT_EQ(ReadFileBytes(output), "old") << name;
        EXPECT_EQ(fs::status(output).permissions(), fs::perms(0444)) << name;
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            left.push_back(entry.path().filename().string());
        }
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"in.json", name})) << name; // nothing written aside
    }
}

TEST(CliConvertOutput, AnOutputThatIsALinkIsWrittenWhereItLeads) {
    TempDir folder;
    const fs::path input = folder.write("in.json", kProject);
    fs::create_directories(folder / "elsewhere");
    const fs::path real = folder.write("elsewhere/real.pvb", "old");
    const fs::path link = folder / "out.pvb";
    ASSERT_EQ(::symlink("elsewhere/real.pvb", link.c_str()), 0);
    const CliResult converted = RunCli({"convert", input.string(), link.string()});
    ASSERT_EQ(converted.exitCode, 0) << converted.err;
    EXPECT_TRUE(fs::is_symlink(link));
    ASSERT_EQ(RunCli({"convert", input.string(), (folder / "plain.pvb").string()}).exitCode, 0);
    EXPECT_EQ(ReadFileBytes(real), ReadFileBytes(folder / "plain.pvb"));
}
