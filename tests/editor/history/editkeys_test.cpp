// The document-changing keys and the clipboard with real key events in the main window: Delete,
// Insert, the moves with Ctrl and the arrows, renaming by F2 and double click, copy, cut, paste
// and duplicate (also between two windows, JSON from outside and bad text), and in the variables
// list Delete, Insert, Return and the moves; each change undone in one step.
#include "undofixture.h"

#include "menuclipboard.h"
#include "varlistmodel.h"
#include "vlistdlg.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QToolButton>

namespace {

class EditKeysTest : public UndoTest {
protected:
    // The menu below the root, one line an item: its depth and caption (Windows-1252).
    std::string outline(Tmainform& form) {
        std::string text;
        form.Document().Tree().ForEachPreOrder([&text](const MenuItem& each) {
            if (!each.IsRoot()) {
                text += std::to_string(each.Depth()) + each.Caption().str() + " ";
            }
        });
        return text;
    }
    std::string outline() { return outline(*window); }
    std::string selectedCaption() {
        const MenuItem* item = menuModel()->itemAt(menuTree()->currentIndex());
        return item != nullptr ? item->Caption().str() : "(none)";
    }
    void undo() { key(Qt::Key_Z, Qt::ControlModifier); }
    // The open caption editor; a closed one waits hidden for its deletion and does not count.
    QLineEdit* captionEditor() {
        QLineEdit* open = nullptr;
        (void)QTest::qWaitFor([&] {
            for (QLineEdit* editor : menuTree()->viewport()->findChildren<QLineEdit*>()) {
                if (editor->isVisible()) {
                    open = editor;
                }
            }
            return open != nullptr;
        });
        return open;
    }

    static constexpr const char* kShop = "1Startseite 1Sortiment 2Obst 3\xC4pfel 3Birnen 2Gem\xFCse 3Kohl "
                                         "3Lauch 2Brot 1Kontakt ";
};

TEST_F(EditKeysTest, DeleteAndInsertAreOneStepEach) {
    openShop();
    ASSERT_EQ(outline(), kShop);
    const std::string before = snapshot();
    select("Obst");
    key(Qt::Key_Delete);
    EXPECT_EQ(outline(), "1Startseite 1Sortiment 2Gem\xFC"
                         "se 3Kohl 3Lauch 2Brot 1Kontakt ");
    undo();
    EXPECT_EQ(snapshot(), before);

    // Insert adds at the end of the selected item's level and edits the caption at once.
    select("Kohl");
    key(Qt::Key_Insert);
    QLineEdit* editor = captionEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("Rueben"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits the edit once the key has been handled.
    TRY_EXPECT_EQ(outline(), "1Startseite 1Sortiment 2Obst 3\xC4pfel 3Birnen 2Gem\xFC"
                             "se 3Kohl 3Lauch 3Rueben 2Brot 1Kontakt ");
    undo(); // the rename
    undo(); // the add
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(saveEnabled());
}

TEST_F(EditKeysTest, CtrlAndTheArrowsMoveTheItemAsTheDropRulesAllow) {
    openShop();
    const std::string before = snapshot();
    select("Birnen");
    struct Step {
        Qt::Key key;
        const char* outline;
    };
    const Step steps[] = {
        {Qt::Key_Up,
         "1Startseite 1Sortiment 2Obst 3Birnen 3\xC4pfel 2Gem\xFCse 3Kohl 3Lauch 2Brot 1Kontakt "},
        // At the top of its level it stays.
        {Qt::Key_Up,
         "1Startseite 1Sortiment 2Obst 3Birnen 3\xC4pfel 2Gem\xFCse 3Kohl 3Lauch 2Brot 1Kontakt "},
        {Qt::Key_Down, kShop},
        // Out of "Obst", right after it; out of "Sortiment", right after that.
        {Qt::Key_Left,
         "1Startseite 1Sortiment 2Obst 3\xC4pfel 2Birnen 2Gem\xFCse 3Kohl 3Lauch 2Brot 1Kontakt "},
        {Qt::Key_Left,
         "1Startseite 1Sortiment 2Obst 3\xC4pfel 2Gem\xFCse 3Kohl 3Lauch 2Brot 1Birnen 1Kontakt "},
        // Into the sibling before it, as its last item.
        {Qt::Key_Right,
         "1Startseite 1Sortiment 2Obst 3\xC4pfel 2Gem\xFCse 3Kohl 3Lauch 2Brot 2Birnen 1Kontakt "},
        {Qt::Key_Right,
         "1Startseite 1Sortiment 2Obst 3\xC4pfel 2Gem\xFCse 3Kohl 3Lauch 2Brot 3Birnen 1Kontakt "},
    };
    int moves = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.outline);
        const std::string was = outline();
        key(step.key, Qt::ControlModifier);
        EXPECT_EQ(outline(), step.outline);
        EXPECT_EQ(selectedCaption(), "Birnen");
        moves += was != outline() ? 1 : 0;
    }
    // Each move one step back.
    for (int step = 0; step < moves; ++step) {
        undo();
    }
    EXPECT_EQ(snapshot(), before);

