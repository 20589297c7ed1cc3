// QAbstractItemModelTester for GoogleTest: the tester's complaints fail the running test instead of
// only being printed.
#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

// Turns the warnings of a QAbstractItemModelTester into failures of the running GoogleTest test
// for as long as the object lives. It puts its own Qt message handler in front of the previous
// one, picks out the tester's logging category and passes every message on. The previous handler
// is kept in a static member, because Qt calls a plain function without an object, so one tester
// may live at a time.
class CheckedModelTester {
public:
    explicit CheckedModelTester(QAbstractItemModel* model) {
        // Installed before the tester is built, because the tester already checks the model in its
        // constructor.
        s_previous = qInstallMessageHandler(&CheckedModelTester::handle);
        m_tester = std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    ~CheckedModelTester() {
        // The tester goes first, so that no complaint of its can arrive after the handler is gone.
        m_tester.reset();
        qInstallMessageHandler(s_previous);
    }
    CheckedModelTester(const CheckedModelTester&) = delete;
    CheckedModelTester& operator=(const CheckedModelTester&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // Debug messages of the same category are not complaints and only pass through.
        if (type != QtDebugMsg && context.category != nullptr &&
            std::strcmp(context.category, "qt.modeltest") == 0) {
            ADD_FAILURE() << "model tester: " << message.toStdString();
        }
        if (s_previous != nullptr) {
            s_previous(type, context, message);
        }
    }

    static inline QtMessageHandler s_previous = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};
