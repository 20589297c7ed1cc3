// The divider between the name and the value column: dragging, its limits, and stored widths.
#include "oicfixture.h"

namespace {

class OicDividerTest : public OicFixture {
protected:
    // Drags the divider by whole pixels, as a hand does, from grab to grab + distance.
    void drag(int grab, int distance) {
        const int y = 10;
        QTest::mousePress(divider, Qt::LeftButton, {}, QPoint(grab, y));
        EXPECT_TRUE(inspector().Dragging());
        const int step = distance < 0 ? -1 : 1;
        for (int moved = step; moved != distance + step; moved += step) {
            // The pointer's position within the divider, which moves along under it.
            const int left = divider->x();
            QTest::mouseMove(divider, QPoint(grab + moved - (left - startLeft), y));
        }
        QTest::mouseRelease(divider, Qt::LeftButton, {}, QPoint(grab, y));
        EXPECT_FALSE(inspector().Dragging());
    }
    int startLeft = 0;
};

TEST_F(OicDividerTest, DividerStartsBesideTheNameColumn) {
    EXPECT_EQ(divider->x(), inspector().Split() + 1);
    EXPECT_EQ(divider->y(), 1);
    EXPECT_EQ(divider->width(), 2);
    EXPECT_EQ(divider->height(), tree->height());
    EXPECT_EQ(divider->cursor().shape(), Qt::SplitHCursor);
}

TEST_F(OicDividerTest, DragStopsThirtyPixelsFromEitherEnd) {
    selectRow(TitleRow);
    startLeft = divider->x();
    drag(1, -200);
    EXPECT_EQ(divider->x(), 30);
    EXPECT_EQ(inspector().Split(), 29);
    // The editor moved along with the column.
    EXPECT_EQ(edit->x(), 29 + 4);

    startLeft = divider->x();
    drag(0, tree->width());
    EXPECT_EQ(divider->x(), tree->width() - 30);
    EXPECT_EQ(inspector().Split(), tree->width() - 31);
    EXPECT_EQ(edit->x(), tree->width() - 31 + 4);
    EXPECT_EQ(edit->geometry().right(), rowRect(TitleRow).right());
}

TEST_F(OicDividerTest, DragKeepsWhatWasTypedInTheEdit) {
    selectRow(TitleRow);
    typeInto(edit, QStringLiteral("halb getippt"));
    startLeft = divider->x();
    const int before = inspector().Split();
    drag(1, 40);
    EXPECT_EQ(inspector().Split(), before + 40);
    EXPECT_EQ(edit->text(), QStringLiteral("halb getippt"));
}

TEST_F(OicDividerTest, StoredWidthsOutsideTheLimitsAreAppliedAsStored) {
    for (const int width : {5, 1000, 150}) {
        page->setLayoutWidth(width);
        EXPECT_EQ(inspector().Split(), width);
        EXPECT_EQ(page->layoutWidth(), width);
        EXPECT_EQ(divider->x(), width + 1);
    }
}

TEST_F(OicDividerTest, RowsDrawTheirDividerLinesWhereTheDividerIs) {
    selectRow(TitleRow);
    page->setLayoutWidth(180);
    QApplication::processEvents();
    const QImage image = tree->grab().toImage();
    const QRect row = rowRect(SeparatorRow);
    const int y = row.top() + row.height() / 2;
    EXPECT_EQ(image.pixel(181, y), paletteColour(QPalette::Dark));
    EXPECT_EQ(image.pixel(182, y), paletteColour(QPalette::Light));
    // The selected row's value cell begins right after the divider.
    const QRect title = rowRect(TitleRow);
    EXPECT_EQ(image.pixel(183, title.top() + title.height() / 2), paletteColour(QPalette::Base));
    // The selected row's sunken frame runs on across the divider, on the row's own lines.
    for (const int x : {181, 182}) {
        EXPECT_EQ(image.pixel(x, title.top() - 1), paletteColour(QPalette::Dark)) << x;
        EXPECT_EQ(image.pixel(x, title.top()), qRgb(0, 0, 0)) << x;
        EXPECT_EQ(image.pixel(x, title.top() + title.height() - 1), paletteColour(QPalette::Light)) << x;
    }
}

} // namespace
