// ShowDropDownList: size, placement, selection and every way the list closes, with real events.
#include "tddlist_u.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Opens the drop-down list under a field and button in a real window and drives it with key and
// mouse events. The fixture builds the window, and its open() passes the field, the button and the
// notShowing flag to ShowDropDownList, keeping the result both as a plain pointer and as a guarded
// one. A closed list is deleted later from the event loop, so the tests wait for the guarded
// pointer to become null before they open another list or end. The entry names are numbered from
// 00, so an entry's number equals its row.
QStringList fontNames(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) {
        names << QStringLiteral("Schrift %1").arg(i, 2, 10, QLatin1Char('0'));
    }
    return names;
}

// Watches for the list window being shown and records the not-showing flag at that moment.
class ShowWatcher : public QObject {
public:
    // Keeps a reference, not a copy, so that the flag is read at the moment of the show event; the
    // flag must outlive the watcher.
    explicit ShowWatcher(const bool& flag)
        : m_flag(flag) {}
    bool sawShow = false;
    // Starts as true, so a check for false also fails when no show event was seen.
    bool flagAtShow = true;
    // Runs before the list itself receives the event. The base class returns false, so the event
    // still reaches its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<Tddlist*>(watched) != nullptr) {
            sawShow = true;
            flagAtShow = m_flag;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const bool& m_flag;
};

// Each test gets a fresh window with a field and a button side by side. Both are children of the
// window and are deleted with it.
class DropDownListTest : public testing::Test {
protected:
    void SetUp() override {
        window.setGeometry(50, 50, 300, 200);
        target = new QLineEdit(&window);
        target->setGeometry(10, 10, 150, 16);
        button = new QPushButton(&window);
        button->setGeometry(160, 10, 16, 16);
        window.show();
        // Positions on the screen and mouse events need a window that is really shown, so the test
        // stops here if it is not.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override {
        // A test may end with its list still open. It is closed here and its deletion awaited
        // while the window, field and button it was given still exist.
        if (alive) {
            alive.data()->close();
        }
        EXPECT_TRUE(QTest::qWaitFor([this] { return alive.isNull(); }));
    }

    // Spans field and button together: in window coordinates it starts at 10 - 2 = 8 and ends at 8
    // + 168 = 176, the button's right edge (160 + 16).
    QRect fieldBounds() const { return QRect(target->mapToGlobal(QPoint(-2, 0)), QSize(168, 16)); }

    // Replaces both pointers, so an earlier list must be gone by then or nothing would track it
    // any more.
    Tddlist* open(const QStringList& entries, const QRect& bounds) {
        shown = ShowDropDownList(entries, bounds, target, button, notShowing);
        alive = shown;
        return shown;
    }

    // Closed lists delete themselves.
    bool closed() {
        // qWaitFor runs the event loop, which is what carries out the pending deletion; a plain
        // check right after closing could come too early.
        return QTest::qWaitFor([this] { return alive.isNull(); });
    }
    // The row at the viewport's top edge; -1 when the list is empty. Like bottomRow, it needs a
    // list that still exists.
    int topRow() const { return shown->ListBox1()->indexAt(QPoint(1, 1)).row(); }
    int bottomRow() const {
        QListWidget* box = shown->ListBox1();
        // The last pixel line of the viewport, so a row that is only partly visible would count
        // too.
        return box->indexAt(QPoint(1, box->viewport()->height() - 1)).row();
    }

    QWidget window;
    QLineEdit* target = nullptr;
    QPushButton* button = nullptr;
    bool notShowing = true;
    // shown is the list last opened; alive tells whether it still exists.
    Tddlist* shown = nullptr;
    // Becomes null by itself when the list is deleted, whereas shown then dangles.
    QPointer<Tddlist> alive;
};

struct SizeCase {
    int entries;
    int height;
};

