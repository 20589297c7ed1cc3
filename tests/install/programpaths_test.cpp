// Where an installed program looks for its parts: the prefix it lies in, and the template sets and
// the maker's folder below that prefix, wherever the tree was installed.
#include "installedtree.h"
#include "programpaths.h"

TEST(ProgramPaths, InstallationPrefixTakesTheProgramFolderOffTheEnd) {
    const fs::path bin = PAVONET_INSTALL_BINDIR;
    struct Case {
        const char* name;
        fs::path program;
        fs::path prefix;
    };
    const std::vector<Case> cases{
        {"an installed tree", fs::path("/opt/pavonet") / bin / "pavonet", "/opt/pavonet"},
        {"a prefix with blanks", fs::path("/home/a b/My Programs") / bin / "pavonet-cli",
         "/home/a b/My Programs"},
        {"the root as prefix", fs::path("/") / bin / "pavonet", "/"},
        {"no program folder at the end", "/opt/pavonet/tools/pavonet", ""},
        {"a relative path", bin / "pavonet", ""},
        {"an empty path", "", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(InstallationPrefix(row.program), row.prefix);
    }
}

TEST(ProgramPaths, FindTheInstalledPartsBelowThePrefix) {
    TempDir prefix;
    const fs::path program = InstalledPrograms(prefix.path()) / "pavonet";
    fs::create_directories(program.parent_path());
    // Nothing installed yet: no maker's folder, and the template sets of the prefix chosen at build time.
    EXPECT_EQ(InstalledLibraryFolder(program), fs::path());
    EXPECT_NE(DefaultTemplatesFolder(program), InstalledData(prefix.path()) / "pavonet" / "templates");

    fs::create_directories(InstalledMakerFolder(prefix.path()));
    fs::create_directories(InstalledData(prefix.path()) / "pavonet" / "templates");
    EXPECT_EQ(InstalledLibraryFolder(program), InstalledMakerFolder(prefix.path()));
    EXPECT_EQ(DefaultTemplatesFolder(program), InstalledData(prefix.path()) / "pavonet" / "templates");

    // Template sets beside the program (the build tree's layout) come first.
    fs::create_directories(program.parent_path() / "templates");
    EXPECT_EQ(DefaultTemplatesFolder(program), program.parent_path() / "templates");
}
