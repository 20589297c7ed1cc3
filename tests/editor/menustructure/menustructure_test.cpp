// The page "Menüstruktur" driven through its real widgets: adding, renaming, deleting, the root's
// protection, the delayed selection change and the two item fields.
#include "menustructurefixture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

#include "relativelink.h"

namespace {

// Captions are stored as Windows-1252 bytes, so \xFC is the one byte for "ü". The escape ends by
// itself before "p", which is no hex digit.
const std::string newCaption = "Men\xFCpunkt";

using MenuStructureTest = MenuStructureFixture;

// A1 is the first of three siblings, which tells "end of the level" from "right behind the
// selected item": the latter would give A1, new, A2, A3.
TEST_F(MenuStructureTest, AddAppendsAtTheEndOfTheSelectedItemsLevel) {
    MenuItem& a = add(tree.Root(), "A");
    add(a, "A1");
    add(a, "A2");
    add(a, "A3");
    add(tree.Root(), "B");
    settle();

    click(item("A1"));
    press("buttonTiadd");
    EXPECT_EQ(children(a), (std::vector<std::string>{"A1", "A2", "A3", newCaption}));
    EXPECT_EQ(children(tree.Root()), (std::vector<std::string>{"A", "B"}));
    // The new item is selected and its caption is being edited.
    ASSERT_NE(captionEditor(), nullptr);
    EXPECT_EQ(captionEditor()->text(), qStringFromCp1252(newCaption));
    EXPECT_TRUE(document->Modified());
    // Children count from 0, so Child(3) is the new item behind A1 to A3. It needs a record of its
    // own, because the link and target fields read and write through Data().
    EXPECT_NE(a.Child(3)->Data(), nullptr);
}

// Neither the root nor an empty selection has a level to append to, so both fall back to the
// children of the root.
TEST_F(MenuStructureTest, AddWithTheRootOrNothingSelectedAppendsToTheTopMenu) {
    for (const bool rootSelected : {true, false}) {
        SCOPED_TRACE(rootSelected ? "root selected" : "nothing selected");
        // A fresh document for the second pass, or it would find the item that the first one
        // appended. The references to items are taken anew in each pass for the same reason.
        document->NewDocument();
        MenuItem& a = add(tree.Root(), "A");
        add(a, "A1");
        add(tree.Root(), "B");
        settle();
        if (rootSelected) {
            click(tree.Root());
        } else {
            page->clearSelection();
        }
        press("buttonTiadd");
        EXPECT_EQ(children(tree.Root()), (std::vector<std::string>{"A", "B", newCaption}));
        EXPECT_EQ(children(a), (std::vector<std::string>{"A1"}));
        EXPECT_TRUE(document->Modified());
    }
}

// Adding is a change in itself. Escape takes back the typed "Kontakt" but neither the item nor its
// default caption.
TEST_F(MenuStructureTest, AddMarksModifiedEvenWhenTheCaptionEditingIsCancelled) {
    settle();
    press("buttonTiadd");
    QLineEdit* editor = captionEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("Kontakt"));
    QTest::keyClick(editor, Qt::Key_Escape);
    // The view gets rid of a closed editor through the event loop, so this has to wait. The old
    // pointer must not be used afterwards; ask captionEditor() again.
    TRY_EXPECT_EQ(captionEditor(), nullptr);
    EXPECT_EQ(children(tree.Root()), (std::vector<std::string>{newCaption}));
    EXPECT_TRUE(document->Modified());
    // One notification from the adding, and no second one from the cancelled edit.
    EXPECT_EQ(notifications, (std::vector<bool>{true}));
}

