// UserDialogs for GUI tests: records every message, question and dialog, and answers from queues
// that the test fills beforehand. An unexpected question fails the test and is answered Cancel/No.
#pragma once

#include "userdialogs.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <vector>

// Each override works in the same order: it records the call, then takes the front of the queue
// for its kind of dialog. With an empty queue it reports a failure and returns the answer of a
// user who cancels. The failure does not end the test, so the code under test runs on with that
// answer. A test fills the queues in the order in which the dialogs will appear.
class ScriptedDialogs : public UserDialogs {
public:
    enum class Kind { Message, YesNo, YesNoCancel, OpenFile, Folder, SaveFile, Color };

    // Only the fields that the kind of dialog has are filled; the others keep their defaults.
    struct Call {
        Kind kind = Kind::Message;
        QString text; // message or question text, or the dialog's title
        QString folder;
        QString filter;
        QString fileName; // preset name of a save dialog
        int fileType = 0; // preselected type of a save dialog
        QString defaultSuffix;
    };

    // A message needs no answer, so it is never unexpected here. Tests find it with texts() or
    // count().
    void showMessage(QWidget*, const QString& text) override { record(Kind::Message, text); }

    bool askYesNo(QWidget*, const QString& text) override {
        record(Kind::YesNo, text);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        const Answer answer = takeFront(answers);
        // The queue is shared with askYesNoCancel, so a scripted Cancel can arrive here; it counts
        // as No.
        return answer == Answer::Yes;
    }

    Answer askYesNoCancel(QWidget*, const QString& text) override {
        record(Kind::YesNoCancel, text);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return Answer::Cancel;
        }
        return takeFront(answers);
    }

    QString chooseOpenFile(QWidget*, const QString& title, const QString& folder,
                           const QString& filter) override {
        // The title goes in as text, and the reference returned by record() is used for the folder
        // at once.
        record(Kind::OpenFile, title).folder = folder;
        calls.back().filter = filter;
        if (openChoices.empty()) {
            ADD_FAILURE() << "unexpected open dialog";
            return {};
        }
        return takeFront(openChoices);
    }

    QString chooseFolder(QWidget*, const QString& title, const QString& folder) override {
        record(Kind::Folder, title).folder = folder;
        if (folderChoices.empty()) {
            ADD_FAILURE() << "unexpected folder dialog";
            return {};
        }
        return takeFront(folderChoices);
    }

    std::optional<SaveChoice> chooseSaveFile(QWidget*, const SaveRequest& request) override {
        // The reference points into the vector calls and holds until the next call is recorded.
        // Nothing is recorded before the fields below are filled.
        Call& call = record(Kind::SaveFile, request.title);
        call.folder = request.folder;
        call.filter = request.filter;
        call.fileName = request.fileName;
        call.fileType = request.fileType;
        call.defaultSuffix = request.defaultSuffix;
        lastSaveRequest = request;
        // An empty queue is not the same as an empty entry: a std::nullopt put in by the test is a
        // cancelled dialog that was expected, and is returned without a failure.
        if (saveChoices.empty()) {
            ADD_FAILURE() << "unexpected save dialog";
            return std::nullopt;
        }
        return takeFront(saveChoices);
    }

    std::optional<QColor> chooseColor(QWidget*, const QColor& initial) override {
        // The colour offered at first is recorded as its name, such as "#ff0000" for red.
        record(Kind::Color, initial.name());
        if (colorChoices.empty()) {
            ADD_FAILURE() << "unexpected colour dialog";
            return std::nullopt;
        }
        return takeFront(colorChoices);
    }

    // The texts of the calls of one kind, in order.
    QStringList texts(Kind kind) const {
        QStringList result;
        for (const Call& call : calls) {
            if (call.kind == kind) {
                result << call.text;
            }
        }
        return result;
    }
    int count(Kind kind) const { return static_cast<int>(texts(kind).size()); }

    // Every scripted answer was used.
    bool allAnswersUsed() const {
        return answers.empty() && openChoices.empty() && folderChoices.empty() && saveChoices.empty() &&
               colorChoices.empty();
    }

    std::deque<Answer> answers; // for askYesNo (Yes/No) and askYesNoCancel
    std::deque<QString> openChoices;
    std::deque<QString> folderChoices;
    std::deque<std::optional<SaveChoice>> saveChoices;
    std::deque<std::optional<QColor>> colorChoices;
    std::vector<Call> calls;
    SaveRequest lastSaveRequest;

private:
    Call& record(Kind kind, const QString& text) {
        Call call;
        call.kind = kind;
        call.text = text;
        calls.push_back(call);
        // The reference is valid only until the next push_back, which may move the elements.
        return calls.back();
    }

    template <typename T>
    static T takeFront(std::deque<T>& queue) {
        // The value is copied out before pop_front() destroys the element. The queue must not be
        // empty, which each caller checks first.
        T front = queue.front();
        queue.pop_front();
        return front;
    }
};
