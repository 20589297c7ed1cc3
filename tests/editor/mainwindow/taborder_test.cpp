// Tab reaches every control of every page, in reading order, and every button of the docks, with
// real key events in the main window.
#include "mainformfixture.h"
#include "menutreemodel.h"
#include "moveonlytreeview.h"
#include "previewpane.h"
#include "qtryexpect.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

class TabOrderTest : public MainFormTest {
protected:
    // The name of a control as the test speaks of it: its own object name, a toolbar button's
    // action name, or "tabs:" and the tab widget's name for a tab bar.
    static QString nameOf(QWidget* widget) {
        if (widget == nullptr) {
            return QStringLiteral("(none)");
        }
        if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            return QStringLiteral("tabs:") + tabs->parentWidget()->objectName();
        }
        if (auto* button = qobject_cast<QToolButton*>(widget);
            button != nullptr && button->defaultAction() != nullptr && widget->objectName().isEmpty()) {
            return button->defaultAction()->objectName();
        }
        return widget->objectName();
    }

    // Presses Tab from start until the focus comes back to it; the names on the way, start first.
    QStringList walkTabOrder(QWidget* start) {
        start->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([start] { return start->hasFocus(); }));
        QStringList names{nameOf(start)};
        for (int step = 0; step < 60; ++step) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus, Qt::Key_Tab);
            QApplication::processEvents();
            if (QApplication::focusWidget() == start) {
                return names;
            }
            names << nameOf(QApplication::focusWidget());
        }
        ADD_FAILURE() << "Tab never came back: " << names.join(u' ').toStdString();
        return names;
    }

    QTabBar* tabBarOf(const char* tabWidget) { return child<QTabWidget>(tabWidget)->tabBar(); }

    void showSettingsPage(int page) {
        child<QTabWidget>("PageControl1")->setCurrentIndex(1);
        child<QTabWidget>("PageControl2")->setCurrentIndex(page);
        QApplication::processEvents();
    }

    // A shown, active window with the dock dockName open.
    QDockWidget& openDock(const char* dockName) {
        Tmainform& form = openWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        auto* dock = child<QDockWidget>(dockName);
        dock->show();
        EXPECT_TRUE(QTest::qWaitFor([dock] { return dock->isVisible(); }));
        return *dock;
    }

    // Tab from first, the dock's first control, reaches each of buttons in turn.
    void expectReachedByTab(QWidget* first, const QStringList& buttons) {
        first->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([first] { return first->hasFocus(); }));
        QStringList walked{nameOf(first)};
        for (const QString& button : buttons) {
            // A web view keeps Tab inside its page: the walk stops at the button wanted.
            while (walked.back() != button && walked.size() < 60) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QApplication::processEvents();
                walked << nameOf(QApplication::focusWidget());
            }
            EXPECT_EQ(walked.back().toStdString(), button.toStdString()) << walked.join(u' ').toStdString();
        }
    }

    // Space on the button named name, reached with the keyboard, presses it.
    void expectSpacePresses(QWidget& within, const QString& name) {
        SCOPED_TRACE(name.toStdString());
        auto* button = within.findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr);
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_EQ(clicked.count(), 1);
    }
};

const QString kFloatButton = QStringLiteral("qt_dockwidget_floatbutton");
const QString kCloseButton = QStringLiteral("qt_dockwidget_closebutton");

TEST_F(TabOrderTest, EveryButtonOfTheHistoryDock) {
    QDockWidget& dock = openDock("HistoryDock");
    expectReachedByTab(dock.findChild<QWidget*>(kFloatButton), {kCloseButton, QStringLiteral("HistoryView")});

    expectSpacePresses(dock, kFloatButton);
    EXPECT_TRUE(dock.isFloating());
    dock.setFloating(false);
    expectSpacePresses(dock, kCloseButton);
    EXPECT_TRUE(dock.isHidden());
    EXPECT_FALSE(child<QAction>("BtnHistory")->isChecked());
}

