// Bad sources: each gets its message and no menu, in bounded time and memory, however large or
// deep it is made.
#include "htmlmenureader.h"
#include "htmlpage.h"
#include "hugoconfigreader.h"
#include "menuimport.h"
#include "opmlreader.h"
#include "sitemapreader.h"
#include "tempdir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Runs the reader, drops its result and returns the message id of the ImportError it throws.
// Another kind of exception is not caught here, so it fails the test by itself.
template <typename Read>
MessageId refusal(Read read) {
    try {
        read();
    } catch (const ImportError& failure) {
        return failure.CarriedMessage().Id();
    }
    // ADD_FAILURE lets the function go on, so a value must still be returned. The test has failed
    // by then, whatever the caller compares.
    ADD_FAILURE() << "no ImportError";
    return MessageId::Verbatim;
}

std::string repeated(std::string_view text, std::size_t times) {
    std::string out;
    // Reserving once avoids repeated copying while the text grows: a million times "<div>" is five
    // million bytes.
    out.reserve(text.size() * times);
    for (std::size_t index = 0; index < times; ++index) {
        out += text;
    }
    return out;
}

TEST(ImportBadInput, APageCutOffInsideItsMenu) {
    const std::string page =
        "<html><body><nav><ul><li><a href=\"a.html\">A</a></li><li><a href=\"b.html\">B</a>"
        "<ul><li><a href=\"c.html\">C</a></li></ul></li></ul></nav><p>Ende</p></body></html>";
    // 6 is the length of "</nav>", so menuEnd lies just behind the closing tag.
    const std::size_t menuEnd = page.find("</nav>") + 6;
    // The cuts start where item A is already complete, so a reader that returned what it had so
    // far would give a plausible half menu. The longest cut still breaks off inside "</nav>".
    for (std::size_t length = page.find("<a href=\"b"); length < menuEnd - 1; length += 7) {
        SCOPED_TRACE(length);
        EXPECT_EQ(refusal([&] { ReadHtmlMenu(page.substr(0, length), "s.html", ""); }),
                  MessageId::ImportPageEndsInMenu);
    }
    // Cut after its menu, the page still gives the whole menu.
    EXPECT_EQ(ReadHtmlMenu(page.substr(0, menuEnd + 3), "s.html", "").items.size(), 2u);
}

TEST(ImportBadInput, PagesWithoutAMenuAndMarkupNestedAMillionDeep) {
    EXPECT_EQ(refusal([] { ReadHtmlMenu("<p>nur Text</p>", "s.html", ""); }), MessageId::ImportNoMenu);
    // The list is complete before the first <div>, so it is the depth of the markup that has to
    // cause the refusal, not a lack of links.
    const std::string deepDivs =
        "<nav><ul><li><a href=\"a\">A</a></li></ul>" + repeated("<div>", 1000000) + "</nav>";
    EXPECT_EQ(refusal([&] { ReadHtmlMenu(deepDivs, "s.html", ""); }), MessageId::ImportMarkupTooDeep);
    // In HTML a new <li> closes the open one, so these 20,000 items are siblings. Counting start
    // tags without end tags as depth would refuse a valid page.
    const std::string unclosedItems =
        "<nav><ul>" + repeated("<li><a href=\"a\">A</a>", 20000) + "</ul></nav>";
    EXPECT_LT(EstimatedNesting(unclosedItems), 5u);
    EXPECT_EQ(ReadHtmlMenu(unclosedItems, "s.html", "").items.size(), 20000u);
    // Here each <ul> opens inside an open <li>, which closes nothing, so the 100,000 lists really
    // nest.
    const std::string deepLists = "<nav>" + repeated("<ul><li><a href=\"a\">A</a>", 100000) + "</nav>";
    EXPECT_EQ(refusal([&] { ReadHtmlMenu(deepLists, "s.html", ""); }), MessageId::ImportMarkupTooDeep);
    // A menu deeper than a project can hold, in markup the parser takes.
    const std::string deepMenu =
        "<nav>" + repeated("<ul><li><a href=\"a\">A</a>", 300) + repeated("</li></ul>", 300) + "</nav>";
    // 300 levels pass the check on the markup and fail the one on the menu, which has its own
    // message.
    EXPECT_EQ(refusal([&] { ReadHtmlMenu(deepMenu, "s.html", ""); }), MessageId::ImportTooDeep);
}