TEST_F(MenuStructureTest, SubMenuAddsAtTheEndOfTheSelectedItemsChildrenAndEditsIt) {
    MenuItem& a = add(tree.Root(), "A");
    add(a, "A1");
    MenuItem& b = add(tree.Root(), "B");
    settle();
    // This closes the root too, so it is opened again below: click(b) needs a visible row for B.
    view->collapseAll();
    click(tree.Root());
    view->expand(model->index(0, 0));
    click(b);
    // The commands follow the selection with a delay. Pressing at once could hit a button that is
    // still disabled, and nothing would happen.
    TRY_EXPECT_TRUE(enabled("buttonTiSubMenu"));
    press("buttonTiSubMenu");
    EXPECT_EQ(children(b), (std::vector<std::string>{newCaption}));
    // Its parent was opened to show it.
    EXPECT_TRUE(view->isExpanded(model->indexOf(&b)));
    QLineEdit* editor = captionEditor();
    ASSERT_NE(editor, nullptr);
    // The editor starts with the default caption; with all of it selected, the typed text replaces
    // it.
    editor->selectAll();
    typeText(editor, QStringLiteral("Über uns"));
    QTest::keyClick(editor, Qt::Key_Return);
    TRY_EXPECT_EQ(captionEditor(), nullptr);
    // The literal is split because a hex escape takes every hex digit that follows: in "\xDCber"
    // the "b" and "e" would become part of the number.
    EXPECT_EQ(children(b), (std::vector<std::string>{"\xDC"
                                                     "ber uns"}));
    EXPECT_TRUE(document->Modified());
}

TEST_F(MenuStructureTest, SubMenuWhileACaptionIsBeingEditedOpensTheParentAndEditsTheNewItem) {
    MenuItem& a = add(tree.Root(), "A");
    add(a, "A1");
    settle();
    // With A closed, the new child has no visible row to edit until the command opens A.
    view->collapse(model->indexOf(&a));
    click(a);
    TRY_EXPECT_TRUE(enabled("buttonTiRen"));
    press("buttonTiRen");
    ASSERT_NE(captionEditor(), nullptr);
    // The text is set but not confirmed with Return, so "Alpha" can reach the item only if the
    // next command commits the open editor first.
    captionEditor()->setText(QStringLiteral("Alpha"));
    // The command bar takes no focus, so the caption editor is still open when this runs.
    press("buttonTiSubMenu");
    EXPECT_EQ(a.Caption(), "Alpha"); // the open edit was confirmed
    EXPECT_EQ(children(a), (std::vector<std::string>{"A1", newCaption}));
    EXPECT_TRUE(view->isExpanded(model->indexOf(&a)));
    // Child(0) is A1, so the new item is Child(1), and it has to be the current one.
    EXPECT_EQ(model->itemAt(view->currentIndex()), a.Child(1));
    QLineEdit* editor = captionEditor();
    // This is the editor of the new item: it shows the default caption, not "Alpha".
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), qStringFromCp1252(newCaption));
    EXPECT_TRUE(editor->hasFocus());
}

TEST_F(MenuStructureTest, RenameTakesTheTextAsTypedAndEscapeChangesNothing) {
    MenuItem& a = add(tree.Root(), "A");
    settle();
    click(a);
    TRY_EXPECT_TRUE(enabled("buttonTiRen"));
    press("buttonTiRen");
    QLineEdit* editor = captionEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Escape);
    TRY_EXPECT_EQ(captionEditor(), nullptr);
    EXPECT_EQ(a.Caption(), "A");
    EXPECT_FALSE(document->Modified());

    // Confirming the unchanged text still counts as a change; blanks are kept.
    press("buttonTiRen");
    ASSERT_NE(captionEditor(), nullptr);
    QTest::keyClick(captionEditor(), Qt::Key_Return);
    TRY_EXPECT_EQ(captionEditor(), nullptr);
    EXPECT_TRUE(document->Modified());
    // Cleared so that the last check sees the F2 edit alone, not the change confirmed before it.
    document->SetModified(false);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F2);
    ASSERT_NE(captionEditor(), nullptr);
    // A blank on each side: trimming would turn this back into "A" and lose the change.
    captionEditor()->setText(QStringLiteral(" A "));
    QTest::keyClick(captionEditor(), Qt::Key_Return);
    TRY_EXPECT_EQ(captionEditor(), nullptr);
    EXPECT_EQ(a.Caption(), " A ");
    EXPECT_TRUE(document->Modified());
}

