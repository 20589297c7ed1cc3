// The inspector's fixed rows and its groups: double clicks and the list's keys open and close a
// heading.
#include "oicfixture.h"

namespace {

using OicGroupsTest = OicFixture;

// Drives the list with double clicks and keys and checks which rows show, which one is selected
// and where the editor lies; these captions are the state with all groups closed. Row numbers are
// absolute indexes into tOIC::Rows and stay the same whether a group is open or closed, but a
// member can be clicked only after its heading has been opened. After an arrow key, LastSelected
// and the info field may follow the selection later through the event loop, so the tests wait for
// LastSelected before they read the field.
const std::vector<QString> collapsedRows = {
    QStringLiteral("Menüpunkt"), QStringLiteral("Untermenü"),  QStringLiteral("Farben"),
    QStringLiteral("Titel"),     QStringLiteral("Trennlinie"), QStringLiteral("Hintergrundbild"),
};

TEST_F(OicGroupsTest, RowTableHasTheFixedOrderKindsAndSettings) {
    // Every string setting 1-8 and every colour 1-7 has exactly one row.
    std::vector<int> strings(9, 0);
    // Settings count from 1, so slot 0 is spare, left out of the comparison below, and the vectors
    // are one longer than the number of settings. at() throws for an index beyond the end, so such
    // a SettingIndex ends the test instead of writing past the vector.
    std::vector<int> colours(8, 0);
    for (const OicRow& row : tOIC::Rows) {
        if (row.Kind == OicRow::Colour) {
            ++colours.at(static_cast<std::size_t>(row.SettingIndex));
        } else if (row.Kind != OicRow::Heading) {
            ++strings.at(static_cast<std::size_t>(row.SettingIndex));
        }
    }
    EXPECT_EQ(std::vector<int>(strings.begin() + 1, strings.end()), std::vector<int>(8, 1));
    EXPECT_EQ(std::vector<int>(colours.begin() + 1, colours.end()), std::vector<int>(7, 1));
    EXPECT_EQ(tOIC::Rows[11].caption(), QStringLiteral("1. Buchstabe"));
    // The fourth colour row carries setting 7: the order on screen is not the order of the
    // settings.
    EXPECT_EQ(tOIC::Rows[11].SettingIndex, 7);
}

TEST_F(OicGroupsTest, AtStartOnlyTheHeadingsAndTheTopRowsAreVisible) {
    EXPECT_EQ(visibleCaptions(), collapsedRows);
    // 100, or wider where the font needs it: every caption fits its column.
    EXPECT_GE(inspector().Split(), 100);
    for (const OicRow& row : tOIC::Rows) {
        // A caption of depth 1 starts 15 + 2 + 15 = 32 pixels in, so one 68 pixels wide just fits
        // a column of 100. The loop runs over the whole table, so captions inside closed groups
        // must fit too.
        EXPECT_LE(15 * row.Depth + 2 + 15 + tree->fontMetrics().horizontalAdvance(row.caption()),
                  inspector().Split())
            << row.caption().toStdString();
    }
    EXPECT_EQ(inspector().LastSelected(), -1);
    EXPECT_TRUE(edit->isHidden());
    EXPECT_TRUE(button->isHidden());
}

TEST_F(OicGroupsTest, DoubleClicksOpenAndCloseTheColours) {
    doubleClickRow(ColoursRow);
    const std::vector<QString> open = {
        QStringLiteral("Menüpunkt"),       QStringLiteral("Untermenü"),
        QStringLiteral("Farben"),          QStringLiteral("Text"),
        QStringLiteral("Hintergrund"),     QStringLiteral("Link"),
        QStringLiteral("1. Buchstabe"),    QStringLiteral("besuchter Link"),
        QStringLiteral("aktiver Link"),    QStringLiteral("Hover Link"),
        QStringLiteral("Titel"),           QStringLiteral("Trennlinie"),
        QStringLiteral("Hintergrundbild"),
    };
    EXPECT_EQ(visibleCaptions(), open);
    doubleClickRow(ColoursRow);
    EXPECT_EQ(visibleCaptions(), collapsedRows);
}

TEST_F(OicGroupsTest, TheHeadingsBoxShowsPlusWhileClosedAndMinusWhileOpen) {
    // Black pixels in the box's middle column, inside the row's frame lines: the plus's upright
    // has five, the minus one.
    const auto blackInTheMiddleColumn = [this] {
        const QRect rect = rowRect(ColoursRow);
        const QImage image = screen();
        int black = 0;
        for (int y = rect.top() + 1; y < rect.top() + rect.height() - 1; ++y) {
            // The column is x = 7, while a caption starts at 17 or further right, so no letter is
            // counted as part of the box.
            black += image.pixel(2 + 5, y) == qRgb(0, 0, 0) ? 1 : 0;
        }
        return black;
    };
    EXPECT_EQ(blackInTheMiddleColumn(), 5);
    doubleClickRow(ColoursRow);
    EXPECT_EQ(blackInTheMiddleColumn(), 1);
}

TEST_F(OicGroupsTest, KeysOpenAndCloseTheSelectedGroup) {
    const QModelIndex colours = inspector().indexOfRow(ColoursRow);
    selectRow(ColoursRow);
    tree->setFocus();
    struct Step {
        Qt::Key key;
        bool open; // the group afterwards
    };
    // Right and Plus open, Left and Minus close, and Return toggles, so the second Right changes
    // nothing. The last step leaves the group closed, which the comparison with collapsedRows
    // below relies on.
    const Step steps[] = {
        {Qt::Key_Right, true},  {Qt::Key_Right, true},  {Qt::Key_Left, false},   {Qt::Key_Plus, true},
        {Qt::Key_Minus, false}, {Qt::Key_Return, true}, {Qt::Key_Return, false},
    };
    for (const Step& step : steps) {
        QTest::keyClick(tree, step.key);
        EXPECT_EQ(tree->isExpanded(colours), step.open) << step.key;
    }
    // Other keys leave the group as it is; a double click still toggles it.
    for (const Qt::Key key : {Qt::Key_Asterisk, Qt::Key_Space}) {
        // QTreeView by itself expands everything below the current item on the asterisk, so the
        // list has to keep that key from it.
        QTest::keyClick(tree, key);
        EXPECT_EQ(visibleCaptions(), collapsedRows) << key;
    }
    // Left on a member goes to its heading; the next Left closes the group.
    QTest::keyClick(tree, Qt::Key_Right);
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(inspector().selectedRow(), TextColourRow);
    // The keys move through the list and leave the keyboard there, the value edit placed.
    ASSERT_TRUE(QTest::qWaitFor([this] { return inspector().LastSelected() == TextColourRow; }));
    EXPECT_FALSE(edit->isHidden());
    EXPECT_TRUE(tree->hasFocus());
    QTest::keyClick(tree, Qt::Key_Left);
    EXPECT_EQ(inspector().selectedRow(), ColoursRow);
    EXPECT_TRUE(tree->isExpanded(colours));
    QTest::keyClick(tree, Qt::Key_Left);
    EXPECT_EQ(visibleCaptions(), collapsedRows);
}

TEST_F(OicGroupsTest, DoubleClickOnAnyOtherRowDoesNothing) {
    doubleClickRow(TitleRow);
    doubleClickRow(ImageRow);
    EXPECT_EQ(visibleCaptions(), collapsedRows);
    EXPECT_EQ(inspector().selectedRow(), ImageRow);
}

TEST_F(OicGroupsTest, HeadingShowsNoEditorAndNoPlaceholder) {
    // The edit is hidden at the start anyway; showing it first makes the hiding below a real
    // change.
    selectRow(TitleRow);
    EXPECT_FALSE(edit->isHidden());
    selectRow(MenuPointRow);
    EXPECT_TRUE(edit->isHidden());
    EXPECT_TRUE(button->isHidden());
    EXPECT_EQ(info->text(), QString());
}

TEST_F(OicGroupsTest, ArrowKeysInTheEditMoveTheSelectionOneRow) {
    selectRow(TitleRow);
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([this] { return inspector().LastSelected() == SeparatorRow; }));
    EXPECT_EQ(info->text(), QStringLiteral("$hr$"));
    // The edit has to get the focus back on the new row before Up is sent, or the second move
    // would begin while the first is still settling.
    EXPECT_TRUE(QTest::qWaitFor([this] { return edit->hasFocus(); }));
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_TRUE(QTest::qWaitFor([this] { return inspector().LastSelected() == TitleRow; }));
    EXPECT_EQ(info->text(), QStringLiteral("$Title$"));
}

