// "Verlauf": the list of the undo steps goes back and forward several steps at once, through the
// history's one route (the views and the preview follow once for the whole way), and stores what
// was typed before it moves.
#include "undofixture.h"

#include <QDockWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QUndoView>

class HistoryList : public UndoTest {
protected:
    QUndoView* view() const { return child<QUndoView>("HistoryView"); }

    void showList() {
        action("BtnHistory")->trigger();
        auto* dock = child<QDockWidget>("HistoryDock");
        ASSERT_NE(dock, nullptr);
        TRY_EXPECT_TRUE(dock->isVisible());
    }

    QStringList rows() const {
        QStringList texts;
        for (int row = 0; row < view()->model()->rowCount(); ++row) {
            texts << view()->model()->index(row, 0).data().toString();
        }
        return texts;
    }

    // Clicks the list's row as the user would.
    void clickRow(int row) {
        const QModelIndex index = view()->model()->index(row, 0);
        view()->scrollTo(index);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view()->visualRect(index).center());
    }

    // Three steps: Kontakt deleted, Startseite's link stored, Obst moved below Kontakt's place.
    void threeSteps() {
        select("Kontakt");
        press("commandBar", "buttonTiDelete");
        afterFirst = snapshot();
        select("Startseite");
        QTest::keyClicks(child<QLineEdit>("menulink"), QStringLiteral("#oben"));
        QTest::mouseClick(child<QPushButton>("BitBtn1"), Qt::LeftButton);
        afterSecond = snapshot();
        drop("Obst", "Startseite");
        afterThird = snapshot();
        ASSERT_EQ(window->history().count(), 3);
    }

    std::string afterFirst;
    std::string afterSecond;
    std::string afterThird;
};

TEST_F(HistoryList, ARowGoesBackAndForwardSeveralStepsAtOnce) {
    openShop();
    const std::string opened = snapshot();
    threeSteps();
    showList();
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Ausgangszustand"), QStringLiteral("Löschen von „Kontakt“"),
                                   QStringLiteral("Link von „Startseite“"),
                                   QStringLiteral("Verschieben von „Obst“")}));
    EXPECT_EQ(view()->currentIndex().row(), 3);

    QSignalSpy changes(&window->history(), &DocumentHistory::documentChanged);
    QSignalSpy refills(&window->history(), &DocumentHistory::stepApplied);
    const struct {
        const char* name;
        int row;
        const std::string& state;
    } moves[] = {
        {"back two steps", 1, afterFirst},
        {"forward one step", 2, afterSecond},
        {"back to the opened file", 0, opened},
        {"forward three steps", 3, afterThird},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        changes.clear();
        refills.clear();
        clickRow(move.row);
        EXPECT_EQ(snapshot(), move.state);
        // The views and the preview follow once for the whole way.
        EXPECT_EQ(changes.count(), 1);
        EXPECT_EQ(refills.count(), 1);
        EXPECT_EQ(window->Document().Modified(), move.row != 0);
        EXPECT_EQ(action("BtnUndo")->isEnabled(), move.row != 0);
        EXPECT_EQ(action("BtnRedo")->isEnabled(), move.row != 3);
    }
    clickRow(0);
    EXPECT_EQ(binarySnapshot(), savedBytes());
    // The steps are kept: "Wiederherstellen" goes forward one at a time as ever.
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(snapshot(), afterFirst);
    EXPECT_EQ(view()->currentIndex().row(), 1);
}

// The item fields show the state the list went to, and a link typed and not stored becomes a step
// of its own before the list moves, so that it is not lost.
TEST_F(HistoryList, WhatWasTypedIsStoredBeforeTheListMoves) {
    openShop();
    threeSteps();
    showList();
    clickRow(1);
    select("Startseite");
    EXPECT_EQ(child<QLineEdit>("menulink")->text(), QStringLiteral("index.htm"));
    auto* link = child<QLineEdit>("menulink");
    link->setFocus();
    link->end(false);
    QTest::keyClicks(link, QStringLiteral("#x"));
    clickRow(0);
    // The typed link became the second step (the two undone steps went); the list then went
    // back to the opened file.
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(rows().at(2), QStringLiteral("Link von „Startseite“"));
    EXPECT_EQ(binarySnapshot(), savedBytes());
    clickRow(2);
    EXPECT_EQ(item("Startseite").Data()->Link, "index.htm#x");
    EXPECT_EQ(child<QLineEdit>("menulink")->text(), QStringLiteral("index.htm#x"));
}

TEST_F(HistoryList, TheToolbarButtonShowsAndHidesTheList) {
    openShop();
    auto* dock = child<QDockWidget>("HistoryDock");
    ASSERT_NE(dock, nullptr);
    EXPECT_FALSE(dock->isVisible());
    EXPECT_EQ(action("BtnHistory")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    key(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    TRY_EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(action("BtnHistory")->isChecked());
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Verlauf"));
    // Closed with its own button, the toolbar button follows.
    dock->close();
    TRY_EXPECT_TRUE(!action("BtnHistory")->isChecked());
}

// Shown beside the pages of a window at its smallest, the list takes no room the pages need.
TEST_F(HistoryList, TheListNeverSqueezesThePagesBelowTheirMinimum) {
    Tmainform& form = openShop();
    form.resize(form.minimumSize());
    QApplication::processEvents();
    showList();
    QApplication::processEvents();
    QWidget* pages = form.centralWidget();
    EXPECT_GE(pages->width(), pages->minimumSizeHint().width());
    EXPECT_GE(view()->width(), view()->minimumSizeHint().width());
}