TEST_F(MenuStructureTest, TheRootCannotBeRenamedDraggedOrDeleted) {
    add(tree.Root(), "A");
    settle();
    // A is selected first so that the fields are enabled. They are disabled with nothing selected
    // as well, so without this step the wait after the click on the root could succeed before the
    // selection change has taken effect.
    click(item("A"));
    TRY_EXPECT_TRUE(child<QLineEdit>("menulink")->isEnabled());

    click(tree.Root());
    TRY_EXPECT_EQ(child<QLineEdit>("menulink")->isEnabled(), false);
    EXPECT_FALSE(enabled("buttonTiSubMenu"));
    EXPECT_FALSE(enabled("buttonTiRen"));
    EXPECT_FALSE(enabled("buttonTiDelete"));
    // Adding stays possible on the root, where it appends to the top menu.
    EXPECT_TRUE(enabled("buttonTiadd"));
    EXPECT_FALSE(child<QLineEdit>("linktarget")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>("menulink")->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>("linktarget")->text().isEmpty());
    EXPECT_FALSE(child<QToolButton>("selecturl")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("BitBtn1")->isEnabled());

    // Neither F2, nor a click on the selected root, nor the commands edit or remove it.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F2);
    click(tree.Root());
    EXPECT_EQ(captionEditor(), nullptr);
    // These calls go past the disabled buttons, so the handlers have to refuse the root
    // themselves.
    page->PopupMenu1Popup();
    page->TiRen();
    page->TiDelete();
    EXPECT_EQ(captionEditor(), nullptr);
    EXPECT_EQ(tree.Root().Caption(), "Unbenannt");
    // The count includes the root: the root and A.
    EXPECT_EQ(tree.Count(), 2);

    // Pressing on the root and moving the pointer starts no drag.
    QSignalSpy drags(view, &MoveOnlyTreeView::dragStarting);
    const QPoint start = centreOf(tree.Root());
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    // The pointer moves 12 to 60 pixels, beyond Qt's default start distance of 10, so a draggable
    // row would start a drag here.
    for (int step = 1; step <= 5; ++step) {
        QTest::mouseMove(view->viewport(), start + QPoint(0, 12 * step));
    }
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 60));
    EXPECT_EQ(drags.count(), 0);
    EXPECT_FALSE(document->Modified());
}

TEST_F(MenuStructureTest, DeletingAnItemTakesItsWholeSubtreeAndSaysSo) {
    MenuItem& a = add(tree.Root(), "A");
    MenuItem& a1 = add(a, "A1");
    add(a1, "A1a");
    add(a, "A2");
    add(tree.Root(), "B");
    settle();
    int records = 0;
    // Five items were added, each with a record: A, A1, A1a, A2 and B. The root adds nothing to
    // the number.
    tree.ForEachPreOrder([&](MenuItem& each) { records += each.Data() != nullptr ? 1 : 0; });
    ASSERT_EQ(records, 5);

    click(a);
    TRY_EXPECT_TRUE(enabled("buttonTiDelete"));
    press("buttonTiDelete");
    EXPECT_EQ(children(tree.Root()), (std::vector<std::string>{"B"}));
    // The root and B are left; A took A1, A1a and A2 with it.
    EXPECT_EQ(tree.Count(), 2);
    // The sub-tree is kept whole for an undo rather than released record by record; the
    // document is marked once.
    EXPECT_EQ(notifications, (std::vector<bool>{true}));
    EXPECT_TRUE(dialogs.calls.empty()); // without asking
    // The 3 counts all descendants (A1, A1a, A2), not just the two direct children of A.
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("„A“ mit 3 Unterpunkten gelöscht – Strg+Z stellt es wieder her"));

    // With A gone, B has moved up to index 0. It has no children, so its message below names no
    // number.
    click(*tree.Root().Child(0));
    TRY_EXPECT_TRUE(enabled("buttonTiDelete"));
    press("buttonTiDelete");
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("„B“ gelöscht – Strg+Z stellt es wieder her"));
    EXPECT_EQ(tree.Count(), 1);
}

