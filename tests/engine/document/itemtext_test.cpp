// Menu item texts: own copies, texts in the tree's store, and what happens to both when the tree
// is emptied and filled again. Run under ASan, a text left pointing into reused storage shows.
#include "menutree.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(ItemText, BehavesAsTheStringItWasGiven) {
    ItemText text = "index.htm";
    EXPECT_EQ(text, "index.htm");
    EXPECT_EQ("index.htm", text);
    EXPECT_EQ(text, std::string("index.htm"));
    EXPECT_FALSE(text == "index.html");
    EXPECT_EQ(text.size(), 9u);
    EXPECT_EQ(std::string("a/") + text, "a/index.htm");
    EXPECT_EQ(text + "#top", "index.htm#top");
    std::ostringstream printed;
    printed << text;
    EXPECT_EQ(printed.str(), "index.htm");

    text = "";
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(text, "");
    text = std::string("x\0y", 3);
    EXPECT_EQ(text.view(), std::string_view("x\0y", 3));
}

// Short texts lie in the object, longer ones in an allocation: both take a part of themselves.
TEST(ItemText, TakesAPartOfItselfAndMovesOwnTexts) {
    ItemText text = "seite1.htm";
    text = text.view().substr(5);
    EXPECT_EQ(text, "1.htm");
    const std::string longLink = "bereich17/thema4/seite10.htm";
    for (const std::size_t keep : {longLink.size() - 1, std::size_t{16}, std::size_t{15}, std::size_t{3}}) {
        ItemText link = longLink;
        link = link.view().substr(longLink.size() - keep);
        EXPECT_EQ(link, longLink.substr(longLink.size() - keep)) << keep;
        ItemText grown = link;
        grown = grown + longLink;
        EXPECT_EQ(grown, link + longLink) << keep;
    }

    ItemText moved = std::move(text);
    EXPECT_EQ(moved, "1.htm");
    EXPECT_TRUE(text.empty()); // NOLINT(bugprone-use-after-move): a moved-from text is empty
    ItemText copy = moved;
    copy = "other";
    EXPECT_EQ(moved, "1.htm");
    moved = std::move(copy);
    EXPECT_EQ(moved, "other");
}

// Loaded items keep their texts in the tree's store; whatever leaves an item (a copy, a moved
// record) has its own, so emptying the tree and loading other items cannot change it.
TEST(ItemText, CopiesOfLoadedTextsOutliveTheStore) {
    MenuTree tree;
    MenuItem& home = tree.AddLoadedChild(tree.Root(), "Home", "index.htm", "_top");
    MenuItem& about = tree.AddLoadedChild(home, "About", std::string(70000, 'a'), "");
    EXPECT_EQ(home.Caption(), "Home");
    EXPECT_EQ(home.Data()->Link, "index.htm");
    EXPECT_EQ(home.Data()->Target, "_top");
    EXPECT_EQ(home.Data()->LinkID, "");
    EXPECT_EQ(about.Data()->Link.size(), 70000u);

    const ItemText caption = home.Caption();
    const TMTItem record = *home.Data();
    TMTItem moved = std::move(*about.Data());

    tree.SetCaption(home, "Start");
    home.Data()->Link = "start.htm";
    EXPECT_EQ(home.Caption(), "Start");

    tree.RemoveChildren(tree.Root());
    MenuItem& other = tree.AddLoadedChild(tree.Root(), "Kontakt", "kontakt.htm", "main");
    EXPECT_EQ(other.Caption(), "Kontakt");
    EXPECT_EQ(other.Data()->Link, "kontakt.htm");
    EXPECT_EQ(caption, "Home");
    EXPECT_EQ(record.Link, "index.htm");
    EXPECT_EQ(record.Target, "_top");
    EXPECT_EQ(moved.Link, std::string(70000, 'a'));
}

FileBytes fileBytes(std::string_view text) {
    FileBytes bytes{std::make_unique<char[]>(text.size()), text.size()};
    std::copy(text.begin(), text.end(), bytes.data.get());
    return bytes;
}

// A binary load leaves its texts in the file's bytes, which the tree keeps until it is emptied.
TEST(ItemText, TextsInKeptBytesLastUntilTheTreeIsEmptied) {
    MenuTree tree;
    for (const std::string name : {"erste", "zweite"}) {
        const std::string_view kept = tree.KeepTexts(fileBytes("Home|" + name + ".htm|main"));
        MenuItem& item = tree.AddLoadedChild(tree.Root(), kept.substr(0, 4), kept.substr(5, name.size() + 4),
                                             kept.substr(kept.size() - 4));
        // A text that lies elsewhere is copied.
        const std::string scratch = "Unterpunkt";
        tree.AddLoadedChild(item, scratch, kept.substr(5, name.size() + 4), "");
        const TMTItem record = *item.Data();
        EXPECT_EQ(item.Caption(), "Home");
        EXPECT_EQ(item.Data()->Link, name + ".htm");
        EXPECT_EQ(item.Data()->Target, "main");
        EXPECT_EQ(item.Child(0)->Caption(), "Unterpunkt");
        tree.RemoveChildren(tree.Root());
        EXPECT_EQ(record.Link, name + ".htm");
    }
}

// A store fills chunk after chunk; texts larger than a chunk and a refill after emptying the
// tree give back exactly what was stored.
std::string linkNumber(int i) {
    return std::string(static_cast<std::size_t>(i % 7 == 0 ? 100000 + i : i % 50),
                       static_cast<char>('a' + i % 26));
}

TEST(ItemText, ManyLoadedTextsOfEverySizeComeBackExactly) {
    MenuTree tree;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3000; ++i) {
            const std::string link = linkNumber(i);
            tree.AddLoadedChild(tree.Root(), "Punkt " + std::to_string(i + round), link, "");
        }
        for (int i = 0; i < 3000; ++i) {
            const MenuItem& item = *tree.Root().Child(i);
            ASSERT_EQ(item.Caption(), "Punkt " + std::to_string(i + round));
            ASSERT_EQ(item.Data()->Link, linkNumber(i));
        }
        tree.RemoveChildren(tree.Root());
    }
}

} // namespace
