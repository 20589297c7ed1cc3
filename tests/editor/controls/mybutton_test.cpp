// TMyButton under real mouse and keyboard events: the release rule, the three looks, the accelerator.
#include "MyButton.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Shows a 75 by 25 button in a window and counts its clicks through the OnClick handler, while the
// tests send it real mouse and key events. They compare three things after each step: the click
// count, the look reported by DrawState, and the pixels or paint events that result. The button is
// a child of the window and is deleted with it. Tests that use the accelerator must first make the
// window active.
class MyButtonTest : public testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 100);
        button = new TMyButton(&window);
        button->setGeometry(10, 10, 75, 25);
        button->setCaption(QStringLiteral("···"));
        button->setOnClick([this] { ++clicks; });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    TMyButton* button = nullptr;
    int clicks = 0;
};

// This button has no parent and is never shown, so size and look come from the constructor alone.
TEST_F(MyButtonTest, StartsAt75By25WithTheNormalLook) {
    TMyButton fresh;
    EXPECT_EQ(fresh.geometry(), QRect(0, 0, 75, 25));
    EXPECT_EQ(fresh.DrawState(), TMyButton::DrawNormal);
}

// One release position with the result expected for it; the press before it is always at the
// centre.
struct ReleasePoint {
    const char* where;
    int x;
    int y; // negative values count from the client height: -1000 + n is height + n
    bool clicks;
};

// The release counts as inside for 0 <= x < width and 0 <= y <= height: one row more at the
// bottom than at the right.
const ReleasePoint releasePoints[] = {
    {"centre", 37, 12, true},
    {"last column", 74, 12, true},
    {"first column right of the button", 75, 12, false},
    {"left of the button", -1, 12, false},
    {"above the button", 37, -1, false},
    {"the row below the button", 37, -1000, true},
    {"two rows below the button", 37, -999, false},
};

// Only the release point varies, so it alone decides whether the click counts.
TEST_F(MyButtonTest, ReleaseRuleDecidesTheClick) {
    for (const ReleasePoint& point : releasePoints) {
        SCOPED_TRACE(point.where);
        clicks = 0;
        // At a height of 25, -1000 becomes 25, which still clicks, and -999 becomes 26, which does
        // not. The plain -1 is above the marker range and stays as it is.
        const int y = point.y <= -999 ? button->height() + (point.y + 1000) : point.y;
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(37, 12));
        EXPECT_EQ(button->DrawState(), TMyButton::DrawPressed);
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(point.x, y));
        EXPECT_EQ(clicks, point.clicks ? 1 : 0);
        // Every release restores the normal look, inside or not.
        EXPECT_EQ(button->DrawState(), TMyButton::DrawNormal);
    }
}

TEST_F(MyButtonTest, RightPressShowsNoPressedLookButRightReleaseAfterLeftPressClicks) {
    QTest::mousePress(button, Qt::RightButton, {}, QPoint(20, 10));
    EXPECT_EQ(button->DrawState(), TMyButton::DrawNormal);
    QTest::mouseRelease(button, Qt::RightButton, {}, QPoint(20, 10));
    // The button was never pressed with the left button, so this release has nothing to complete.
    EXPECT_EQ(clicks, 0);

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mousePress(button, Qt::RightButton, {}, QPoint(20, 10));
    EXPECT_EQ(button->DrawState(), TMyButton::DrawPressed);
    // Any button's release ends the press, so the right one clicks here.
    QTest::mouseRelease(button, Qt::RightButton, {}, QPoint(20, 10));
    EXPECT_EQ(clicks, 1);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 10));
    // The press was used up by the right release; the left release that follows must not click a
    // second time.
    EXPECT_EQ(clicks, 1);
}

