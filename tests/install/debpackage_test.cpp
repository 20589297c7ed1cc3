// The Debian package made with CPack from the same build (for the prefix /usr): its control data
// names Qt's run-time packages, it holds every part below /usr, and its programs, unpacked into
// any folder, find their parts there.
#include "installedtree.h"

#include <regex>

namespace {

// The package, made once per test program into a temporary folder.
class DebianPackage {
public:
    static const DebianPackage& Get() {
        static const DebianPackage package;
        return package;
    }
    const ProcessResult& Made() const { return m_made; }
    const fs::path& File() const { return m_file; }

private:
    DebianPackage()
        : m_made(RunProcess({PAVONET_CPACK_COMMAND, "-G", "DEB", "--config",
                             PAVONET_BUILD_DIR "/CPackConfig.cmake", "-B", m_folder.path().string()})) {
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder.path())) {
            if (entry.path().extension() == ".deb") {
                m_file = entry.path();
            }
        }
    }

    TempDir m_folder;
    ProcessResult m_made;
    fs::path m_file;
};

// The package, or the test skipped where Debian's packaging tools are missing (CPack makes the
// package with dpkg-shlibdeps, the tests read it with dpkg-deb).
#define ASSERT_PACKAGED(package)                                                                             \
    SKIP_WITHOUT_PROGRAM("dpkg-shlibdeps");                                                                  \
    SKIP_WITHOUT_PROGRAM("dpkg-deb");                                                                        \
    const DebianPackage& package = DebianPackage::Get();                                                     \
    ASSERT_EQ(package.Made().exitCode, 0) << Described(package.Made());                                      \
    ASSERT_FALSE(package.File().empty()) << package.Made().out

std::string Field(const fs::path& package, const char* name) {
    const ProcessResult field = RunProcess({"dpkg-deb", "--field", package.string(), name});
    EXPECT_EQ(field.exitCode, 0) << Described(field);
    return field.out.substr(0, field.out.find('\n'));
}

// The package names of a Depends field, without their versions.
std::vector<std::string> DependedPackages(const std::string& depends) {
    std::vector<std::string> names;
    const std::regex name(R"((^|[,|]\s*)([a-z0-9][a-z0-9+.-]*))");
    for (auto match = std::sregex_iterator(depends.begin(), depends.end(), name);
         match != std::sregex_iterator(); ++match) {
        names.push_back((*match)[2]);
    }
    return Sorted(names);
}

// The paths the package holds ("./usr/bin/pavonet", ...), files and folders, as dpkg-deb lists them.
std::vector<std::string> PackagedPaths(const fs::path& package) {
    const ProcessResult listed = RunProcess({"dpkg-deb", "--contents", package.string()});
    EXPECT_EQ(listed.exitCode, 0) << Described(listed);
    std::vector<std::string> paths;
    for (const std::string& line : PrintedLines(listed.out)) {
        // "-rwxr-xr-x root/root 682440 2026-12-30 05:09 ./usr/bin/pavonet": the path follows the time.
        std::smatch match;
        if (std::regex_search(line, match, std::regex(R"(\d\d:\d\d (\./.*)$)"))) {
            paths.push_back(match[1]);
        }
    }
    return paths;
}

bool Holds(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

} // namespace

