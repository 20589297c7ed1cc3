// TMyPanel: ordinary painting, owner drawing through OnPaint, and nothing without a handler.
#include "MyPanel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Paints a panel into an image filled beforehand with this marker colour, so that a pixel still
// holding it shows that the panel drew nothing there. The tests compare ordinary painting with
// owner drawing, where OnPaint draws on the panel's Canvas. The last test uses a shown window
// instead and counts handler calls, because it is about when a repaint happens.
constexpr QRgb untouched = 0xFFFF00FF;

// The panel's own painting, without the background Qt would fill in for it.
QImage paintedBy(TMyPanel& panel) {
    // This format stores the marker's 32 bits unchanged, so the pixels can be compared exactly.
    QImage image(panel.size(), QImage::Format_ARGB32);
    image.fill(untouched);
    panel.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Stops at the first changed pixel; true means that every pixel still has the marker colour.
bool allUntouched(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != untouched) {
                return false;
            }
        }
    }
    return true;
}

TEST(MyPanelTest, OrdinaryPanelPaintsItsFaceAndFrame) {
    TMyPanel panel;
    panel.resize(20, 41);
    EXPECT_FALSE(allUntouched(paintedBy(panel)));
}

TEST(MyPanelTest, OwnerDrawWithoutHandlerPaintsNothing) {
    TMyPanel panel;
    panel.resize(20, 41);
    panel.setOwnerDraw(true);
    EXPECT_TRUE(allUntouched(paintedBy(panel)));
}

TEST(MyPanelTest, OwnerDrawHandsTheCanvasToOnPaint) {
    TMyPanel panel;
    panel.resize(20, 41);
    panel.setOwnerDraw(true);
    TMyPanel* sender = nullptr;
    panel.setOnPaint([&](TMyPanel& from) {
        sender = &from;
        // In a lambda ASSERT_NE leaves only the lambda, which is enough to keep the drawing below
        // from using a null canvas.
        ASSERT_NE(from.Canvas(), nullptr);
        from.Canvas()->fillRect(QRect(0, 0, 2, 41), Qt::red);
    });
    const QImage image = paintedBy(panel);
    EXPECT_EQ(sender, &panel);
    // The filled strip covers columns 0 and 1, so column 1 is red, while column 5 shows that no
    // face was painted beside it.
    EXPECT_EQ(image.pixel(1, 20), QColor(Qt::red).rgba());
    EXPECT_EQ(image.pixel(5, 20), untouched);
    // The canvas exists only while the panel paints; a handler must not keep the pointer.
    EXPECT_EQ(panel.Canvas(), nullptr);

    // Without OwnerDraw the handler is not asked.
    sender = nullptr;
    panel.setOwnerDraw(false);
    paintedBy(panel);
    EXPECT_EQ(sender, nullptr);
}

TEST(MyPanelTest, SettingOwnerDrawOrOnPaintDoesNotRepaint) {
    QWidget window;
    auto* panel = new TMyPanel(&window);
    panel->setGeometry(0, 0, 2, 41);
    int paints = 0;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Lets the first paints of the shown window finish before the counting handler is set.
    QApplication::processEvents();
    panel->setOnPaint([&](TMyPanel&) { ++paints; });
    panel->setOwnerDraw(true);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(paints, 0);
    // The counter-check: an explicit update does reach the handler, so the count of 0 above was
    // not due to a handler that is never called.
    panel->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints > 0; }));
}

} // namespace