TEST_F(MenuStructureTest, ThePopupMenuSelectsTheItemUnderThePointerAndFollowsIt) {
    MenuItem& a = add(tree.Root(), "A");
    add(tree.Root(), "B");
    settle();
    auto* popup = page->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    ASSERT_NE(popup, nullptr);
    auto popupAction = [&](const char* name) {
        return popup->findChild<QAction*>(QString::fromLatin1(name));
    };
    // The event carries the position twice, in viewport and in screen coordinates. The popup has
    // to open without blocking, since sendEvent() must return while it is still visible; the
    // caller closes it.
    auto openPopupAt = [&](QPoint point) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, view->viewport()->mapToGlobal(point));
        QApplication::sendEvent(view->viewport(), &event);
        TRY_EXPECT_TRUE(popup->isVisible());
    };

    // Nothing was selected before, so the current item can come only from the right click.
    openPopupAt(centreOf(a));
    EXPECT_EQ(model->itemAt(view->currentIndex()), &a);
    EXPECT_TRUE(popupAction("popupTiadd")->isEnabled());
    EXPECT_TRUE(popupAction("popupTiSubMenu")->isEnabled());
    EXPECT_TRUE(popupAction("popupTiRen")->isEnabled());
    EXPECT_TRUE(popupAction("popupTiDelete")->isEnabled());
    // trigger() runs the command but does not close the menu, hence the explicit close() after it.
    popupAction("popupTiDelete")->trigger();
    popup->close();
    EXPECT_EQ(children(tree.Root()), (std::vector<std::string>{"B"}));

    openPopupAt(centreOf(tree.Root()));
    EXPECT_TRUE(popupAction("popupTiadd")->isEnabled());
    EXPECT_FALSE(popupAction("popupTiSubMenu")->isEnabled());
    EXPECT_FALSE(popupAction("popupTiRen")->isEnabled());
    EXPECT_FALSE(popupAction("popupTiDelete")->isEnabled());
    popup->close();

    // With nothing selected, as with the root.
    page->clearSelection();
    openPopupAt(emptySpace());
    EXPECT_TRUE(popupAction("popupTiadd")->isEnabled());
    EXPECT_FALSE(popupAction("popupTiDelete")->isEnabled());
    // As with the button, adding with nothing selected goes to the end of the top menu, here
    // behind B.
    popupAction("popupTiadd")->trigger();
    popup->close();
    EXPECT_EQ(children(tree.Root()), (std::vector<std::string>{"B", newCaption}));
}

TEST_F(MenuStructureTest, TheFieldsFollowTheSelectionAfterItSettles) {
    MenuItem& a = add(tree.Root(), "A");
    a.Data()->Link = "a.htm";
    a.Data()->Target = "main";
    MenuItem& b = add(tree.Root(), "B");
    b.Data()->Link = "b.htm";
    settle();
    auto* menulink = child<QLineEdit>("menulink");
    auto* linktarget = child<QLineEdit>("linktarget");
    auto* change = child<QPushButton>("BitBtn1");

    click(a);
    // The fields are filled only once the selection has settled.
    EXPECT_TRUE(menulink->text().isEmpty());
    TRY_EXPECT_EQ(menulink->text(), QStringLiteral("a.htm"));
    EXPECT_EQ(linktarget->text(), QStringLiteral("main"));
    EXPECT_FALSE(change->isEnabled());

    // Typed text is stored into its item when another item is selected.
    QTest::keyClicks(menulink, QStringLiteral("#top"));
    EXPECT_TRUE(change->isEnabled());
    click(b);
    TRY_EXPECT_EQ(menulink->text(), QStringLiteral("b.htm"));
    EXPECT_TRUE(linktarget->text().isEmpty());
    EXPECT_FALSE(change->isEnabled());
    EXPECT_EQ(a.Data()->Link, "a.htm#top");
    EXPECT_EQ(a.Data()->Target, "main");
    EXPECT_TRUE(document->Modified());
    // The record is put back by hand, and settle() leaves the document unmodified for the next
    // step. B stays selected, so the keys below go into its link.
    a.Data()->Link = "a.htm";
    settle();

    // Typed and typed back: nothing to store, nothing marked.
    QTest::keyClicks(menulink, QStringLiteral("x"));
    QTest::keyClick(menulink, Qt::Key_Backspace);
    // The button reacts to typing, even if the text ends up as it was. Whether the document is
    // marked depends on a comparison with the stored values when the selection moves on.
    EXPECT_TRUE(change->isEnabled());
    click(a);
    TRY_EXPECT_EQ(menulink->text(), QStringLiteral("a.htm"));
    EXPECT_EQ(b.Data()->Link, "b.htm");
    EXPECT_FALSE(document->Modified());
    click(b);
    TRY_EXPECT_EQ(menulink->text(), QStringLiteral("b.htm"));

    // "Ändern" keeps it.
    QTest::keyClicks(menulink, QStringLiteral("#top"));
    QTest::keyClicks(linktarget, QStringLiteral("rechts"));
    QTest::mouseClick(change, Qt::LeftButton);
    EXPECT_EQ(b.Data()->Link, "b.htm#top");
    EXPECT_EQ(b.Data()->Target, "rechts");
    EXPECT_FALSE(change->isEnabled());
    EXPECT_TRUE(document->Modified());
    // Going to A and back makes the field load its text from the record of B again, instead of
    // showing what was left in it.
    click(a);
    TRY_EXPECT_EQ(menulink->text(), QStringLiteral("a.htm"));
    click(b);
    TRY_EXPECT_EQ(menulink->text(), QStringLiteral("b.htm#top"));

    // Nothing selected: the no-item state.
    page->clearSelection();
    TRY_EXPECT_EQ(menulink->isEnabled(), false);
    EXPECT_TRUE(menulink->text().isEmpty());
    EXPECT_FALSE(enabled("buttonTiDelete"));
}