// The three pictures are taken in the order normal, pressed, disabled. The release before
// disabling matters, as the last picture must not come from a button still held down.
TEST_F(MyButtonTest, TheThreeLooksDifferAndThePressedOneIsAFlatShadowFrame) {
    const QImage normal = button->grab().toImage();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 10));
    const QImage pressed = button->grab().toImage();
    const QRect pressedText = button->TextRect();
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 10));
    const QRect normalText = button->TextRect();
    button->setEnabled(false);
    const QImage disabled = button->grab().toImage();

    EXPECT_NE(normal, pressed);
    EXPECT_NE(normal, disabled);
    EXPECT_NE(pressed, disabled);
    // Taken from the active colour group explicitly, so the expected shadow does not depend on
    // whether the window is active.
    const QColor shadow = button->palette().color(QPalette::Active, QPalette::Dark);
    // The outermost pixels of a 75 by 25 button are at 0 and 74 across and at 0 and 24 down. One
    // colour at all four means the frame has no lighter side.
    for (const QPoint corner : {QPoint(0, 0), QPoint(74, 0), QPoint(0, 24), QPoint(74, 24)}) {
        EXPECT_EQ(pressed.pixelColor(corner).rgb(), shadow.rgb()) << corner.x() << "," << corner.y();
    }
    // The pressed caption sits one pixel lower and further right.
    EXPECT_EQ(pressedText, normalText.translated(1, 1));
    // Two null rectangles could make the comparison above say nothing about the caption.
    EXPECT_FALSE(normalText.isNull());
}

TEST_F(MyButtonTest, DisabledButtonShowsTheInactiveLookAndNeverClicks) {
    button->setCaption(QStringLiteral("&Farbe"));
    window.activateWindow();
    // Without an active window the accelerator would do nothing anyway, and the count of 0 would
    // not prove that disabling stops it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button->setEnabled(false);
    EXPECT_EQ(button->DrawState(), TMyButton::DrawDisabled);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->DrawState(), TMyButton::DrawDisabled);

    button->setEnabled(true);
    // grab paints the button at once, so the look is read after a repaint in the enabled state.
    button->grab();
    EXPECT_EQ(button->DrawState(), TMyButton::DrawNormal);
}

TEST_F(MyButtonTest, AcceleratorLetterClicksButSpaceAndEnterDoNot) {
    button->setCaption(QStringLiteral("&Farbe"));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
    // A letter that is not in the caption as accelerator must leave the count at 1.
    QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        // Sent directly to the button, because with NoFocus it would not get keys by tabbing or
        // clicking.
        QTest::keyClick(button, key);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    // Only counts; the event goes on to the widget, which paints as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(MyButtonTest, CaptionFontAndColourChangesRepaint) {
    PaintCounter counter;
    button->installEventFilter(&counter);
    // Each change sets a value that differs from the current one, so a repaint is really due.
    const std::function<void()> changes[] = {
        [this] { button->setCaption(QStringLiteral("Neu")); },
        [this] {
            QFont bigger = button->font();
            bigger.setPointSize(bigger.pointSize() + 4);
            button->setFont(bigger);
        },
        [this] {
            QPalette colours = button->palette();
            colours.setColor(QPalette::ButtonText, Qt::red);
            button->setPalette(colours);
        },
    };
    for (const auto& change : changes) {
        // Paints still pending from the window's showing or from the previous change are handled
        // first, so they are not counted for this one.
        QApplication::processEvents();
        const int before = counter.paints;
        change();
        // Repaints are posted and not immediate, so the count is awaited and not read straight
        // after the change.
        EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > before; }));
    }
}

TEST_F(MyButtonTest, MouseEventsReachTheirHandlers) {
    std::vector<std::pair<char, Qt::MouseButton>> seen;
    button->setOnMouseDown(
        [&](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) { seen.emplace_back('d', b); });
    button->setOnMouseUp(
        [&](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) { seen.emplace_back('u', b); });
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    // Exactly one press and one release; stopping here on another count also keeps the indexing
    // below in range.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair('d', Qt::LeftButton));
    EXPECT_EQ(seen[1], std::make_pair('u', Qt::LeftButton));
}

} // namespace
