// "Ersetzen" in the find bar: the find text replaced in captions, links and targets, whole words
// or any part, with or without letter case, everywhere or in the selection, as one undo step that
// takes the whole document back; and find marks every match while the text is typed.
#include "menufindbar.h"
#include "undofixture.h"

#include <QCheckBox>
#include <QPushButton>

#include <functional>

// Drives the find bar of a real window over the shop menu and compares the resulting captions,
// links and targets, the bar's message and the undo history. The replace test runs its table of
// cases in one window: each case sets every option, clicks the button, checks the fields and then
// undoes its step, so the next case starts from the loaded document again. The find test reads the
// marks through the tree model's background role instead.
class ReplaceTest : public UndoTest {
public:
    struct Case {
        const char* name;
        QString find;
        QString replacement;
        bool wholeWords;
        bool matchCase;
        // Only the first and the last name are clicked, so a case that uses this lists two items.
        std::vector<std::string> selected; // empty: everywhere
        // The texts afterwards, as caption|link|target of the items named.
        std::vector<std::pair<std::string, std::string>> after;
        // The bar counts replaced places, not items: "sort" in the caption and in the link of one
        // item gives 2.
        QString result;
    };

    std::string fieldsOf(const std::string& caption) {
        // Looks the item up by its present caption, so after a replacement a case has to name the
        // new one, such as "Abiment" for "Sortiment".
        const MenuItem& found = item(caption);
        return found.Caption().str() + "|" + found.Data()->Link.str() + "|" + found.Data()->Target.str();
    }
    void setChecked(const char* name, bool on) { child<QCheckBox>(name)->setChecked(on); }
};

TEST_F(ReplaceTest, ReplaceIsOneStepInCaptionsLinksAndTargets) {
    const std::vector<Case> cases = {
        {"any part, everywhere",
         QStringLiteral("sort"),
         QStringLiteral("Ab"),
         false,
         false,
         {},
         {{"Abiment", "Abiment|Abiment.htm|inhalt"}},
         QStringLiteral("2 Stellen ersetzt")},
        {"letter case",
         QStringLiteral("Obst"),
         QStringLiteral("Frucht"),
         false,
         true,
         {},
         {{"Frucht", "Frucht|obst.htm|"}, {"\xC4pfel", "\xC4pfel|obst.htm#aepfel|"}},
         QStringLiteral("1 Stelle ersetzt")},
        {"whole words",
         QStringLiteral("obst"),
         QStringLiteral("frucht"),
         true,
         false,
         {},
         {{"frucht", "frucht|frucht.htm|"}, {"Birnen", "Birnen|frucht.htm#birnen|unten"}},
         QStringLiteral("4 Stellen ersetzt")},
        {"a target",
         QStringLiteral("inhalt"),
         QStringLiteral("rechts"),
         false,
         false,
         {},
         {{"Sortiment", "Sortiment|sortiment.htm|rechts"}},
         QStringLiteral("1 Stelle ersetzt")},
        {"in the selection only",
         QStringLiteral("obst"),
         QStringLiteral("frucht"),
         false,
         false,
         {"\xC4pfel", "Birnen"},
         {{"Obst", "Obst|obst.htm|"},
          {"\xC4pfel", "\xC4pfel|frucht.htm#aepfel|"},
          {"Birnen", "Birnen|frucht.htm#birnen|unten"}},
         QStringLiteral("2 Stellen ersetzt")},
    };
    openShop();
    select("Startseite");
    key(Qt::Key_H, Qt::ControlModifier);
    MenuFindBar* bar = window->findChild<MenuFindBar*>();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_TRUE(child<QLineEdit>("replaceText")->isVisible());
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string before = snapshot();
        // The index is compared rather than the count, because an undone step stays on the stack
        // for redo.
        const int steps = window->history().stack().index();
        if (!each.selected.empty()) {
            select(each.selected.front());
            const QModelIndex second = menuModel()->indexOf(&item(each.selected.back()));
            // Ctrl adds the second item to the selection that the plain click began.
            QTest::mouseClick(menuTree()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              menuTree()->visualRect(second).center());
        }
        bar->textField()->setText(each.find);
        child<QLineEdit>("replaceText")->setText(each.replacement);
        setChecked("replaceWholeWords", each.wholeWords);
        setChecked("replaceMatchCase", each.matchCase);
        // All three options are set in each case, as the boxes keep their state from the case
        // before.
        setChecked("replaceSelectionOnly", !each.selected.empty());
        QTest::mouseClick(child<QPushButton>("replaceAll"), Qt::LeftButton);
        // The fields and the message are checked before the helper below, which leaves the step
        // undone.
        for (const auto& [caption, fields] : each.after) {
            EXPECT_EQ(fieldsOf(caption), fields);
        }
        EXPECT_EQ(bar->resultText(), each.result);
        // The step is named after the text as typed, "sort", not as it is spelt in "Sortiment".
        expectOneStepThatUndoes(
            before, steps, QStringLiteral("Ersetzen von „%1“ durch „%2“").arg(each.find, each.replacement));
    }
    // A text found nowhere as a whole word: no step, and the bar says so.
    bar->textField()->setText(QStringLiteral("sort"));
    setChecked("replaceWholeWords", true);
    // The last case left this box checked; cleared, the search covers the whole menu, where "sort"
    // occurs only inside "Sortiment".
    setChecked("replaceSelectionOnly", false);
    const int steps = window->history().stack().index();
    QTest::mouseClick(child<QPushButton>("replaceAll"), Qt::LeftButton);
    EXPECT_EQ(window->history().stack().index(), steps);
    EXPECT_EQ(bar->resultText(), QStringLiteral("Nicht gefunden"));
}

TEST_F(ReplaceTest, FindMarksEveryMatchWhileTyping) {
    openShop();
    select("Startseite");
    key(Qt::Key_F, Qt::ControlModifier);
    MenuFindBar* bar = window->findChild<MenuFindBar*>();
    const auto marked = [this] {
        std::vector<std::string> captions;
        window->Document().Tree().ForEachPreOrder([&](MenuItem& each) {
            // An item without a mark yields an invalid variant. The walk is in pre-order, so
            // captions come in menu order, each item once however many of its fields match.
            if (menuModel()->data(menuModel()->indexOf(&each), Qt::BackgroundRole).isValid()) {
                captions.push_back(each.Caption().str());
            }
        });
        return captions;
    };
    // "Äpfel" and "Birnen" match through their links alone.
    QTest::keyClicks(bar->textField(), QStringLiteral("obst"));
    EXPECT_EQ(marked(), (std::vector<std::string>{"Obst", "\xC4pfel", "Birnen"}));
    // The keys extend the text to "obst.htm#b", which still fits "obst.htm#birnen" but no longer
    // "obst.htm#aepfel".
    QTest::keyClicks(bar->textField(), QStringLiteral(".htm#b"));
    EXPECT_EQ(marked(), std::vector<std::string>{"Birnen"});
    QTest::keyClick(bar->textField(), Qt::Key_Escape);
    EXPECT_TRUE(marked().empty());
}
