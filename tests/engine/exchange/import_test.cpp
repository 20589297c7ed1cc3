// Random menus written in every kind of source the import reads, read back and compared with the
// menu they came from: pages in each common markup, sitemaps with their pages, folders of pages,
// Hugo configurations in TOML, YAML and JSON, and OPML.
#include "folderreader.h"
#include "htmlmenureader.h"
#include "hugoconfigreader.h"
#include "hugoexport.h"
#include "importbuilder.h"
#include "menuimport.h"
#include "opmlreader.h"
#include "randommenu.h"
#include "recordinghost.h"
#include "tempdir.h"

#include "cp1252.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Each random test runs the seeds 1 to 12; the seed is in the failure trace, so a failing menu can
// be made again.
constexpr unsigned kSeeds = 12;

std::string plainPage(const std::vector<RandomItem>& menu) {
    std::string list;
    PlainList(list, menu);
    return PageAround("<nav aria-label=\"Hauptmenü\">\n" + list + "</nav>\n");
}

std::string bootstrapPage(const std::vector<RandomItem>& menu) {
    std::string list;
    BootstrapList(list, menu, true);
    // The brand link and the toggle button lie inside the same <nav> as the list, yet must not
    // turn up as menu items.
    return PageAround(
        "<nav class=\"navbar navbar-expand-lg bg-body-tertiary\"><div class=\"container-fluid\">"
        "<a class=\"navbar-brand\" href=\"#\">Marke</a><button class=\"navbar-toggler\" "
        "type=\"button\"><span class=\"navbar-toggler-icon\"></span></button>"
        "<div class=\"collapse navbar-collapse\" id=\"navbarNav\">\n" +
        list + "</div></div></nav>\n");
}

std::string wordPressPage(const std::vector<RandomItem>& menu) {
    std::string list;
    int id = 0;
    WordPressList(list, menu, true, id);
    // No <nav>: the menu is the page's largest list of links, not the short list beside it.
    return PageAround(
        "<div class=\"menu-main-container\">" + list +
        "</div><ul class=\"social\"><li><a href=\"https://example.org/\">Extern</a></li></ul>\n");
}

std::string detailsPage(const std::vector<RandomItem>& menu) {
    std::string tree;
    DetailsTree(tree, menu);
    return PageAround("<nav class=\"tree\">\n" + tree + "</nav>\n");
}

// One way of writing a menu as a page. The name appears in the failure trace; another markup needs
// only a function of this form and a line in kMarkups.
struct Markup {
    const char* name;
    std::string (*page)(const std::vector<RandomItem>&);
};

const Markup kMarkups[] = {
    {"plain nested lists", plainPage},
    {"Bootstrap 5 navbar", bootstrapPage},
    {"WordPress menu", wordPressPage},
    {"details tree", detailsPage},
};

TEST(ImportHtml, EveryMarkupGivesBackTheMenu) {
    for (const Markup& markup : kMarkups) {
        SCOPED_TRACE(markup.name);
        for (unsigned seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(seed);
            const std::vector<RandomItem> menu = RandomMenu(seed);
            // The empty last argument leaves the page's place in the site open, so links from the
            // site root stay as they are.
            const ImportedMenu imported = ReadHtmlMenu(markup.page(menu), "seite.html", "");
            // Both menus are turned into text, one line per item as "caption | link | target" with
            // two blanks of indent per level, so a difference in order, depth or content shows up
            // as a differing line.
            EXPECT_EQ(Described(imported.items), Described(AsImported(menu)));
            EXPECT_TRUE(imported.findings.empty());
        }
    }
}

TEST(ImportHtml, PagesInWindows1252AreReadAsSuch) {
    // The page names no character set, and its bytes for ö, ß and € are not valid UTF-8, so the
    // reader has to take them as Windows-1252. The captions it returns are UTF-8 again.
    const std::string page =
        Utf8ToCp1252("<nav><ul><li><a href=\"a.html\">Größe €</a></li></ul></nav>").bytes;
    EXPECT_EQ(Described(ReadHtmlMenu(page, "alt.html", "").items), "Größe € | a.html | \n");
}

