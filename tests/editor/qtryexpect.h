// Waiting in GUI tests without sleeping: the condition is polled while events are processed (the
// mechanism of QTRY_COMPARE), and the outcome is reported to GoogleTest.
#pragma once

#include <QTest>

#include <gtest/gtest.h>

constexpr int tryTimeoutMilliseconds = 5000;

#define TRY_EXPECT_EQ(actual, expected)                                                                      \
    do {                                                                                                     \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); }, tryTimeoutMilliseconds);               \
        EXPECT_EQ(actual, expected);                                                                         \
    } while (false)

#define TRY_EXPECT_TRUE(condition)                                                                           \
    do {                                                                                                     \
        (void)QTest::qWaitFor([&] { return static_cast<bool>(condition); }, tryTimeoutMilliseconds);         \
        EXPECT_TRUE(condition);                                                                              \
    } while (false)
