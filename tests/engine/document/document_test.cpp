// The menu document: a new document, the accessors' index rules, notifications and the removal hook.
#include "hwhtml.h"
#include "recordinghost.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A document wired to a tree and a host, with its modified notifications collected in order.
// Members are built in declaration order and destroyed in reverse, so the tree, the host and the
// vector must stay above the document: its constructor already calls the callback, which writes to
// the vector.
struct DocumentFixture : testing::Test {
    MenuTree tree;
    RecordingHost host;
    std::vector<bool> notifications;
    ThwHTML document{tree, host, [this](bool modified) { notifications.push_back(modified); }};

    // AddChild alone leaves an item without a record, so the record is attached here. The removal
    // test counts on that, as it expects one notification per released record.
    MenuItem& addItem(MenuItem& parent, const char* caption) {
        MenuItem& item = tree.AddChild(parent, caption);
        document.AttachItemData(item);
        return item;
    }
};

// The accessors count from 1: seven colours, eight strings, three settings. Only string 8 starts
// with a text. The root is counted as an item but has no record.
TEST_F(DocumentFixture, StartsAsANewUnmodifiedDocument) {
    EXPECT_EQ(tree.Root().Caption(), "Unbenannt");
    EXPECT_EQ(tree.Count(), 1);
    EXPECT_EQ(tree.Root().Data(), nullptr);
    EXPECT_EQ(document.Variables().Count(), 0);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(document.GetColor(i), clNone) << i;
    }
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(document.GetStringValue(i), "") << i;
    }
    EXPECT_EQ(document.GetStringValue(8), "<hr>");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(document.GetSetting(i), "") << i;
    }
    EXPECT_FALSE(document.Modified());
    // Construction reports exactly once, with false. Tests that compare the whole list therefore
    // clear it first.
    EXPECT_EQ(notifications, std::vector<bool>{false});
}

TEST_F(DocumentFixture, PlaceholdersFollowTheSettingsTable) {
    EXPECT_EQ(document.GetColorPlaceholder(1), "$TextColor$");
    EXPECT_EQ(document.GetColorPlaceholder(7), "$FirstLetterColor$");
    EXPECT_EQ(document.GetStringPlaceholder(4), "$SubMenuFont$");
    EXPECT_EQ(document.GetStringPlaceholder(6), "$SubMenuLeftMargin$");
    EXPECT_EQ(document.GetStringPlaceholder(8), "$hr$");
    // The table counts from 0 and the accessors from 1. With seven colours ahead of the strings,
    // string 4 is entry 7 + 4 - 1 = 10.
    EXPECT_EQ(std::string(kSettingsTable[10].key), "SubmenuFont"); // keys keep the lower-case m
    EXPECT_EQ(std::string(kSettingsTable[17].key), "fileext");
}

TEST_F(DocumentFixture, IndicesOutsideTheRangeGiveDefaultsAndNotifyNobody) {
    notifications.clear();
    EXPECT_EQ(document.GetColor(0), clNone);
    EXPECT_EQ(document.GetColor(8), clNone); // no colour, not black
    EXPECT_EQ(document.GetColorPlaceholder(8), "");
    EXPECT_EQ(document.GetStringValue(9), "");
    EXPECT_EQ(document.GetStringPlaceholder(0), "");
    EXPECT_EQ(document.GetSetting(4), "");
    // The value 0 would be black, a real colour that differs from clNone, so a stored value could
    // not pass for the default. Indices on both sides of the valid range are tried.
    document.SetColor(8, 0);
    document.SetColor(0, 0);
    document.SetStringValue(9, "x");
    document.SetStringValue(0, "x");
    document.SetSetting(4, "x");
    document.SetSetting(-1, "x");
    EXPECT_TRUE(notifications.empty());
    EXPECT_FALSE(document.Modified());
}

// The setters don't compare old and new values: setting 2 is already empty and string 8 already
// "<hr>", yet both report true. SetModified reports every call too, so two calls with false give
// two entries.
TEST_F(DocumentFixture, EverySetterWithAValidIndexNotifiesEvenWithoutAChange) {
    notifications.clear();
    document.SetSetting(2, "");
    document.SetColor(7, 0x0000FF);
    document.SetStringValue(8, "<hr>");
    EXPECT_EQ(notifications, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(document.GetColor(7), 0x0000FF);
    document.SetModified(false);
    document.SetModified(false);
    EXPECT_EQ(notifications, (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(DocumentFixture, NewDocumentClearsEverythingButTheTemplateFields) {
    MenuItem& top = addItem(tree.Root(), "Top");
    addItem(top, "Child");
    document.Variables().Add("Logo", "x", false);
    // Colour 0 differs from clNone, so the check after NewDocument can tell a reset colour from
    // one left alone.
    document.SetColor(1, 0);
    document.SetStringValue(1, "Titel");
    document.SetSetting(1, "Set");
    tree.SetCaption(tree.Root(), "menu.pvb");
    notifications.clear();

    document.NewDocument();
    EXPECT_EQ(tree.Count(), 1);
    EXPECT_EQ(tree.Root().Caption(), "Unbenannt");
    EXPECT_EQ(document.Variables().Count(), 0);
    EXPECT_EQ(document.GetColor(1), clNone);
    EXPECT_EQ(document.GetStringValue(1), "");
    EXPECT_EQ(document.GetSetting(1), "");
    EXPECT_FALSE(document.Modified());
    // Removing items and variables may report true along the way, so only the last notification is
    // fixed. The assertion stops the test first if the list is empty, because back() needs an
    // element.
    ASSERT_FALSE(notifications.empty());
    EXPECT_FALSE(notifications.back());
}

TEST_F(DocumentFixture, RemovingItemsReleasesRecordsAndMarksModified) {
    MenuItem& top = addItem(tree.Root(), "Top");
    MenuItem& child = addItem(top, "Child");
    addItem(child, "Grandchild");
    addItem(top, "Second");
    // SetModified itself notifies, so the list is cleared after it and not before.
    document.SetModified(false);
    notifications.clear();

    // Removing Top takes Child, Grandchild and Second with it: four records, four notifications.
    tree.Remove(top);
    EXPECT_TRUE(document.Modified());
    EXPECT_EQ(notifications, (std::vector<bool>{true, true, true, true})); // one per released record
}

TEST_F(DocumentFixture, AddingOrRemovingVariablesMarksModified) {
    document.SetModified(false);
    document.Variables().Add("A", "", false);
    EXPECT_TRUE(document.Modified());
    document.SetModified(false);
    // Changing a variable's value or its declared flag leaves the document unmodified; only Add
    // and Remove set the mark here. The mark is reset before each part so that an earlier one
    // cannot hide the result.
    document.Variables().SetValue(0, "changed");
    document.Variables().SetDeclared(0, true);
    EXPECT_FALSE(document.Modified());
    document.Variables().Remove(0);
    EXPECT_TRUE(document.Modified());
}

TEST_F(DocumentFixture, HasItemsBelowLevel2OnlyFromDepthThree) {
    // Depth counts from the root at 0: Top is 1, Child 2, Grandchild 3.
    MenuItem& top = addItem(tree.Root(), "Top");
    MenuItem& child = addItem(top, "Child");
    EXPECT_FALSE(document.HasItemsBelowLevel2());
    addItem(child, "Grandchild");
    EXPECT_TRUE(document.HasItemsBelowLevel2());
}

} // namespace