TEST(ImportHtml, LinksFromTheSiteRootBecomeRelativeToThePage) {
    const std::string page =
        "<nav><ul><li><a href=\"/docs/a.html\">A</a></li><li><a href=\"b.html\">B</a></li>"
        "<li><a href=\"https://example.org/c\">C</a></li></ul></nav>";
    // Seen from docs/guide/, "/docs/a.html" is one folder up: "../a.html". Links that are already
    // relative or lead to another site stay unchanged.
    EXPECT_EQ(Described(ReadHtmlMenu(page, "s", "docs/guide/index.html").items),
              "A | ../a.html | \nB | b.html | \nC | https://example.org/c | \n");
    EXPECT_EQ(Described(ReadHtmlMenu(page, "s", "").items),
              "A | /docs/a.html | \nB | b.html | \nC | https://example.org/c | \n");
}

// ---- sitemaps and folders: the tree lies in the pages' paths ----

RandomMenuShape linkedMenu() {
    // A tree read from paths has no place for a link target, and an item with children gets its
    // folder's address as link, so menus with targets or unlinked parents could not come back
    // equal.
    RandomMenuShape shape;
    shape.parentsWithoutLinks = false;
    shape.targets = false;
    return shape;
}

// Gives every item the path of a site laid out by the menu: "s2/s1.html" for a leaf, a folder
// "s2/" for an item with children (its page in folder form is "s2/index.html").
void assignPaths(std::vector<RandomItem>& items, const std::string& folder, bool folderPages) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        RandomItem& item = items[index];
        // The number is the position among the siblings, so sorting the paths by number gives the
        // menu's order again.
        const std::string name = folder + "s" + std::to_string(index + 1);
        item.target.clear();
        if (item.children.empty()) {
            item.link = name + ".html";
        } else {
            // A sitemap lists a folder by its address, "s2/", while reading a folder from disk
            // yields the file itself, "s2/index.html". The expected link must have the form the
            // reader gives.
            item.link = name + (folderPages ? "/index.html" : "/");
            // The children's names start with the parent's folder: the first leaf below the second
            // item becomes "s2/s1.html".
            assignPaths(item.children, name + "/", folderPages);
        }
    }
}

void writePages(const TempDir& site, const std::vector<RandomItem>& items) {
    for (const RandomItem& item : items) {
        std::string file = item.link;
        // Relies on assignPaths having run: back() needs a link that is not empty. The work is
        // done on a copy, so the item keeps its folder form for the comparison.
        if (file.back() == '/') {
            file += "index.html";
        }
        // Must come before the write, as the folders of the random tree do not exist yet.
        fs::create_directories((site / file).parent_path());
        // The heading differs from the title on purpose: a reader that preferred <h1> would give
        // "Anders" as every caption.
        site.write(file, "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" +
                             EscapedXml(item.caption.text) +
                             "</title></head><body><h1>Anders</h1></body></html>\n");
        writePages(site, item.children);
    }
}

void sitemapUrls(std::string& out, const std::vector<RandomItem>& items) {
    for (const RandomItem& item : items) {
        // The list is flat, with parents and children side by side, so the tree can come only from
        // the paths.
        out += "  <url><loc>https://example.org/" + item.link + "</loc><lastmod>2026-01-01</lastmod></url>\n";
        sitemapUrls(out, item.children);
    }
}

TEST(ImportSitemap, TheTreeOfThePathsWithTheTitlesOfThePages) {
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<RandomItem> menu = RandomMenu(seed, linkedMenu());
        // Has to run before the pages and addresses are written, since both are made from the
        // links it sets.
        assignPaths(menu, "", false);
        const TempDir site;
        writePages(site, menu);
        std::string urls;
        sitemapUrls(urls, menu);
        const fs::path sitemap =
            site.write("sitemap.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n" +
                                          urls + "</urlset>\n");
        EXPECT_EQ(DetectSourceKind(sitemap), SourceKind::Sitemap);
        ImportOptions options;
        // Tells the import where the pages lie whose titles become the captions; a sitemap itself
        // holds only addresses.
        options.siteRoot = site.path();
        const ImportedMenu imported = ImportMenu(sitemap, options);
        EXPECT_EQ(Described(imported.items), Described(AsImported(menu)));
    }
}

TEST(ImportSitemap, AnIndexJoinsItsSitemapsAndWithoutTheSiteCaptionsComeFromThePaths) {
    const TempDir folder;
    folder.write("a.xml",
                 "<urlset><url><loc>https://example.org/produkte/</loc></url>"
                 "<url><loc>https://example.org/produkte/gro%C3%9Fe-t%C3%B6pfe.html</loc></url></urlset>");
    folder.write("b.xml", "<urlset><url><loc>https://example.org/kontakt.html</loc></url></urlset>");
    const fs::path index =
        folder.write("sitemap.xml", "<sitemapindex xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">"
                                    "<sitemap><loc>https://example.org/a.xml</loc></sitemap>"
                                    "<sitemap><loc>https://example.org/b.xml</loc></sitemap></sitemapindex>");
    // The entries follow the order in the index, a.xml before b.xml. The caption is the last part
    // of the path, decoded and without ".html", while the link keeps its percent signs. The page
    // below produkte/ becomes its child.
    EXPECT_EQ(Described(ImportMenu(index, {}).items),
              "produkte | produkte/ | \n"
              "  große-töpfe | produkte/gro%C3%9Fe-t%C3%B6pfe.html | \n"
              "kontakt | kontakt.html | \n");
}

