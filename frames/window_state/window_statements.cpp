/*
 * Implements the window statements on the program thread. They write fields of window_state and
 * window_requests, then wake the main thread's loop. Position queries and moves first poll
 * window_created. Every wait goes through wait_step, which parks the thread once an exit is
 * requested. A position query is a counter handshake: the program thread numbers its query, and
 * the main thread copies the count back after storing the answer.
 */
#include "frames/window_state/window_statements.h"

#include <cstring>
#include <string>

#include "frames/window_state/window_state.h"
#include "runtime/core/errors.h"
#include "runtime/core/lifecycle.h"
#include "runtime/core/shared_flags.h"

namespace display {

namespace {

// A wait of the program thread: it ends when the process shuts down, by parking.
void wait_step(unsigned ms) {
    // The exit check comes before each sleep, so a shutdown during any polling loop ends in
    // parking rather than looping on.
    if (rt::flags.exit_requested.load()) rt::park_program_thread();
    rt::wait_real_ms(ms);
}

void wait_for_window() {
    while (!window_state.window_created.load()) wait_step(100);
}

// Asks the main thread where the window is and waits for the answer.
void ask_position() {
    wait_for_window();
    // fetch_add returns the old count, so +1 is this query's number. The wait below ends once
    // position_answered reaches or passes it, and the signed difference keeps this right when the
    // 32-bit counters wrap.
    const uint32_t asked = window_requests.position_asked.fetch_add(1) + 1;
    wake_window_loop();
    while (static_cast<int32_t>(window_requests.position_answered.load() - asked) < 0) wait_step(1);
}

}  // namespace

void title(const rt::RtString& text) {
    if (rt::error_pending()) return;
    const auto* bytes = reinterpret_cast<const char*>(text.data);
    // strnlen stops at the first NUL within the given length. A negative length counts as 0, and
    // null data gives an empty title.
    const size_t length = bytes ? strnlen(bytes, static_cast<size_t>(text.length > 0 ? text.length : 0)) : 0;
    {
        // The main thread reads the title under the same mutex. title_changed is stored after it,
        // so the new text is in place once the flag is seen.
        std::lock_guard lock(window_requests.mutex);
        window_requests.title.assign(bytes ? bytes : "", length);
    }
    window_requests.title_set.store(1);
    window_requests.title_changed.store(1);
    wake_window_loop();
}

void fullscreen(int32_t mode, int32_t smooth) {
    if (rt::error_pending()) return;
    int32_t request;
    // Example: mode 2 asks for the same stretched mode as 0. An unknown mode raises error 5 before
    // anything is stored.
    switch (mode) {
        case 0:
        case 2: request = fullscreen_stretch; break;
        case 1: request = fullscreen_off; break;
        case 3: request = fullscreen_square; break;
        default: return rt::raise_error(5);
    }
    // Only bit 0 is kept, so smooth 3 stores 1.
    window_state.fullscreen_smooth.store(smooth & 1);
    // A request for the mode already in force also withdraws one still pending, or the window
    // would end in the mode asked for before.
    window_state.fullscreen_request.store(request != window_state.fullscreen_mode.load() ? request : fullscreen_none);
    request_full_frame();
}

int32_t fullscreen_function() {
    if (rt::error_pending()) return 0;
    const int32_t request = window_state.fullscreen_request.load();
    // A request not yet applied is reported ahead of the mode in force.
    return request != fullscreen_none ? request : window_state.fullscreen_mode.load();
}

void resize(int32_t on, int32_t kind) {
    if (rt::error_pending()) return;
    if (kind < 0 || kind > 2) return rt::raise_error(5);
    // Any non-zero on releases the window from the screen's size.
    window_state.window_follows_screen.store(on ? 0 : 1);
    window_state.resize_mode.store(kind);
    wake_window_loop();
}

int32_t resize_function() {
    if (rt::error_pending()) return 0;
    // While the window follows the screen, the function returns 0 and leaves the event unconsumed.
    if (window_state.window_follows_screen.load() != 0) return 0;
    // The event is read and cleared in one step, so each reshape is reported once.
    return window_state.resize_event.exchange(0);
}

int32_t resize_width() { return rt::error_pending() ? 0 : window_state.resize_width.load(); }
int32_t resize_height() { return rt::error_pending() ? 0 : window_state.resize_height.load(); }
int32_t scaled_width() { return rt::error_pending() ? 0 : window_state.scaled_width.load(); }
int32_t scaled_height() { return rt::error_pending() ? 0 : window_state.scaled_height.load(); }

void screen_hide() {
    if (rt::error_pending()) return;
    rt::flags.screen_hidden.store(1);
    window_requests.visibility_request.store(2);
    wake_window_loop();
}

void screen_show() {
    if (rt::error_pending()) return;
    rt::flags.screen_hidden.store(0);
    window_requests.visibility_request.store(1);
    wake_window_loop();
}

// The flag is only ever stored as 0 or 1, so hidden reads as -1.
int32_t screen_hidden_function() { return rt::error_pending() ? 0 : -rt::flags.screen_hidden.load(); }

int32_t screen_x() {
    if (rt::error_pending()) return 0;
    // Each call makes its own round trip, so screen_x and screen_y come from two separate answers.
    ask_position();
    return window_requests.screen_x.load();
}

int32_t screen_y() {
    if (rt::error_pending()) return 0;
    ask_position();
    return window_requests.screen_y.load();
}

void screen_move(int32_t x, int32_t y, int32_t middle, uint32_t passed) {
    if (rt::error_pending()) return;
    // passed holds bit 0 for x and bit 1 for y. With middle, any coordinate is an error; without
    // it, both are needed. Example: passed = 1 without middle raises error 5.
    const bool coordinates = (passed & 3) == 3;
    const bool some_coordinate = (passed & 3) != 0;
    if (middle ? some_coordinate : !coordinates) return rt::raise_error(5);
    // In full screen the move is dropped without error and without waiting for the window.
    if (window_state.fullscreen_mode.load() != fullscreen_off) return;
    wait_for_window();
    {
        // All three fields are written under the lock, and move_pending is stored after, so the
        // main thread takes a consistent target.
        std::lock_guard lock(window_requests.mutex);
        window_requests.move_x = x;
        window_requests.move_y = y;
        window_requests.move_to_middle = middle != 0;
    }
    window_requests.move_pending.store(1);
    wake_window_loop();
}

void fps(double rate) {
    if (rt::error_pending()) return;
    // Written so that NaN is refused as well.
    if (!(rate >= 1.0)) return rt::raise_error(5);
    // Rates above 200 are capped: 500 stores 200.
    window_state.display_rate.store(rate > 200.0 ? 200.0 : rate);
}

}  // namespace display
