// The main window over a small shop menu saved as a binary project, with helpers that drive its
// pages through real widgets and compare the whole document before and after a step, and with its
// saved file.
#pragma once

#include "documenthistory.h"
#include "jsondocument.h"
#include "mainformfixture.h"
#include "menustructurepage.h"
#include "menutreemodel.h"
#include "moveonlytreeview.h"
#include "oic.h"
#include "qtryexpect.h"
#include "textfile.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

#include <functional>
#include <memory>

// Public, so that the change steps of a table of cases can drive the window.
class UndoTest : public MainFormTest {
public:
    using MainFormTest::action;
    using MainFormTest::child;
    using MainFormTest::dialogs;
    using MainFormTest::extensionEdit;
    using MainFormTest::fileNameEdit;
    using MainFormTest::templateList;
    using MainFormTest::window;

    // Startseite; Sortiment with Obst (Äpfel, Birnen), Gemüse (Kohl, Lauch) and Brot: seven
    // items below it; Kontakt. Two variables, Logo and Farbe; the template set "Alpha", which
    // declares none, or "Beta", which declares Logo and Breite (then the third variable, empty).
    std::filesystem::path writeShop(const std::string& templateSet = "Alpha") {
        RecordingHost host(templates);
        MenuTree tree;
        ThwHTML document(tree, host, [](bool) {});
        const auto add = [&](MenuItem& parent, const char* caption, const char* link,
                             const char* target = "") {
            MenuItem& item = tree.AddChild(parent, caption);
            document.AttachItemData(item);
            item.Data()->Link = link;
            item.Data()->Target = target;
            return std::ref(item);
        };
        add(tree.Root(), "Startseite", "index.htm");
        MenuItem& shop = add(tree.Root(), "Sortiment", "sortiment.htm", "inhalt");
        MenuItem& fruit = add(shop, "Obst", "obst.htm");
        add(fruit, "\xC4pfel", "obst.htm#aepfel");
        add(fruit, "Birnen", "obst.htm#birnen", "unten");
        MenuItem& vegetables = add(shop, "Gem\xFCse", "gemuese.htm");
        add(vegetables, "Kohl", "a rather long link to the cabbage page.htm");
        add(vegetables, "Lauch", "gemuese.htm#lauch");
        add(shop, "Brot", "brot.htm");
        add(tree.Root(), "Kontakt", "kontakt.htm");
        document.Variables().Add("Logo", "logo.gif", false);
        document.Variables().Add("Farbe", "rot\r\nblau", false);
        document.ApplyTemplateVarList(templateSet);
        document.SetSetting(ThwHTML::kSettingTemplate, templateSet);
        document.SetSetting(ThwHTML::kSettingFilename, "/srv/laden/menu.htm");
        document.SetStringValue(1, "Laden");
        const std::filesystem::path path = folder / "laden.pvb";
        EXPECT_TRUE(document.SaveProject(path, FormatBinaryV11)) << testing::PrintToString(host.messages);
        return path;
    }

    Tmainform& openShop(const std::string& templateSet = "Alpha") {
        shopFile = writeShop(templateSet);
        dialogs.calls.clear();
        Tmainform& form = openWindow();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        form.openProject(qtPath(shopFile));
        EXPECT_TRUE(dialogs.calls.empty());
        EXPECT_FALSE(form.Document().Modified());
        return form;
    }

    // The whole document as the user sees it: the root caption, every setting, every item with
    // all its fields and every variable, as "pavonet-cli show" prints them, and the declared mark
    // of each variable, which no project file holds.
    std::string snapshot() {
        const ThwHTML& document = window->Document();
        std::string state = jsonDocumentText(document, FormatBinaryV11);
        state += "declared:";
        for (int index = 0; index < document.Variables().Count(); ++index) {
            const VarEntry& entry = document.Variables().Entry(index);
            if (entry.Data.Declared) {
                state += " $" + entry.Name + "$";
            }
        }
        return state;
    }
    // The document as a binary project, to compare with the file it was loaded from.
    std::string binarySnapshot() { return window->Document().WriteBinaryProject(FormatBinaryV11); }
    std::string savedBytes() { return ReadFileBytes(shopFile); }