TEST_F(MenuStructureTest, FieldsRefuseCharactersTheCodePageCannotHold) {
    MenuItem& a = add(tree.Root(), "A");
    settle();
    click(a);
    auto* menulink = child<QLineEdit>("menulink");
    TRY_EXPECT_TRUE(menulink->isEnabled());
    // The refused character stands in the middle, which shows that the rest still gets through:
    // only "ą" is dropped, and the "€" after it is kept.
    typeText(menulink, QStringLiteral("caf\u00E9\u0105\u20AC"));
    // é and € are Windows-1252 characters, ą is not: it is refused and the status bar says why.
    EXPECT_EQ(menulink->text(), QStringLiteral("caf\u00E9\u20AC"));
    EXPECT_TRUE(window->statusBar()->currentMessage().contains(QStringLiteral("\u0105")));
    EXPECT_TRUE(window->statusBar()->currentMessage().contains(QStringLiteral("Windows-1252")));
    QTest::mouseClick(child<QPushButton>("BitBtn1"), Qt::LeftButton);
    // In Windows-1252 "é" is the byte E9 and "€" is 80.
    EXPECT_EQ(a.Data()->Link, "caf\xE9\x80");

    // The caption editor refuses it as well.
    press("buttonTiRen");
    ASSERT_NE(captionEditor(), nullptr);
    // The second character lies outside the 16-bit range and is a surrogate pair in a QString, so
    // neither half may slip through. The refused input must not replace the existing caption
    // either.
    typeText(captionEditor(), QStringLiteral("\u4E2D\U0001F600"));
    EXPECT_EQ(captionEditor()->text(), QStringLiteral("A"));
}

