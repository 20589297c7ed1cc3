// The page "eigene Variablen" driven through its real widgets: adding, changing in the dialog,
// deleting, and the commands' enabling for declared entries.
#include "variablesfixture.h"

#include <QHeaderView>
#include <QMenu>

namespace {

using Names = std::vector<std::string>;
using VariablesTest = VariablesFixture;

// Drives the variables page through its real toolbar buttons, popup actions and change dialog, and
// checks the result in the document's variable list as well as in the view. Most tests fill the
// list directly, act through the fixture's press, click or change, and then compare names(),
// shown() and the document's Modified flag. The change dialog runs its own event loop, so change()
// queues the answer first and then presses the button; the lambda runs while that press is still
// in progress. Each lambda has to close the form itself, or the fixture records a failure and
// rejects it.
TEST_F(VariablesTest, AddCreatesVariableThenVariable2) {
    settle();
    press("buttonLiadd");
    EXPECT_EQ(names(), (Names{"Variable"}));
    EXPECT_EQ(shown(VarListModel::ValueColumn), QStringList{QStringLiteral("(Leer)")});
    EXPECT_TRUE(document->Modified());
    // The new entry is not selected, and no dialog opens.
    EXPECT_TRUE(view->selectionModel()->selectedRows().isEmpty());
    // The plain name is taken by now, so the second entry gets a number, and counting starts at 2,
    // not at 1.
    press("buttonLiadd");
    EXPECT_EQ(names(), (Names{"Variable", "Variable2"}));
    EXPECT_EQ(shown(VarListModel::NameColumn),
              (QStringList{QStringLiteral("Variable"), QStringLiteral("Variable2")}));
    EXPECT_TRUE(dialogs.calls.empty());
}

// The search for a free name ignores case: "variable" blocks "Variable", so the next entry becomes
// "Variable2" although no entry is spelled "Variable" any more.
TEST_F(VariablesTest, AnEntryRenamedToLowerCaseStillCountsForTheNextName) {
    press("buttonLiadd");
    change(0, [](Tvlistform& form) {
        nameField(form)->setText(QStringLiteral("variable"));
        clickButton(form, "Button1");
    });
    EXPECT_EQ(names(), (Names{"variable"}));
    press("buttonLiadd");
    EXPECT_EQ(names(), (Names{"variable", "Variable2"}));
}

TEST_F(VariablesTest, ANameAnotherEntryHasIsRefusedAndTheDialogStaysOpen) {
    variables().Add("Alpha", "1", false);
    variables().Add("Beta", "2", false);
    variables().Add("Gamma", "3", false);
    settle();
    // Both names differ from the existing ones only in case, and they belong to the entries before
    // and after the changed row 1, so the comparison has to cover the list on both sides of it.
    for (const QString& taken : {QStringLiteral("alpha"), QStringLiteral("GAMMA")}) {
        SCOPED_TRACE(taken.toStdString());
        // Drops the message recorded in the round before; otherwise the second round would compare
        // two messages with a list of one.
        dialogs.calls.clear();
        change(1, [&](Tvlistform& form) {
            nameField(form)->setText(taken);
            clickButton(form, "Button1");
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::Message),
                      QStringList{QStringLiteral("Variablenname bereits vorhanden")});
            // After a refusal the form is still open, so it is cancelled here. The entry must then
            // be as it was, and the document must still count as unmodified.
            clickButton(form, "Button2");
        });
        EXPECT_EQ(names(), (Names{"Alpha", "Beta", "Gamma"}));
        EXPECT_FALSE(document->Modified());
    }
    // Its own name is accepted, and even an unchanged OK counts as a change.
    dialogs.calls.clear();
    change(1, [](Tvlistform& form) { clickButton(form, "Button1"); });
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(names(), (Names{"Alpha", "Beta", "Gamma"}));
    EXPECT_TRUE(document->Modified());
}

