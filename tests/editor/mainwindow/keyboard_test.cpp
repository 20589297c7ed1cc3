// The main window from the keyboard and through the accessibility interfaces: mnemonics of the
// toolbar and the page buttons, the context menus from Shift+F10 and the Menu key, the names of
// every button, the levels of the menu tree's items, and a status message that never ends cut.
#include "elidingstatusbar.h"
#include "englishfixture.h"
#include "mainformfixture.h"
#include "menutreemodel.h"
#include "moveonlytreeview.h"
#include "qtryexpect.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QMenu>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Drives the real main window with synthetic key events and reads it back through Qt's
// accessibility interfaces. Each test first waits until its window is exposed and active, because
// Qt delivers mnemonics and shortcuts to the active window. An answer to a question has to be
// queued in the scripted dialogs before the key that raises it, as nobody is there to click.
// Effects that arrive through the event loop, such as an animated click or a popup, are polled
// with the TRY_ macros instead of being read at once. The mnemonic check is a free function, so
// the German and the English runs apply the same rule to different texts.
class KeyboardTest : public MainFormTest {
protected:
    Tmainform& openActiveWindow() {
        // A window that does not become active is reported by EXPECT and the test goes on: the
        // ASSERT macros return without a value and cannot be used in a function that returns a
        // reference.
        Tmainform& form = openWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }
    QString accessibleName(QWidget* widget) {
        // A widget without an accessible interface gives an empty name, so the comparison in the
        // caller fails with a readable message instead of a crash on a null pointer.
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
        return interface != nullptr ? interface->text(QAccessible::Name) : QString();
    }
};

// Every toolbar button and page tab has a mnemonic, and no two share one.
void expectMnemonicsOfTheirOwn(const Tmainform& form) {
    const auto* toolbar = form.findChild<QToolBar*>(QStringLiteral("TBToolbar1"));
    QStringList texts;
    for (QAction* entry : toolbar->actions()) {
        // Separators carry no text; counted as texts, they would fail the check for an empty
        // mnemonic.
        if (!entry->isSeparator()) {
            // The letter is read from the button, because the action's text is the plain caption,
            // for example "Neu" without an ampersand. A failed ASSERT leaves only this helper; the
            // calling test continues.
            auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(entry));
            ASSERT_NE(button, nullptr);
            texts << button->text();
        }
    }
    for (const char* name : {"PageControl1", "PageControl2"}) {
        const auto* tabs = form.findChild<QTabWidget*>(QString::fromLatin1(name));
        for (int tab = 0; tab < tabs->count(); ++tab) {
            texts << tabs->tabText(tab);
        }
    }
    // A set keeps one copy of equal keys, so a clash shows as a smaller size: if two of 19 texts
    // both gave Alt+E, 18 keys would remain. Two texts without any mnemonic would collapse in the
    // same way, into one empty key.
    QSet<QString> keys;
    for (const QString& text : texts) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        EXPECT_FALSE(mnemonic.isEmpty()) << text.toStdString();
        keys.insert(mnemonic.toString());
    }
    EXPECT_EQ(keys.size(), texts.size()) << texts.join(u' ').toStdString();
}

TEST_F(KeyboardTest, ToolbarAndPageButtonsHaveMnemonicsOfTheirOwn) {
    Tmainform& form = openActiveWindow();
    expectMnemonicsOfTheirOwn(form);

    // Alt and the letter choose the pages ...
    struct PageKey {
        Qt::Key key;
        const char* page;
    };
    // The order matters. Alt+E has to come first, since the pages of PageControl2 are on the
    // second page of PageControl1 and cannot be visible before it is. Alt+M comes last because it
    // leads back to the first page and hides them again.
    for (const PageKey& step : {PageKey{Qt::Key_E, "PageControl2"}, PageKey{Qt::Key_L, "LayoutPage"},
                                PageKey{Qt::Key_V, "VariablesPage"}, PageKey{Qt::Key_A, "GeneralPage"},
                                PageKey{Qt::Key_M, "MenuStructurePage"}}) {
        QTest::keyClick(&form, step.key, Qt::AltModifier);
        EXPECT_TRUE(child<QWidget>(step.page)->isVisible()) << step.page;
    }
    // ... and press the toolbar's buttons: "Neu" on a modified document asks first.
    addItems(1);
    // Queued before the key press, since the question is asked while the click is handled. Cancel
    // leaves the document as it is.
    dialogs.answers.push_back(UserDialogs::Answer::Cancel);
    QTest::keyClick(&form, Qt::Key_N, Qt::AltModifier);
    // A button pressed by its mnemonic shows itself pressed for a moment, then clicks.
    TRY_EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::YesNoCancel), 1);
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::YesNoCancel),
              QStringList{QStringLiteral("Möchten Sie die Änderungen speichern?")});
}