TEST(DebianPackage, DeclaresItselfAndQtsRunTimePackages) {
    SKIP_WITHOUT_PROGRAM("dpkg");
    ASSERT_PACKAGED(package);
    const ProcessResult architecture = RunProcess({"dpkg", "--print-architecture"});
    ASSERT_EQ(architecture.exitCode, 0) << Described(architecture);
    EXPECT_EQ(Field(package.File(), "Package"), "pavonet");
    EXPECT_EQ(Field(package.File(), "Version"), "2.5.0");
    EXPECT_EQ(Field(package.File(), "Architecture"), PrintedLines(architecture.out).front());
    EXPECT_EQ(package.File().filename(), "pavonet_2.5.0_" + PrintedLines(architecture.out).front() + ".deb");

    const std::vector<std::string> depended = DependedPackages(Field(package.File(), "Depends"));
    for (const char* needed :
         {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6network6", "libc6", "libstdc++6"}) {
        EXPECT_TRUE(Holds(depended, needed))
            << needed << " is not among " << Field(package.File(), "Depends");
    }
    // The info lists the control data with the fields.
    const ProcessResult info = RunProcess({"dpkg-deb", "--info", package.File().string()});
    ASSERT_EQ(info.exitCode, 0) << Described(info);
    EXPECT_NE(info.out.find(" Depends: "), std::string::npos) << info.out;
}

TEST(DebianPackage, HoldsEveryPartBelowUsr) {
    ASSERT_PACKAGED(package);
    const std::vector<std::string> paths = PackagedPaths(package.File());
    ASSERT_FALSE(paths.empty());
    const std::string data = "./usr/" PAVONET_INSTALL_DATADIR;
    std::vector<std::string> expected{
        "./usr/" PAVONET_INSTALL_BINDIR "/pavonet",
        "./usr/" PAVONET_INSTALL_BINDIR "/pavonet-cli",
        "./usr/" PAVONET_INSTALL_LIBDIR "/Harlowe Software/quorvin.so",
        data + "/applications/pavonet.desktop",
        data + "/mime/packages/pavonet.xml",
        data + "/icons/hicolor/scalable/apps/pavonet.svg",
        data + "/icons/hicolor/48x48/apps/pavonet.png",
        "./usr/" PAVONET_INSTALL_MANDIR "/man1/pavonet.1.gz",
        "./usr/" PAVONET_INSTALL_MANDIR "/man1/pavonet-cli.1.gz",
        "./usr/" PAVONET_INSTALL_MANDIR "/de/man1/pavonet.1.gz",
    };
    for (const std::string& set : ShippedTemplateSets()) {
        expected.push_back(data + "/pavonet/templates/" + set + "/template.ini");
    }
    for (const std::string& path : expected) {
        EXPECT_TRUE(Holds(paths, path)) << path;
    }
    for (const std::string& path : paths) {
        EXPECT_TRUE(path == "./" || path.rfind("./usr/", 0) == 0) << path;
        // The desktop's caches belong to the system and are rebuilt by its triggers.
        EXPECT_EQ(path.find("mime.cache"), std::string::npos) << path;
        EXPECT_EQ(path.find("icon-theme.cache"), std::string::npos) << path;
    }
}

TEST(DebianPackage, ProgramsUnpackedAnywhereFindTheirParts) {
    ASSERT_PACKAGED(package);
    TempDir root;
    const ProcessResult unpacked =
        RunProcess({"dpkg-deb", "--extract", package.File().string(), root.path().string()});
    ASSERT_EQ(unpacked.exitCode, 0) << Described(unpacked);
    const fs::path usr = root / "usr";

    // Stripped, the programs still carry their version information.
    const ProcessResult version =
        RunProcess({(InstalledPrograms(usr) / "pavonet-cli").string(), "--version"});
    ASSERT_EQ(version.exitCode, 0) << Described(version);
    EXPECT_EQ(version.out, "pavonet-cli 2.5.0.0\n");
    const ProcessResult listed = RunProcess({(InstalledPrograms(usr) / "pavonet-cli").string(), "templates"});
    ASSERT_EQ(listed.exitCode, 0) << Described(listed);
    EXPECT_EQ(Sorted(PrintedLines(listed.out)), ShippedTemplateSets());

    const StartupReport report = RunEditorForReport(
        InstalledPrograms(usr) / "pavonet", fs::path(PAVONET_TEST_DATA_DIR) / "projects" / "home-v11.pvb");
    ASSERT_EQ(report.run.exitCode, 0) << Described(report.run);
    EXPECT_EQ(Sorted(report.All("template")), ShippedTemplateSets());
    EXPECT_EQ(fs::path(report.One("version-check-library")), InstalledMakerFolder(usr) / "quorvin.so");
}
