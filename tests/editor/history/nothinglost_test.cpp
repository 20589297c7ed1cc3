// Nothing the user did is lost without a word: typed values are stored before saving and closing,
// a damaged project is never overwritten, and the history starts afresh with each document.
#include "layoutpage.h"
#include "undofixture.h"

#include <QPushButton>

namespace {

// The document of a project file as the engine loads it.
struct LoadedProject {
    explicit LoadedProject(const std::filesystem::path& path, const std::filesystem::path& templates)
        : host(templates) {
        int format = FormatBinaryV11;
        document.LoadProject(path, format);
    }
    RecordingHost host;
    MenuTree tree;
    ThwHTML document{tree, host, [](bool) {}};
};

} // namespace

class NothingLost : public UndoTest {
protected:
    void typeTitleWithoutEnter(const QString& title) {
        showPage(1, 1);
        auto* view = child<QTreeView>("TreeView2");
        tOIC& inspector = window->findChild<LayoutPage*>()->inspector();
        const QRect rect = view->visualRect(inspector.indexOfRow(15));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          view->viewport()->mapTo(window.get(), QPoint(40, rect.center().y())));
        TRY_EXPECT_EQ(inspector.LastSelected(), 15);
        auto* edit = child<QLineEdit>("Edit1");
        edit->selectAll();
        QTest::keyClicks(edit, title);
    }
};

TEST_F(NothingLost, ATitleTypedWithoutEnterIsSavedByCtrlS) {
    openShop();
    typeTitleWithoutEnter(QStringLiteral("Neuer Titel"));
    EXPECT_FALSE(window->Document().Modified());
    TRY_EXPECT_TRUE(saveEnabled());
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(LoadedProject(shopFile, templates).document.GetStringValue(1), "Neuer Titel");
    EXPECT_FALSE(window->Document().Modified());
    EXPECT_EQ(action("BtnUndo")->toolTip(), QStringLiteral("Rückgängig: Ändern von „Titel“"));
}

TEST_F(NothingLost, AnInvalidColourTypedStopsTheSaveWithItsMessage) {
    openShop();
    showPage(1, 1);
    auto* view = child<QTreeView>("TreeView2");
    tOIC& inspector = window->findChild<LayoutPage*>()->inspector();
    const auto clickRow = [&](int row, bool twice) {
        const QRect rect = view->visualRect(inspector.indexOfRow(row));
        const QPoint point = view->viewport()->mapTo(window.get(), QPoint(40, rect.center().y()));
        twice ? QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, point)
              : QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
        QApplication::processEvents();
    };
    clickRow(7, true);
    clickRow(8, false);
    TRY_EXPECT_EQ(inspector.LastSelected(), 8);
    QTest::keyClicks(child<QLineEdit>("Edit1"), QStringLiteral("FF00"));
    const std::string before = savedBytes();
    TRY_EXPECT_TRUE(saveEnabled());
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::Message), QStringList{QStringLiteral("Ungültiger Wert!")});
    EXPECT_EQ(savedBytes(), before);
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), QStringLiteral("FF00"));
}

TEST_F(NothingLost, ALinkTypedIsInTheSaveQuestionWhenTheWindowCloses) {
    openShop();
    select("Startseite");
    auto* link = child<QLineEdit>("menulink");
    link->selectAll();
    QTest::keyClicks(link, QStringLiteral("neu.htm"));
    dialogs.answers.push_back(UserDialogs::Answer::Yes);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::YesNoCancel),
              QStringList{QStringLiteral("Möchten Sie Änderungen in \"laden.pvb\" speichern?")});
    window.reset();
    LoadedProject saved(shopFile, templates);
    EXPECT_EQ(saved.tree.Root().Child(0)->Data()->Link, "neu.htm");
}

TEST_F(NothingLost, ALinkTypedIsStoredWhenAnotherItemIsSelectedAsOneStep) {
    openShop();
    select("Startseite");
    QTest::keyClicks(child<QLineEdit>("menulink"), QStringLiteral("#oben"));
    select("Kontakt");
    EXPECT_EQ(item("Startseite").Data()->Link, "index.htm#oben");
    EXPECT_EQ(window->history().count(), 1);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(binarySnapshot(), savedBytes());
}

