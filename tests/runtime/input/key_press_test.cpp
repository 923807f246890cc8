// key_press and key_release as far as the stop and pause keys: what Break, Pause and the key that
// ends a pause do to the shared flags, and how the program thread's statement check follows.
#include "runtime/input/key_press.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/core/line_event.h"
#include "runtime/input/held_keys.h"
#include "support/runtime_reset.h"

namespace {

using rt::PressIntercept;

constexpr int32_t break_key = 100318, pause_key = 100019, scroll_lock = 100302, num_lock = 100300;
constexpr int32_t left_ctrl = 100306, right_ctrl = 100305, alternative_break = 100296;

// press_intercept decides from the code, whether a Ctrl is held and whether the program is
// suspended: on a suspended program any key other than a stop or pause key resumes it, while Break
// and Pause act as usual even then.
TEST(PressIntercept, StopAndPauseKeysWithAndWithoutCtrl) {
    const struct {
        int32_t code;
        bool ctrl_held, suspended;
        PressIntercept expected;
    } cases[] = {
        {break_key, false, false, PressIntercept::stop},
        {scroll_lock, true, false, PressIntercept::stop},
        {scroll_lock, false, false, PressIntercept::none},
        {alternative_break, true, false, PressIntercept::stop},
        {alternative_break, false, false, PressIntercept::none},
        {pause_key, false, false, PressIntercept::pause},
        {num_lock, true, false, PressIntercept::pause},
        {num_lock, false, false, PressIntercept::none},  // Num Lock alone only toggles
        {'a', true, false, PressIntercept::none},
        {'a', false, true, PressIntercept::resume},
        {num_lock, false, true, PressIntercept::resume},
        {break_key, false, true, PressIntercept::stop},  // Ctrl+Break ends even a paused program
        {scroll_lock, true, true, PressIntercept::stop},
        {pause_key, false, true, PressIntercept::pause},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::press_intercept(c.code, c.ctrl_held, c.suspended), c.expected)
            << c.code << " ctrl " << c.ctrl_held << " suspended " << c.suspended;
    }
}

class KeyPress : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::reset_core_state();
        rt::held_keys.clear();
    }
    void TearDown() override {
        test_support::reset_core_state();
        rt::held_keys.clear();
    }
};

// Without an exit trap Break requests the stop; with one it sets bit 1 of close_request and leaves
// stop_request alone.
TEST_F(KeyPress, BreakRequestsTheStopOrReportsACloseWhileTheProgramTrapsIt) {
    rt::key_press(break_key);
    EXPECT_EQ(rt::flags.stop_request.load(), 1);
    EXPECT_EQ(rt::flags.close_request.load(), 0);

    // Clears the flags left by the first Break before testing the trapped case.
    test_support::reset_core_state();
    rt::flags.exit_trap = 1;
    rt::flags.close_request = 1;
    rt::key_press(break_key);
    EXPECT_EQ(rt::flags.stop_request.load(), 0);
    EXPECT_EQ(rt::flags.close_request.load(), 3) << "bit 1 joins the window's bit 0";
}

TEST_F(KeyPress, ScrollLockIsBreakOnlyWhileACtrlKeyIsHeld) {
    rt::key_press(scroll_lock);
    rt::key_release(scroll_lock);
    EXPECT_EQ(rt::flags.stop_request.load(), 0);

    rt::key_press(right_ctrl);
    rt::key_release(right_ctrl);
    // Only a Ctrl still held at the moment of the press counts, so after Right Ctrl is released
    // Scroll Lock is a plain key.
    rt::key_press(scroll_lock);
    EXPECT_EQ(rt::flags.stop_request.load(), 0) << "Ctrl was released before";

    rt::key_press(left_ctrl);
    rt::key_press(scroll_lock);
    EXPECT_EQ(rt::flags.stop_request.load(), 1);
}

TEST_F(KeyPress, PauseSuspendsAndTheNextKeyResumesAndIsSwallowed) {
    rt::key_press(pause_key);
    EXPECT_EQ(rt::flags.suspend_state.load(), 1);
    // Pausing also sets event_pending; it is cleared below so the test can show that resuming does
    // not set it.
    EXPECT_EQ(rt::flags.event_pending.load(), 1);
    rt::key_release(pause_key);
    EXPECT_EQ(rt::flags.suspend_state.load(), 1) << "releasing Pause does not resume";

    rt::flags.event_pending = 0;
    rt::key_press('x');
    EXPECT_EQ(rt::flags.suspend_state.load(), 0);
    EXPECT_EQ(rt::flags.event_pending.load(), 0);
    EXPECT_TRUE(rt::held_keys.contains('x')) << "the swallowed key is still down";
}

