// Several menu items selected with Ctrl and Shift: delete, cut, copy and paste, duplicate, drag
// and the keyboard moves act on all of them (on a parent only when its child is selected too),
// each as one undo step that takes the whole document back.
#include "undofixture.h"

#include <QClipboard>

#include <functional>
#include <string>
#include <vector>

namespace {

// The menu as captions, a sub-menu in brackets: "A, B(C, D), E".
std::string outline(const MenuItem& parent) {
    std::string text;
    for (int index = 0; index < parent.ChildCount(); ++index) {
        const MenuItem& child = *parent.Child(index);
        // The separator goes before every child but the first, so a level neither starts nor ends
        // with a comma.
        text += (index > 0 ? ", " : "") + child.Caption().str();
        // An item that has lost its last child is written without brackets. After Ctrl+Left on
        // Kohl and Lauch their old parent therefore reads as a plain "Gem\xFCse".
        if (child.HasChildren()) {
            text += "(" + outline(child) + ")";
        }
    }
    return text;
}

} // namespace

class MultiSelectionTest : public UndoTest {
public:
    // One row of the table: the captions in the order they are clicked, what is done to them, the
    // expected text of the undo step and the expected outline. The action receives the test as an
    // argument, so the lambdas in the table need no captures.
    struct Case {
        const char* name;
        std::vector<std::string> selected;
        std::function<void(MultiSelectionTest&)> action;
        QString step;
        std::string after;
    };

    // Adds the item to the selection with a Ctrl click.
    void ctrlClick(const std::string& caption) {
        const QModelIndex index = menuModel()->indexOf(&item(caption));
        // visualRect() is empty for a row that is not laid out in view, and the click would miss
        // it, so the row is scrolled into view first.
        menuTree()->scrollTo(index);
        QTest::mouseClick(menuTree()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          menuTree()->visualRect(index).center());
    }
    // Needs at least one caption, because front() is taken unchecked. A Ctrl click on a row
    // already selected takes it out again, so a caption given twice fails the count at the end.
    // That assertion leaves only this method; the calling test runs on.
    void selectAll(const std::vector<std::string>& captions) {
        select(captions.front());
        for (std::size_t index = 1; index < captions.size(); ++index) {
            ctrlClick(captions[index]);
        }
        ASSERT_EQ(menuTree()->selectionModel()->selectedRows().size(),
                  static_cast<qsizetype>(captions.size()));
    }
    std::string menu() { return outline(window->Document().Tree().Root()); }
    // Drags the selected items onto target; whether the tree took the drag there.
    bool dropSelectionOnto(const std::string& target) {
        const QModelIndex over = menuModel()->indexOf(&item(target));
        menuTree()->scrollTo(over);
        // No QDrag takes over the data here, so the unique_ptr frees it once the drop has been
        // delivered.
        const std::unique_ptr<QMimeData> mime(
            menuModel()->mimeData(menuTree()->selectionModel()->selectedRows()));
        EXPECT_NE(mime, nullptr);
        // EXPECT_NE does not stop the method, so null is tested again before the data is
        // dereferenced.
        return mime != nullptr && dropData(menuTree(), *mime, menuTree()->visualRect(over).center());
    }
};

// The umlauts are single bytes. Each hex escape ends where it should because the next letter, "p"
// or "s", is not a hex digit.
constexpr const char* kShop =
    "Startseite, Sortiment(Obst(\xC4pfel, Birnen), Gem\xFCse(Kohl, Lauch), Brot), Kontakt";