TEST(ImportFolder, TheTreeOfTheFilesInNaturalOrderWithTheirTitles) {
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<RandomItem> menu = RandomMenu(seed, linkedMenu());
        assignPaths(menu, "", true);
        const TempDir site;
        writePages(site, menu);
        // A file that is no page must not become an item.
        site.write("bild.png", "keine Seite");
        EXPECT_EQ(DetectSourceKind(site.path()), SourceKind::Folder);
        // The names have to be sorted by number here: in plain text order "s10" would come before
        // "s2" and the menu would not match.
        EXPECT_EQ(Described(ImportMenu(site.path(), {}).items), Described(AsImported(menu)));
    }
}

TEST(ImportFolder, HomePageFirstAndCaptionsFromH1OrName) {
    const TempDir site;
    // Comes first as the home page, although "b9" and "b10" sort before "index".
    site.write("index.html", "<title>Start</title>");
    // Without a title the <h1> gives the caption; b9.htm has neither, so its name without the
    // extension is used.
    site.write("b10.html", "<h1>Zehn</h1>");
    site.write("b9.htm", "<p>ohne Titel</p>");
    // A folder without pages gives no item.
    fs::create_directories(site / "leer");
    // The link leads back to the site folder itself: following it would go round in circles and
    // list the pages again under "schleife".
    fs::create_directory_symlink(site.path(), site / "schleife");
    EXPECT_EQ(Described(ImportMenu(site.path(), {}).items), "Start | index.html | \n"
                                                            "b9 | b9.htm | \n"
                                                            "Zehn | b10.html | \n");
}

TEST(ImportFolder, NaturalOrder) {
    // Runs of digits compare as numbers, so 2 comes before 10.
    EXPECT_TRUE(NaturalLess("a2", "a10"));
    EXPECT_FALSE(NaturalLess("a10", "a2"));
    // Case does not count: by byte value "B" would come before "a".
    EXPECT_TRUE(NaturalLess("a", "B"));
    EXPECT_TRUE(NaturalLess("s1.html", "s1a"));
    EXPECT_TRUE(NaturalLess("x01", "x2"));
}

// ---- Hugo and OPML ----

// The document the menu makes, through the builder.
struct BuiltDocument {
    // The document is constructed from the tree and the host, and members are initialised in the
    // order of their declaration, so it has to stay last.
    RecordingHost host;
    MenuTree tree;
    ThwHTML document{tree, host, {}};
};

TEST(ImportHugo, TheExportedEntriesGiveBackTheMenuInEveryFormat) {
    const std::pair<HugoConfigFormat, const char*> formats[] = {{HugoConfigFormat::Toml, "hugo.toml"},
                                                                {HugoConfigFormat::Yaml, "hugo.yaml"},
                                                                {HugoConfigFormat::Json, "hugo.json"}};
    for (const auto& [format, name] : formats) {
        SCOPED_TRACE(name);
        for (unsigned seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(seed);
            const std::vector<RandomItem> menu = RandomMenu(seed);
            // A fresh document for each round, so that nothing is left of the menu before it. The
            // way is: random menu, document, exported text, file, imported menu.
            BuiltDocument built;
            // A finding would mean that the document already holds something other than the menu,
            // and the comparison at the end would then blame the export or the reader.
            ASSERT_TRUE(BuildImportedMenu(AsImported(menu), built.document).empty());
            const TempDir site;
            site.write(name, HugoMenuText(built.document, format));
            // The folder is passed, not the file: the configuration inside must make it a Hugo
            // source rather than a folder of pages.
            EXPECT_EQ(DetectSourceKind(site.path()), SourceKind::Hugo);
            EXPECT_EQ(Described(ImportMenu(site.path(), {}).items), Described(AsImported(menu)));
        }
    }
}

