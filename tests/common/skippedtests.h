// How a test program ends for CTest: 0 when every test passed, PAVONET_TEST_SKIP_CODE when every
// test that ran passed but at least one could not make its check, and GoogleTest's own code (1)
// when anything failed. CTest registers every test with that skip code, so it shows such a run
// as skipped instead of as passed.
#pragma once

#include <gtest/gtest.h>

inline int RunAllTestsReportingSkips() {
    const int result = RUN_ALL_TESTS();
    if (result != 0) {
        return result;
    }
    return testing::UnitTest::GetInstance()->skipped_test_count() > 0 ? PAVONET_TEST_SKIP_CODE : 0;
}