// A link typed for an item that is then deleted comes back with the item's undo.
TEST_F(NothingLost, ALinkTypedForADeletedItemComesBackWithIt) {
    openShop();
    select("Kontakt");
    QTest::keyClicks(child<QLineEdit>("menulink"), QStringLiteral("#karte"));
    press("commandBar", "buttonTiDelete");
    EXPECT_EQ(window->history().count(), 2);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(item("Kontakt").Data()->Link, "kontakt.htm#karte");
}

// A caption being edited in the tree when "Speichern" comes is stored first.
TEST_F(NothingLost, ACaptionBeingEditedIsSaved) {
    openShop();
    select("Kontakt");
    key(Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Impressum"));
    UserDialogs::SaveChoice choice;
    choice.path = qtPath(folder / "neu.pvb");
    choice.fileType = FormatBinaryV11;
    dialogs.saveChoices.push_back(choice);
    window->BtnSaveAsClick();
    EXPECT_EQ(window->Document().Tree().Root().Child(2)->Caption(), "Impressum");
    EXPECT_EQ(LoadedProject(folder / "neu.pvb", templates).tree.Root().Child(2)->Caption(), "Impressum");
}

TEST_F(NothingLost, ADamagedFileIsNeverOverwritten) {
    std::string damaged;
    for (int i = 0; i < 100; ++i) {
        damaged.push_back(static_cast<char>((i * 149 + 71) % 256));
    }
    const std::filesystem::path corrupt = folder.write("corrupt.pvb", damaged);
    Tmainform& form = openWindow();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.openProject(qtPath(corrupt));
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::Message),
              QStringList{QStringLiteral("corrupt.pvb: Diese Datei ist kein Pavonet-Projekt.")});
    EXPECT_TRUE(form.CurrentFile().isEmpty());

    press("commandBar", "buttonTiadd");
    key(Qt::Key_Escape);
    ASSERT_TRUE(saveEnabled());
    // "Speichern" asks for a name as for a new menu; cancelled, nothing is written.
    dialogs.saveChoices.push_back(std::nullopt);
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.count(ScriptedDialogs::Kind::SaveFile), 1);
    EXPECT_TRUE(dialogs.calls.back().fileName.isEmpty());
    EXPECT_EQ(ReadFileBytes(corrupt), damaged);
    EXPECT_FALSE(std::filesystem::exists(folder / "corrupt.pvs"));
    EXPECT_FALSE(std::filesystem::exists(folder / "corrupt.pvv"));
    EXPECT_TRUE(form.Document().Modified());
}

TEST_F(NothingLost, NewAndOpenStartAnEmptyHistory) {
    Tmainform& form = openShop();
    select("Kontakt");
    press("commandBar", "buttonTiDelete");
    ASSERT_TRUE(action("BtnUndo")->isEnabled());
    dialogs.answers.push_back(UserDialogs::Answer::No);
    form.BtnNewClick();
    EXPECT_EQ(form.history().count(), 0);
    EXPECT_FALSE(action("BtnUndo")->isEnabled());
    EXPECT_FALSE(form.Document().Modified());

    press("commandBar", "buttonTiadd");
    key(Qt::Key_Escape);
    dialogs.answers.push_back(UserDialogs::Answer::No);
    form.openProject(qtPath(shopFile));
    EXPECT_EQ(form.history().count(), 0);
    EXPECT_FALSE(action("BtnRedo")->isEnabled());
    EXPECT_EQ(binarySnapshot(), savedBytes());
}

