// The page "Layout" in the main window as the user sees it, with "Farben" open and a colour row
// selected: every caption and value fits its column, the editor lies on its row, and the picture
// is kept for the documentation.
#include "mainformfixture.h"

#include "MyButton.h"
#include "MyPanel.h"
#include "layoutpage.h"
#include "oic.h"
#include "oictreeview.h"

#include <QTabWidget>
#include <QTest>

namespace {

constexpr int ColoursRow = 7;
constexpr int LinkColourRow = 10;

TEST_F(MainFormTest, LayoutPageWithTheColoursOpenIsReadable) {
    Tmainform& form = openWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    ThwHTML& document = form.Document();
    document.SetStringValue(1, "Unsere Seiten");
    document.SetStringValue(2, "Verdana, Arial, sans-serif");
    document.SetStringValue(3, "10pt");
    document.SetStringValue(4, "Verdana, Arial, sans-serif");
    document.SetStringValue(5, "8pt");
    document.SetStringValue(6, "12px");
    document.SetStringValue(7, "bilder/hintergrund.gif");
    document.SetStringValue(8, "<hr noshade size=\"1\">");
    const TColor colours[] = {0x332211, 0xF5EEE8, 0x99330F, 0x0000CC, 0x806040, clNone, 0x2080FF};
    for (int index = 1; index <= 7; ++index) {
        document.SetColor(index, colours[index - 1]);
    }

    auto* page = form.findChild<LayoutPage*>(QStringLiteral("LayoutPage"));
    ASSERT_NE(page, nullptr);
    child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    auto* settings = child<QTabWidget>("PageControl2");
    settings->setCurrentWidget(page);
    page->Refresh();
    QApplication::processEvents();

    auto* tree = page->findChild<InspectorTreeView*>(QStringLiteral("TreeView2"));
    auto* edit = page->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* button = page->findChild<TMyButton*>(QStringLiteral("MYButton1"));
    auto* info = page->findChild<QLineEdit*>(QStringLiteral("Edit2"));
    ASSERT_TRUE(tree && edit && button && info);
    tOIC& inspector = page->inspector();
    const auto inWindow = [&](int row) {
        const QRect rect = tree->rowRect(inspector.indexOfRow(row));
        return tree->viewport()->mapTo(&form, QPoint(40, rect.center().y()));
    };
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, inWindow(ColoursRow));
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, inWindow(LinkColourRow));
    ASSERT_TRUE(QTest::qWaitFor([&] { return inspector.LastSelected() == LinkColourRow; }));
    EXPECT_EQ(edit->text(), QStringLiteral("0F3399"));
    EXPECT_EQ(info->text(), QStringLiteral("$LinkColor$"));

    // Every visible row: the caption ends before the divider, the value before the row's end.
    const QFontMetrics metrics = tree->fontMetrics();
    int visibleRows = 0;
    for (QModelIndex index = tree->indexAt(QPoint(1, 1)); index.isValid(); index = tree->indexBelow(index)) {
        ++visibleRows;
        const int absolute = index.data(Qt::UserRole + 1).toInt();
        const OicRow& row = tOIC::Rows[static_cast<std::size_t>(absolute)];
        const QRect rect = tree->rowRect(index);
        SCOPED_TRACE(row.caption().toStdString());
        EXPECT_LE(15 * row.Depth + 2 + 15 + metrics.horizontalAdvance(row.caption()), inspector.Split());
        EXPECT_LE(inspector.Split() + 30 + metrics.horizontalAdvance(inspector.valueText(absolute, false)),
                  rect.right());
        EXPECT_GE(rect.height(), metrics.height() + 3);
        EXPECT_LT(rect.bottom(), tree->viewport()->height());
    }
    EXPECT_EQ(visibleRows, 13);
    // The editor sits on the selected row and ends at its right end; the divider on the column.
    const QRect selected = tree->rowRect(inspector.indexOfRow(LinkColourRow));
    EXPECT_EQ(edit->y(), selected.top() + 3);
    EXPECT_EQ(button->geometry().right(), selected.right());
    EXPECT_GE(edit->width(), metrics.horizontalAdvance(QStringLiteral("DDDDDD")) + 4);
    EXPECT_EQ(page->findChild<TMyPanel*>(QStringLiteral("MyPanel1"))->x(), inspector.Split() + 1);

    QDir().mkpath(QStringLiteral(PAVONET_SCREENSHOT_DIR));
    EXPECT_TRUE(form.grab().save(QStringLiteral(PAVONET_SCREENSHOT_DIR "/page-layout.png")));
}

} // namespace