TEST_F(TabOrderTest, EveryButtonOfThePreviewDock) {
    QDockWidget& dock = openDock("PreviewDock");
    auto* pane = child<PreviewPane>("PreviewPane");
    // "Zurück" is enabled while a page or notice is shown instead of the menu.
    child<QAction>("PreviewBack")->setEnabled(true);
    // The width presets are one group of exclusive choices: Tab reaches the one that is down, the
    // arrow keys the others.
    expectReachedByTab(dock.findChild<QWidget*>(kCloseButton),
                       {QStringLiteral("PreviewBackButton"), QStringLiteral("PreviewWidth0")});

    QSignalSpy back(child<QAction>("PreviewBack"), &QAction::triggered);
    expectSpacePresses(dock, QStringLiteral("PreviewBackButton"));
    EXPECT_EQ(back.count(), 1);

    auto* windowWidth = child<QToolButton>("PreviewWidth0");
    windowWidth->setFocus(Qt::TabFocusReason);
    QTest::keyClick(windowWidth, Qt::Key_Right);
    ASSERT_EQ(nameOf(QApplication::focusWidget()), QStringLiteral("PreviewWidth1280"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ASSERT_EQ(nameOf(QApplication::focusWidget()), QStringLiteral("PreviewWidth375"));
    for (const int width : {1280, 375, 0}) {
        expectSpacePresses(dock, QStringLiteral("PreviewWidth%1").arg(width));
        EXPECT_EQ(pane->widthPreset(), width);
    }

    expectSpacePresses(dock, kCloseButton);
    EXPECT_TRUE(dock.isHidden());
}

TEST_F(TabOrderTest, EveryPageInReadingOrder) {
    Tmainform& form = openWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    addItems(1);

    // "Menüstruktur" with an item selected and its link changed, so that every control is enabled.
    auto* tree = child<MoveOnlyTreeView>("TreeView1");
    auto* model = qobject_cast<MenuTreeModel*>(tree->model());
    tree->expandAll();
    tree->selectionModel()->setCurrentIndex(model->index(0, 0, model->index(0, 0)),
                                            QItemSelectionModel::ClearAndSelect);
    TRY_EXPECT_TRUE(child<QLineEdit>("menulink")->isEnabled());
    child<QLineEdit>("menulink")->setText(QStringLiteral("a.htm"));
    EXPECT_EQ(walkTabOrder(tabBarOf("PageControl1")).join(u' ').toStdString(),
              "tabs:PageControl1 SpeedButton1 TreeView1 buttonTiadd buttonTiSubMenu buttonTiRen "
              "buttonTiDelete menulink selecturl linktarget BitBtn1");

    // The two mode buttons are one group: Tab reaches the one that is down, the arrow keys the
    // other, as with every group of exclusive choices.
    auto* moveMode = child<QToolButton>("SpeedButton1");
    moveMode->setFocus(Qt::TabFocusReason);
    QTest::keyClick(moveMode, Qt::Key_Right);
    EXPECT_EQ(nameOf(QApplication::focusWidget()), QStringLiteral("SpeedButton2"));

    showSettingsPage(0);
    EXPECT_EQ(walkTabOrder(tabBarOf("PageControl1")).join(u' ').toStdString(),
              "tabs:PageControl1 tabs:PageControl2 efilename Button2 feedit lbTemplates");

    // "Layout" with a value row selected: the list, its value edit, the info field.
    showSettingsPage(1);
    EXPECT_EQ(walkTabOrder(tabBarOf("PageControl1")).join(u' ').toStdString(),
              "tabs:PageControl1 tabs:PageControl2 TreeView2 Edit2");
    child<QWidget>("TreeView2")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(child<QWidget>("TreeView2"), Qt::Key_End);
    TRY_EXPECT_TRUE(!child<QLineEdit>("Edit1")->isHidden());
    // The last row's value has a chooser, which Tab reaches after the value edit.
    EXPECT_EQ(walkTabOrder(tabBarOf("PageControl1")).join(u' ').toStdString(),
              "tabs:PageControl1 tabs:PageControl2 TreeView2 Edit1 MYButton1 Edit2");

    // "eigene Variablen" with an entry selected.
    showSettingsPage(2);
    form.Document().Variables().Add("Breite", "100", false);
    auto* list = child<MoveOnlyTreeView>("ListView1");
    list->selectionModel()->setCurrentIndex(list->model()->index(0, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(walkTabOrder(tabBarOf("PageControl1")).join(u' ').toStdString(),
              "tabs:PageControl1 tabs:PageControl2 buttonLiadd buttonLichange buttonLidelete ListView1");
}

} // namespace
