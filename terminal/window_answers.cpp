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
    display::WindowRequests& requests = display::window_requests;
    const uint32_t asked = requests.position_asked.load();
    if (requests.position_answered.load() != asked) {
        requests.screen_x.store(0);
        requests.screen_y.store(0);
        requests.position_answered.store(asked);
    }
}

}  // namespace terminal