struct PlaceholderCase {
    int row;
    const char* placeholder;
    bool button;
};

TEST_F(OicGroupsTest, InfoFieldShowsThePlaceholderOfTheSelectedRow) {
    // Rows 0, 3 and 7 are the headings, and their members have no place to click until they are
    // open. The headings are absent from the cases because they have neither placeholder nor
    // editor.
    doubleClickRow(0);
    doubleClickRow(3);
    doubleClickRow(ColoursRow);
    const PlaceholderCase cases[] = {
        {1, "$Font$", true},
        {2, "$FontSize$", false},
        {4, "$SubMenuFont$", true},
        {5, "$SubMenuFontSize$", false},
        {6, "$SubMenuLeftMargin$", false},
        {8, "$TextColor$", true},
        {9, "$BackgroundColor$", true},
        {10, "$LinkColor$", true},
        {11, "$FirstLetterColor$", true},
        {12, "$VLinkColor$", true},
        {13, "$ALinkColor$", true},
        {14, "$HoverColor$", true},
        {15, "$Title$", false},
        {16, "$hr$", false},
        {17, "$BackgroundImage$", true},
    };
    for (const PlaceholderCase& expected : cases) {
        SCOPED_TRACE(expected.row);
        selectRow(expected.row);
        EXPECT_EQ(info->text(), QString::fromUtf8(expected.placeholder));
        EXPECT_FALSE(edit->isHidden());
        EXPECT_EQ(!button->isHidden(), expected.button);
        // The editor lies on its row and, with the button, ends at the row's right end.
        const QRect row = rowRect(expected.row);
        // The edit leaves the row's top 3 pixels free and reaches down to its last line: in a row
        // 20 high it starts at 3 and is 17 high.
        EXPECT_EQ(edit->y(), row.top() + 3);
        EXPECT_EQ(edit->height(), row.height() - 3);
        const int end = expected.button ? button->geometry().right() : edit->geometry().right();
        EXPECT_EQ(end, row.right());
        if (expected.button) {
            EXPECT_EQ(button->width(), button->height());
            // right() names the last column inside a rectangle, but x + width is the first one
            // past the edit, so the button joins it with neither gap nor overlap.
            EXPECT_EQ(button->x(), edit->x() + edit->width());
        }
    }
}

} // namespace
