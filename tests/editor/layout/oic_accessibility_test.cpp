// What a screen reader reads of the layout list through Qt's accessibility interfaces: each row's
// caption and value (colours as hex text), the groups' open state, and the named value edit and
// chooser button.
#include "oicfixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTableInterface>

namespace {

// Reads the layout list, its value edit and its chooser button through QAccessibleInterface and
// compares the answers with what was put into the document. A lookup takes three steps: visibleRow
// turns an absolute row number into a position among the visible rows, cell fetches the interface
// at that position, and text reads a string from it. Opening or closing a group shifts the rows
// below it, so a position holds only until the next such change.
class OicAccessibilityTest : public OicFixture {
protected:
    // Takes a visible position, not an absolute row number. A list without a table interface is
    // recorded as a failure and yields nullptr, which text can take but a direct call such as
    // state() cannot.
    QAccessibleInterface* cell(int visibleRow, int column) {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(tree);
        EXPECT_NE(list, nullptr);
        if (list == nullptr || list->tableInterface() == nullptr) {
            ADD_FAILURE() << "the list is no table to assistive technology";
            return nullptr;
        }
        return list->tableInterface()->cellAt(visibleRow, column);
    }
    // A missing interface reads as "(none)", which differs from an empty text, so a row expected
    // to have no value still fails when its cell is absent.
    std::string text(QAccessibleInterface* interface, QAccessible::Text kind = QAccessible::Name) {
        return interface != nullptr ? interface->text(kind).toStdString() : std::string("(none)");
    }
    // The row's position among the visible rows.
    int visibleRow(int absoluteRow) {
        int row = 0;
        // indexAt works in viewport coordinates, so the count matches the table's rows only while
        // the list is scrolled to its top. With Farben open, row 7 is found at position 2 and row
        // 15 at position 10.
        for (QModelIndex index = tree->indexAt(QPoint(1, 1)); index.isValid();
             index = tree->indexBelow(index)) {
            if (index == inspector().indexOfRow(absoluteRow)) {
                return row;
            }
            ++row;
        }
        ADD_FAILURE() << "row " << absoluteRow << " is not visible";
        return -1;
    }
};

TEST_F(OicAccessibilityTest, RowsExposeCaptionAndValue) {
    document->SetStringValue(1, "Willkommen");
    document->SetColor(1, 0x0000FF); // red
    doubleClickRow(ColoursRow);
    struct Row {
        int row;
        const char* caption;
        const char* value;
    };
    // TColor keeps red in the low byte, so 0x0000FF reads as #FF0000. The background colour was
    // not set here and reads (N/A), while a heading and an unset image have an empty value.
    const Row rows[] = {
        {ColoursRow, "Farben", ""},
        {TextColourRow, "Text", "#FF0000"},
        {BackgroundColourRow, "Hintergrund", "(N/A)"},
        {TitleRow, "Titel", "Willkommen"},
        {ImageRow, "Hintergrundbild", ""},
    };
    for (const Row& expected : rows) {
        SCOPED_TRACE(expected.caption);
        const int row = visibleRow(expected.row);
        EXPECT_EQ(text(cell(row, 0)), expected.caption);
        EXPECT_EQ(text(cell(row, 1)), expected.value);
        // Also with the caption, for readers that announce only the focused cell.
        EXPECT_EQ(text(cell(row, 0), QAccessible::Description), expected.value);
    }
    // A value stored through the list is what the reader hears next.
    selectRow(TitleRow);
    typeInto(edit, QStringLiteral("Neu"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(text(cell(visibleRow(TitleRow), 1)), "Neu");
}

TEST_F(OicAccessibilityTest, GroupsExposeWhetherTheyAreOpen) {
    QAccessibleInterface* colours = cell(visibleRow(ColoursRow), 0);
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(colours->role(), QAccessible::TreeItem);
    EXPECT_TRUE(colours->state().expandable);
    EXPECT_FALSE(colours->state().expanded);
    doubleClickRow(ColoursRow);
    colours = cell(visibleRow(ColoursRow), 0);
    EXPECT_TRUE(colours->state().expanded);
    EXPECT_FALSE(cell(visibleRow(TextColourRow), 0)->state().expandable);
}

TEST_F(OicAccessibilityTest, TheValueEditAndTheChooserButtonHaveNames) {
    doubleClickRow(ColoursRow);
    document->SetColor(2, 0x00FF00);
    selectRow(BackgroundColourRow);
    QAccessibleInterface* valueEdit = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(valueEdit, nullptr);
    EXPECT_EQ(valueEdit->role(), QAccessible::EditableText);
    EXPECT_EQ(text(valueEdit), "Hintergrund");
    // The edit shows the hex digits without the # that the list's cell puts before them.
    EXPECT_EQ(text(valueEdit, QAccessible::Value), "00FF00");
    EXPECT_FALSE(valueEdit->text(QAccessible::Description).isEmpty());

    QAccessibleInterface* chooser = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->role(), QAccessible::Button);
    EXPECT_EQ(text(chooser), "Farbe auswählen");
    // Pressing it through the interface opens the colour dialog, as a click does.
    ASSERT_NE(chooser->actionInterface(), nullptr);
    ASSERT_TRUE(
        chooser->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The answer is queued first because the dialog asks for it while doAction runs; nullopt picks
    // no colour.
    dialogs.colorChoices.push_back(std::nullopt);
    chooser->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::Color), 1);

    struct Chooser {
        int row;
        const char* edit;
        const char* button;
    };
    doubleClickRow(MenuPointRow);
    for (const Chooser& expected : {Chooser{MenuFontRow, "Schrift(en)", "Schriftenliste öffnen"},
                                    Chooser{ImageRow, "Hintergrundbild", "Bild auswählen"}}) {
        // The same edit and button serve both rows, so their names have to change with the
        // selection.
        selectRow(expected.row);
        EXPECT_EQ(text(QAccessible::queryAccessibleInterface(edit)), expected.edit);
        EXPECT_EQ(text(QAccessible::queryAccessibleInterface(button)), expected.button);
    }
    EXPECT_EQ(text(QAccessible::queryAccessibleInterface(info)), "Variable:");
}

} // namespace
