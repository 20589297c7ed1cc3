// The layout list worked from the keyboard alone: Tab into it, the arrows, Right and Left (+ and
// -) for the groups, Return or F2 to edit a value (Return stores, Escape cancels), Alt+Down or F4
// for the row's chooser.
#include "oicfixture.h"

namespace {

class OicKeyboardTest : public OicFixture {
protected:
    // The list reached with Tab: its first row becomes the selected one.
    void tabIntoTheList() {
        info->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([this] { return info->hasFocus(); }));
        QTest::keyClick(info, Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_TRUE(tree->hasFocus());
        ASSERT_EQ(inspector().selectedRow(), MenuPointRow);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }
    void waitForRow(int row) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return inspector().LastSelected() == row; })) << row;
    }
};

TEST_F(OicKeyboardTest, ReturnEditsTheValueReturnStoresItAndEscapeCancels) {
    ASSERT_NO_FATAL_FAILURE(tabIntoTheList());
    // Menüpunkt, Untermenü, Farben, Titel.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_NO_FATAL_FAILURE(waitForRow(TitleRow));
    // Moving with the keys leaves the keyboard in the list.
    EXPECT_TRUE(tree->hasFocus());
    EXPECT_FALSE(edit->isHidden());

    press(Qt::Key_Return);
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), edit->text());
    QTest::keyClicks(edit, QStringLiteral("Willkommen"));
    press(Qt::Key_Return);
    EXPECT_EQ(document->GetStringValue(1), "Willkommen");
    EXPECT_TRUE(document->Modified());
    EXPECT_TRUE(tree->hasFocus());

    // F2 edits too; Escape restores the stored text and writes nothing.
    notifications.clear();
    press(Qt::Key_F2);
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("anders"));
    press(Qt::Key_Escape);
    EXPECT_EQ(edit->text(), QStringLiteral("Willkommen"));
    EXPECT_EQ(document->GetStringValue(1), "Willkommen");
    EXPECT_TRUE(notifications.empty());
    EXPECT_TRUE(tree->hasFocus());

    // On to the next row from the list: the value typed and stored stays.
    press(Qt::Key_Down);
    ASSERT_NO_FATAL_FAILURE(waitForRow(SeparatorRow));
    EXPECT_EQ(info->text(), QStringLiteral("$hr$"));
    EXPECT_EQ(document->GetStringValue(1), "Willkommen");
}

TEST_F(OicKeyboardTest, ArrowsInTheEditBegunWithReturnFollowToTheNextRow) {
    ASSERT_NO_FATAL_FAILURE(tabIntoTheList());
    press(Qt::Key_End);
    ASSERT_NO_FATAL_FAILURE(waitForRow(ImageRow));
    press(Qt::Key_Return);
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("bg.gif"));
    press(Qt::Key_Up);
    ASSERT_NO_FATAL_FAILURE(waitForRow(SeparatorRow));
    // Leaving the row stored its value; the edit took the keyboard on the next row.
    EXPECT_EQ(document->GetStringValue(7), "bg.gif");
    EXPECT_TRUE(QTest::qWaitFor([this] { return edit->hasFocus(); }));
    press(Qt::Key_Escape);
    EXPECT_TRUE(tree->hasFocus());
}

TEST_F(OicKeyboardTest, ChooserKeysOpenTheColourDialogAndReturnStoresTheChoice) {
    ASSERT_NO_FATAL_FAILURE(tabIntoTheList());
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_NO_FATAL_FAILURE(waitForRow(ColoursRow));
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    ASSERT_NO_FATAL_FAILURE(waitForRow(TextColourRow));

    dialogs.colorChoices.push_back(QColor(255, 0, 0));
    press(Qt::Key_F4);
    EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::Color), 1);
    EXPECT_EQ(edit->text(), QStringLiteral("FF0000"));
    // The choice is in the edit, stored by Return as a typed one would be.
    EXPECT_EQ(document->GetColor(1), clNone);
    ASSERT_TRUE(edit->hasFocus());
    press(Qt::Key_Return);
    EXPECT_EQ(document->GetColor(1), 0x0000FF);

    // Alt+Down from the list on the next row, and from inside the edit.
    press(Qt::Key_Down);
    ASSERT_NO_FATAL_FAILURE(waitForRow(BackgroundColourRow));
    dialogs.colorChoices.push_back(QColor(0, 0, 255));
    press(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::Color), 2);
    EXPECT_EQ(edit->text(), QStringLiteral("0000FF"));
    dialogs.colorChoices.push_back(std::nullopt);
    QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::Color), 3);
    EXPECT_EQ(edit->text(), QStringLiteral("0000FF"));
    EXPECT_EQ(inspector().selectedRow(), BackgroundColourRow);
}

TEST_F(OicKeyboardTest, ChooserKeysOpenTheImageChooserAndDoNothingOnTextRowsOrHeadings) {
    ASSERT_NO_FATAL_FAILURE(tabIntoTheList());
    // A heading and a text row have no chooser.
    press(Qt::Key_F4);
    press(Qt::Key_End);
    press(Qt::Key_Up);
    ASSERT_NO_FATAL_FAILURE(waitForRow(SeparatorRow));
    press(Qt::Key_F4);
    EXPECT_TRUE(dialogs.calls.empty());

    press(Qt::Key_Down);
    ASSERT_NO_FATAL_FAILURE(waitForRow(ImageRow));
    dialogs.openChoices.push_back(QString());
    press(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::OpenFile), 1);
}

} // namespace
