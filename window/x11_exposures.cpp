#include "window/x11_exposures.h"

#include "window/presenter.h"
#include "window/x11_wire_hooks.h"

namespace display {

namespace {

// Set once on the main thread before the hook is installed; read by the hook on the main thread.
WireToEvent toolkit_conversion = nullptr;
Window game_window = None;

Bool convert_expose(Display* display, XEvent* event, xEvent* wire) {
    const Bool keep = toolkit_conversion(display, event, wire);
    if (keep && event->xexpose.window == game_window) {
        // A sent Expose is a wake-up (a new frame, a window request): the window lost nothing, and
        // the requests are taken at once, even while the window is hidden and draws nothing.
        if (event->xexpose.send_event) {
            arm_redisplay_timer(0);
        } else {
            window_exposed.store(1);
        }
    }
    return keep;
}

}  // namespace

void watch_exposures(Display* toolkit_display, Window window) {
    game_window = window;
    toolkit_conversion = XESetWireToEvent(toolkit_display, Expose, convert_expose);
}

}  // namespace display
