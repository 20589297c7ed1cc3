// A page "Menüstruktur" over a real document, shown on the offscreen platform, with helpers to
// build trees, click, and drag.
#pragma once

#include "checkedmodeltester.h"
#include "cp1252validator.h"
#include "editorcontext.h"
#include "guityping.h"
#include "hwhtml.h"
#include "menustructurepage.h"
#include "menutreemodel.h"
#include "moveonlytreeview.h"
#include "pagefixture.h"
#include "qtryexpect.h"
#include "recordinghost.h"
#include "scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class MenuStructureFixture : public PageFixture<MenuStructurePage, MenuTreeModel> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(showPage(760, 520));
        view = page->TreeView1();
        model = page->model();
        tester = std::make_unique<CheckedModelTester>(model);
    }

    // Adds a menu item the way the loaders do: created, then given its record.
    MenuItem& add(MenuItem& parent, const std::string& caption) {
        MenuItem& item = tree.AddChild(parent, caption);
        document->AttachItemData(item);
        return item;
    }

    // The document as freshly loaded, and all open.
    void settle() {
        PageFixture::settle();
        view->expandAll();
    }

    MenuItem& item(const std::string& caption) {
        MenuItem* found = nullptr;
        tree.ForEachPreOrder([&](MenuItem& candidate) {
            if (candidate.Caption() == caption && found == nullptr) {
                found = &candidate;
            }
        });
        EXPECT_NE(found, nullptr) << caption;
        return *found;
    }

    std::vector<std::string> children(const MenuItem& parent) const {
        std::vector<std::string> captions;
        for (int i = 0; i < parent.ChildCount(); ++i) {
            captions.push_back(parent.Child(i)->Caption().str());
        }
        return captions;
    }

    QPoint centreOf(const MenuItem& target) const {
        return view->visualRect(model->indexOf(&target)).center();
    }
    // A point of the tree below every item.
    QPoint emptySpace() const {
        return QPoint(view->viewport()->width() / 2, view->viewport()->height() - 4);
    }

    void click(const MenuItem& target) {
        view->scrollTo(model->indexOf(&target));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(target));
    }
    void clickEmptySpace() {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, emptySpace());
    }

    // Clicks a command-bar button.
    void press(const char* actionName) {
        auto* action = page->findChild<QAction*>(QString::fromLatin1(actionName));
        ASSERT_NE(action, nullptr) << actionName;
        auto* bar = page->findChild<QToolBar*>(QStringLiteral("commandBar"));
        QWidget* button = bar->widgetForAction(action);
        ASSERT_NE(button, nullptr) << actionName;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    bool enabled(const char* actionName) const {
        return page->findChild<QAction*>(QString::fromLatin1(actionName))->isEnabled();
    }

    template <typename Widget>
    Widget* child(const char* name) const {
        auto* found = page->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Drags dragged over the tree to point, as the platform's drag does, and drops it there
    // (or leaves the tree again). Returns whether the tree accepted the drop at that point.
    bool dragTo(const MenuItem& dragged, QPoint point, bool drop = true) {
        return dragIndexTo(model->indexOf(&dragged), point, drop);
    }

    void setSortMode() { QTest::mouseClick(child<QToolButton>("SpeedButton2"), Qt::LeftButton); }

    // The open caption editor; a closed one waits hidden for its deletion and does not count.
    QLineEdit* captionEditor() const {
        for (QLineEdit* editor : view->viewport()->findChildren<QLineEdit*>()) {
            if (editor->isVisible()) {
                return editor;
            }
        }
        return nullptr;
    }
};
