#include "terminal/window_answers.h"

#include "frames/window_state/window_state.h"
#include "runtime/core/window_hooks.h"
#include "terminal/wake_pipe.h"

namespace terminal {

void install_window_answers() {
    display::window_state.window_created.store(1);
    // The requests wake the main thread, which answers them (and writes a new title).
    rt::window_hooks.wake_window = wake_main_thread;
}

void answer_window_requests() {
    // A terminal has no place on the desktop that the program could use.
    if (display::window_requests.position_waits()) display::window_requests.answer_position(0, 0);
}

}  // namespace terminal