// The saved state moves with each save: undoing past it marks the document again.
TEST_F(NothingLost, TheModifiedMarkFollowsTheSavedState) {
    Tmainform& form = openShop();
    const QString saved = QStringLiteral("laden.pvb - Pavonet");
    const QString marked = QStringLiteral("laden.pvb* - Pavonet");
    EXPECT_EQ(shownTitle(form), saved);
    select("Kontakt");
    press("commandBar", "buttonTiDelete");
    EXPECT_EQ(shownTitle(form), marked);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(form.Document().Modified());
    EXPECT_EQ(shownTitle(form), saved);
    const std::string withoutContact = savedBytes();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(form.Document().Modified());
    EXPECT_TRUE(saveEnabled());
    EXPECT_EQ(shownTitle(form), marked);
    EXPECT_NE(binarySnapshot(), withoutContact);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(form.Document().Modified());
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(shownTitle(form), saved);
    EXPECT_EQ(binarySnapshot(), withoutContact);
}

// The mark is Qt's: the title holds the placeholder, and a file name holding one shows it as it is.
TEST_F(NothingLost, TheModifiedMarkIsTheTitlesPlaceholder) {
    Tmainform& form = openWindow();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Pavonet[*]"));
    EXPECT_EQ(shownTitle(form), QStringLiteral("Pavonet"));
    form.openProject(qtPath(writeProject("a[*]b.pvb")));
    EXPECT_EQ(shownTitle(form), QStringLiteral("a[*]b.pvb - Pavonet"));
    addItems(1);
    EXPECT_EQ(shownTitle(form), QStringLiteral("a[*]b.pvb* - Pavonet"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("a[*]b.pvb* - Pavonet"));
}

// A project whose template set declares variables it lacks gets them as part of opening it: it
// opens unmodified with nothing to undo, closes without a question, and undoing a change brings
// back that loaded state, unmodified again.
TEST_F(NothingLost, AProjectCompletedByItsTemplateWhenOpenedIsUnmodified) {
    ProjectContent content;
    content.templateName = "Beta";
    const auto path = writeProject("beta.pvb", content);
    Tmainform& form = openWindow();
    form.openProject(qtPath(path));
    EXPECT_EQ(form.Document().Variables().Count(), 2);
    EXPECT_FALSE(form.Document().Modified());
    EXPECT_FALSE(form.isWindowModified());
    EXPECT_FALSE(saveEnabled());
    EXPECT_FALSE(action("BtnUndo")->isEnabled());
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    press("commandBar", "buttonTiadd");
    key(Qt::Key_Escape);
    EXPECT_TRUE(form.isWindowModified());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(form.Document().Modified());
    EXPECT_FALSE(form.isWindowModified());
    EXPECT_FALSE(saveEnabled());
    dialogs.calls.clear();
    form.close();
    EXPECT_TRUE(dialogs.calls.empty());
    window.reset();
}

// Every caption, link, target and link ID of a deleted sub-tree comes back, in its place.
TEST_F(NothingLost, UndoneDeleteBringsBackEveryLinkId) {
    openShop();
    window->Document().AssignLinkIDs();
    std::vector<std::string> before;
    window->Document().Tree().ForEachPreOrder([&](MenuItem& each) {
        if (const TMTItem* record = each.Data()) {
            before.push_back(each.Caption() + "|" + record->Link.str() + "|" + record->Target.str() + "|" +
                             record->LinkID.str());
        }
    });
    select("Sortiment");
    press("commandBar", "buttonTiDelete");
    key(Qt::Key_Z, Qt::ControlModifier);
    std::vector<std::string> after;
    window->Document().Tree().ForEachPreOrder([&](MenuItem& each) {
        if (const TMTItem* record = each.Data()) {
            after.push_back(each.Caption() + "|" + record->Link.str() + "|" + record->Target.str() + "|" +
                            record->LinkID.str());
        }
    });
    EXPECT_EQ(after, before);
    EXPECT_FALSE(before.at(1).ends_with("|"));
}

TEST_F(NothingLost, GenerationSaysWhatItWrote) {
    for (const char* snippet : {"Header.txt", "Footer.txt", "a_MenuPoint.txt", "a_MPOpen.txt",
                                "a_MPParent.txt", "a_SubMenuEnd.txt", "a_Separator.txt"}) {
        folder.write(std::filesystem::path("templates/Alpha") / snippet, "<p>$Caption$</p>\r\n");
    }
    Tmainform& form = openShop();
    // Without a file name nothing is written, and the status bar says why.
    showPage(1, 0);
    fileNameEdit()->clear();
    key(Qt::Key_F9);
    EXPECT_EQ(statusText(),
              QStringLiteral("Keine Datei geschrieben: Kein Dateiname zum Speichern angegeben"));
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::Message),
              QStringList{QStringLiteral("Kein Dateiname zum Speichern angegeben")});

    const std::filesystem::path output = folder / "site" / "menu.htm";
    std::filesystem::create_directories(output.parent_path());
    fileNameEdit()->setText(qtPath(output));
    key(Qt::Key_F9);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(output.parent_path())) {
        ++files;
    }
    ASSERT_GT(files, 1);
    EXPECT_EQ(statusText(),
              QStringLiteral("Menü erstellt: %1 (%2 Dateien geschrieben)").arg(qtPath(output)).arg(files));
    (void)form;
}