TEST_F(MultiSelectionTest, EachActionOnSeveralItemsIsOneStepThatUndoesWhole) {
    // The selections are mostly clicked out of menu order, while the results keep menu order.
    // Delete names 2 items for 3 selected, since "\xC4pfel" goes with Obst. Ctrl+Up depends on the
    // order of the moves: from Obst, Gem\xFCse, Brot, raising Gem\xFCse and then Brot gives
    // Gem\xFCse, Brot, Obst, whereas Brot first would end where it began.
    const std::vector<Case> cases = {
        {"delete, the child inside a selected parent going with it",
         {"Obst", "Kontakt", "\xC4pfel"},
         [](MultiSelectionTest& test) { test.key(Qt::Key_Delete); },
         QStringLiteral("Löschen von 2 Menüpunkten"),
         "Startseite, Sortiment(Gem\xFCse(Kohl, Lauch), Brot)"},
        {"cut",
         {"Kohl", "Birnen"},
         [](MultiSelectionTest& test) {
             test.key(Qt::Key_X, Qt::ControlModifier);
             // Kohl was clicked first but Birnen stands earlier in the menu, so its text has to
             // come first on the clipboard.
             const QString text = QGuiApplication::clipboard()->text();
             EXPECT_LT(text.indexOf(QStringLiteral("Birnen")), text.indexOf(QStringLiteral("Kohl")))
                 << text.toStdString();
         },
         QStringLiteral("Ausschneiden von 2 Menüpunkten"),
         "Startseite, Sortiment(Obst(\xC4pfel), Gem\xFCse(Lauch), Brot), Kontakt"},
        {"copy, then paste after another item",
         {"Kontakt", "Obst"},
         [](MultiSelectionTest& test) {
             test.key(Qt::Key_C, Qt::ControlModifier);
             // Moves the selection off the copied items, so that the paste lands behind
             // Startseite. Obst comes before Kontakt there, although Kontakt was clicked first.
             test.select("Startseite");
             test.key(Qt::Key_V, Qt::ControlModifier);
         },
         QStringLiteral("Einfügen von 2 Menüpunkten"),
         "Startseite, Obst(\xC4pfel, Birnen), Kontakt, Sortiment(Obst(\xC4pfel, Birnen), Gem\xFCse(Kohl, "
         "Lauch), Brot), Kontakt"},
        {"duplicate",
         {"Lauch", "Startseite"},
         [](MultiSelectionTest& test) { test.key(Qt::Key_D, Qt::ControlModifier); },
         QStringLiteral("Duplizieren von 2 Menüpunkten"),
         "Startseite, Startseite, Sortiment(Obst(\xC4pfel, Birnen), Gem\xFCse(Kohl, Lauch, Lauch), Brot), "
         "Kontakt"},
        {"drag in move mode, in the order they stood in",
         {"Kontakt", "Birnen", "Brot"},
         [](MultiSelectionTest& test) { EXPECT_TRUE(test.dropSelectionOnto("Startseite")); },
         QStringLiteral("Verschieben von 3 Menüpunkten"),
         "Startseite(Birnen, Brot, Kontakt), Sortiment(Obst(\xC4pfel), Gem\xFCse(Kohl, Lauch))"},
        {"Ctrl+Up",
         {"Gem\xFCse", "Kontakt", "Brot"},
         [](MultiSelectionTest& test) { test.key(Qt::Key_Up, Qt::ControlModifier); },
         QStringLiteral("Verschieben von 3 Menüpunkten"),
         "Startseite, Kontakt, Sortiment(Gem\xFCse(Kohl, Lauch), Brot, Obst(\xC4pfel, Birnen))"},
        {"Ctrl+Down, the last one first",
         {"Obst", "Gem\xFCse"},
         [](MultiSelectionTest& test) { test.key(Qt::Key_Down, Qt::ControlModifier); },
         QStringLiteral("Verschieben von 2 Menüpunkten"),
         "Startseite, Sortiment(Brot, Obst(\xC4pfel, Birnen), Gem\xFCse(Kohl, Lauch)), Kontakt"},
        {"Ctrl+Left, keeping their order",
         {"Kohl", "Lauch"},
         [](MultiSelectionTest& test) { test.key(Qt::Key_Left, Qt::ControlModifier); },
         QStringLiteral("Verschieben von 2 Menüpunkten"),
         "Startseite, Sortiment(Obst(\xC4pfel, Birnen), Gem\xFCse, Kohl, Lauch, Brot), Kontakt"},
        {"Ctrl+Right, both into the item before them",
         {"Gem\xFCse", "Brot"},
         [](MultiSelectionTest& test) { test.key(Qt::Key_Right, Qt::ControlModifier); },
         QStringLiteral("Verschieben von 2 Menüpunkten"),
         "Startseite, Sortiment(Obst(\xC4pfel, Birnen, Gem\xFCse(Kohl, Lauch), Brot)), Kontakt"},
    };
    openShop();
    ASSERT_EQ(menu(), kShop);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string before = snapshot();
        // The position in the stack is compared, not the number of steps: an undone step stays in
        // the stack for redo until the next one replaces it.
        const int steps = window->history().stack().index();
        selectAll(each.selected);
        menuTree()->setFocus();
        each.action(*this);
        // Has to come before the helper below, which undoes the step and so brings the old menu
        // back.
        EXPECT_EQ(menu(), each.after);
        expectOneStepThatUndoes(before, steps, each.step);
        // All cases share one document, and the items are found by caption. A case that was not
        // fully undone would spoil the following ones, so the test stops here.
        ASSERT_EQ(menu(), kShop);
    }
}

TEST_F(MultiSelectionTest, AMoveOneOfTheItemsMayNotMakeIsRefusedForAll) {
    openShop();
    const std::string before = snapshot();
    const int steps = window->history().stack().index();
    // Obst is the first of its level and cannot go up; Kontakt could.
    selectAll({"Kontakt", "Obst"});
    menuTree()->setFocus();
    key(Qt::Key_Up, Qt::ControlModifier);
    // Kohl is the first of its level: nothing before it to move into.
    selectAll({"Lauch", "Kohl"});
    menuTree()->setFocus();
    key(Qt::Key_Right, Qt::ControlModifier);
    // Checked once for both tries. Kontakt alone could rise above Sortiment and Lauch alone could
    // go into Kohl, so a move carried out for just one of the two would show here.
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(window->history().stack().index(), steps);
    // A refused move must not make the document count as changed either.
    EXPECT_TRUE(window->history().isClean());
}

TEST_F(MultiSelectionTest, ADragOneOfTheItemsMayNotMakeIsRefusedForAll) {
    openShop();
    const std::string before = snapshot();
    // Sortiment may not go into its own Obst; Kontakt could.
    selectAll({"Kontakt", "Sortiment"});
    // Obst lies inside Sortiment, so this drop would hang Sortiment beneath its own child. The
    // whole drag is turned down, and Kontakt stays where it is too.
    EXPECT_FALSE(dropSelectionOnto("Obst"));
    EXPECT_EQ(snapshot(), before);
}