TEST_F(KeyboardTest, ShiftF10AndTheMenuKeyOpenTheContextMenuOfTheCurrentEntry) {
    Tmainform& form = openActiveWindow();
    addItems(2);
    auto* tree = child<MoveOnlyTreeView>("TreeView1");
    auto* model = qobject_cast<MenuTreeModel*>(tree->model());
    tree->expandAll();
    // Each added item lies below the one before it. The innermost call gives the root entry, the
    // next one the first item, the outermost the second item, two levels below the root.
    const QModelIndex second = model->index(0, 0, model->index(0, 0, model->index(0, 0)));
    tree->selectionModel()->setCurrentIndex(second, QItemSelectionModel::ClearAndSelect);
    // The key goes to the tree and the menu is expected for its current entry, so both the current
    // index and the focus are set before the loop.
    tree->setFocus();
    auto* popup = child<QMenu>("PopupMenu1");
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        SCOPED_TRACE(key);
        QTest::keyClick(tree, key, modifiers);
        TRY_EXPECT_TRUE(popup->isVisible());
        // The menu belongs to the current item and lies beside it.
        EXPECT_TRUE(child<QAction>("popupTiDelete")->isEnabled());
        // The row's rectangle is in viewport coordinates and the popup's position in screen
        // coordinates, hence the mapping. Either the popup starts directly under the row, or it
        // overlaps it: with a row from y 100 to 119 and a popup at y 120, the point one pixel
        // higher is 119 and still inside the row.
        EXPECT_TRUE(tree->visualRect(second)
                        .translated(tree->viewport()->mapToGlobal(QPoint(0, 0)))
                        .contains(popup->pos() - QPoint(0, 1)) ||
                    popup->geometry().intersects(
                        tree->visualRect(second).translated(tree->viewport()->mapToGlobal(QPoint(0, 0)))));
        EXPECT_EQ(model->itemAt(tree->currentIndex()), model->itemAt(second));
        // The popup has to be gone before the second round; left open, it would satisfy the
        // visibility check for the Menu key without that key doing anything.
        QTest::keyClick(popup, Qt::Key_Escape);
        TRY_EXPECT_TRUE(!popup->isVisible());
    }

    // The variables list the same way.
    form.Document().Variables().Add("Breite", "100", false);
    // Both the outer and the inner page have to be in front, because a list on a hidden page
    // cannot take the keyboard focus.
    child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    child<QTabWidget>("PageControl2")->setCurrentIndex(2);
    auto* list = child<MoveOnlyTreeView>("ListView1");
    list->selectionModel()->setCurrentIndex(list->model()->index(0, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    auto* variablesPopup = child<QMenu>("PopupMenu2");
    TRY_EXPECT_TRUE(variablesPopup->isVisible());
    EXPECT_TRUE(child<QAction>("popupLidelete")->isEnabled());
    QTest::keyClick(variablesPopup, Qt::Key_Escape);
}

using EnglishKeyboardTest = InEnglish<KeyboardTest>;

TEST_F(EnglishKeyboardTest, ToolbarAndPageButtonsHaveMnemonicsOfTheirOwn) {
    // The letters depend on the translated texts, so a set that is free of clashes in German says
    // nothing about the English one.
    expectMnemonicsOfTheirOwn(openActiveWindow());
}

TEST_F(KeyboardTest, EveryButtonHasANameForScreenReaders) {
    Tmainform& form = openActiveWindow();
    EXPECT_EQ(accessibleName(child<QWidget>("selecturl")), QStringLiteral("Linkdatei auswählen"));
    EXPECT_EQ(accessibleName(child<QWidget>("SpeedButton1")), QStringLiteral("Menüpunkte verschieben"));
    EXPECT_EQ(accessibleName(child<QWidget>("SpeedButton2")), QStringLiteral("Menüpunkte sortieren"));
    // Every combination of outer and inner page is shown, six rounds in all, because buttons on
    // hidden pages are skipped below. The inner pages come into view only in the second outer
    // round.
    for (int page = 0; page < 2; ++page) {
        child<QTabWidget>("PageControl1")->setCurrentIndex(page);
        for (int settings = 0; settings < 3; ++settings) {
            child<QTabWidget>("PageControl2")->setCurrentIndex(settings);
            QApplication::processEvents();
            for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
                // The second condition leaves out the overflow button that QToolBar creates
                // itself; it is Qt's and not one of the program's buttons.
                if (!button->isVisible() || button->objectName() == QStringLiteral("qt_toolbar_ext_button")) {
                    continue;
                }
                const QString name = accessibleName(button);
                SCOPED_TRACE(button->objectName().toStdString() + " " + name.toStdString());
                EXPECT_FALSE(name.isEmpty());
                // Not the name of the group it stands in.
                EXPECT_NE(name, QStringLiteral("Menüpunkt"));
            }
        }
    }
}

