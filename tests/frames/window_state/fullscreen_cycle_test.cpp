/*
 * Checks next_fullscreen_step, which gives the mode and smooth flag after one key press, and
 * toggle_fullscreen_key, which posts that step as a request in the shared window_state and asks
 * for a redraw and a full frame. The fixture's apply_request does what the presenter does with the
 * request, so the cycle can be walked without a window.
 */
#include "frames/window_state/fullscreen_cycle.h"

#include <gtest/gtest.h>

#include "frames/window_state/window_state.h"

namespace display {
namespace {

class FullscreenCycle : public ::testing::Test {
protected:
    // window_state and force_full_frame are shared globals, so each test starts windowed, with no
    // request and no smoothing.
    void SetUp() override {
        window_state.fullscreen_mode = 0;
        window_state.fullscreen_request = -1;
        window_state.fullscreen_smooth = 0;
        window_state.redraw_requested = 0;
        force_full_frame = 0;
    }
    // What the presenter does at its next draw.
    static void apply_request() {
        // Reading and clearing in one exchange applies each request at most once.
        const int32_t request = window_state.fullscreen_request.exchange(-1);
        if (request != -1) window_state.fullscreen_mode = request;
    }
};

// The cycle runs windowed, mode 1, mode 1 smoothed, mode 2, mode 2 smoothed, then back to the
// window keeping smooth 1. From the window with smooth 1, the next press goes to (1, 0).
TEST(FullscreenStep, FollowsTheCycle) {
    const struct {
        int32_t current, smooth;
        FullscreenStep next;
    } cases[] = {
        {0, 0, {1, 0}}, {1, 0, {1, 1}}, {1, 1, {2, 0}}, {2, 0, {2, 1}}, {2, 1, {0, 1}}, {0, 1, {1, 0}},
    };
    for (const auto& c : cases) {
        const FullscreenStep step = next_fullscreen_step(c.current, c.smooth);
        EXPECT_EQ(step.mode, c.next.mode) << c.current << "," << c.smooth;
        EXPECT_EQ(step.smooth, c.next.smooth) << c.current << "," << c.smooth;
    }
}

TEST_F(FullscreenCycle, FivePressesWalkTheModesAndReturnToTheWindow) {
    const struct {
        int32_t mode, smooth;
    } walk[] = {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {0, 1}};
    for (const auto& step : walk) {
        window_state.redraw_requested = 0;
        force_full_frame = 0;
        toggle_fullscreen_key();
        EXPECT_EQ(window_state.redraw_requested.load(), 1);
        EXPECT_EQ(force_full_frame.load(), 1) << "the next frame of a pixel page is made";
        apply_request();
        EXPECT_EQ(window_state.fullscreen_mode.load(), step.mode);
        EXPECT_EQ(window_state.fullscreen_smooth.load(), step.smooth);
    }
}

// The next step comes from a request still pending rather than the mode in force: (1, 0), then (1,
// 1), then mode 2.
TEST_F(FullscreenCycle, PressesBeforeTheRequestIsAppliedContinueFromTheRequest) {
    toggle_fullscreen_key();
    toggle_fullscreen_key();
    EXPECT_EQ(window_state.fullscreen_request.load(), 1);
    EXPECT_EQ(window_state.fullscreen_smooth.load(), 1);
    toggle_fullscreen_key();
    EXPECT_EQ(window_state.fullscreen_request.load(), 2);
}

// From the pending (2, 1) the next step is windowed, which is already the mode in force, so the
// request is withdrawn to -1 rather than set to 0.
TEST_F(FullscreenCycle, BackAtTheModeInForceNoRequestIsLeft) {
    window_state.fullscreen_request = 2;
    window_state.fullscreen_smooth = 1;
    toggle_fullscreen_key();
    EXPECT_EQ(window_state.fullscreen_request.load(), -1) << "windowed was asked for and is in force";
    EXPECT_EQ(window_state.fullscreen_mode.load(), 0);
}

}  // namespace
}  // namespace display
