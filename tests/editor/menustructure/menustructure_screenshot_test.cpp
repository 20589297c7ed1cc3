// The example project in the main window as it opens: the pages "Menüstruktur" and "eigene
// Variablen" with what they show, rendered into the screenshot folder of the build.
#include "mainformfixture.h"
#include "menutreemodel.h"
#include "moveonlytreeview.h"
#include "qtryexpect.h"
#include "varlistmodel.h"
#include "vlistdlg.h"

#include <QDir>
#include <QFont>
#include <QHeaderView>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

namespace {

class PageScreenshotTest : public MainFormTest {
protected:
    // The example with the template sets of the build (built before the GUI tests), opened
    // without a message; fails the test when either is missing.
    void openExample() {
        const std::filesystem::path example = exampleProject();
        ASSERT_NO_FATAL_FAILURE(useShippedSets());
        ASSERT_TRUE(std::filesystem::is_regular_file(example)) << example;
        Tmainform& form = openWindow();
        form.openProject(qtPath(example));
        EXPECT_TRUE(dialogs.calls.empty())
            << dialogs.texts(ScriptedDialogs::Kind::Message).join(QLatin1Char('\n')).toStdString();
    }

    void save(Tmainform& form, const QString& name) {
        QApplication::processEvents();
        QDir().mkpath(QStringLiteral(PAVONET_SCREENSHOT_DIR));
        EXPECT_TRUE(form.grab().save(QStringLiteral(PAVONET_SCREENSHOT_DIR "/") + name));
    }
};

TEST_F(PageScreenshotTest, MenuStructureOfTheExample) {
    ASSERT_NO_FATAL_FAILURE(openExample());
    Tmainform& form = *window;
    auto* view = child<MoveOnlyTreeView>("TreeView1");
    auto* model = qobject_cast<MenuTreeModel*>(view->model());
    ASSERT_NE(model, nullptr);
    // After loading the root is open and nothing is selected.
    const QModelIndex root = model->index(0, 0);
    EXPECT_EQ(root.data().toString(), QStringLiteral("site.pvb"));
    EXPECT_TRUE(view->isExpanded(root));
    EXPECT_TRUE(view->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_FALSE(child<QLineEdit>("menulink")->isEnabled());

    const QModelIndex about = model->index(1, 0, root);
    ASSERT_EQ(about.data().toString(), QStringLiteral("Über uns"));
    view->expand(about);
    const QModelIndex team = model->index(0, 0, about);
    view->selectionModel()->setCurrentIndex(team, QItemSelectionModel::ClearAndSelect);
    TRY_EXPECT_EQ(child<QLineEdit>("menulink")->text(), QStringLiteral("team.htm"));
    save(form, QStringLiteral("page-menustructure.png"));
}

TEST_F(PageScreenshotTest, VariablesOfTheExample) {
    ASSERT_NO_FATAL_FAILURE(openExample());
    Tmainform& form = *window;
    child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    auto* settings = child<QTabWidget>("PageControl2");
    settings->setCurrentWidget(child<QWidget>("VariablesPage"));
    auto* view = child<MoveOnlyTreeView>("ListView1");
    auto* model = qobject_cast<VarListModel*>(view->model());
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), 2);
    // The example's template set declares both: their names are bold.
    for (int row = 0; row < 2; ++row) {
        EXPECT_TRUE(model->index(row, 0).data(Qt::FontRole).value<QFont>().bold()) << row;
    }
    EXPECT_EQ(view->header()->sectionSize(0), 100);
    EXPECT_EQ(view->header()->sectionSize(1), 320);
    view->selectionModel()->setCurrentIndex(model->index(1, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_TRUE(action("buttonLichange")->isEnabled());
    EXPECT_FALSE(action("buttonLidelete")->isEnabled());
    save(form, QStringLiteral("page-variables.png"));

    // The dialog "Ändern" for the declared entry: grey name, the value being edited.
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Tvlistform*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        QApplication::processEvents();
        EXPECT_TRUE(dialog->grab().save(QStringLiteral(PAVONET_SCREENSHOT_DIR "/dialog-variable.png")));
        dialog->reject();
    });
    QTest::mouseClick(child<QToolBar>("variablesToolbar")->widgetForAction(action("buttonLichange")),
                      Qt::LeftButton);
    EXPECT_TRUE(shown);
}

} // namespace
