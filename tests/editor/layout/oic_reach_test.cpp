// The inspector from the keyboard alone: "+" typed as Shift+= opens a group, Tab reaches the
// chooser beside a value, Space opens it, and the font list that opens has a name.
#include "oicfixture.h"

#include "tddlist_u.h"

#include <QAccessible>
#include <QListWidget>

class OicReachTest : public OicFixture {};

TEST_F(OicReachTest, ShiftAndTheKeyOfPlusOpenTheSelectedGroup) {
    const QModelIndex colours = inspector().indexOfRow(ColoursRow);
    // Qt reports the "+" of a main keyboard as Plus or as Equal, each with Shift.
    for (const Qt::Key key : {Qt::Key_Plus, Qt::Key_Equal}) {
        selectRow(ColoursRow);
        tree->setFocus();
        tree->collapse(colours);
        QTest::keyClick(tree, key, Qt::ShiftModifier);
        EXPECT_TRUE(tree->isExpanded(colours)) << key;
    }
}

TEST_F(OicReachTest, TabReachesTheChooserAndSpaceOpensTheNamedFontList) {
    doubleClickRow(MenuPointRow);
    selectRow(MenuFontRow);
    ASSERT_FALSE(button->isHidden());
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_TRUE(button->hasFocus());
    // A click keeps the keyboard where it is; only Tab brings it to the button.
    EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
    QTest::keyClick(button, Qt::Key_Space);
    auto* list = qobject_cast<Tddlist*>(QApplication::activePopupWidget());
    ASSERT_NE(list, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list->ListBox1());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Schriftarten"));
    QTest::keyClick(list->ListBox1(), Qt::Key_Escape);
}