    // In sort mode an item keeps its level: Ctrl+Left and Ctrl+Right change nothing.
    QTest::mouseClick(child<QToolButton>("SpeedButton2"), Qt::LeftButton);
    select("Birnen");
    key(Qt::Key_Left, Qt::ControlModifier);
    key(Qt::Key_Up, Qt::ControlModifier);
    select("Birnen");
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(outline(),
              "1Startseite 1Sortiment 2Obst 3Birnen 3\xC4pfel 2Gem\xFCse 3Kohl 3Lauch 2Brot 1Kontakt ");
}

TEST_F(EditKeysTest, F2AndADoubleClickRename) {
    openShop();
    select("Brot");
    key(Qt::Key_F2);
    QLineEdit* editor = captionEditor();
    ASSERT_NE(editor, nullptr);
    // Named for a screen reader after the item it renames.
    EXPECT_EQ(editor->accessibleName(), QStringLiteral("Beschriftung von Brot"));
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Backwaren"));
    QTest::keyClick(editor, Qt::Key_Return);
    TRY_EXPECT_TRUE(outline().find("2Backwaren ") != std::string::npos);

    const QModelIndex kontakt = menuModel()->indexOf(&item("Kontakt"));
    // Through the window system, as a real double click comes: Qt makes it from two presses.
    const QPoint where =
        menuTree()->viewport()->mapTo(window.get(), menuTree()->visualRect(kontakt).center());
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, where);
    editor = captionEditor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Anfahrt"));
    QTest::keyClick(editor, Qt::Key_Return);
    TRY_EXPECT_TRUE(outline().find("1Anfahrt ") != std::string::npos);
    undo();
    undo();
    EXPECT_EQ(outline(), kShop);
}

TEST_F(EditKeysTest, CopyPasteCutAndDuplicateEachOneStep) {
    openShop();
    const std::string before = snapshot();
    select("Obst");
    key(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat(MenuClipboard::kMimeType));
    EXPECT_TRUE(data->text().contains(QStringLiteral("\"caption\": \"Äpfel\"")));
    EXPECT_EQ(snapshot(), before);

    // After the selected item, at its level, with the whole sub-tree and its links.
    select("Startseite");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(outline(), std::string("1Startseite 1Obst 2\xC4pfel 2Birnen ") + (kShop + 12));
    EXPECT_EQ(selectedCaption(), "Obst");
    EXPECT_EQ(item("Obst").Data()->Link, "obst.htm");
    EXPECT_EQ(window->Document().Tree().Root().Child(1)->Child(1)->Data()->Target, "unten");
    undo();
    EXPECT_EQ(snapshot(), before);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(outline(), std::string("1Startseite 1Obst 2\xC4pfel 2Birnen ") + (kShop + 12));
    undo();

    // Duplicate: right after the item itself.
    select("Kohl");
    key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(outline(),
              "1Startseite 1Sortiment 2Obst 3\xC4pfel 3Birnen 2Gem\xFCse 3Kohl 3Kohl 3Lauch 2Brot 1Kontakt ");
    undo();
    EXPECT_EQ(snapshot(), before);

    // Cut takes it away (one step), paste brings it back elsewhere (another).
    select("Gem\xFCse");
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(outline(), "1Startseite 1Sortiment 2Obst 3\xC4pfel 3Birnen 2Brot 1Kontakt ");
    select("Kontakt");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(outline(),
              "1Startseite 1Sortiment 2Obst 3\xC4pfel 3Birnen 2Brot 1Kontakt 1Gem\xFCse 2Kohl 2Lauch ");
    undo();
    undo();
    EXPECT_EQ(snapshot(), before);

    // The popup menu offers the same, with the keys beside its entries.
    select("Brot");
    key(Qt::Key_F10, Qt::ShiftModifier);
    auto* popup = child<QMenu>("PopupMenu1");
    TRY_EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(action("popupCopy")->isEnabled());
    EXPECT_EQ(action("popupPaste")->shortcut(), QKeySequence(QKeySequence::Paste));
    action("popupDuplicate")->trigger();
    popup->close();
    EXPECT_EQ(outline(),
              "1Startseite 1Sortiment 2Obst 3\xC4pfel 3Birnen 2Gem\xFCse 3Kohl 3Lauch 2Brot 2Brot 1Kontakt ");
}

