/*
 * Tests the GOSUB return stack. gosub_push records return points, and gosub_pop(n) hands them back
 * last-in first-out, checking each one against the caller's table size n. A pop on an empty stack
 * returns -1, sets errors.new_error to 3, raises flags.event_pending and leaves the depth at 0. A
 * pop of a point that is not below n (7 against 7) also returns -1 and sets error 3.
 */
#include "runtime/core/gosub.h"

#include <gtest/gtest.h>

#include "support/runtime_reset.h"

namespace {

class Gosub : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::reset_core_state();
        // Emptied so that every test counts depth and pops from zero.
        rt::gosub_stack = {};
    }
    void TearDown() override { test_support::reset_core_state(); }
};

TEST_F(Gosub, ThirtyNestedCallsReturnInReverseOrderThenOneMoreIsAnError) {
    for (uint32_t i = 0; i < 30; ++i) rt::gosub_push(i);
    for (int64_t i = 29; i >= 0; --i) EXPECT_EQ(rt::gosub_pop(30), i);
    EXPECT_EQ(rt::gosub_stack.depth, 0u);
    EXPECT_EQ(rt::errors.new_error, 0u);

    EXPECT_EQ(rt::gosub_pop(30), -1);
    EXPECT_EQ(rt::errors.new_error, 3u);
    EXPECT_EQ(rt::flags.event_pending.load(), 1);
    EXPECT_EQ(rt::gosub_stack.depth, 0u);
}

TEST_F(Gosub, AReturnPointOutsideTheCallersTableIsReturnWithoutGosub) {
    rt::gosub_push(7);
    EXPECT_EQ(rt::gosub_pop(7), -1);
    EXPECT_EQ(rt::errors.new_error, 3u);
}

TEST_F(Gosub, TheStackGrowsPastItsFirstCapacityKeepingEveryEntry) {
    const uint32_t count = 40'000;
    for (uint32_t i = 0; i < count; ++i) rt::gosub_push(i * 3);
    EXPECT_GE(rt::gosub_stack.entries.size(), count);
    for (int64_t i = count - 1; i >= 0; --i) ASSERT_EQ(rt::gosub_pop(count * 3), i * 3);
    EXPECT_EQ(rt::errors.new_error, 0u);
}

}  // namespace
