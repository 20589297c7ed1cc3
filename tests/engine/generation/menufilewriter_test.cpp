// The menu file writer on one thread and on several: every file in place in order, or after a
// failure none changed, only the engine's own failures turned into a message (any other exception
// reaches the caller as it was thrown), and a file in pieces written in order on one thread too.
#include "generationerror.h"
#include "menufilewriter.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs WriteMenuFiles and WriteMenuFileInPieces in a fresh temporary folder for each combination
// of thread count and failure. For whole files, writeFiles builds the jobs, lets one of them throw
// if asked, and turns the result into a string, while the writer's callback fills heardOf; the
// tests then compare that string, the folder listing and heardOf. For a file in pieces the tests
// pass their own builder and check the content of the target. The listing shows every entry of the
// folder, so a temporary file left behind makes a test fail.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives its entries in no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string nameOf(int index) {
    // Without the 1000, menu10.htm would sort before menu7.htm and the sorted listing would not
    // match the order of the jobs.
    return "menu" + std::to_string(1000 + index) + ".htm"; // sorted as numbered
}

// Engine stands for a GenerationError, Stray for a std::logic_error, which the writer must pass on
// unchanged.
enum class Failure { None, Engine, Stray };

// 60 files, the one at failing failing as asked; what the caller saw.
std::string writeFiles(const TempDir& folder, unsigned threads, int failing, Failure failure,
                       std::vector<std::string>& heardOf) {
    std::vector<MenuFileJob> jobs;
    for (int index = 0; index < 60; ++index) {
        const fs::path path = folder / nameOf(index);
        // Captured by value, because the job runs after this turn of the loop has ended and index
        // is gone.
        jobs.push_back({path, [=]() -> std::string {
                            if (index == failing && failure == Failure::Engine) {
                                throw GenerationError("snippet missing in " + std::to_string(index));
                            }
                            if (index == failing && failure == Failure::Stray) {
                                throw std::logic_error("fault in " + std::to_string(index));
                            }
                            // Each file has its own length, from 0 bytes for the first to 58823
                            // for the last, so an empty file is covered too.
                            return std::string(static_cast<std::size_t>(index) * 997, 'x');
                        }});
    }
    try {
        // The callback appends without a lock, so it relies on the writer not calling it on two
        // threads at once.
        WriteMenuFiles(jobs, threads,
                       [&](const fs::path& file) { heardOf.push_back(file.filename().string()); });
    } catch (const GenerationError& error) {
        // The two prefixes tell the types apart: a stray exception turned into a GenerationError
        // would come back as "message: " instead of "fault: ".
        return std::string("message: ") + error.what();
    } catch (const std::logic_error& error) {
        return std::string("fault: ") + error.what();
    }
    return "written";
}

} // namespace

TEST(MenuFileWriter, AFailureChangesNoFileAndOnlyEngineFailuresBecomeMessages) {
    // 0 leaves the number of threads to the writer.
    for (const unsigned threads : {1u, 4u, 0u}) {
        // The first file, one in between and the last; when 59 fails on one thread, the 59 files
        // before it are already built and still must not appear.
        for (const int failing : {0, 7, 59}) {
            for (const Failure failure : {Failure::Engine, Failure::Stray}) {
                const TempDir folder;
                std::vector<std::string> heardOf;
                const std::string outcome = writeFiles(folder, threads, failing, failure, heardOf);
                const std::string what =
                    std::to_string(threads) + " threads, file " + std::to_string(failing);
                EXPECT_EQ(outcome, failure == Failure::Engine
                                       ? "message: snippet missing in " + std::to_string(failing)
                                       : "fault: fault in " + std::to_string(failing))
                    << what;
                // Not even the files before the failing one, and no temporary file.
                EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{}) << what;
                EXPECT_EQ(heardOf, std::vector<std::string>{}) << what;
            }
        }
    }
}

TEST(MenuFileWriter, EveryFileInPlaceAndHeardOfInOrder) {
    for (const unsigned threads : {1u, 3u, 0u}) {
        const TempDir folder;
        std::vector<std::string> heardOf;
        // No index equals -1, so no job throws.
        EXPECT_EQ(writeFiles(folder, threads, -1, Failure::None, heardOf), "written");
        // Without the count, two empty lists would pass the comparison below.
        ASSERT_EQ(heardOf.size(), 60u);
        // The listing is sorted as the jobs are numbered, so the two agree only if the callback
        // was called in job order, whichever file was built first.
        EXPECT_EQ(filesIn(folder.path()), heardOf);
        EXPECT_EQ(TempDir::read(folder / nameOf(59)), std::string(59 * 997, 'x'));
    }
}

TEST(MenuFileWriter, AFileInPiecesIsWrittenInOrderOnAnyNumberOfThreads) {
    constexpr std::size_t kPieces = 3000;
    std::string expected;
    for (std::size_t index = 0; index < kPieces; ++index) {
        expected += "<" + std::to_string(index) + ">";
    }
    for (const unsigned threads : {1u, 2u, 8u}) {
        const TempDir folder;
        const fs::path target = folder / "menu.htm";
        // Atomic because several threads may run the builder at the same time.
        std::atomic<std::size_t> built{0};
        WriteMenuFileInPieces(target, kPieces, threads, [&](std::size_t index) {
            ++built;
            return "<" + std::to_string(index) + ">";
        });
        // The content alone would not show a piece that was built twice and written once.
        EXPECT_EQ(built, kPieces);
        EXPECT_EQ(TempDir::read(target), expected) << threads << " threads";
        EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"menu.htm"});
    }
}

TEST(MenuFileWriter, AFailedPieceKeepsTheOldFileAndTheFirstFailureInOrderIsThrown) {
    for (const unsigned threads : {1u, 4u}) {
        for (const bool stray : {false, true}) {
            const TempDir folder;
            const fs::path target = folder.write("menu.htm", "old");
            std::string outcome;
            try {
                WriteMenuFileInPieces(target, 2000, threads, [&](std::size_t index) -> std::string {
                    if (index == 1500) {
                        // Built first on most runs: a later piece failing sooner.
                        throw GenerationError("piece 1500");
                    }
                    if (index == 1200) {
                        // When stray, the earlier failure is a logic_error and the later one a
                        // GenerationError, so order alone decides which is thrown, not the type.
                        if (stray) {
                            throw std::logic_error("fault in 1200");
                        }
                        throw GenerationError("piece 1200");
                    }
                    return std::string(100, 'p');
                });
                outcome = "written";
            } catch (const GenerationError& error) {
                outcome = std::string("message: ") + error.what();
            } catch (const std::logic_error& error) {
                outcome = std::string("fault: ") + error.what();
            }
            EXPECT_EQ(outcome, stray ? "fault: fault in 1200" : "message: piece 1200")
                << threads << " threads";
            // Pieces 0 to 1199 were built without a failure, yet none of their bytes may reach the
            // target.
            EXPECT_EQ(TempDir::read(target), "old");
            EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"menu.htm"});
        }
    }
}
