/*
 * Checks apply_window_policy, which takes the window state after a reshape plus the screen size,
 * updates the state in place, and returns what to do: resize to a size, redisplay, enter full
 * screen, or report a request taken. settled() gives the start-up state and reshaped() records a
 * new window size and clears the pending reshape. with_resize_mode() lets the user size the
 * window, and scaled_by() sets a window scale. A resize marks a reshape as pending, and
 * full-screen requests wait until that reshape has arrived.
 */
#include "frames/window_state/window_policy.h"

#include <gtest/gtest.h>

namespace display {
namespace {

// The state after the start-up reshape of the default 640 x 400 window.
PolicyState settled() {
    // The values are positional, so what each one means depends on PolicyState's field order.
    return {640, 400, 640, 400, 0, 1, 0, -1, 0, 640, 400, 1.6f, 1.6f};
}

PolicyState reshaped(PolicyState s, int32_t width, int32_t height) {
    // The old size is kept so the policy can tell which edge was dragged.
    s.previous_window_width = s.window_width;
    s.previous_window_height = s.window_height;
    s.window_width = width;
    s.window_height = height;
    s.reshape_pending = 0;
    return s;
}

PolicyState with_resize_mode(PolicyState s, int32_t mode) {
    s.resize_mode = mode;
    // Once the user may size the window, it no longer follows the screen.
    s.window_follows_screen = 0;
    return s;
}

struct ResizeCase {
    const char* name;
    PolicyState state;
    int32_t screen_width, screen_height;
    bool resize;
    int32_t width, height;
};

// Applies the policy to c's state, left in s, and checks the resize c expects.
PolicyActions apply_case(const ResizeCase& c, PolicyState& s) {
    s = c.state;
    const PolicyActions a = apply_window_policy(s, c.screen_width, c.screen_height);
    EXPECT_EQ(a.resize, c.resize);
    if (c.resize) {
        EXPECT_EQ(a.width, c.width);
        EXPECT_EQ(a.height, c.height);
    }
    return a;
}

// In stretch mode 1, the side that moved more sets the size at the 1.6 proportions. A height of
// 600 gives 600 x 1.6 = 960 wide, and a width of 800 gives 500 high. 900 x 450 (width up 260,
// height up 50) gives 900 / 1.6 = 562.5 -> 562, and 700 x 700 gives 1120 wide. A 0 x 0 window
// springs back in the default mode but is left alone in mode 2.
TEST(WindowPolicy, DecidesTheWindowSize) {
    const ResizeCase cases[] = {
        {"at the screen size: nothing", settled(), 640, 400, false, 0, 0},
        {"dragged larger: springs back", reshaped(settled(), 800, 600), 640, 400, true, 640, 400},
        {"minimised: springs back without dividing by zero", reshaped(settled(), 0, 0), 640, 400, true, 640, 400},
        {"the screen grew: the window follows", settled(), 720, 400, true, 720, 400},
        {"_RESIZE ON, no scaling, same screen: the user's size stays",
         with_resize_mode(reshaped(settled(), 800, 600), 0), 640, 400, false, 0, 0},
        {"_RESIZE ON, no scaling, the screen changed: the window follows",
         with_resize_mode(reshaped(settled(), 800, 600), 0), 720, 400, true, 720, 400},
        {"stretch: only the bottom edge dragged, the height leads",
         with_resize_mode(reshaped(settled(), 640, 600), 1), 640, 400, true, 960, 600},
        {"stretch: only the right edge dragged, the width leads",
         with_resize_mode(reshaped(settled(), 800, 400), 1), 640, 400, true, 800, 500},
        {"stretch: both dragged, the width more", with_resize_mode(reshaped(settled(), 900, 450), 1), 640, 400,
         true, 900, 562},
        {"stretch: both dragged, the height more", with_resize_mode(reshaped(settled(), 700, 700), 1), 640, 400,
         true, 1120, 700},
        {"stretch: already the screen's proportions", with_resize_mode(reshaped(settled(), 960, 600), 1), 640,
         400, false, 0, 0},
        {"stretch: minimised, nothing to mend", with_resize_mode(reshaped(settled(), 0, 0), 2), 640, 400, false,
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PolicyState s{};
        const PolicyActions a = apply_case(c, s);
        if (c.resize) {
            // Every resize also asks for a redisplay and marks a reshape as pending.
            EXPECT_TRUE(a.redisplay);
            EXPECT_EQ(s.reshape_pending, 1);
        }
        EXPECT_FALSE(a.enter_fullscreen);
    }
}

// window_aspect_set takes the proportions of the resize it asked for, 960 / 600. The reshape that
// follows already matches them, so it needs no further resize.
TEST(WindowPolicy, ResizeModeRemembersTheProportionsItSet) {
    PolicyState s = with_resize_mode(reshaped(settled(), 640, 600), 1);
    apply_window_policy(s, 640, 400);
    EXPECT_FLOAT_EQ(s.window_aspect_set, 960.0f / 600.0f);
    // The reshape of our own resize changes nothing more.
    s = reshaped(s, 960, 600);
    EXPECT_FALSE(apply_window_policy(s, 640, 400).resize);
}

// A request that arrives while a reshape is pending is neither taken nor applied. Once the reshape
// has come, the request is taken, the mode is set and the request is cleared to -1.
TEST(WindowPolicy, FullScreenRequestsWaitForThePendingReshape) {
    PolicyState s = settled();
    s.reshape_pending = 1;
    s.fullscreen_request = 1;
    PolicyActions a = apply_window_policy(s, 640, 400);
    EXPECT_FALSE(a.enter_fullscreen);
    EXPECT_FALSE(a.request_taken);
    EXPECT_EQ(s.fullscreen_mode, 0);

    s.reshape_pending = 0;
    a = apply_window_policy(s, 640, 400);
    EXPECT_TRUE(a.enter_fullscreen);
    EXPECT_TRUE(a.request_taken);
    EXPECT_EQ(s.fullscreen_mode, 1);
    EXPECT_EQ(s.fullscreen_request, -1);
}

// Between full-screen modes only fullscreen_mode changes. Leaving full screen resizes back to the
// screen size and waits for that reshape.
TEST(WindowPolicy, FullScreenModesChangeAndEnd) {
    PolicyState s = reshaped(settled(), 1920, 1080);
    s.fullscreen_mode = 1;
    s.fullscreen_request = 2;
    PolicyActions a = apply_window_policy(s, 640, 400);
    EXPECT_FALSE(a.enter_fullscreen) << "already in full screen: only the drawing changes";
    EXPECT_FALSE(a.resize) << "the full-screen window is not held at the screen size";
    EXPECT_EQ(s.fullscreen_mode, 2);

    s.fullscreen_request = 0;
    a = apply_window_policy(s, 640, 400);
    EXPECT_TRUE(a.resize);
    EXPECT_EQ(a.width, 640);
    EXPECT_EQ(a.height, 400);
    EXPECT_EQ(s.fullscreen_mode, 0);
    EXPECT_EQ(s.reshape_pending, 1);
}

PolicyState scaled_by(PolicyState s, int32_t n) {
    s.window_scale = n;
    return s;
}

// With window scale n the window is held at n times the screen size, so 2 x 640 x 400 gives 1280 x
// 800, unless the user may size the window.
TEST(WindowPolicy, AWindowScaleHoldsTheWindowAtThatMultiple) {
    const ResizeCase cases[] = {
        {"twice the screen: nothing", scaled_by(reshaped(settled(), 1280, 800), 2), 640, 400, false, 0, 0},
        {"the start-up 640 x 400 grows to 1280 x 800", scaled_by(settled(), 2), 640, 400, true, 1280, 800},
        {"dragged smaller: springs back to three times", scaled_by(reshaped(settled(), 1000, 700), 3), 640, 400,
         true, 1920, 1200},
        {"the screen became 720 x 400: twice that", scaled_by(reshaped(settled(), 1280, 800), 2), 720, 400, true,
         1440, 800},
        {"_RESIZE ON keeps the user's size", with_resize_mode(scaled_by(reshaped(settled(), 900, 500), 2), 0), 640,
         400, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PolicyState s{};
        apply_case(c, s);
    }
}

// Leaving full screen goes back to the scaled size, not to the screen size.
TEST(WindowPolicy, LeavingFullScreenReturnsToTheScaledWindow) {
    PolicyState s = scaled_by(reshaped(settled(), 1920, 1080), 2);
    s.fullscreen_mode = 2;
    s.fullscreen_request = 0;
    const PolicyActions a = apply_window_policy(s, 640, 400);
    EXPECT_TRUE(a.resize);
    EXPECT_EQ(a.width, 1280);
    EXPECT_EQ(a.height, 800);
}

// The request stays pending until the start-up reshape reaches the policy; only then is mode 2
// entered.
TEST(WindowPolicy, AStartInFullScreenWaitsForTheFirstReshape) {
    PolicyState s = scaled_by(settled(), 2);
    s.reshape_pending = 1;
    s.fullscreen_request = 2;
    PolicyActions a = apply_window_policy(s, 640, 400);
    EXPECT_FALSE(a.resize) << "a pending request leaves the window as it is";
    EXPECT_FALSE(a.enter_fullscreen);
    s = reshaped(s, 1280, 800);
    a = apply_window_policy(s, 640, 400);
    EXPECT_TRUE(a.enter_fullscreen);
    EXPECT_EQ(s.fullscreen_mode, 2);
}

}  // namespace
}  // namespace display