TEST_F(VariablesTest, TheNameIsTrimmedOfBlanksAndDollarSigns) {
    struct TrimCase {
        QString typed;
        std::string stored;
    };
    // Trimming takes more than blanks and dollar signs from the ends, as the last case shows: the
    // leading !"# and the trailing # go, while the blank between the two words stays. A name of
    // dollar signs only shrinks to an empty one, which is accepted and stored.
    const TrimCase cases[] = {
        {QStringLiteral(" $Logo$ "), "Logo"},
        {QStringLiteral("$$"), ""},
        {QStringLiteral("!\"#Logo Bild#"), "Logo Bild"},
    };
    variables().Add("Entry", "", false);
    for (const TrimCase& trim : cases) {
        SCOPED_TRACE(trim.typed.toStdString());
        change(0, [&](Tvlistform& form) {
            nameField(form)->setText(trim.typed);
            clickButton(form, "Button1");
        });
        EXPECT_EQ(names(), (Names{trim.stored}));
    }
}

TEST_F(VariablesTest, ADeclaredEntrysNameIsReadOnlyAndItsValueCanBeChanged) {
    variables().Add("Own", "", false);
    // Declaring "$Logo$" appends an entry named without the dollar signs, after the own entry. Row
    // 1 is therefore the declared one and row 0 the user's.
    variables().ApplyVarList("$Logo$");
    settle();
    ASSERT_EQ(names(), (Names{"Own", "Logo"}));
    change(1, [](Tvlistform& form) {
        QLineEdit* name = nameField(form);
        EXPECT_EQ(name->text(), QStringLiteral("Logo"));
        EXPECT_TRUE(name->isReadOnly());
        // Tab skips it, but a click reaches it, so that its name can be selected and copied.
        EXPECT_FALSE(name->focusPolicy() & Qt::TabFocus);
        // A read-only name is painted in the button colour instead of the usual field background.
        EXPECT_EQ(name->palette().color(QPalette::Base), name->palette().color(QPalette::Button));
        EXPECT_EQ(form.focusWidget(), valueField(form));
        QTest::mouseClick(name, Qt::LeftButton);
        EXPECT_EQ(form.focusWidget(), name);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(name->selectedText(), QStringLiteral("Logo"));
        // Although Tab does not stop at the name, the name keeps its place in the focus chain:
        // leaving it with Tab leads on to the value.
        QTest::keyClick(name, Qt::Key_Tab);
        EXPECT_EQ(form.focusWidget(), valueField(form));
        typeText(valueField(form), QStringLiteral("logo.gif"));
        clickButton(form, "Button1");
    });
    EXPECT_EQ(variables().Entry(1).Data.Value, "logo.gif");
    EXPECT_TRUE(variables().Entry(1).Data.Declared);
    EXPECT_TRUE(document->Modified());

    // An own entry: the name is editable, white and has the focus.
    change(0, [](Tvlistform& form) {
        // Row 0 is opened after the declared entry, so this also shows that the read-only state
        // does not carry over from one dialog to the next.
        QLineEdit* name = nameField(form);
        EXPECT_FALSE(name->isReadOnly());
        EXPECT_NE(name->palette().color(QPalette::Base), name->palette().color(QPalette::Button));
        EXPECT_EQ(form.focusWidget(), name);
        clickButton(form, "Button2");
    });
}