    MenuItem& item(const std::string& caption) {
        MenuItem* found = nullptr;
        window->Document().Tree().ForEachPreOrder([&](MenuItem& each) {
            if (found == nullptr && !each.IsRoot() && each.Caption() == caption) {
                found = &each;
            }
        });
        EXPECT_NE(found, nullptr) << caption;
        return *found;
    }

    MoveOnlyTreeView* menuTree() const { return child<MoveOnlyTreeView>("TreeView1"); }
    MenuTreeModel* menuModel() const { return static_cast<MenuTreeModel*>(menuTree()->model()); }

    // Selects a menu item with a click and waits until the item fields show it.
    void select(const std::string& caption) {
        showPage(0, -1);
        const QModelIndex index = menuModel()->indexOf(&item(caption));
        menuTree()->scrollTo(index);
        menuTree()->setFocus();
        QTest::mouseClick(menuTree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          menuTree()->visualRect(index).center());
        auto* link = child<QLineEdit>("menulink");
        const TMTItem* record = item(caption).Data();
        TRY_EXPECT_TRUE(link->isEnabled() && link->text() == QString::fromLatin1(record->Link.str()));
    }

    // Clicks the button of a tool bar's action.
    void press(const char* toolbar, const char* actionName) {
        auto* bar = child<QToolBar>(toolbar);
        ASSERT_NE(bar, nullptr) << toolbar;
        QWidget* button = bar->widgetForAction(action(actionName));
        ASSERT_NE(button, nullptr) << actionName;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // A key with modifiers as the window's shortcuts see it, at the widget with the focus.
    void key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // A dialog that just closed may have left the window inactive, and shortcuts need it active.
        if (!window->isActiveWindow()) {
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        }
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window.get();
        QTest::keyClick(target, pressed, modifiers);
    }

    // page 0 "Menüstruktur"; page 1 with settingsPage 0 "Allgemein", 1 "Layout", 2 "eigene Variablen".
    void showPage(int page, int settingsPage) {
        child<QTabWidget>("PageControl1")->setCurrentIndex(page);
        if (settingsPage >= 0) {
            child<QTabWidget>("PageControl2")->setCurrentIndex(settingsPage);
        }
        QApplication::processEvents();
    }

    // Drags the index over the view to point and drops it there, with the events a platform drag
    // sends to the view.
    static void dragTo(QAbstractItemView* view, const QModelIndex& dragged, QPoint point) {
        const std::unique_ptr<QMimeData> mime(view->model()->mimeData({dragged}));
        ASSERT_NE(mime, nullptr);
        ASSERT_TRUE(dropData(view, *mime, point));
    }
    // Drags data over the view to point and drops it there; whether the view took the drag there.
    static bool dropData(QAbstractItemView* view, const QMimeData& data, QPoint point) {
        QWidget* viewport = view->viewport();
        QDragEnterEvent enter(point, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(point, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QDropEvent dropEvent(point, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &dropEvent);
        return move.isAccepted();
    }

    // The step just made is one step named name after the state before it (at history index
    // stepsBefore): undone, the whole document is as it was and writes its saved bytes; redone,
    // it is as after the step. Leaves the step undone.
    void expectOneStepThatUndoes(const std::string& before, int stepsBefore, const QString& name) {
        EXPECT_EQ(window->history().stack().index(), stepsBefore + 1);
        EXPECT_EQ(window->history().undoText(), name);
        const std::string after = snapshot();
        window->history().undo();
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(binarySnapshot(), savedBytes());
        window->history().redo();
        EXPECT_EQ(snapshot(), after);
        window->history().undo();
    }

    // Drags a menu item onto another one in the tree and drops it there.
    void drop(const std::string& dragged, const std::string& target) {
        showPage(0, -1);
        MenuTreeModel* model = menuModel();
        const QModelIndex over = model->indexOf(&item(target));
        menuTree()->scrollTo(over);
        dragTo(menuTree(), model->indexOf(&item(dragged)), menuTree()->visualRect(over).center());
    }

    bool saveEnabled() const { return action("BtnSave")->isEnabled(); }
    QString statusText() const { return window->statusBar()->currentMessage(); }

    std::filesystem::path shopFile;
};
