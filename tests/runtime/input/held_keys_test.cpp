// The store of held keys: a set of codes that other threads may read while keys come and go.
#include "runtime/input/held_keys.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Adding a code that is already held returns false, and so does removing one that is absent, so
// callers can tell a fresh press from an auto-repeat and a stray release.
TEST(HeldKeys, HoldsEachCodeOnce) {
    rt::HeldKeys keys;
    EXPECT_TRUE(keys.add(97));
    EXPECT_FALSE(keys.add(97)) << "auto-repeat keeps a single entry";
    EXPECT_TRUE(keys.add(100304));
    EXPECT_TRUE(keys.remove(97));
    EXPECT_FALSE(keys.contains(97)) << "one release removes the key however often it repeated";
    EXPECT_FALSE(keys.remove(97));
    EXPECT_TRUE(keys.contains(100304));
    EXPECT_TRUE(keys.contains_any({100303, 100304}));
    EXPECT_FALSE(keys.contains_any({100305, 100306}));
    keys.clear();
    EXPECT_FALSE(keys.contains(100304));
}

TEST(HeldKeys, ReadersSeeAHeldKeyWhileOthersComeAndGo) {
    rt::HeldKeys keys;
    keys.add(100306);
    std::atomic<bool> done{false};
    std::thread typist([&] {
        for (int round = 0; round < 20'000; ++round) {
            // Codes stay between 32 and 122, so the typist never touches the left Ctrl code that
            // was held before it started.
            const int32_t code = 32 + round % 90;
            keys.add(code);
            keys.add(code + 1);
            keys.remove(code);
            keys.remove(code + 1);
        }
        done = true;
    });
    int misses = 0;
    while (!done.load()) {
        if (!keys.contains_any({100305, 100306})) ++misses;
    }
    typist.join();
    // Counts every poll that missed the held Ctrl while other codes were being added and removed.
    EXPECT_EQ(misses, 0);
    EXPECT_TRUE(keys.contains(100306));
    EXPECT_FALSE(keys.contains(32));
}

}  // namespace