TEST_F(MenuStructureTest, ChoosingALinkFileGivesARelativeLinkInTheField) {
    // Absolute paths look different on each platform, so most cases exist in both spellings.
    const bool windows = NativePathStyle() == PathStyle::Windows;
    struct LinkCase {
        std::string outputFile; // the setting "Filename"
        QString chosen;         // "" cancels the dialog
        QString folderShown;
        QString link;
    };
    const LinkCase cases[] = {
        {"", windows ? QStringLiteral("C:/web/menu/a.htm") : QStringLiteral("/web/menu/a.htm"), QString(),
         QStringLiteral("a.htm")},
        {windows ? "C:\\web\\menu\\index.htm" : "/web/menu/index.htm",
         windows ? QStringLiteral("C:/web/other/d.htm") : QStringLiteral("/web/other/d.htm"),
         windows ? QStringLiteral("C:\\web\\menu\\") : QStringLiteral("/web/menu/"),
         QStringLiteral("../other/d.htm")},
        {windows ? "C:\\web\\menu\\index.htm" : "/web/menu/index.htm",
         windows ? QStringLiteral("C:/web/menu/sub/b.htm") : QStringLiteral("/web/menu/sub/b.htm"),
         windows ? QStringLiteral("C:\\web\\menu\\") : QStringLiteral("/web/menu/"),
         QStringLiteral("sub/b.htm")},
        {"/web/index.htm", QString(), QStringLiteral("/web/"), QStringLiteral("kept.htm")},
    };
    MenuItem& a = add(tree.Root(), "A");
    a.Data()->Link = "kept.htm";
    settle();
    click(a);
    auto* menulink = child<QLineEdit>("menulink");
    TRY_EXPECT_EQ(menulink->text(), QStringLiteral("kept.htm"));
    for (const LinkCase& link : cases) {
        SCOPED_TRACE(link.outputFile + " / " + link.chosen.toStdString());
        document->SetSetting(ThwHTML::kSettingFilename, link.outputFile);
        // The flag is cleared after the setting is written, so the check at the end of the pass
        // covers just the choice of the file.
        document->SetModified(false);
        // Each pass starts from the same text. Otherwise the cancelled case would keep the link
        // chosen before it.
        menulink->setText(QStringLiteral("kept.htm"));
        dialogs.calls.clear();
        dialogs.openChoices.push_back(link.chosen);
        QTest::mouseClick(child<QToolButton>("selecturl"), Qt::LeftButton);
        ASSERT_EQ(dialogs.count(ScriptedDialogs::Kind::OpenFile), 1);
        // Titled in German like every other open dialog (Qt's own default would be English).
        EXPECT_EQ(dialogs.calls.front().text, QStringLiteral("Öffnen"));
        EXPECT_EQ(dialogs.calls.front().folder, link.folderShown);
        EXPECT_EQ(dialogs.calls.front().filter,
                  QStringLiteral("HTML (*.htm, *.html)|*.htm; *.html|Alle Dateien (*.*)|*.*"));
        EXPECT_EQ(menulink->text(), link.link);
        // Only the field changes; the item gets the link through "Ändern".
        EXPECT_EQ(a.Data()->Link, "kept.htm");
        EXPECT_FALSE(document->Modified());
    }
    // The last case was cancelled, so the field still equals the stored link and the click changes
    // nothing.
    QTest::mouseClick(child<QPushButton>("BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(a.Data()->Link, "kept.htm");
    // setText() sends textChanged but not textEdited, and a click on a disabled button does
    // nothing. The button therefore has to react to text set by the program too, as it is after a
    // file was chosen.
    menulink->setText(QStringLiteral("../other/d.htm"));
    QTest::mouseClick(child<QPushButton>("BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(a.Data()->Link, "../other/d.htm");
}

TEST_F(MenuStructureTest, TheTreeCanBePaintedWhileTheDocumentChangesWholesale) {
    MenuItem& a = add(tree.Root(), "A");
    add(a, "A1");
    settle();
    // A1 is selected so that the view holds a current item which the change below removes.
    click(item("A1"));
    TRY_EXPECT_TRUE(enabled("buttonTiDelete"));
    page->beginWholesaleChange();
    // The old items end here, so "a" must not be used any more. The model may not reach them
    // either until endWholesaleChange(), although the view is painted in between.
    document->NewDocument();
    add(tree.Root(), "B");
    // As under a message box shown by a load that fails half way.
    view->viewport()->repaint();
    QApplication::processEvents();
    page->endWholesaleChange();
    page->expandRoot();
    view->viewport()->repaint();
    // The model shows the new tree: B is the one child of the root, and A is gone.
    EXPECT_EQ(model->rowCount(model->index(0, 0)), 1);
    EXPECT_EQ(model->index(0, 0, model->index(0, 0)).data().toString(), QStringLiteral("B"));
    // Nothing is selected any more: the item fields are in their no-item state.
    TRY_EXPECT_EQ(enabled("buttonTiDelete"), false);
    EXPECT_TRUE(child<QLineEdit>("menulink")->text().isEmpty());
}

} // namespace