TEST_F(EditKeysTest, ItemsMoveBetweenTwoWindowsOfOneProcess) {
    openShop();
    select("Sortiment");
    key(Qt::Key_C, Qt::ControlModifier);

    MainFormOptions options;
    options.dialogs = &dialogs;
    options.templatesFolder = templates;
    options.libraryFolders = QStringList();
    Tmainform second(std::move(options));
    second.show();
    second.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    auto* otherTree = second.findChild<MoveOnlyTreeView*>(QStringLiteral("TreeView1"));
    otherTree->setFocus();
    QTest::keyClick(otherTree, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(outline(second), "1Sortiment 2Obst 3\xC4pfel 3Birnen 2Gem\xFCse 3Kohl 3Lauch 2Brot ");
    EXPECT_TRUE(second.Document().Modified());
    // Undone there in one step; the first window keeps its menu.
    QTest::keyClick(otherTree, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(outline(second), "");
    EXPECT_FALSE(second.Document().Modified());
    EXPECT_EQ(outline(), kShop);
    second.close();
}

TEST_F(EditKeysTest, JsonFromOutsideIsPastedAndBadTextChangesNothing) {
    openShop();
    QGuiApplication::clipboard()->setText(QStringLiteral(
        "[{\"caption\": \"Über uns\", \"link\": \"ueber.htm\", \"children\": [{\"caption\": \"Team\"}]},"
        " {\"caption\": \"Impressum\", \"link\": \"impressum.htm\", \"target\": \"_top\"}]"));
    select("Startseite");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(outline(), std::string("1Startseite 1\xDC"
                                     "ber uns 2Team 1Impressum ") +
                             (kShop + 12));
    EXPECT_EQ(item("Impressum").Data()->Target, "_top");
    undo();
    EXPECT_EQ(outline(), kShop);

    const std::string before = snapshot();
    const int steps = static_cast<int>(dialogs.calls.size());
    for (const char* bad : {"Einkaufsliste: Brot, Milch", "[{\"caption\": \"A\"", "[{\"name\": \"A\"}]"}) {
        SCOPED_TRACE(bad);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(bad));
        key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(snapshot(), before);
        EXPECT_FALSE(saveEnabled());
    }
    const QStringList messages = dialogs.texts(ScriptedDialogs::Kind::Message);
    ASSERT_EQ(messages.size() - steps, 3);
    for (const QString& message : messages) {
        EXPECT_TRUE(message.startsWith(QStringLiteral("Die Zwischenablage enthält keine Menüpunkte")))
            << message.toStdString();
    }
    EXPECT_TRUE(messages.at(1).contains(QStringLiteral("Zeile 1, Spalte")));
}

TEST_F(EditKeysTest, VariablesListKeys) {
    openShop();
    showPage(1, 2);
    const std::string before = snapshot();
    auto* list = child<MoveOnlyTreeView>("ListView1");
    auto* model = static_cast<VarListModel*>(list->model());
    const auto names = [this] {
        std::string text;
        const TParseList& variables = window->Document().Variables();
        for (int index = 0; index < variables.Count(); ++index) {
            text += variables.Entry(index).Name + " ";
        }
        return text;
    };
    list->setFocus();
    list->selectionModel()->setCurrentIndex(model->index(0, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    key(Qt::Key_Insert);
    EXPECT_EQ(names(), "Logo Farbe Variable ");
    key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(names(), "Logo Variable Farbe ");
    key(Qt::Key_Up, Qt::ControlModifier);
    key(Qt::Key_Up, Qt::ControlModifier); // at the top it stays
    EXPECT_EQ(names(), "Variable Logo Farbe ");
    key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(names(), "Logo Variable Farbe ");
    key(Qt::Key_Delete);
    EXPECT_EQ(names(), "Logo Farbe ");
    for (int step = 0; step < 5; ++step) {
        undo();
    }
    EXPECT_EQ(snapshot(), before);

    // Return opens the entry's dialog.
    list->setFocus();
    list->selectionModel()->setCurrentIndex(model->index(1, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QString opened;
    QTimer::singleShot(0, [&opened] {
        if (auto* dialog = qobject_cast<Tvlistform*>(QApplication::activeModalWidget())) {
            opened = dialog->windowTitle();
            dialog->reject();
        }
    });
    key(Qt::Key_Return);
    EXPECT_EQ(opened, QStringLiteral("Ändern"));
    EXPECT_EQ(snapshot(), before);
}

} // namespace
