// The lock states and keys down as the system reports them, at start-up and on every poll.
#include "runtime/input/lock_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/core/emulated_memory.h"
#include "runtime/core/shared_flags.h"
#include "runtime/input/held_keys.h"
#include "runtime/input/key_press.h"
#include "runtime/input/key_queues.h"
#include "runtime/input/key_stores.h"
#include "support/key_stores_reset.h"
#include "support/runtime_reset.h"

namespace {

using Events = std::vector<int32_t>;

constexpr int32_t num_lock = 100300, caps_lock = 100301, scroll_lock_state = 200011;
constexpr int32_t left_ctrl = 100306, right_ctrl = 100305;

// SetUp and TearDown both reset the shared core and key stores, and TearDown also empties
// keyboard_state_source so a source installed by one test does not reach the next.
class LockKeys : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override {
        reset();
        rt::keyboard_state_source = {};
    }
    static void reset() {
        test_support::reset_core_state();
        test_support::reset_key_stores();
    }
    // Drains the _KEYHIT queue in order; the loop stops at the first 0, so a 0 event cannot appear
    // in the result.
    static Events hits() {
        Events events;
        while (const int32_t event = rt::key_hit_take()) events.push_back(event);
        return events;
    }
    // Reads the emulated BIOS data area, where 0x417 holds the lock states: 0x40 Caps Lock, 0x20
    // Num Lock, 0x10 Scroll Lock in these tests.
    static int byte(uint32_t offset) { return rt::emulated_memory.byte(offset); }
};

TEST_F(LockKeys, CapsAndNumLockStatesArePressesAndReleasesOfTheirKeys) {
    rt::follow_lock_states({true, false, false});
    EXPECT_TRUE(rt::held_keys.contains(caps_lock));
    EXPECT_EQ(byte(0x417), 0x40);
    rt::follow_lock_states({true, false, false});  // unchanged: nothing to report
    rt::follow_lock_states({true, true, false});
    EXPECT_EQ(byte(0x417), 0x60);
    rt::follow_lock_states({false, false, false});
    EXPECT_EQ(byte(0x417), 0);
    // Turning a lock on is reported as a press of its key and turning it off as a release, the
    // negated code, in the order the states changed.
    EXPECT_EQ(hits(), (Events{caps_lock, num_lock, -caps_lock, -num_lock}));
    // Port 0x60 sees the make codes 58 and 69 and then their break codes, make + 128.
    EXPECT_EQ(rt::key_queues.port60_queue.bytes(), (std::vector<uint8_t>{58, 69, 58 + 128, 69 + 128}));
    EXPECT_EQ(rt::flags.suspend_state.load(), 0) << "Num Lock alone does not pause";
}

// Unlike Caps and Num Lock, the Scroll Lock state produces neither _KEYHIT events nor port 0x60
// bytes.
TEST_F(LockKeys, TheScrollLockStateIsHeldAsItsPseudoKeyWithoutEvents) {
    rt::follow_lock_states({false, false, true});
    EXPECT_TRUE(rt::held_keys.contains(scroll_lock_state));
    EXPECT_EQ(byte(0x417), 0x10);
    EXPECT_EQ(byte(0x418), 0) << "the Scroll Lock key itself is not down";
    rt::follow_lock_states({false, false, false});
    EXPECT_FALSE(rt::held_keys.contains(scroll_lock_state));
    EXPECT_EQ(byte(0x417), 0);
    EXPECT_EQ(hits(), Events{});
    EXPECT_TRUE(rt::key_queues.port60_queue.bytes().empty());
}

TEST_F(LockKeys, NumLockTurnedOnWithEitherCtrlHeldIsPause) {
    for (const int32_t ctrl : {left_ctrl, right_ctrl}) {
        // Each Ctrl key is checked from a fresh state, since the suspend flag and held keys of the
        // first pass would hide the second.
        reset();
        rt::key_press(ctrl);
        rt::follow_lock_states({false, true, false});
        EXPECT_EQ(rt::flags.suspend_state.load(), 1) << ctrl;
        EXPECT_TRUE(rt::held_keys.contains(num_lock)) << "held while the lock is on, so it is not reported again";
        rt::follow_lock_states({false, true, false});
        // Only the Ctrl press is reported: the Num Lock turned on as Pause produces no event, and
        // the repeated state adds none.
        EXPECT_EQ(hits(), (Events{ctrl}));
    }
}

TEST_F(LockKeys, StartUpHoldsTheLocksAndKeysDownWithEmptyQueues) {
    // The lock states followed by seven key-down flags; the set flags here put the codes 100303 to
    // 100308 among the held keys.
    rt::take_start_keyboard_state({true, true, true}, {false, true, true, true, true, true, true});
    for (const int32_t code : {caps_lock, num_lock, scroll_lock_state, 100303, 100304, 100305, 100306, 100307, 100308}) {
        EXPECT_TRUE(rt::held_keys.contains(code)) << code;
    }
    EXPECT_EQ(rt::flags.suspend_state.load(), 0) << "the Ctrl held at start does not make Num Lock Pause";
    EXPECT_EQ(rt::flags.stop_request.load(), 0);
    // All three lock bits plus the four shift, Ctrl and Alt bits, with no events queued.
    EXPECT_EQ(byte(0x417), 0x7F);
    EXPECT_EQ(byte(0x418), 0x03);
    EXPECT_EQ(byte(0x496), 0x13);
    EXPECT_EQ(hits(), Events{});
    // Head and tail of the type-ahead buffer are equal, so the BIOS buffer is empty.
    EXPECT_EQ(rt::emulated_memory.word(0x41A), 30);
    EXPECT_EQ(rt::emulated_memory.word(0x41C), 30);
}

// Scroll Lock key and left Ctrl down at start, which as a press would be Break; start-up only
// records them as held.
TEST_F(LockKeys, AScrollLockKeyDownAtStartIsNoBreakEvenWithCtrl) {
    rt::take_start_keyboard_state({}, {true, false, false, true, false, false, false});
    EXPECT_EQ(rt::flags.stop_request.load(), 0);
    EXPECT_TRUE(rt::held_keys.contains(100302));
    EXPECT_EQ(byte(0x418) & 0x11, 0x11) << "Scroll Lock key and left Ctrl down";
}

TEST_F(LockKeys, HeadlessNothingIsOnOrHeld) {
    rt::read_start_keyboard_state();
    rt::poll_lock_keys();
    EXPECT_EQ(byte(0x417), 0);
    EXPECT_EQ(byte(0x418), 0);
    EXPECT_EQ(byte(0x496), 0x10);
    EXPECT_EQ(hits(), Events{});
}

// File-scope so that the lambda installed below, which captures nothing, reads whatever the test
// has just assigned.
rt::LockStates reported_states;

TEST_F(LockKeys, ThePollReadsTheSourceAndFollowsIt) {
    rt::keyboard_state_source.lock_states = [](rt::LockStates& states) {
        states = reported_states;
        return true;
    };
    reported_states = {true, false, true};
    rt::poll_lock_keys();
    EXPECT_EQ(byte(0x417), 0x50);
    reported_states = {false, false, false};
    // A source that returns false leaves the earlier 0x50 in place even though reported_states now
    // says all off.
    rt::keyboard_state_source.lock_states = [](rt::LockStates&) { return false; };
    rt::poll_lock_keys();
    EXPECT_EQ(byte(0x417), 0x50) << "a source that cannot tell changes nothing";
}

}  // namespace
