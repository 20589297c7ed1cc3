// Undo and redo of every kind of change to the document, driven through the real widgets: each
// change is made, undone (the whole document is then as it was, every field, name and declared
// mark; it writes exactly the bytes of its saved file, and is not modified) and redone (exactly as
// after the change, modified again).
#include "layoutpage.h"
#include "undofixture.h"
#include "vlistdlg.h"

#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <vector>

// Runs a table of user actions, each on a freshly opened shop window, and checks that every one is
// a single history step which can be undone and redone completely. The helpers turn an action into
// clicks, keys and drags on the widgets, while the one test takes the snapshots, sends the
// shortcuts and compares. An action has to be finished when its function returns, since the state
// after it is recorded at once; that is why many cases wait for their result.
class UndoEveryChange : public UndoTest {
public:
    // One row of the table. The change gets the fixture as its argument, so the lambdas need no
    // captures and the table can be built before a window is open.
    struct UndoCase {
        const char* name;
        std::function<void(UndoEveryChange&)> change;
        // The step's name without the prefix that the undo and redo tool tips put before it.
        QString step;
        // Cases that need declared variables give "Beta"; the others leave this out.
        std::string templateSet = "Alpha";
    };

    // Clicks a row of the layout inspector in its name column.
    void clickInspectorRow(int row, bool twice = false) {
        auto* view = child<QTreeView>("TreeView2");
        tOIC& inspector = window->findChild<LayoutPage*>()->inspector();
        const QRect rect = view->visualRect(inspector.indexOfRow(row));
        // The click goes to the window rather than to the viewport, so the point is converted to
        // window coordinates and Qt finds the widget under it.
        const QPoint point = view->viewport()->mapTo(window.get(), QPoint(40, rect.center().y()));
        if (twice) {
            QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, point);
        } else {
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
        }
        QApplication::processEvents();
        if (!twice) {
            // Waits until the inspector has taken the row, because the value typed next belongs to
            // the selected row.
            TRY_EXPECT_EQ(inspector.LastSelected(), row);
        }
    }

    // Types text over the whole content of the inspector's value edit.
    void typeValue(const QString& text, bool enter) {
        auto* edit = child<QLineEdit>("Edit1");
        // With everything selected, the first key replaces the old value.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        if (enter) {
            QTest::keyClick(edit, Qt::Key_Return);
        }
    }

    void clickVariable(int row) {
        auto* list = child<QTreeView>("ListView1");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(row, 0)).center());
    }

    // Answers the variable dialog as soon as it is open: the value field's text (and the name
    // field's, unless name is null), then "OK".
    void answerVariableDialog(const QString& value, const QString& name = {}) {
        // The function holds a pointer to itself in order to reschedule itself, a cycle that the
        // reset at its end breaks. The reset does not destroy the code that is running, because
        // each timer got its own copy.
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [poll, value, name] {
            // The cast gives null both while no modal widget is open and when another one is, and
            // either way the function tries again 5 ms later.
            auto* form = qobject_cast<Tvlistform*>(QApplication::activeModalWidget());
            if (form == nullptr) {
                QTimer::singleShot(5, *poll);
                return;
            }
            // A name left out is a null string, and the dialog's name then stays as it is.
            if (!name.isNull()) {
                // Searched for in the dialog, as the layout inspector's value edit in the main
                // window is called "Edit1" too.
                auto* nameEdit = form->findChild<QLineEdit*>(QStringLiteral("Edit1"));
                nameEdit->selectAll();
                QTest::keyClicks(nameEdit, name);
            }
            form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->setPlainText(value);
            QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
            *poll = nullptr;
        };
        // The timer fires only once an event loop runs, so this method returns first and the
        // caller can open the dialog.
        QTimer::singleShot(0, *poll);
    }

    // Changes the variable in row with the toolbar's "Ändern" and its dialog.
    void changeVariable(int row, const QString& value, const QString& name = {}) {
        showPage(1, 2);
        clickVariable(row);
        TRY_EXPECT_TRUE(action("buttonLichange")->isEnabled());
        // Must come before the press, which does not return until the dialog has been answered and
        // closed.
        answerVariableDialog(value, name);
        press("variablesToolbar", "buttonLichange");
    }

    // Deletes the variable in row with the list's popup menu, which deletes declared ones too.
    void deleteVariableWithPopup(int row) {
        auto* list = child<QTreeView>("ListView1");
        const QPoint centre = list->visualRect(list->model()->index(row, 0)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre, list->viewport()->mapToGlobal(centre));
        // The event is handled before this returns, with the menu left open, so its state can be
        // checked below.
        QApplication::sendEvent(list->viewport(), &event);
        auto* popup = child<QMenu>("PopupMenu2");
        TRY_EXPECT_TRUE(popup->isVisible());
        ASSERT_TRUE(action("popupLidelete")->isEnabled());
        action("popupLidelete")->trigger();
        // Triggering the action from code does not close the menu as a click on it would.
        popup->close();
    }

    void clickTemplate(const QString& name) {
        QListWidget* list = templateList();
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        // Needed before found[0] is read. A failed assertion leaves this helper only, not the test
        // that called it.
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(found[0]).center());
    }

    // Selects the item, adds one with the command button and types its caption, confirmed with
    // Return.
    void addWithCaption(const std::string& selected, const char* button, const QString& caption) {
        select(selected);
        press("commandBar", button);
        // The button leaves the caption editor open with the focus, and that is how it is found
        // here.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        // The new item already bears a caption, which the typed one has to replace.
        editor->selectAll();
        QTest::keyClicks(editor, caption);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    void typeAtEnd(QLineEdit* field, const QString& text) {
        field->setFocus();
        // Moves the cursor without selecting, so the present text stays and the keys are added to
        // it.
        field->end(false);
        QTest::keyClicks(field, text);
    }
};

