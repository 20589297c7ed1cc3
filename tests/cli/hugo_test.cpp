// The round trip through Hugo: a project exported as Hugo menu entries, a tiny site built by
// Hugo with a layout that renders its menu, and the rendered menu imported again, which must be
// the project's menu. Skipped when Hugo is not installed (scripts/install-deps.sh installs it).
#include "clirunner.h"
#include "programinpath.h"
#include "projectitems.h"
#include "tempdir.h"
#include "textfile.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A site of one page whose layout renders the menu "main" as nested lists, an entry without a
// url as a <span>, with the entry's target from its params.
void writeSite(const TempDir& site) {
    site.write("site.toml",
               "baseURL = 'http://example.org/'\n"
               "disableKinds = ['taxonomy', 'term', 'RSS', 'sitemap', 'robotsTXT', '404', 'section']\n");
    fs::create_directories(site / "layouts" / "partials");
    site.write("layouts/index.html",
               "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\"><title>Hugo"
               "</title></head>\n<body><nav><ul>\n"
               "{{ range .Site.Menus.main }}{{ partial \"entry.html\" . }}{{ end }}\n"
               "</ul></nav></body></html>\n");
    site.write(
        "layouts/partials/entry.html",
        "<li>{{ if .URL }}<a href=\"{{ .URL }}\"{{ with .Params.target }} target=\"{{ . }}\"{{ end }}>"
        "{{ .Name }}</a>{{ else }}<span>{{ .Name }}</span>{{ end }}"
        "{{ if .HasChildren }}<ul>{{ range .Children }}{{ partial \"entry.html\" . }}{{ end }}</ul>{{ end }}"
        "</li>\n");
}

TEST(CliHugo, TheExportedMenuRenderedByHugoImportsAsTheProject) {
    const fs::path hugo = ProgramInPath("hugo");
    if (hugo.empty()) {
        GTEST_SKIP() << "hugo is not installed (scripts/install-deps.sh installs Debian's hugo)";
    }
    for (const char* format : {"menus.toml", "menus.yaml", "menus.json"}) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::string(format) + " " + std::to_string(seed));
            const TempDir site;
            writeSite(site);
            const std::vector<RandomItem> menu = RandomMenu(seed);
            const fs::path project =
                site.write("menu.json", nlohmann::ordered_json({{"items", ItemsJson(menu)}}).dump(2));
            const CliResult exported =
                RunCli({"export", project.string(), "--to", "hugo", "--output", (site / format).string()});
            ASSERT_EQ(exported.exitCode, 0) << exported.err;
            const std::optional<ProcessResult> built =
                RunCapturedProcess({hugo.string(), "--source", site.path().string(), "--config",
                                    (site / "site.toml").string() + "," + (site / format).string(),
                                    "--destination", (site / "public").string(), "--quiet"},
                                   nullptr, site.path());
            ASSERT_TRUE(built.has_value());
            ASSERT_EQ(built->exitCode, 0) << built->out << built->err;
            const CliResult imported = RunCli({"import", (site / "public" / "index.html").string(),
                                               "--output", (site / "back.json").string()});
            ASSERT_EQ(imported.exitCode, 0) << imported.err;
            EXPECT_EQ(
                Described(ItemsOf(nlohmann::json::parse(ReadFileBytes(site / "back.json")).at("items"))),
                Described(AsImported(menu)));
        }
    }
}

} // namespace