TEST_F(VariablesTest, ATwoLineValueShowsItsFirstLineAndLoeschenEmptiesIt) {
    variables().Add("Text", "", false);
    settle();
    change(0, [](Tvlistform& form) {
        QPlainTextEdit* value = valueField(form);
        typeText(value, QStringLiteral("first"));
        // Return inside the value field starts a new line and does not press OK. The break is
        // stored as "\r\n" and comes back as "\n" when the dialog is opened again.
        QTest::keyClick(value, Qt::Key_Return);
        typeText(value, QStringLiteral("second"));
        clickButton(form, "Button1");
    });
    EXPECT_EQ(variables().Entry(0).Data.Value, "first\r\nsecond");
    EXPECT_EQ(shown(VarListModel::ValueColumn), QStringList{QStringLiteral("first")});

    change(0, [](Tvlistform& form) {
        EXPECT_EQ(valueField(form)->toPlainText(), QStringLiteral("first\nsecond"));
        // Button3 only empties the field in the open form. The stored value changes when Button1
        // confirms it.
        clickButton(form, "Button3");
        EXPECT_TRUE(valueField(form)->toPlainText().isEmpty());
        EXPECT_TRUE(form.isVisible());
        clickButton(form, "Button1");
    });
    EXPECT_EQ(variables().Entry(0).Data.Value, "");
    EXPECT_EQ(shown(VarListModel::ValueColumn), QStringList{QStringLiteral("(Leer)")});
}

TEST_F(VariablesTest, CancellingTheDialogChangesNothing) {
    variables().Add("Name", "Wert", false);
    settle();
    change(0, [](Tvlistform& form) {
        nameField(form)->setText(QStringLiteral("Other"));
        // Neither Escape nor Enter closes the dialog by itself.
        QTest::keyClick(nameField(form), Qt::Key_Escape);
        QTest::keyClick(nameField(form), Qt::Key_Return);
        EXPECT_TRUE(form.isVisible());
        clickButton(form, "Button2");
    });
    EXPECT_EQ(names(), (Names{"Name"}));
    EXPECT_EQ(variables().Entry(0).Data.Value, "Wert");
    EXPECT_FALSE(document->Modified());
    // Closing the window counts as cancelling. Nothing was typed here, but an OK without changes
    // would set Modified too, so the flag tells the two apart.
    change(0, [](Tvlistform& form) { form.close(); });
    EXPECT_FALSE(document->Modified());
}

TEST_F(VariablesTest, TheDialogsLayoutTabOrderAndGuard) {
    variables().Add("Name", "", false);
    change(0, [this](Tvlistform& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("\u00C4ndern"));
        EXPECT_EQ(form.size(), QSize(240, 206));
        QWidget* order[] = {nameField(form), valueField(form),
                            form.findChild<QPushButton*>(QStringLiteral("Button1")),
                            form.findChild<QPushButton*>(QStringLiteral("Button2")),
                            form.findChild<QPushButton*>(QStringLiteral("Button3"))};
        // The next widget that Tab reaches: the next one in the focus chain that takes Tab.
        auto nextTabStop = [](QWidget* widget) {
            QWidget* next = widget->nextInFocusChain();
            // The focus chain is a ring, so the walk stops at the latest when it is back at its
            // start. It then returns the widget itself, which makes the comparison below fail
            // instead of looping for ever.
            while (next != widget && !((next->focusPolicy() & Qt::TabFocus) && next->isVisible())) {
                next = next->nextInFocusChain();
            }
            return next;
        };
        for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
            EXPECT_EQ(nextTabStop(order[i]), order[i + 1]) << i;
        }
        // The value refuses what the code page cannot hold, and says why.
        typeText(valueField(form), QStringLiteral("a\u0105b"));
        // U+0105 has no place in Windows-1252. Only that character is dropped; the "a" and "b"
        // typed around it stay.
        EXPECT_EQ(valueField(form)->toPlainText(), QStringLiteral("ab"));
        EXPECT_TRUE(window->statusBar()->currentMessage().contains(QStringLiteral("Windows-1252")));
        typeText(nameField(form), QStringLiteral("\u0105"));
        EXPECT_EQ(nameField(form)->text(), QStringLiteral("Name"));
        clickButton(form, "Button2");
    });
}

