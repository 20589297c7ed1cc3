// The history's bounds: at most its step limit, and within its memory bound or one step.
#include "documentcommand.h"
#include "documenthistory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A step that only counts how often it ran and keeps the given number of bytes.
class CountingStep : public DocumentCommand {
public:
    CountingStep(int& done, std::size_t bytes)
        : DocumentCommand(QStringLiteral("Schritt"))
        , m_done(done) {
        setMemoryCost(bytes);
    }
    void redo() override { ++m_done; }
    void undo() override { --m_done; }

private:
    int& m_done;
};

TEST(DocumentHistory, KeepsAtMostItsStepLimitOldestFirstOut) {
    DocumentHistory history;
    int done = 0;
    for (int i = 0; i < DocumentHistory::kUndoLimit + 20; ++i) {
        history.push(new CountingStep(done, 10));
    }
    EXPECT_EQ(done, DocumentHistory::kUndoLimit + 20);
    EXPECT_EQ(history.count(), DocumentHistory::kUndoLimit);
    EXPECT_EQ(history.memoryUsed(), std::size_t{10} * DocumentHistory::kUndoLimit);
    while (history.canUndo()) {
        history.undo();
    }
    EXPECT_EQ(done, 20);
}

TEST(DocumentHistory, AStepBeyondTheMemoryBoundDropsTheEarlierOnes) {
    DocumentHistory history;
    int done = 0;
    const std::size_t half = DocumentHistory::kMemoryBound / 2;
    history.push(new CountingStep(done, half));
    history.push(new CountingStep(done, half - 1));
    EXPECT_EQ(history.count(), 2);
    EXPECT_FALSE(history.isClean());
    history.push(new CountingStep(done, 2));
    EXPECT_EQ(history.count(), 1);
    EXPECT_EQ(history.memoryUsed(), 2u);
    EXPECT_EQ(done, 3);
    // The saved state was among the steps dropped: no state left is the saved one.
    history.undo();
    EXPECT_FALSE(history.isClean());

    // A single step larger than the bound is still kept, alone.
    history.restart(false);
    EXPECT_TRUE(history.isClean());
    history.push(new CountingStep(done, DocumentHistory::kMemoryBound + 1));
    EXPECT_EQ(history.count(), 1);
    history.push(new CountingStep(done, 1));
    EXPECT_EQ(history.count(), 1);
    EXPECT_EQ(history.memoryUsed(), 1u);
}

TEST(DocumentHistory, RestartedUnsavedHasNoCleanState) {
    DocumentHistory history;
    history.restart(true);
    EXPECT_FALSE(history.isClean());
    history.setClean();
    EXPECT_TRUE(history.isClean());
}

} // namespace
