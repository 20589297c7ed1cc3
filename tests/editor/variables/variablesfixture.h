// A page "eigene Variablen" over a real document, shown on the offscreen platform, with helpers to
// click its commands, answer its dialog and drag its rows.
#pragma once

#include "checkedmodeltester.h"
#include "cp1252validator.h"
#include "editorcontext.h"
#include "guityping.h"
#include "hwhtml.h"
#include "moveonlytreeview.h"
#include "pagefixture.h"
#include "qtryexpect.h"
#include "recordinghost.h"
#include "scripteddialogs.h"
#include "variablespage.h"
#include "varlistmodel.h"
#include "vlistdlg.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class VariablesFixture : public PageFixture<VariablesPage, VarListModel> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(showPage(560, 420));
        view = page->ListView1();
        model = page->model();
        tester = std::make_unique<CheckedModelTester>(model);
    }

    TParseList& variables() { return document->Variables(); }

    std::vector<std::string> names() {
        std::vector<std::string> result;
        for (int i = 0; i < variables().Count(); ++i) {
            result.push_back(variables().Entry(i).Name);
        }
        return result;
    }
    // What the list view shows in a column.
    QStringList shown(int column) const {
        QStringList result;
        for (int row = 0; row < model->rowCount(); ++row) {
            result << model->index(row, column).data().toString();
        }
        return result;
    }

    QPoint centreOf(int row) const { return view->visualRect(model->index(row, 0)).center(); }
    QPoint belowTheLastRow() const { return QPoint(40, view->viewport()->height() - 4); }
    void click(int row) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(row));
    }

    QAction* action(const char* name) const { return page->findChild<QAction*>(QString::fromLatin1(name)); }
    void press(const char* name) {
        QAction* command = action(name);
        ASSERT_NE(command, nullptr) << name;
        QWidget* button =
            page->findChild<QToolBar*>(QStringLiteral("variablesToolbar"))->widgetForAction(command);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Runs answer on the dialog as soon as it is open (the dialog runs its own event loop). If
    // the dialog is still open afterwards, the test failed to close it: it is cancelled.
    void whenDialogOpens(std::function<void(Tvlistform&)> answer) {
        auto answered = std::make_shared<bool>(false);
        auto poll = std::make_shared<std::function<void()>>();
        auto attempts = std::make_shared<int>(0);
        *poll = [answer, answered, poll, attempts] {
            auto* form = qobject_cast<Tvlistform*>(QApplication::activeModalWidget());
            if (form == nullptr) {
                if (++*attempts < 1000) {
                    QTimer::singleShot(5, *poll);
                } else {
                    *poll = nullptr; // the dialog never opened; the test sees it unanswered
                }
                return;
            }
            *answered = true;
            answer(*form);
            if (form->isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                form->reject();
            }
            *poll = nullptr; // ends the self-reference
        };
        QTimer::singleShot(0, *poll);
        m_dialogAnswered = answered;
    }
    bool dialogWasAnswered() const { return m_dialogAnswered != nullptr && *m_dialogAnswered; }

    static QLineEdit* nameField(Tvlistform& form) {
        return form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    }
    static QPlainTextEdit* valueField(Tvlistform& form) {
        return form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    }
    static void clickButton(Tvlistform& form, const char* name) {
        QTest::mouseClick(form.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }

    // Changes the entry at row through the toolbar's "Ändern" and the dialog.
    void change(int row, std::function<void(Tvlistform&)> answer) {
        click(row);
        TRY_EXPECT_TRUE(action("buttonLichange")->isEnabled());
        whenDialogOpens(std::move(answer));
        press("buttonLichange");
        EXPECT_TRUE(dialogWasAnswered());
    }

    // Drags the entry at row over the list to point and drops it there (or leaves the list
    // again). Returns whether the list accepted the drop at that point.
    bool dragTo(int row, QPoint point, bool drop = true) {
        return dragIndexTo(model->index(row, 0), point, drop);
    }

private:
    std::shared_ptr<bool> m_dialogAnswered;
};
