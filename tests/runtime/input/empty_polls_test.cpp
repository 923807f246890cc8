// When INKEY$ stops merely yielding: only a run of empty polls close to each other waits.
#include "runtime/input/empty_polls.h"

#include <gtest/gtest.h>

namespace {

using rt::EmptyPollRun;

constexpr uint64_t us = 1000;

// Polls one after the other, each taking 1 us and starting gap_ns after the previous one ended.
// Returns how many of them would wait.
int waiting_polls(EmptyPollRun& run, uint64_t& now, int polls, uint64_t gap_ns, bool found_key = false) {
    int waited = 0;
    for (int i = 0; i < polls; ++i) {
        now += gap_ns;
        waited += run.poll_starts(now) ? 1 : 0;
        now += us;
        run.poll_ends(found_key, now);
    }
    return waited;
}

TEST(EmptyPollRun, AFastRunOfEmptyPollsWaitsAfterTheFirstEight) {
    EmptyPollRun run;
    uint64_t now = 1'000'000;
    EXPECT_EQ(waiting_polls(run, now, 8, 1 * us), 0);
    EXPECT_EQ(waiting_polls(run, now, 100, 1 * us), 100);
}

TEST(EmptyPollRun, AGapOfWorkBetweenPollsEndsTheRun) {
    EmptyPollRun run;
    uint64_t now = 1'000'000;
    EXPECT_EQ(waiting_polls(run, now, 20, 1 * us), 12);
    EXPECT_EQ(waiting_polls(run, now, 1, 21 * us), 0) << "the loop did 21 us of work";
    EXPECT_EQ(waiting_polls(run, now, 7, 1 * us), 0);
    EXPECT_EQ(waiting_polls(run, now, 1, 1 * us), 1);
}

TEST(EmptyPollRun, ALoopWorkingBetweenItsPollsNeverWaits) {
    EmptyPollRun run;
    uint64_t now = 1'000'000;
    EXPECT_EQ(waiting_polls(run, now, 10'000, 25 * us), 0);
}

TEST(EmptyPollRun, AKeyEndsTheRun) {
    EmptyPollRun run;
    uint64_t now = 1'000'000;
    waiting_polls(run, now, 50, 1 * us);
    EXPECT_EQ(waiting_polls(run, now, 1, 1 * us, true), 1) << "the poll that finds the key had waited for it";
    EXPECT_EQ(waiting_polls(run, now, 8, 1 * us), 0) << "polls right after a key only yield";
    EXPECT_EQ(waiting_polls(run, now, 1, 1 * us), 1);
}

TEST(EmptyPollRun, AKeyTakenByAnotherReaderEndsTheRun) {
    // Draining _KEYHIT and INKEY$ together: INKEY$ finds nothing while _KEYHIT still gives events.
    EmptyPollRun run;
    uint64_t now = 1'000'000;
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(waiting_polls(run, now, 1, 1 * us), 0) << i;
        run.key_taken();
    }
}

TEST(EmptyPollRun, AWaitThatLastedAMillisecondKeepsTheRun) {
    // The gap runs from a poll's end, so the poll's own wait does not count as work.
    EmptyPollRun run;
    uint64_t now = 1'000'000;
    waiting_polls(run, now, 8, 1 * us);
    for (int i = 0; i < 5; ++i) {
        now += 1 * us;
        ASSERT_TRUE(run.poll_starts(now));
        now += 1'000 * us;
        run.poll_ends(false, now);
    }
}

}  // namespace