// The expected height is 13 per row plus 2, with one to eight rows counted: 20 entries give 8 * 13
// + 2 = 106, 3 give 41, and an empty list is as high as one row, 15.
TEST_F(DropDownListTest, AtMostEightRowsOfThirteenPixels) {
    for (const SizeCase& size :
         {SizeCase{20, 106}, SizeCase{8, 106}, SizeCase{3, 41}, SizeCase{1, 15}, SizeCase{0, 15}}) {
        SCOPED_TRACE(size.entries);
        open(fontNames(size.entries), fieldBounds());
        EXPECT_EQ(shown->height(), size.height);
        EXPECT_EQ(shown->ListBox1()->count(), size.entries);
        shown->close();
        ASSERT_TRUE(QTest::qWaitFor([this] { return alive.isNull(); }));
    }
}

TEST_F(DropDownListTest, TakesLeftEdgeAndWidthFromTheFieldAndOpensBelowIt) {
    const QRect bounds = fieldBounds();
    open(fontNames(3), bounds);
    // The list overlaps the field's last pixel line: with the field at y and 16 high, it starts at
    // y + 15.
    EXPECT_EQ(shown->geometry(), QRect(bounds.x(), bounds.y() + bounds.height() - 1, bounds.width(), 41));
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(shown->isModal());
}

TEST_F(DropDownListTest, OpensAboveTheFieldNearTheScreensBottom) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Too little room is left below for the 106 pixels of eight rows.
    const QRect bounds(20, screen.bottom() - 40, 150, 16);
    open(fontNames(20), bounds);
    // Upward the overlap is one pixel as well: the list's bottom line lies on the field's top
    // line.
    EXPECT_EQ(shown->y(), bounds.y() - 106 + 1);
    // Exactly at the limit the list still opens upward: the screen must be taller than its end.
    shown->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return alive.isNull(); }));
    // Field and list together end exactly at the screen's height. On a screen 1080 high starting
    // at 0, y is 1023, 1023 + 16 + 41 = 1080, and the list opens at 1023 - 41 + 1 = 983.
    const QRect atLimit(20, screen.y() + screen.height() - 41 - 16, 150, 16);
    open(fontNames(3), atLimit);
    EXPECT_EQ(shown->y(), atLimit.y() - 41 + 1);
}

TEST_F(DropDownListTest, SelectsTheTargetsEntryAsTheLastVisibleRow) {
    const QStringList names = fontNames(20);
    target->setText(names[12]);
    open(names, fieldBounds());
    EXPECT_EQ(shown->ListBox1()->currentRow(), 12);
    EXPECT_EQ(bottomRow(), 12);
    // Eight rows are visible, so with row 12 at the bottom the top row is 12 - 7 = 5.
    EXPECT_EQ(topRow(), 5);
}

TEST_F(DropDownListTest, NearTheTopTheListKeepsItsFirstRow) {
    const QStringList names = fontNames(20);
    target->setText(names[2]);
    open(names, fieldBounds());
    EXPECT_EQ(shown->ListBox1()->currentRow(), 2);
    // Row 2 cannot be the last of eight visible rows, as that would need a top row of -5; the list
    // stays unscrolled.
    EXPECT_EQ(topRow(), 0);
}

TEST_F(DropDownListTest, UnknownTextSelectsTheFirstEntry) {
    target->setText(QStringLiteral("Gibt es nicht"));
    open(fontNames(20), fieldBounds());
    EXPECT_EQ(shown->ListBox1()->currentRow(), 0);
    EXPECT_EQ(shown->ListBox1()->selectedItems().size(), 1);
    EXPECT_EQ(topRow(), 0);
}