TEST_F(VariablesTest, DeleteOfTheToolbarSkipsDeclaredEntriesThePopupsDoesNot) {
    variables().Add("Own", "", false);
    variables().ApplyVarList("Logo");
    settle();
    EXPECT_FALSE(action("buttonLichange")->isEnabled());
    EXPECT_FALSE(action("buttonLidelete")->isEnabled());

    click(1); // declared, drawn bold
    EXPECT_TRUE(model->index(1, 0).data(Qt::FontRole).value<QFont>().bold());
    // Bold marks the name column alone; the value of a declared entry is drawn in the normal font.
    EXPECT_FALSE(model->index(1, 1).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(action("buttonLichange")->isEnabled());
    EXPECT_FALSE(action("buttonLidelete")->isEnabled());
    click(0);
    EXPECT_TRUE(action("buttonLidelete")->isEnabled());

    click(1);
    auto* popup = page->findChild<QMenu*>(QStringLiteral("PopupMenu2"));
    // The event carries the position in the viewport and on the screen. It is sent to the
    // viewport, as a real right click on the row would be.
    QContextMenuEvent event(QContextMenuEvent::Mouse, centreOf(1),
                            view->viewport()->mapToGlobal(centreOf(1)));
    QApplication::sendEvent(view->viewport(), &event);
    TRY_EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(action("popupLichange")->isEnabled());
    EXPECT_TRUE(action("popupLidelete")->isEnabled());
    action("popupLidelete")->trigger();
    // Triggering the action from code does not hide the menu. An open popup would take the mouse
    // clicks that follow.
    popup->close();
    EXPECT_EQ(names(), (Names{"Own"}));
    EXPECT_TRUE(document->Modified());

    // Toolbar delete of an own entry, without asking.
    click(0);
    press("buttonLidelete");
    EXPECT_TRUE(names().empty());
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_FALSE(action("buttonLidelete")->isEnabled());
}

TEST_F(VariablesTest, ThePopupWithoutASelectionOnlyAdds) {
    variables().Add("Own", "", false);
    // No row has been clicked, so there is nothing to select again and the entry commands have to
    // stay disabled.
    page->reselectEntry();
    page->PopupMenu2Popup();
    EXPECT_TRUE(action("popupLiadd")->isEnabled());
    EXPECT_FALSE(action("popupLichange")->isEnabled());
    EXPECT_FALSE(action("popupLidelete")->isEnabled());
    action("popupLiadd")->trigger();
    EXPECT_EQ(names(), (Names{"Own", "Variable"}));
}

TEST_F(VariablesTest, ReselectingRefreshesTheCommandsAfterDeclarationsChange) {
    variables().Add("Logo", "", false);
    click(0);
    EXPECT_TRUE(action("buttonLidelete")->isEnabled());
    // The declared name matches the entry that is already there. The entry turns into a declared
    // one in its place, and the selected row stays the same, so the commands are brought up to
    // date by reselectEntry().
    variables().ApplyVarList("Logo");
    page->reselectEntry();
    EXPECT_EQ(view->selectionModel()->selectedRows().size(), 1);
    EXPECT_FALSE(action("buttonLidelete")->isEnabled());
    // Disables the commands even though a row is still selected.
    page->disableEntryCommands();
    EXPECT_FALSE(action("buttonLichange")->isEnabled());
}

TEST_F(VariablesTest, ColumnsAndTheirWidths) {
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Variable"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Wert"));
    EXPECT_EQ(page->columnWidth(0), 100);
    EXPECT_EQ(page->columnWidth(1), 320);
    page->setColumnWidth(0, 140);
    page->setColumnWidth(1, 200);
    EXPECT_EQ(page->columnWidth(0), 140);
    EXPECT_EQ(page->columnWidth(1), 200);
    // A click on a heading does nothing: no sorting.
    variables().Add("b", "", false);
    // The names are added in descending order, so that any sorting would be visible in the result.
    variables().Add("a", "", false);
    QHeaderView* header = view->header();
    // The click lands ten pixels inside the section, because a press near its edge would grab the
    // resize handle.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionPosition(0) + 10, header->height() / 2));
    EXPECT_EQ(names(), (Names{"b", "a"}));
    EXPECT_EQ(shown(0), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
}

} // namespace
