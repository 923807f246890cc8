/*
 * Checks the window statements. Each checks its arguments, raises error 5 on a bad one, and
 * otherwise posts its effect into window_state and window_requests for the main thread to carry
 * out; the functions that read those values back are checked too. The fixture resets the core
 * state and the fields these statements touch. Tests with case tables call SetUp again for each
 * case, so every case starts with no pending error.
 */
#include "frames/window_state/window_statements.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "frames/window_state/window_state.h"
#include "runtime/core/errors.h"
#include "support/runtime_reset.h"

namespace display {
namespace {

class WindowStatements : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::reset_core_state();
        WindowState& w = window_state;
        w.window_created = 0;
        w.fullscreen_mode = 0;
        w.fullscreen_request = -1;
        w.fullscreen_smooth = 0;
        w.window_follows_screen = 1;
        w.resize_mode = 0;
        w.resize_event = 0;
        w.display_rate = 60.0;
        w.redraw_requested = 0;
        window_requests.move_pending = 0;
        window_requests.visibility_request = 0;
        window_requests.title_changed = 0;
    }
    void TearDown() override { test_support::reset_core_state(); }
    static uint32_t error() { return rt::errors.new_error; }
};

// Borrows the bytes without copying; the length can include a NUL byte.
rt::RtString text_of(const char* bytes, int32_t length) {
    rt::RtString s;
    s.data = reinterpret_cast<uint8_t*>(const_cast<char*>(bytes));
    s.length = length;
    return s;
}

// Rates above 200 are held at 200. A rate below 1, zero, negative or NaN raises error 5 and leaves
// the rate at 60.
TEST_F(WindowStatements, FpsTakesOneTo200) {
    const struct {
        double rate;
        uint32_t error;
        double stored;
    } cases[] = {{30, 0, 30}, {1, 0, 1}, {200, 0, 200}, {500, 0, 200}, {0.5, 5, 60}, {0, 5, 60}, {-3, 5, 60}, {NAN, 5, 60}};
    for (const auto& c : cases) {
        SetUp();
        fps(c.rate);
        EXPECT_EQ(error(), c.error) << c.rate;
        EXPECT_EQ(window_state.display_rate.load(), c.stored) << c.rate;
    }
}

// Mode 0 or 2 asks for request 1 and mode 3 asks for request 2. Mode 1 leaves no request, since
// windowed is already in force. Any nonzero smooth is stored as 1, and modes 4 and -1 raise error
// 5. A redraw is requested only when there is no error.
TEST_F(WindowStatements, FullscreenAsksTheMainThread) {
    const struct {
        int32_t mode, smooth, request, smooth_after;
        uint32_t error;
    } cases[] = {{0, 0, 1, 0, 0}, {2, 1, 1, 1, 0}, {3, 3, 2, 1, 0}, {1, 0, -1, 0, 0}, {4, 1, -1, 0, 5}, {-1, 0, -1, 0, 5}};
    for (const auto& c : cases) {
        SetUp();
        fullscreen(c.mode, c.smooth);
        EXPECT_EQ(error(), c.error) << c.mode;
        EXPECT_EQ(window_state.fullscreen_request.load(), c.request) << c.mode;
        EXPECT_EQ(window_state.fullscreen_smooth.load(), c.smooth_after) << c.mode;
        EXPECT_EQ(window_state.redraw_requested.load(), c.error ? 0 : 1) << c.mode;
    }
}

// fullscreen_function reports a pending request ahead of the mode in force, and a windowed request
// withdraws a pending one.
TEST_F(WindowStatements, FullscreenOffWithdrawsARequestNotYetApplied) {
    fullscreen(0, 0);
    EXPECT_EQ(fullscreen_function(), 1) << "the request is reported before it is applied";
    fullscreen(1, 0);
    EXPECT_EQ(window_state.fullscreen_request.load(), -1);
    EXPECT_EQ(fullscreen_function(), 0);
    window_state.fullscreen_mode = 2;
    EXPECT_EQ(fullscreen_function(), 2);
}

// resize(1, 1) lets the user size the window in mode 1, and a pending resize event is read once
// and then cleared. While held at the screen size the function reports 0 whatever is pending. A
// bad mode raises error 5 and leaves the hold in place.
TEST_F(WindowStatements, ResizeEventIsReportedOnceWhileTheUserMaySize) {
    resize(1, 1);
    EXPECT_EQ(window_state.window_follows_screen.load(), 0);
    EXPECT_EQ(window_state.resize_mode.load(), 1);
    window_state.resize_event = -1;
    EXPECT_EQ(resize_function(), -1);
    EXPECT_EQ(resize_function(), 0);

    resize(0, 0);
    window_state.resize_event = -1;
    EXPECT_EQ(resize_function(), 0) << "held at the screen size";
    resize(1, 3);
    EXPECT_EQ(error(), 5u);
    EXPECT_EQ(window_state.window_follows_screen.load(), 1);
}

