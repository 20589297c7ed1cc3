// Find in the menu structure: Ctrl+F, then Return (or F3) and Shift+Return (or Shift+F3) go from
// match to match by caption or link, round the end, selecting and revealing each.
#include "menufindbar.h"
#include "menustructurefixture.h"

namespace {

class MenuFindTest : public MenuStructureFixture {
protected:
    void SetUp() override {
        MenuStructureFixture::SetUp();
        add(tree.Root(), "Startseite").Data()->Link = "index.htm";
        MenuItem& about = add(tree.Root(), "\xDC"
                                           "ber uns");
        add(about, "Team").Data()->Link = "leute/team.htm";
        add(add(about, "Geschichte"), "Gr\xFC"
                                      "ndung")
            .Data()
            ->Link = "TEAM-1990.htm";
        add(tree.Root(), "Kontakt");
        settle();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        view->collapseAll();
        view->setFocus();
        bar = page->findBar();
        field = bar->textField();
    }
    const MenuItem* selected() const { return model->itemAt(view->currentIndex()); }
    std::string selectedCaption() const {
        return selected() != nullptr ? selected()->Caption().str() : "(none)";
    }

    MenuFindBar* bar = nullptr;
    QLineEdit* field = nullptr;
};

TEST_F(MenuFindTest, CtrlFThenReturnAndShiftReturnGoFromMatchToMatch) {
    EXPECT_TRUE(bar->isHidden());
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(bar->isVisible());
    ASSERT_TRUE(field->hasFocus());
    // By link, in any letter case: the team page and the founding year's page, deep in a closed level.
    QTest::keyClicks(field, QStringLiteral("team"));
    const char* forward[] = {"Team",
                             "Gr\xFC"
                             "ndung",
                             "Team"};
    for (const char* expected : forward) {
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(selectedCaption(), expected);
    }
    // Revealed: the levels above are open, the item in sight.
    EXPECT_TRUE(view->isExpanded(model->indexOf(&item("Geschichte"))));
    EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(view->currentIndex())));
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(selectedCaption(), "Gr\xFC"
                                 "ndung");
    QTest::keyClick(field, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(selectedCaption(), "Team");
    QTest::keyClick(field, Qt::Key_F3);
    EXPECT_EQ(selectedCaption(), "Gr\xFC"
                                 "ndung");

    // By caption; the fields follow the selected item.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("kon"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(selectedCaption(), "Kontakt");
    TRY_EXPECT_TRUE(child<QLineEdit>("menulink")->isEnabled());
    EXPECT_TRUE(bar->resultText().isEmpty());

    // Nothing found: said in the bar, the selection stays.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("gibt es nicht"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(selectedCaption(), "Kontakt");
    EXPECT_EQ(bar->resultText(), QStringLiteral("Nicht gefunden"));
    EXPECT_TRUE(notifications.empty());

    // Escape closes the bar and gives the keyboard back to the tree.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_TRUE(view->hasFocus());
}

// Captions in Windows-1252 as the document holds them, the searched texts as typed.
struct MatchCase {
    const char* from; // "" for no selection
    const char* text;
    bool forward;
    const char* found; // "" for none
};

TEST_F(MenuFindTest, NextMatchGoesInMenuOrderRoundTheEnd) {
    const MatchCase cases[] = {
        {"", "t", true, "Startseite"},
        {"", "t", false, "Kontakt"},
        {"Kontakt", "t", true, "Startseite"},
        {"Startseite", "t", false, "Kontakt"},
        {"Team", "ü", true,
         "Gr\xFC"
         "ndung"},
        {"Gr\xFC"
         "ndung",
         "ü", true,
         "\xDC"
         "ber uns"},
        // The root is the document, not a menu item: never found.
        {"Kontakt", "unbenannt", true, ""},
        {"Team", "TEAM", true,
         "Gr\xFC"
         "ndung"},
        {"Team", "nirgends", true, ""},
        {"Team", "", true, ""},
        {"Kontakt", "kontakt", true, "Kontakt"},
        {"\xDC"
         "ber uns",
         "index.HTM", false, "Startseite"},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.text);
        const MenuItem* from = *c.from == '\0' ? nullptr : &item(c.from);
        const MenuItem* found = MenuFindBar::nextMatch(tree, from, QString::fromUtf8(c.text), c.forward);
        EXPECT_EQ(found != nullptr ? found->Caption().str() : std::string(), c.found);
    }
}

} // namespace