TEST_F(KeyboardTest, MenuTreeItemsExposeTheirLevelAndOpenState) {
    openActiveWindow();
    addItems(2);
    auto* tree = child<MoveOnlyTreeView>("TreeView1");
    // Only the root is opened, which leaves two visible rows: the document and its first item. The
    // second item stays hidden below the first, so the first is expandable but not expanded.
    tree->expand(tree->model()->index(0, 0));
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(tree);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->tableInterface(), nullptr);
    struct Row {
        const char* name;
        const char* description;
        bool expandable;
        bool expanded;
    };
    const Row rows[] = {{"Unbenannt", "Dokument", true, true}, {"Neu 1", "Ebene 1", true, false}};
    for (int row = 0; row < 2; ++row) {
        // The table interface counts the visible rows from top to bottom whatever their depth, so
        // row 1 is a child of row 0 here.
        QAccessibleInterface* item = view->tableInterface()->cellAt(row, 0);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::TreeItem);
        EXPECT_EQ(item->text(QAccessible::Name).toStdString(), rows[row].name);
        EXPECT_EQ(item->text(QAccessible::Description).toStdString(), rows[row].description);
        EXPECT_EQ(bool(item->state().expandable), rows[row].expandable) << row;
        EXPECT_EQ(bool(item->state().expanded), rows[row].expanded) << row;
    }
    tree->expandAll();
    // With everything open the second item becomes the third visible row, at index 2, and its
    // level is one deeper than that of "Neu 1".
    QAccessibleInterface* deepest = view->tableInterface()->cellAt(2, 0);
    ASSERT_NE(deepest, nullptr);
    EXPECT_EQ(deepest->text(QAccessible::Description).toStdString(), "Ebene 2");
}

TEST_F(KeyboardTest, ALongStatusMessageIsElidedWithTheWholeTextAsToolTip) {
    Tmainform& form = openActiveWindow();
    auto* bar = qobject_cast<ElidingStatusBar*>(form.statusBar());
    ASSERT_NE(bar, nullptr);
    // The smallest window gives the narrowest bar, and the 200 letters in the message make it far
    // too long for that width.
    form.resize(form.minimumSize());
    const QString message = QStringLiteral("Das Zeichen „€“ kann hier nicht stehen ") + QString(200, u'x') +
                            QStringLiteral(" (Windows-1252)");
    bar->showMessage(message);
    EXPECT_TRUE(bar->shownMessage().endsWith(u'…'));
    // The ellipsis counts too: the shortened text as a whole has to fit into the bar.
    EXPECT_LE(bar->fontMetrics().horizontalAdvance(bar->shownMessage()), bar->width());
    EXPECT_EQ(bar->toolTip(), message);
    EXPECT_EQ(accessibleName(bar), message);
    // A message that fits is shown whole.
    bar->showMessage(QStringLiteral("Gespeichert"));
    EXPECT_EQ(bar->shownMessage(), QStringLiteral("Gespeichert"));
    // The tool tip of the long message has to be cleared, or it would stay behind on a message
    // that is shown whole.
    EXPECT_EQ(bar->toolTip(), QString());
    // Wider, the long message fits and needs no tool tip.
    bar->showMessage(message);
    // The message is not set again after this resize, so the bar has to fit its text anew by
    // itself when its width changes. The 100 pixels leave room beside the text.
    form.resize(bar->fontMetrics().horizontalAdvance(message) + 100, form.height());
    EXPECT_EQ(bar->shownMessage(), message);
    EXPECT_EQ(bar->toolTip(), QString());
}

} // namespace