TEST(ImportBadInput, ASitemapOfTwoGigabytesIsRefusedUnread) {
    const TempDir folder;
    const fs::path sitemap = folder.write("sitemap.xml", "<urlset>");
    fs::resize_file(sitemap, 2ull * 1024 * 1024 * 1024); // sparse: no disk space is taken
    ImportOptions options;
    options.kind = SourceKind::Sitemap;
    EXPECT_EQ(refusal([&] { ImportMenu(sitemap, options); }), MessageId::ImportFileTooLarge);
    // Without a given kind the source must first be recognised, and the size has to be refused on
    // that way too.
    EXPECT_EQ(refusal([&] { ImportMenu(sitemap, {}); }), MessageId::ImportFileTooLarge);
}

TEST(ImportBadInput, SitemapsBeyondTheirLimitsOrOfTheWrongShape) {
    // One entry above the limit, all with the same address: entries count, not distinct addresses.
    const std::string tooMany = "<urlset>" +
                                repeated("<url><loc>https://example.org/a</loc></url>", kMaxSitemapUrls + 1) +
                                "</urlset>";
    EXPECT_EQ(refusal([&] { ReadSitemapBytes(tooMany, "s.xml"); }), MessageId::ImportTooManyUrls);
    // The next four sources fail at different stages: broken XML, a sound document with another
    // root, the right root without any address, and an address whose 300 folders would each become
    // a menu level.
    EXPECT_EQ(refusal([] { ReadSitemapBytes("<urlset><url><loc>x</loc></url>", "s.xml"); }),
              MessageId::ImportNotXml);
    EXPECT_EQ(refusal([] { ReadSitemapBytes("<rss/>", "s.xml"); }), MessageId::ImportNotSitemap);
    EXPECT_EQ(refusal([] { ReadSitemapBytes("<urlset/>", "s.xml"); }), MessageId::ImportNoMenu);
    const std::string deep =
        "<urlset><url><loc>https://example.org/" + repeated("a/", 300) + "</loc></url></urlset>";
    EXPECT_EQ(refusal([&] { ReadSitemapBytes(deep, "s.xml"); }), MessageId::ImportTooDeep);

    const TempDir folder;
    const fs::path index =
        folder.write("index.xml", "<sitemapindex><sitemap><loc>https://example.org/fehlt.xml</loc>"
                                  "</sitemap></sitemapindex>");
    // The address in the index is looked for as a file beside the index, by its name. Once
    // fehlt.xml exists, the same call gets further and finds an index inside an index.
    EXPECT_EQ(refusal([&] { ReadSitemapFile(index, {}); }), MessageId::ImportSitemapMissing);
    folder.write("fehlt.xml", "<sitemapindex/>");
    EXPECT_EQ(refusal([&] { ReadSitemapFile(index, {}); }), MessageId::ImportSitemapNested);
}

TEST(ImportBadInput, ASitemapReadsNoTitleOutsideTheSiteFolder) {
    const TempDir folder;
    fs::create_directories(folder / "site");
    folder.write("geheim.html", "<title>Geheim</title>");
    // The address leads to a file that does exist one level above the site folder, so a reader
    // that followed it would bring back the title "Geheim".
    const fs::path sitemap = folder.write(
        "site/sitemap.xml", "<urlset><url><loc>https://example.org/../geheim.html</loc></url></urlset>");
    const ImportedMenu menu = ReadSitemapFile(sitemap, folder / "site");
    // Must stop the test on an empty menu, because back() of an empty vector is undefined.
    ASSERT_FALSE(menu.items.empty());
    EXPECT_NE(menu.items.back().caption, "Geheim");
}