// Hiding sets the flag, reports -1 and posts visibility request 2; showing clears the flag and
// posts 1.
TEST_F(WindowStatements, HideAndShow) {
    screen_hide();
    EXPECT_EQ(rt::flags.screen_hidden.load(), 1);
    EXPECT_EQ(screen_hidden_function(), -1);
    EXPECT_EQ(window_requests.visibility_request.load(), 2);
    screen_show();
    EXPECT_EQ(rt::flags.screen_hidden.load(), 0);
    EXPECT_EQ(screen_hidden_function(), 0);
    EXPECT_EQ(window_requests.visibility_request.load(), 1);
}

// With the middle flag 0, both coordinates must be given (passed 3); with it set, none may be
// given (passed 0). Any other form raises error 5 and posts no move.
TEST_F(WindowStatements, ScreenMoveRefusesWrongForms) {
    window_state.window_created = 1;
    const struct {
        int32_t middle;
        uint32_t passed;
    } wrong[] = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 3}};
    for (const auto& c : wrong) {
        SetUp();
        window_state.window_created = 1;
        screen_move(10, 20, c.middle, c.passed);
        EXPECT_EQ(error(), 5u) << c.middle << " " << c.passed;
        EXPECT_EQ(window_requests.move_pending.load(), 0);
    }
}

// A valid move posts its target or the middle flag. In full screen it raises no error but posts
// nothing.
TEST_F(WindowStatements, ScreenMoveAsksForTheMoveUnlessInFullScreen) {
    window_state.window_created = 1;
    screen_move(10, 20, 0, 3);
    EXPECT_EQ(error(), 0u);
    EXPECT_EQ(window_requests.move_pending.load(), 1);
    EXPECT_EQ(window_requests.move_x, 10);
    EXPECT_EQ(window_requests.move_y, 20);
    EXPECT_FALSE(window_requests.move_to_middle);

    window_requests.move_pending = 0;
    screen_move(0, 0, 1, 0);
    EXPECT_EQ(window_requests.move_pending.load(), 1);
    EXPECT_TRUE(window_requests.move_to_middle);

    window_requests.move_pending = 0;
    window_state.fullscreen_mode = 1;
    screen_move(10, 20, 0, 3);
    EXPECT_EQ(error(), 0u);
    EXPECT_EQ(window_requests.move_pending.load(), 0);
}

// screen_x and screen_y wait until the window exists and position_answered has caught up with
// position_asked. So this thread creates the window 50 ms late and copies the asked count back
// after writing the position.
TEST_F(WindowStatements, ScreenPositionWaitsForTheMainThreadsAnswer) {
    std::atomic<bool> stop{false};
    // Stands in for the main thread: the window appears a little later and answers queries.
    std::thread main_thread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        window_state.window_created = 1;
        while (!stop) {
            const uint32_t asked = window_requests.position_asked.load();
            if (window_requests.position_answered.load() != asked) {
                window_requests.screen_x = 123;
                window_requests.screen_y = 45;
                // The count is stored after the position, so a reader that sees the counts match
                // also sees the answer.
                window_requests.position_answered = asked;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    EXPECT_EQ(screen_x(), 123);
    EXPECT_EQ(screen_y(), 45);
    stop = true;
    main_thread.join();
}

// The title stops at the first NUL byte and is read under the requests mutex.
TEST_F(WindowStatements, TitleEndsAtANulByte) {
    title(text_of("Case\0File", 9));
    EXPECT_EQ(window_requests.title_changed.load(), 1);
    std::lock_guard lock(window_requests.mutex);
    EXPECT_EQ(window_requests.title, "Case");
}

// With error 9 pending, fps, fullscreen, resize, screen_hide and title leave every value as it
// was, and the error stays 9.
TEST_F(WindowStatements, NothingHappensWhileAnErrorIsPending) {
    rt::raise_error(9);
    fps(30);
    fullscreen(0, 1);
    resize(1, 1);
    screen_hide();
    title(text_of("x", 1));
    EXPECT_EQ(error(), 9u);
    EXPECT_EQ(window_state.display_rate.load(), 60.0);
    EXPECT_EQ(window_state.fullscreen_request.load(), -1);
    EXPECT_EQ(window_state.window_follows_screen.load(), 1);
    EXPECT_EQ(rt::flags.screen_hidden.load(), 0);
    EXPECT_EQ(window_requests.title_changed.load(), 0);
}

}  // namespace
}  // namespace display