TEST_F(UndoEveryChange, UndoGivesTheSavedDocumentAndRedoTheChangedOne) {
    const std::vector<UndoCase> cases = {
        {"add an item",
         [](UndoEveryChange& t) {
             t.select("Startseite");
             t.press("commandBar", "buttonTiadd");
             // Escape ends the caption editor, and the item keeps the caption "Menüpunkt" that the
             // step's name shows.
             t.key(Qt::Key_Escape);
         },
         QStringLiteral("Hinzufügen von „Menüpunkt“")},
        {"add a sub-menu item",
         [](UndoEveryChange& t) {
             t.select("Kontakt");
             t.press("commandBar", "buttonTiSubMenu");
             t.key(Qt::Key_Escape);
         },
         QStringLiteral("Untermenü „Menüpunkt“")},
        {"add an item with its caption typed",
         [](UndoEveryChange& t) {
             t.addWithCaption("Kontakt", "buttonTiadd", QStringLiteral("Impressum"));
             // The shop has three top-level items, so the new one is child 3. Adding it and typing
             // its caption count as one step, named after the typed caption.
             TRY_EXPECT_EQ(t.window->Document().Tree().Root().Child(3)->Caption(), "Impressum");
         },
         QStringLiteral("Hinzufügen von „Impressum“")},
        {"a sub-menu item with its caption typed",
         [](UndoEveryChange& t) {
             t.addWithCaption("Brot", "buttonTiSubMenu", QStringLiteral("Vollkorn"));
             TRY_EXPECT_EQ(t.item("Brot").ChildCount(), 1);
             TRY_EXPECT_EQ(t.item("Brot").Child(0)->Caption(), "Vollkorn");
         },
         QStringLiteral("Untermenü „Vollkorn“")},
        {"cut",
         [](UndoEveryChange& t) {
             t.select("Sortiment");
             t.key(Qt::Key_X, Qt::ControlModifier);
             // The count includes the root: 11 with the shop's ten items, less "Sortiment" and the
             // seven below it, gives 3.
             EXPECT_EQ(t.window->Document().Tree().Count(), 3);
         },
         QStringLiteral("Ausschneiden von „Sortiment“")},
        {"rename",
         [](UndoEveryChange& t) {
             t.select("Kontakt");
             t.key(Qt::Key_F2);
             auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
             ASSERT_NE(editor, nullptr);
             editor->selectAll();
             QTest::keyClicks(editor, QStringLiteral("Impressum"));
             QTest::keyClick(editor, Qt::Key_Return);
             // The view commits the edit once the key has been handled.
             TRY_EXPECT_EQ(t.window->history().count(), 1);
             // Only the caption changes; the step is named after the old one.
             EXPECT_EQ(t.item("Impressum").Data()->Link, "kontakt.htm");
         },
         QStringLiteral("Umbenennen von „Kontakt“")},
        {"delete with the whole sub-tree",
         [](UndoEveryChange& t) {
             t.select("Sortiment");
             t.press("commandBar", "buttonTiDelete");
             EXPECT_EQ(t.window->Document().Tree().Count(), 3);
             // The message counts the seven items below "Sortiment", not the eight that are gone.
             EXPECT_EQ(
                 t.statusText(),
                 QStringLiteral("„Sortiment“ mit 7 Unterpunkten gelöscht – Strg+Z stellt es wieder her"));
         },
         QStringLiteral("Löschen von „Sortiment“")},
        {"move by drag in move mode",
         [](UndoEveryChange& t) {
             t.drop("Kontakt", "Obst");
             // In move mode the dropped item becomes a child of the one it is dropped on.
             EXPECT_EQ(t.item("Kontakt").Parent(), &t.item("Obst"));
         },
         QStringLiteral("Verschieben von „Kontakt“")},
        {"move by drag in sort mode",
         [](UndoEveryChange& t) {
             QTest::mouseClick(t.child<QWidget>("SpeedButton2"), Qt::LeftButton);
             t.drop("Kontakt", "Startseite");
             // In sort mode the same gesture puts the item at the target's place among its
             // siblings, here from position 2 to 0.
             EXPECT_EQ(t.item("Kontakt").Position(), 0);
         },
         QStringLiteral("Verschieben von „Kontakt“")},
        {"link and target stored with \"Ändern\"",
         [](UndoEveryChange& t) {
             t.select("Startseite");
             // The field already shows the item's link, and the keys are added to it:
             // "index.htm#neu".
             QTest::keyClicks(t.child<QLineEdit>("menulink"), QStringLiteral("#neu"));
             QTest::keyClicks(t.child<QLineEdit>("linktarget"), QStringLiteral("rechts"));
             // One click stores both fields, and this must give one step, not two.
             QTest::mouseClick(t.child<QPushButton>("BitBtn1"), Qt::LeftButton);
             EXPECT_EQ(t.item("Startseite").Data()->Target, "rechts");
         },
         QStringLiteral("Link und Zielfenster von „Startseite“")},
        {"Enter in \"URL:\"",
         [](UndoEveryChange& t) {
             t.select("Kontakt");
             QTest::keyClicks(t.child<QLineEdit>("menulink"), QStringLiteral("#karte"));
             QTest::keyClick(t.child<QLineEdit>("menulink"), Qt::Key_Return);
             EXPECT_EQ(t.item("Kontakt").Data()->Link, "kontakt.htm#karte");
         },
         QStringLiteral("Link von „Kontakt“")},
        {"Enter in \"Targetframe\"",
         [](UndoEveryChange& t) {
             t.select("Kontakt");
             QTest::keyClicks(t.child<QLineEdit>("linktarget"), QStringLiteral("oben"));
             // The keypad's Enter has a key code of its own; the case above uses Return.
             QTest::keyClick(t.child<QLineEdit>("linktarget"), Qt::Key_Enter);
             EXPECT_EQ(t.item("Kontakt").Data()->Target, "oben");
         },
         QStringLiteral("Zielfenster von „Kontakt“")},
        {"a layout text",
         [](UndoEveryChange& t) {
             t.showPage(1, 1);
             t.clickInspectorRow(15);
             t.typeValue(QStringLiteral("Neuer Titel"), true);
             // Row 15 edits string value 1, which the shop sets to "Laden".
             EXPECT_EQ(t.window->Document().GetStringValue(1), "Neuer Titel");
         },
         QStringLiteral("Ändern von „Titel“")},
        {"a layout colour",
         [](UndoEveryChange& t) {
             t.showPage(1, 1);
             // The double click on row 7 has to come before row 8 is clicked.
             t.clickInspectorRow(7, true);
             t.clickInspectorRow(8);
             t.typeValue(QStringLiteral("FF0000"), true);
             EXPECT_NE(t.window->Document().GetColor(1), clNone);
         },
         QStringLiteral("Ändern von „Text“")},
        {"a font typed",
         [](UndoEveryChange& t) {
             t.showPage(1, 1);
             t.clickInspectorRow(0, true);
             t.clickInspectorRow(1);
             t.typeValue(QStringLiteral("Verdana"), true);
             EXPECT_EQ(t.window->Document().GetStringValue(2), "Verdana");
         },
         QStringLiteral("Ändern von „Schrift(en)“")},
        {"the background image chosen",
         [](UndoEveryChange& t) {
             t.showPage(1, 1);
             t.clickInspectorRow(17);
             // The answer is queued before the click that opens the file dialog.
             t.dialogs.openChoices.push_back(QStringLiteral("/srv/laden/bilder/grund.gif"));
             QTest::mouseClick(t.child<QWidget>("MYButton1"), Qt::LeftButton);
             QTest::keyClick(t.child<QLineEdit>("Edit1"), Qt::Key_Return);
             // The output file is "/srv/laden/menu.htm", and the image chosen below its folder is
             // stored with the rest of its path only.
             EXPECT_EQ(t.window->Document().GetStringValue(7), "bilder/grund.gif");
         },
         QStringLiteral("Ändern von „Hintergrundbild“")},
        {"a variable added",
         [](UndoEveryChange& t) {
             t.showPage(1, 2);
             t.press("variablesToolbar", "buttonLiadd");
             EXPECT_EQ(t.window->Document().Variables().Count(), 3);
         },
         QStringLiteral("Hinzufügen der Variablen „Variable“")},
        {"a variable changed",
         [](UndoEveryChange& t) {
             t.changeVariable(0, QStringLiteral("neu.gif"));
             EXPECT_EQ(t.window->Document().Variables().Entry(0).Data.Value, "neu.gif");
         },
         QStringLiteral("Ändern der Variablen „Logo“")},
        {"a variable renamed",
         [](UndoEveryChange& t) {
             // The value is the one the variable already has, so the name is the only difference,
             // and the step still bears the old name.
             t.changeVariable(0, QStringLiteral("logo.gif"), QStringLiteral("Bild"));
             EXPECT_EQ(t.window->Document().Variables().Entry(0).Name, "Bild");
         },
         QStringLiteral("Ändern der Variablen „Logo“")},
        {"a declared variable's value changed",
         [](UndoEveryChange& t) {
             t.changeVariable(0, QStringLiteral("neu.gif"));
             const VarEntry& logo = t.window->Document().Variables().Entry(0);
             EXPECT_EQ(logo.Data.Value, "neu.gif");
             // Editing the value must not cost the variable its declared mark.
             EXPECT_TRUE(logo.Data.Declared);
         },
         QStringLiteral("Ändern der Variablen „Logo“"), "Beta"},
        {"a declared variable deleted with the popup menu",
         [](UndoEveryChange& t) {
             t.showPage(1, 2);
             ASSERT_TRUE(t.window->Document().Variables().Entry(0).Data.Declared);
             t.deleteVariableWithPopup(0);
             // "Farbe" moves up from entry 1 once "Logo" is gone.
             EXPECT_EQ(t.window->Document().Variables().Entry(0).Name, "Farbe");
         },
         QStringLiteral("Löschen der Variablen „Logo“"), "Beta"},
        {"a variable deleted",
         [](UndoEveryChange& t) {
             t.showPage(1, 2);
             // Row 1 is "Farbe", whose value has a line break in it, so undo has to bring back a
             // value of two lines.
             t.clickVariable(1);
             TRY_EXPECT_TRUE(t.action("buttonLidelete")->isEnabled());
             t.press("variablesToolbar", "buttonLidelete");
             EXPECT_EQ(t.window->Document().Variables().Count(), 1);
         },
         QStringLiteral("Löschen der Variablen „Farbe“")},
        {"variables reordered",
         [](UndoEveryChange& t) {
             t.showPage(1, 2);
             auto* list = t.child<QTreeView>("ListView1");
             // Drops row 1 on the middle of row 0, which puts "Farbe" before "Logo".
             t.dragTo(list, list->model()->index(1, 0),
                      list->visualRect(list->model()->index(0, 0)).center());
             EXPECT_EQ(t.window->Document().Variables().Entry(0).Name, "Farbe");
         },
         QStringLiteral("Verschieben der Variablen „Farbe“")},
        {"the template set, with the variables it declares",
         [](UndoEveryChange& t) {
             t.showPage(1, 0);
             t.clickTemplate(QStringLiteral("Beta"));
             const TParseList& variables = t.window->Document().Variables();
             // "Logo" exists already and is only marked as declared, while "Breite" is added, so
             // two variables become three. The assertion guards the reading of entry 2 below.
             ASSERT_EQ(variables.Count(), 3);
             EXPECT_TRUE(variables.Entry(0).Data.Declared);
             EXPECT_EQ(variables.Entry(2).Name, "Breite");
             // The setting, the mark and the added variable all belong to one step, so a single
             // undo has to take back all three.
             EXPECT_EQ(t.window->Document().GetSetting(ThwHTML::kSettingTemplate), "Beta");
         },
         QStringLiteral("Wahl der Vorlage „Beta“")},
        {"the template set, declaring none of the variables the last one declared",
         [](UndoEveryChange& t) {
             t.showPage(1, 0);
             t.clickTemplate(QStringLiteral("Alpha"));
             const TParseList& variables = t.window->Document().Variables();
             for (int index = 0; index < variables.Count(); ++index) {
                 // The marks set by "Beta" must be gone. Undo has to set them again, which the
                 // snapshot shows because it lists them.
                 EXPECT_FALSE(variables.Entry(index).Data.Declared) << variables.Entry(index).Name;
             }
             EXPECT_EQ(t.window->Document().GetSetting(ThwHTML::kSettingTemplate), "Alpha");
         },
         QStringLiteral("Wahl der Vorlage „Alpha“"), "Beta"},
        {"the output file, typed key by key as one step",
         [](UndoEveryChange& t) {
             t.showPage(1, 0);
             t.typeAtEnd(t.fileNameEdit(), QStringLiteral("l.bak"));
             // The five keys "l.bak" turn "menu.htm" into "menu.html.bak".
             EXPECT_EQ(t.window->Document().GetSetting(ThwHTML::kSettingFilename),
                       "/srv/laden/menu.html.bak");
             // Each key changes the setting, yet the history holds one step for all five.
             EXPECT_EQ(t.window->history().count(), 1);
         },
         QStringLiteral("Ändern von „Dateiname“")},
        {"the sub-menu extension",
         [](UndoEveryChange& t) {
             t.showPage(1, 0);
             t.typeAtEnd(t.extensionEdit(), QStringLiteral(".php"));
         },
         QStringLiteral("Ändern von „Dateiendung“")},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.name);
        openShop(c.templateSet);
        const std::string saved = savedBytes();
        // Every later comparison with the file rests on this: if loading alone changed the bytes,
        // a difference after undo would prove nothing.
        ASSERT_EQ(binarySnapshot(), saved) << "the loaded document writes its file's bytes";
        const std::string before = snapshot();
        EXPECT_FALSE(saveEnabled());
        EXPECT_FALSE(action("BtnUndo")->isEnabled());

        c.change(*this);
        const std::string after = snapshot();
        // Catches an action that did nothing, for which the comparisons after undo would hold
        // anyway.
        EXPECT_NE(after, before);
        EXPECT_TRUE(window->Document().Modified());
        EXPECT_TRUE(saveEnabled());
        // However many clicks and keys the action took, the history must hold exactly one step.
        EXPECT_EQ(window->history().count(), 1);
        EXPECT_EQ(action("BtnUndo")->toolTip(), QStringLiteral("Rückgängig: ") + c.step);

        // Ctrl+Z from wherever the focus is: the fields pass it on while they hold nothing unstored.
        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(snapshot(), before);
        // Compared as well as the snapshot, which also holds the declared marks that the file
        // lacks.
        EXPECT_EQ(binarySnapshot(), saved);
        // Undoing back to the loaded state must clear the modified mark too, not just restore the
        // contents.
        EXPECT_FALSE(window->Document().Modified());
        EXPECT_FALSE(saveEnabled());
        EXPECT_EQ(action("BtnRedo")->toolTip(), QStringLiteral("Wiederherstellen: ") + c.step);

        key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(snapshot(), after);
        EXPECT_TRUE(window->Document().Modified());
        EXPECT_TRUE(saveEnabled());

        // A second round shows that a redone step can be undone again, and tries Ctrl+Shift+Z as
        // the other shortcut for redo.
        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(snapshot(), before);
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(snapshot(), after);
        EXPECT_TRUE(window->Document().Modified());
        // The document is modified again at this point, and the window has to go before the next
        // case opens its own.
        closeWithoutQuestions();
    }
}