TEST_F(DropDownListTest, ButtonIsDisabledWhileOpenAndFlagIsFalseOnlyWhileShowing) {
    ShowWatcher watcher(notShowing);
    // The filter sits on the application because the list does not exist before open() and is
    // already shown when it returns.
    qApp->installEventFilter(&watcher);
    open(fontNames(3), fieldBounds());
    qApp->removeEventFilter(&watcher);
    EXPECT_TRUE(watcher.sawShow);
    EXPECT_FALSE(watcher.flagAtShow);
    EXPECT_TRUE(notShowing);
    EXPECT_FALSE(button->isEnabled());
    QTest::keyClick(shown->ListBox1(), Qt::Key_Escape);
    // The button comes back during the key event itself, without waiting for the list's deletion.
    EXPECT_TRUE(button->isEnabled());
    // The list frees itself once it has closed.
    EXPECT_TRUE(QTest::qWaitFor([this] { return alive.isNull(); }));
}

TEST_F(DropDownListTest, EnterTakesTheSelectedEntry) {
    const QStringList names = fontNames(20);
    target->setText(names[4]);
    open(names, fieldBounds());
    // Moves from the preselected row 4 to row 5, so the result shows that the selection is taken
    // and not the old text kept.
    QTest::keyClick(shown->ListBox1(), Qt::Key_Down);
    QTest::keyClick(shown->ListBox1(), Qt::Key_Return);
    EXPECT_EQ(target->text(), names[5]);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(DropDownListTest, EscapeClosesWithoutChangingTheTarget) {
    const QStringList names = fontNames(5);
    target->setText(names[1]);
    open(names, fieldBounds());
    // Changes the selection first; otherwise the target would keep its text even if Escape took
    // the entry.
    QTest::keyClick(shown->ListBox1(), Qt::Key_Down);
    QTest::keyClick(shown->ListBox1(), Qt::Key_Escape);
    EXPECT_EQ(target->text(), names[1]);
    EXPECT_TRUE(closed());
}

TEST_F(DropDownListTest, MouseReleaseOverTheListTakesTheEntryUnderThePointer) {
    const QStringList names = fontNames(5);
    open(names, fieldBounds());
    QListWidget* box = shown->ListBox1();
    // The view gets its mouse events through the viewport, and visualItemRect is in the viewport's
    // coordinates too.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(3)).center());
    EXPECT_EQ(target->text(), names[3]);
    EXPECT_TRUE(QTest::qWaitFor([this] { return alive.isNull(); }));
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(DropDownListTest, EmptyListHasNoSelectionAndClosesWithoutChangingTheTarget) {
    target->setText(QStringLiteral("Arial"));
    open({}, fieldBounds());
    EXPECT_TRUE(shown->ListBox1()->selectedItems().isEmpty());
    QTest::keyClick(shown->ListBox1(), Qt::Key_Return);
    EXPECT_EQ(target->text(), QStringLiteral("Arial"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return alive.isNull(); }));

    // The first list is gone after Return, so the mouse case needs a list of its own.
    open({}, fieldBounds());
    QTest::mouseClick(shown->ListBox1()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(target->text(), QStringLiteral("Arial"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return alive.isNull(); }));
}

TEST_F(DropDownListTest, ClickElsewhereInTheProgramClosesIt) {
    const QStringList names = fontNames(5);
    target->setText(names[1]);
    open(names, fieldBounds());
    // Through the window system, as a real click arrives, so that Qt's pop-up handling sees it.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(250, 150));
    // The point (250, 150) lies clear of field and list: the list is 5 * 13 + 2 = 67 high and
    // reaches from about y 25 to 92, and from x 8 to 176.
    EXPECT_TRUE(QTest::qWaitFor([this] { return alive.isNull(); }));
    EXPECT_EQ(target->text(), names[1]);
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(DropDownListTest, TargetThatGoesAwayWhileOpenIsLeftAlone) {
    open(fontNames(3), fieldBounds());
    // Deleting the field also takes it out of the window, so the window does not delete it again.
    // Return must then close the list without writing to the field.
    delete target;
    target = nullptr;
    QTest::keyClick(shown->ListBox1(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return alive.isNull(); }));
}

} // namespace
