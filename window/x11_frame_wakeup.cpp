#include "window/x11_frame_wakeup.h"

#include <atomic>
#include <mutex>

#include "frames/display_frame.h"
#include "frames/window_state/slot_claims.h"
#include "window/x11_connection.h"
#include "runtime/core/threads.h"
#include "runtime/core/window_hooks.h"

namespace display {

namespace {

// Set before the threads start.
void (*produce_next)() = nullptr;
// Written once by the main thread when the window exists; read by every waker.
std::atomic<X11Connection*> wakeup_connection{nullptr};
std::atomic<Window> wakeup_window{None};
// The wakers are the producing thread, the program thread's window requests and key intake: one
// at a time on the connection.
std::mutex sending;

// A sent Expose: the toolkit redraws if a frame is new and takes the window requests.
void wake_window() {
    X11Connection* connection = wakeup_connection.load();
    if (!connection) return;
    XEvent event{};
    event.xexpose.type = Expose;
    event.xexpose.window = wakeup_window.load();
    event.xexpose.width = 1;
    event.xexpose.height = 1;
    std::lock_guard lock(sending);
    // No event mask: the event goes to the client that made the window, the toolkit.
    XSendEvent(connection->display(), event.xexpose.window, False, 0, &event);
    XFlush(connection->display());
}

void produce_and_wake() {
    produce_next();
    if (newer_frame_ready(frame_slots)) wake_window();
}

}  // namespace

void wake_window_on_new_frames() {
    rt::window_hooks.wake_window = wake_window;
    produce_next = rt::display_hooks.produce_frame;
    if (produce_next) rt::display_hooks.produce_frame = produce_and_wake;
}

void start_frame_wakeups(Window window) {
    auto* connection = new X11Connection();  // kept for the life of the process
    if (!connection->display()) {
        delete connection;
        return;
    }
    wakeup_window.store(window);
    wakeup_connection.store(connection);
}

}  // namespace display
