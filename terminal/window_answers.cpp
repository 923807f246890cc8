#include "terminal/window_answers.h"

#include "frames/window_state/window_state.h"
#include "runtime/core/threads.h"
#include "terminal/wake_pipe.h"

namespace terminal {

void install_window_answers() {
    display::window_state.window_created.store(1);
    // A terminal has no lock keys to poll: the display thread's other phase is free for this.
    rt::display_hooks.poll_lock_keys = answer_window_requests;
}

void answer_window_requests() {
    display::WindowRequests& requests = display::window_requests;
    const uint32_t asked = requests.position_asked.load();
    if (requests.position_answered.load() != asked) {
        requests.screen_x.store(0);
        requests.screen_y.store(0);
        requests.position_answered.store(asked);
    }
    if (requests.title_changed.load()) wake_main_thread();
}

}  // namespace terminal