TEST(ImportHugo, OrderByWeightWithZeroLastThenByNameAndAnotherMenu) {
    const std::string config = "[[menus.main]]\nname = 'B'\nweight = 0\n"
                               "[[menus.main]]\nname = 'A'\nweight = 0\n"
                               "[[menus.main]]\nname = 'C'\nweight = 2\nurl = '/c/'\n"
                               "[[menus.main]]\nname = 'D'\nweight = 1\npageRef = '/docs/d.md'\n"
                               "[[menus.main]]\nname = 'D1'\nparent = 'D'\nparams = { target = '_blank' }\n"
                               "[[menus.main]]\nname = 'Waise'\nparent = 'fehlt'\nweight = 3\n"
                               "[[menus.footer]]\nname = 'Impressum'\nurl = '/impressum/'\n";
    const ImportedMenu main = ReadHugoConfig(config, HugoConfigFormat::Toml, "main", "hugo.toml");
    // Weights 1, 2 and 3 put D, C and Waise first. Weight 0 counts as none and comes last, where
    // the name decides: A before B, although B is written first. D1 is placed by its parent, not
    // by its position in the text.
    EXPECT_EQ(Described(main.items),
              "D | /docs/d.md | \n  D1 |  | _blank\nC | /c/ | \nWaise |  | \nA |  | \nB |  | \n");
    ASSERT_EQ(main.findings.size(), 1u);
    // An entry with an unknown parent is kept at the top level. The place is its position in the
    // finished menu, third after D and C, not its sixth place in the text.
    EXPECT_EQ(main.findings[0].place, "3");
    EXPECT_EQ(main.findings[0].message.Id(), MessageId::ImportHugoUnknownParent);
    // Only the menu asked for is read: the same text gives just the footer entry here.
    EXPECT_EQ(Described(ReadHugoConfig(config, HugoConfigFormat::Toml, "footer", "hugo.toml").items),
              "Impressum | /impressum/ | \n");
}

TEST(ImportOpml, TheOutlinesGiveBackTheMenu) {
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<RandomItem> menu = RandomMenu(seed);
        std::string outlines;
        // Only the outlines come from the menu. The title in the head is there to show that it
        // does not become an item.
        OpmlOutlines(outlines, menu);
        const TempDir folder;
        const fs::path file =
            folder.write("menu.opml", "<?xml version=\"1.0\"?>\n<opml version=\"2.0\"><head><title>M"
                                      "</title></head><body>\n" +
                                          outlines + "</body></opml>\n");
        EXPECT_EQ(DetectSourceKind(file), SourceKind::Opml);
        EXPECT_EQ(Described(ImportMenu(file, {}).items), Described(AsImported(menu)));
    }
}

// ---- into the document ----

TEST(ImportBuilder, TextsBecomeWindows1252AndWhatItCannotHoldIsReportedWithItsItem) {
    BuiltDocument built;
    const std::vector<ImportedItem> items{
        {"Größe €", "a.html", "", {{"Smile 😀", "b/😀.html", "_blank", {}}}},
    };
    // The texts go in as UTF-8 and are held as Windows-1252; a character without a place there is
    // replaced and not dropped.
    const std::vector<ImportFinding> findings = BuildImportedMenu(items, built.document);
    const MenuItem& first = *built.tree.Root().Child(0);
    // The literal is split after \xDF because a hex escape takes all hex digits that follow, so
    // the "e" would become part of it. The euro sign is the byte 0x80.
    EXPECT_EQ(first.Caption().view(), "Gr\xF6\xDF"
                                      "e \x80");
    EXPECT_EQ(first.Data()->Link.view(), "a.html");
    const MenuItem& child = *first.Child(0);
    EXPECT_EQ(child.Caption().view(), "Smile &#x1F600;");
    // In a link the character is written as its four UTF-8 bytes, percent-encoded, which a browser
    // resolves to the same address. Nothing is lost, so only the caption is reported and one
    // finding is expected.
    EXPECT_EQ(child.Data()->Link.view(), "b/%F0%9F%98%80.html");
    EXPECT_EQ(child.Data()->Target.view(), "_blank");
    ASSERT_EQ(findings.size(), 1u);
    // Positions count from one on each level: the first child of the first item.
    EXPECT_EQ(findings[0].place, "1.1");
    EXPECT_EQ(
        findings[0].message.Text(Language::German, TextEncoding::Utf8),
        "Punkt 1.1: Das Zeichen \"😀\" (U+1F600) gibt es in Windows-1252 nicht; die Beschriftung hält es als "
        "&#x1F600;.");
    // Building the menu counts as a change to the document.
    EXPECT_TRUE(built.document.Modified());
}

} // namespace
