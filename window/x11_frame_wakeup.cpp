#include "window/x11_frame_wakeup.h"

#include <atomic>

#include "frames/display_frame.h"
#include "frames/window_state/slot_claims.h"
#include "window/x11_connection.h"
#include "runtime/core/threads.h"

namespace display {

namespace {

// Set before the threads start.
void (*produce_next)() = nullptr;
// Written once by the main thread when the window exists; read by the producing thread (the
// display thread, or the program thread under _DISPLAY: never both at once).
std::atomic<X11Connection*> wakeup_connection{nullptr};
std::atomic<Window> wakeup_window{None};

void produce_and_wake() {
    produce_next();
    X11Connection* connection = wakeup_connection.load();
    if (!connection || !newer_frame_ready(frame_slots)) return;
    XEvent event{};
    event.xexpose.type = Expose;
    event.xexpose.window = wakeup_window.load();
    event.xexpose.width = 1;
    event.xexpose.height = 1;
    // No event mask: the event goes to the client that made the window, the toolkit.
    XSendEvent(connection->display(), event.xexpose.window, False, 0, &event);
    XFlush(connection->display());
}

}  // namespace

void wake_window_on_new_frames() {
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
