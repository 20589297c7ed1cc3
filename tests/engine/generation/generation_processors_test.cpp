// A generation uses as many processors as the process may run on, and never more: with the
// process kept to a few processors, a menu of many files is built on exactly that many threads,
// a multi-file menu and an all-in-one menu built in parts alike.
#include "generationfixture.h"

#include "processorset.h"
#include "workpool.h"

namespace {

// Every test of this program runs with the process's first thread kept to three of the processors
// it may use (fewer where it has fewer), before the pool has a worker: the workers inherit it.
class GenerationProcessors : public GenerationFixture {
protected:
    static void SetUpTestSuite() {
        s_processors = KeepToFirstProcessors(3);
        ASSERT_GT(s_processors, 0u);
    }

    // top items with children each, over a set of the given kind.
    void buildMenu(bool allInOne, int top, int children) {
        writeSet("set", {{"template.ini", std::string("[Main]\nall_in_one=") + (allInOne ? "1" : "0") +
                                              "\nMaxLevel=255\n[Level]\nLevel0=t\nLevel1=s\n"},
                         {"Header.txt", "<h $Title$>"},
                         {"Footer.txt", "</h>"},
                         {"t_MenuPoint.txt", "<a $Linkname$ $LinkID$>"},
                         {"t_MPParent.txt", "<p $Linkname$ $LinkID$ $SubMenuFile$>"},
                         {"t_MPOpen.txt", "<o $Linkname$ $LinkID$>"},
                         {"t_SubMenuEnd.txt", "</o>"},
                         {"t_Separator.txt", "<sep>"},
                         {"s_MenuPoint.txt", "<s $Linkname$ $LinkID$ $Link$>"}});
        for (int t = 1; t <= top; ++t) {
            MenuItem& item = addItem(tree.Root(), "T" + std::to_string(t), "t.htm");
            for (int c = 1; c <= children; ++c) {
                addItem(item, "C" + std::to_string(c), "c" + std::to_string(c) + ".htm");
            }
        }
        useSet("set");
    }

    // Generates a few times; the most threads that ran the work at once in any of them, checking
    // that the pool never held more workers than the processors allow beside this thread.
    unsigned mostThreadsAtWork() {
        unsigned most = 0;
        for (int round = 0; round < 10 && most < s_processors; ++round) {
            ResetPeakPoolThreads();
            document.Generate();
            EXPECT_TRUE(host.messages.empty()) << host.messages.front();
            most = std::max(most, PeakPoolThreads());
            EXPECT_LE(PoolWorkersOfThisProcess(), s_processors - 1);
        }
        return most;
    }

    static unsigned s_processors;
};

unsigned GenerationProcessors::s_processors = 0;

} // namespace

TEST_F(GenerationProcessors, AMenuOfManyFilesIsBuiltOnEveryProcessorAllowed) {
    buildMenu(false, 120, 400);
    EXPECT_EQ(mostThreadsAtWork(), s_processors);
    EXPECT_EQ(outputFiles().size(), 121u);
}

TEST_F(GenerationProcessors, AnAllInOneMenuIsBuiltInPartsOnEveryProcessorAllowed) {
    // Large enough to be built in parts (a part per top item, at least as many as threads).
    buildMenu(true, 60, 1000);
    EXPECT_EQ(mostThreadsAtWork(), s_processors);
    EXPECT_EQ(outputFiles(), std::vector<std::string>{"menu.htm"});
}
