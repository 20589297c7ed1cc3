// The keys and names of the item fields and the find bar: Escape in "URL:" and "Targetframe"
// takes back what was typed, and the find field's clear button has a name of its own.
#include "menufindbar.h"
#include "menustructurefixture.h"

#include <QAccessible>
#include <QPushButton>
#include <QToolButton>

class MenuFieldKeysTest : public MenuStructureFixture {};

TEST_F(MenuFieldKeysTest, EscapeInEitherFieldTakesBackWhatWasTypedAndStoresNothing) {
    MenuItem& a = add(tree.Root(), "A");
    a.Data()->Link = "a.htm";
    a.Data()->Target = "main";
    MenuItem& b = add(tree.Root(), "B");
    settle();
    auto* menulink = child<QLineEdit>("menulink");
    auto* linktarget = child<QLineEdit>("linktarget");
    auto* change = child<QPushButton>("BitBtn1");
    for (QLineEdit* field : {menulink, linktarget}) {
        SCOPED_TRACE(field->objectName().toStdString());
        click(a);
        TRY_EXPECT_EQ(menulink->text(), QStringLiteral("a.htm"));
        QTest::keyClicks(menulink, QStringLiteral("#oben"));
        QTest::keyClicks(linktarget, QStringLiteral("_x"));
        ASSERT_TRUE(change->isEnabled());
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_EQ(menulink->text(), QStringLiteral("a.htm"));
        EXPECT_EQ(linktarget->text(), QStringLiteral("main"));
        EXPECT_FALSE(change->isEnabled());
        // Nothing is stored when the selection moves on either.
        click(b);
        TRY_EXPECT_TRUE(menulink->text().isEmpty());
        EXPECT_EQ(a.Data()->Link, "a.htm");
        EXPECT_EQ(a.Data()->Target, "main");
        EXPECT_FALSE(document->Modified());
    }
}

TEST_F(MenuFieldKeysTest, TheFindFieldsClearButtonHasAName) {
    add(tree.Root(), "A");
    settle();
    page->findBar()->openBar();
    QTest::keyClicks(page->findBar()->textField(), QStringLiteral("A"));
    const QList<QToolButton*> buttons = page->findBar()->textField()->findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (QToolButton* button : buttons) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Suchtext löschen"));
    }
}