TEST(ImportBadInput, HugoConfigsWithCyclesChainsAndWrongEntries) {
    const std::string cycle = "[[menus.main]]\nname = 'Start'\n"
                              "[[menus.main]]\nname = 'A'\nparent = 'C'\n"
                              "[[menus.main]]\nname = 'B'\nparent = 'A'\n"
                              "[[menus.main]]\nname = 'C'\nparent = 'B'\n";
    // Written out instead of using refusal(), because the text is compared as well as the id.
    try {
        ReadHugoConfig(cycle, HugoConfigFormat::Toml, "main", "hugo.toml");
        ADD_FAILURE() << "a cycle was read";
    } catch (const ImportError& failure) {
        EXPECT_EQ(failure.CarriedMessage().Id(), MessageId::ImportHugoParentCycle);
        // The names follow the parents: A has parent C, C has B, and B has A again. "Start" is
        // outside the circle and is not named.
        EXPECT_STREQ(failure.what(),
                     "In hugo.toml sind die Einträge \"A\", \"C\", \"B\" im Kreis einer des anderen "
                     "Eltern (parent); so entsteht kein Baum.");
    }
    // An entry that is its own parent is a circle of one.
    EXPECT_EQ(refusal([] {
                  ReadHugoConfig("[[menus.main]]\nname = 'A'\nparent = 'A'\n", HugoConfigFormat::Toml, "main",
                                 "h");
              }),
              MessageId::ImportHugoParentCycle);
    // The text itself is flat; the depth arises only when the parents are followed: e1 lies under
    // e0, e2 under e1, and so on for 100,000 levels.
    std::string chain = "menus:\n  main:\n";
    for (int index = 0; index < 100000; ++index) {
        chain += "    - {name: e" + std::to_string(index) +
                 (index == 0 ? std::string() : ", parent: e" + std::to_string(index - 1)) + "}\n";
    }
    EXPECT_EQ(refusal([&] { ReadHugoConfig(chain, HugoConfigFormat::Yaml, "main", "h"); }),
              MessageId::ImportTooDeep);
    EXPECT_EQ(refusal([] { ReadHugoConfig("[menus\n", HugoConfigFormat::Toml, "main", "h"); }),
              MessageId::ImportHugoSyntax);
    // This and the next source parse without error, but a number stands where an entry is
    // expected, or a list where a name is.
    EXPECT_EQ(
        refusal([] { ReadHugoConfig("{\"menus\": {\"main\": [1]}}", HugoConfigFormat::Json, "main", "h"); }),
        MessageId::ImportHugoBadEntry);
    EXPECT_EQ(refusal([] {
                  ReadHugoConfig("menus:\n  main:\n    - {name: [x]}\n", HugoConfigFormat::Yaml, "main", "h");
              }),
              MessageId::ImportHugoBadEntry);
    EXPECT_EQ(refusal([] {
                  ReadHugoConfig("[[menus.footer]]\nname = 'A'\n", HugoConfigFormat::Toml, "main", "h");
              }),
              MessageId::ImportHugoNoMenu);
    // The open brackets must end as a syntax error, not in a recursion that uses up the stack.
    EXPECT_EQ(refusal([] { ReadHugoConfig(repeated("[", 100000), HugoConfigFormat::Json, "main", "h"); }),
              MessageId::ImportHugoSyntax);
}

TEST(ImportBadInput, OpmlNestedAMillionDeep) {
    // Every outline is closed, so the XML is well formed and only its depth is left to refuse.
    const std::string deep = "<opml><body>" + repeated("<outline text=\"x\">", 100000) +
                             repeated("</outline>", 100000) + "</body></opml>";
    EXPECT_EQ(refusal([&] { ReadOpml(deep, "m.opml"); }), MessageId::ImportTooDeep);
    EXPECT_EQ(refusal([] { ReadOpml("<opml><head/></opml>", "m.opml"); }), MessageId::ImportNotOpml);
    EXPECT_EQ(refusal([] { ReadOpml("<opml><body><outline", "m.opml"); }), MessageId::ImportNotXml);
}

TEST(ImportBadInput, SourcesOfNoKnownKind) {
    const TempDir folder;
    const fs::path text = folder.write("liesmich.txt", "nur Text");
    EXPECT_EQ(refusal([&] { DetectSourceKind(text); }), MessageId::ImportUnknownKind);
    // A file that is not there gets the message about the file, not the one about an unknown kind.
    EXPECT_EQ(refusal([&] { DetectSourceKind(folder / "fehlt.html"); }), MessageId::FileAndReason);
    // The folder holds only the text file, so it can be read as a source but gives no page for a
    // menu.
    EXPECT_EQ(refusal([&] { ImportMenu(folder.path(), {}); }), MessageId::ImportNoMenu);
}

} // namespace
