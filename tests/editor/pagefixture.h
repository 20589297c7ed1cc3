// A page of the main window over a real document, shown in a main window on the offscreen
// platform, whose model is checked after every change; with a helper to drag one of its rows.
#pragma once

#include "checkedmodeltester.h"
#include "editorcontext.h"
#include "hwhtml.h"
#include "moveonlytreeview.h"
#include "recordinghost.h"
#include "scripteddialogs.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMainWindow>
#include <QMimeData>
#include <QModelIndex>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

template <typename Page, typename Model>
class PageFixture : public testing::Test {
protected:
    void TearDown() override {
        tester.reset();
        window.reset();
    }

    // Shows a new page in a main window of the given size. The derived fixture then sets view
    // to the page's own list or tree.
    void showPage(int width, int height) {
        document = std::make_unique<ThwHTML>(tree, host,
                                             [this](bool modified) { notifications.push_back(modified); });
        window = std::make_unique<QMainWindow>();
        context = std::make_unique<EditorContext>(
            EditorContext{*document, dialogs, [this] { document->SetModified(true); }, window->statusBar()});
        page = new Page(*context);
        window->setCentralWidget(page);
        window->resize(width, height);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The document as freshly loaded: not modified, the notifications forgotten.
    void settle() {
        document->SetModified(false);
        notifications.clear();
    }

    // Drags the row at dragged over the view to point, as the platform's drag does, and drops it
    // there (or leaves the view again). Returns whether the view accepted the drop at that point.
    bool dragIndexTo(const QModelIndex& dragged, QPoint point, bool drop) {
        const std::unique_ptr<QMimeData> mime(model->mimeData({dragged}));
        EXPECT_NE(mime, nullptr);
        QWidget* viewport = view->viewport();
        QDragEnterEvent enter(point, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(point, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        const bool accepted = move.isAccepted();
        if (drop) {
            QDropEvent dropEvent(point, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &dropEvent);
        } else {
            QDragLeaveEvent leave;
            QApplication::sendEvent(viewport, &leave);
        }
        return accepted;
    }

    MenuTree tree;
    RecordingHost host;
    ScriptedDialogs dialogs;
    std::vector<bool> notifications;
    std::unique_ptr<ThwHTML> document;
    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<EditorContext> context;
    Page* page = nullptr;
    MoveOnlyTreeView* view = nullptr;
    Model* model = nullptr;
    std::unique_ptr<CheckedModelTester> tester;
};
