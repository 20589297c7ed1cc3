// main() of the test programs that need nothing set up before their tests: a skipped test ends
// the program with the skip code (skippedtests.h), not with the code of a pass.
#include "skippedtests.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RunAllTestsReportingSkips();
}
