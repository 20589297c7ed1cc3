// The page "Layout" over a real document, shown and active on the offscreen platform, with
// helpers to click rows, read what a row shows and find the inspector's controls.
#pragma once

#include "MyButton.h"
#include "MyPanel.h"
#include "editorcontext.h"
#include "hwhtml.h"
#include "layoutpage.h"
#include "oic.h"
#include "oictreeview.h"
#include "recordinghost.h"
#include "scripteddialogs.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class OicFixture : public testing::Test {
protected:
    // Rows by absolute index.
    static constexpr int MenuPointRow = 0;
    static constexpr int MenuFontRow = 1;
    static constexpr int ColoursRow = 7;
    static constexpr int TextColourRow = 8;
    static constexpr int BackgroundColourRow = 9;
    static constexpr int TitleRow = 15;
    static constexpr int SeparatorRow = 16;
    static constexpr int ImageRow = 17;

    void SetUp() override {
        document = std::make_unique<ThwHTML>(menuTree, host,
                                             [this](bool modified) { notifications.push_back(modified); });
        context = std::make_unique<EditorContext>(
            EditorContext{*document, dialogs, [this] { document->SetModified(true); }});
        page = std::make_unique<LayoutPage>(*context);
        page->resize(420, 460);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
        tree = page->findChild<InspectorTreeView*>(QStringLiteral("TreeView2"));
        edit = page->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        info = page->findChild<QLineEdit*>(QStringLiteral("Edit2"));
        button = page->findChild<TMyButton*>(QStringLiteral("MYButton1"));
        divider = page->findChild<TMyPanel*>(QStringLiteral("MyPanel1"));
        ASSERT_TRUE(tree && edit && info && button && divider);
        notifications.clear();
    }

    void TearDown() override { page.reset(); }

    tOIC& inspector() { return page->inspector(); }

    QRect rowRect(int row) { return tree->rowRect(inspector().indexOfRow(row)); }

    // A click into the row's name column, where neither the value edit nor the button lies. It
    // goes through the window system, as a real click does, so that a double click is a press,
    // a release and a second press soon after, from which Qt makes the double click itself.
    QPoint inWindow(int row) {
        return tree->viewport()->mapTo(page.get(), QPoint(40, rowRect(row).center().y()));
    }
    void clickRow(int row) {
        QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, inWindow(row));
        QApplication::processEvents();
    }
    void doubleClickRow(int row) {
        QTest::mouseDClick(page->windowHandle(), Qt::LeftButton, {}, inWindow(row));
        QApplication::processEvents();
    }
    // Selects a row with the mouse and waits until the value edit has been placed for it.
    void selectRow(int row) {
        clickRow(row);
        ASSERT_TRUE(QTest::qWaitFor([&] { return inspector().LastSelected() == row; }));
    }

    // The captions of the rows the tree shows, top to bottom.
    std::vector<QString> visibleCaptions() {
        std::vector<QString> captions;
        for (QModelIndex index = tree->indexAt(QPoint(1, 1)); index.isValid();
             index = tree->indexBelow(index)) {
            captions.push_back(index.data().toString());
        }
        return captions;
    }

    // The tree as it is on the screen, the value edit and the button included.
    QImage screen() { return tree->viewport()->grab().toImage(); }

    // A colour of the tree's palette as the screen shows it.
    QRgb paletteColour(QPalette::ColorRole role) const {
        return tree->palette().color(QPalette::Active, role).rgb();
    }

    // The middle of the colour swatch of a colour row.
    QPoint swatchCentre(int row) {
        const QRect rect = rowRect(row);
        return QPoint(inspector().Split() + 11, rect.top() + rect.height() / 2);
    }

    // Types text key by key; characters without a key of their own arrive as typed text, the way
    // an input method delivers them.
    void typeInto(QLineEdit* field, const QString& text) {
        for (const QChar character : text) {
            if (character.unicode() < 0x80) {
                QTest::keyClick(field, static_cast<char>(character.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
            }
        }
    }

    MenuTree menuTree;
    RecordingHost host;
    ScriptedDialogs dialogs;
    std::vector<bool> notifications;
    std::unique_ptr<ThwHTML> document;
    std::unique_ptr<EditorContext> context;
    std::unique_ptr<LayoutPage> page;
    InspectorTreeView* tree = nullptr;
    QLineEdit* edit = nullptr;
    QLineEdit* info = nullptr;
    TMyButton* button = nullptr;
    TMyPanel* divider = nullptr;
};
