/*
 * Lets the page stand in for the window on the display thread. The window is marked as made, and
 * the lock-key polling hook is taken over so that each poll also answers a waiting position query
 * with 0, 0 and passes a changed title to the page.
 */
#include "web/page_window_answers.h"

#include <mutex>
#include <string>

#include "frames/window_state/window_state.h"
#include "runtime/core/threads.h"
#include "runtime/input/lock_keys.h"
#include "web/page_bridge.h"

namespace web {

void install_page_window_answers() {
    display::window_state.window_created.store(1);
    rt::display_hooks.poll_lock_keys = answer_window_requests;
}

void answer_window_requests() {
    // This function occupies the lock-key hook, so the lock states are polled here first.
    rt::poll_lock_keys();
    display::WindowRequests& requests = display::window_requests;
    // A page has no place on the desktop that the program could use.
    if (requests.position_waits()) requests.answer_position(0, 0);
    // exchange clears the flag as it reads it, so one title change is posted once; the title is
    // copied under the mutex and posted after the lock is released.
    if (requests.title_changed.exchange(0)) {
        std::string title;
        {
            std::lock_guard<std::mutex> lock(requests.mutex);
            title = requests.title;
        }
        post_title(title);
    }
}

}  // namespace web
