// The main window at its minimum size and at 1600 x 1000 with the example project, in German and
// in English: on every page every text is whole and every control lies inside the window, the
// tree and the lists take the room, and the pictures are kept for the documentation.
#include "englishfixture.h"
#include "mainformfixture.h"
#include "moveonlytreeview.h"
#include "oictreeview.h"

#include <QDir>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

namespace {

struct Page {
    int outer;
    int settings;
    const char* name;  // in the pictures' names
    const char* grows; // the control that takes the room
};

const Page pages[] = {
    {0, 0, "menustructure", "TreeView1"},
    {1, 0, "general", "lbTemplates"},
    {1, 1, "layout", "TreeView2"},
    {1, 2, "variables", "ListView1"},
};

class WindowSizeTest : public MainFormTest {
protected:
    void showPage(const Page& page) { MainFormTest::showPage(page.outer, page.settings); }

    // Every visible text is whole, and every visible control lies inside the window.
    void expectNothingCutOff() {
        Tmainform& form = *window;
        const QRect inside = form.rect();
        for (QWidget* widget : form.findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget->isWindow()) {
                continue;
            }
            SCOPED_TRACE(widget->objectName().toStdString() + " " + widget->metaObject()->className());
            const QRect where(widget->mapTo(&form, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(inside.contains(where))
                << where.x() << "," << where.y() << " " << where.width() << "x" << where.height();
            if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
                for (int tab = 0; tab < tabs->count(); ++tab) {
                    QString text = tabs->tabText(tab);
                    text.remove(u'&');
                    EXPECT_GE(tabs->tabRect(tab).width(), tabs->fontMetrics().horizontalAdvance(text));
                    EXPECT_LE(tabs->tabRect(tab).right(), tabs->width());
                }
            } else {
                expectTextFits(widget);
            }
        }
        // The toolbar shows every item; none is hidden behind its extension button.
        auto* toolbar = child<QToolBar>("TBToolbar1");
        for (QAction* entry : toolbar->actions()) {
            if (entry->isVisible() && !entry->isSeparator()) {
                QWidget* button = toolbar->widgetForAction(entry);
                ASSERT_NE(button, nullptr);
                EXPECT_TRUE(button->isVisible()) << entry->objectName().toStdString();
            }
        }
    }

    void save(const QString& name) {
        QApplication::processEvents();
        QDir().mkpath(QStringLiteral(PAVONET_SCREENSHOT_DIR));
        EXPECT_TRUE(window->grab().save(QStringLiteral(PAVONET_SCREENSHOT_DIR "/") + name));
    }

    // At the minimum size and at 1600 x 1000, on every page: nothing cut off, and the lists take
    // the room. The pictures' names start with picturePrefix.
    void checkBothSizes(const QString& picturePrefix) {
        ASSERT_NO_FATAL_FAILURE(openExample());
        Tmainform& form = *window;
        std::map<std::string, QSize> smallSizes;
        for (const QSize size : {form.minimumSize(), QSize(1600, 1000)}) {
            form.resize(size);
            QApplication::processEvents();
            ASSERT_EQ(form.size(), size);
            const bool large = size.width() == 1600;
            for (const Page& page : pages) {
                SCOPED_TRACE(std::string(page.name) + (large ? " large" : " minimum"));
                showPage(page);
                expectNothingCutOff();
                QWidget* grows = child<QWidget>(page.grows);
                ASSERT_NE(grows, nullptr);
                if (large) {
                    // The tree and the lists take most of the extra room, in both directions.
                    const QSize extra = size - form.minimumSize();
                    EXPECT_GE(grows->width() - smallSizes[page.name].width(), extra.width() / 2);
                    EXPECT_GE(grows->height() - smallSizes[page.name].height(), extra.height() * 3 / 4);
                } else {
                    smallSizes[page.name] = grows->size();
                }
                save(QStringLiteral("%1-%2-%3.png")
                         .arg(picturePrefix, large ? QStringLiteral("1600x1000") : QStringLiteral("minimum"),
                              QString::fromLatin1(page.name)));
            }
        }
    }
};

TEST_F(WindowSizeTest, AtTheMinimumAndAt1600x1000NothingIsCutOffAndTheListsTakeTheRoom) {
    checkBothSizes(QStringLiteral("mainwindow"));
}

// The English texts are longer or shorter: the minimum size is found for them, and holds.
using EnglishWindowSizeTest = InEnglish<WindowSizeTest>;

TEST_F(EnglishWindowSizeTest, AtTheMinimumAndAt1600x1000NothingIsCutOffAndTheListsTakeTheRoom) {
    checkBothSizes(QStringLiteral("mainwindow-en"));
}

TEST_F(WindowSizeTest, TheMinimumSizeIsKeptAgainstSmallerStoredSizes) {
    {
        QSettings settings = programSettings();
        settings.setValue(QStringLiteral("FormSettings/Width"), 200);
        settings.setValue(QStringLiteral("FormSettings/Height"), 100);
    }
    Tmainform& form = openWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_GE(form.width(), form.minimumWidth());
    EXPECT_GE(form.height(), form.minimumHeight());
    expectNothingCutOff();
}

} // namespace