// Typing into "Dateiname:" is one step; typed back to what was saved, the step goes.
TEST_F(NothingLost, TypingBackToTheSavedFileNameLeavesNoStep) {
    Tmainform& form = openShop();
    showPage(1, 0);
    QLineEdit* field = fileNameEdit();
    field->setFocus();
    field->end(false);
    QTest::keyClicks(field, QStringLiteral("xy"));
    EXPECT_EQ(form.history().count(), 1);
    EXPECT_TRUE(form.Document().Modified());
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(form.history().count(), 0);
    EXPECT_FALSE(form.Document().Modified());
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(binarySnapshot(), savedBytes());
}

// While a field holds typing not yet stored, Ctrl+Z takes back that typing in the field itself;
// once nothing is pending there, it goes to the document's history.
TEST_F(NothingLost, CtrlZInAFieldWithTypingUndoesTheTypingFirst) {
    openShop();
    select("Kontakt");
    press("commandBar", "buttonTiDelete");
    select("Startseite");
    auto* link = child<QLineEdit>("menulink");
    link->setFocus();
    link->end(false);
    QTest::keyClicks(link, QStringLiteral("#x"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(link->text(), QStringLiteral("index.htm"));
    EXPECT_EQ(window->Document().Tree().Root().ChildCount(), 2);
    QTest::mouseClick(child<QPushButton>("BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(window->history().count(), 2);
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->Document().Tree().Root().ChildCount(), 3);
    EXPECT_EQ(binarySnapshot(), savedBytes());
}

// "Rückgängig" while the caption of a just added item is still being edited takes back the add,
// with a typed caption as well.
TEST_F(NothingLost, UndoWhileTheNewCaptionIsEdited) {
    openShop();
    select("Kontakt");
    press("commandBar", "buttonTiadd");
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    window->undoStep();
    EXPECT_EQ(binarySnapshot(), savedBytes());
    EXPECT_FALSE(window->Document().Modified());

    press("commandBar", "buttonTiadd");
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Impressum"));
    // The typed caption is stored first, and joins the add: one step takes back both.
    window->undoStep();
    EXPECT_EQ(window->Document().Tree().Root().ChildCount(), 3);
    EXPECT_EQ(binarySnapshot(), savedBytes());
    window->redoStep();
    EXPECT_EQ(window->Document().Tree().Root().ChildCount(), 4);
    EXPECT_EQ(window->Document().Tree().Root().Child(3)->Caption(), "Impressum");
}

// A caption given after the add was saved is a step of its own: the saved state stays one the
// history can go back to.
TEST_F(NothingLost, ACaptionGivenAfterTheAddWasSavedIsAStepOfItsOwn) {
    Tmainform& form = openShop();
    select("Kontakt");
    press("commandBar", "buttonTiadd");
    key(Qt::Key_Escape);
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(form.Document().Modified());
    const std::string withItem = savedBytes();
    key(Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Impressum"));
    QTest::keyClick(editor, Qt::Key_Return);
    TRY_EXPECT_EQ(form.history().count(), 2);
    EXPECT_TRUE(form.Document().Modified());
    EXPECT_EQ(form.history().undoText(), QStringLiteral("Umbenennen von „Menüpunkt“"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(form.Document().Modified());
    EXPECT_EQ(binarySnapshot(), withItem);
}