TEST_F(KeyPress, CtrlNumLockPausesButNumLockAloneDoesNot) {
    rt::key_press(num_lock);
    EXPECT_EQ(rt::flags.suspend_state.load(), 0);
    rt::key_release(num_lock);
    rt::key_press(left_ctrl);
    rt::key_press(num_lock);
    EXPECT_EQ(rt::flags.suspend_state.load(), 1);
}

TEST_F(KeyPress, RightCtrlBreaksAndPausesAsLeftCtrlDoes) {
    for (int32_t ctrl : {left_ctrl, right_ctrl}) {
        // Resets inside the loop so the stop and pause from left Ctrl cannot hide the checks for
        // right Ctrl.
        test_support::reset_core_state();
        rt::held_keys.clear();
        rt::key_press(ctrl);
        rt::key_press(scroll_lock);
        EXPECT_EQ(rt::flags.stop_request.load(), 1) << ctrl;
        // Scroll Lock is released before Num Lock, while Ctrl stays held for both.
        rt::key_release(scroll_lock);
        rt::key_press(num_lock);
        EXPECT_EQ(rt::flags.suspend_state.load(), 1) << ctrl;
    }
}

TEST_F(KeyPress, CharacterZeroIsHeldAs200013) {
    rt::key_press(0);
    // Character 0 is held under 200013, and its release removes that code.
    EXPECT_TRUE(rt::held_keys.contains(200013));
    EXPECT_FALSE(rt::held_keys.contains(0));
    rt::key_release(0);
    EXPECT_FALSE(rt::held_keys.contains(200013));
}

TEST_F(KeyPress, ReleasesOfKeysNeverPressedAreHarmless) {
    rt::key_press('a');
    // Releases of codes that were never pressed, including the extremes of int32_t and -1, leave
    // the held 'a' in place.
    for (int32_t code : {int32_t{'b'}, INT32_MIN, INT32_MAX, -1}) rt::key_release(code);
    EXPECT_TRUE(rt::held_keys.contains('a'));
}

TEST_F(KeyPress, APausedProgramWaitsInItsStatementCheckUntilTheNextKey) {
    std::atomic<bool> returned{false};
    rt::key_press(pause_key);
    std::thread program([&] {
        // line_event blocks on the program thread while the program is suspended.
        rt::line_event(1);
        returned = true;
    });
    // Gives the program thread time to reach line_event before checking that it has not returned.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(returned.load()) << "the statement check returned while paused";
    // Any key press ends the pause, so line_event returns and the join can finish.
    rt::key_press(' ');
    program.join();
    EXPECT_TRUE(returned.load());
    EXPECT_EQ(rt::flags.suspend_state.load(), 0);
}

}  // namespace

namespace {

// A look at keys that takes F2 (press and release) and sees everything.
std::vector<std::pair<int32_t, bool>> keys_seen;
// Records every key it sees and claims only F2, code 0x3C00, on both press and release.
bool take_f2(int32_t code, bool pressed) {
    keys_seen.emplace_back(code, pressed);
    return code == 0x3C00;
}

// A press the hook takes never reaches the held keys; other keys pass on even though the hook saw
// them.
TEST_F(KeyPress, TheInterceptHookSeesEveryKeyAndTakesWhatItClaims) {
    keys_seen.clear();
    rt::key_intercept_hook.store(take_f2);
    rt::key_press(0x3C00);
    EXPECT_FALSE(rt::held_keys.contains(0x3C00)) << "a taken press never reaches the program";
    rt::key_release(0x3C00);
    rt::key_press('a');
    EXPECT_TRUE(rt::held_keys.contains('a')) << "other keys go on";
    rt::key_release('a');
    EXPECT_FALSE(rt::held_keys.contains('a'));
    // Clearing the hook stops the recording, so the last F2 press and release add nothing to
    // keys_seen.
    rt::key_intercept_hook.store(nullptr);
    rt::key_press(0x3C00);
    EXPECT_TRUE(rt::held_keys.contains(0x3C00)) << "without the hook every key goes on";
    rt::key_release(0x3C00);
    // Exactly the four calls made while the hook was set, in order: F2 down, F2 up, 'a' down, 'a'
    // up.
    EXPECT_EQ(keys_seen, (std::vector<std::pair<int32_t, bool>>{{0x3C00, true}, {0x3C00, false}, {'a', true}, {'a', false}}));
}

}  // namespace
