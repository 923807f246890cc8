#include "window/x11_close_request.h"

#include "window/x11_wire_hooks.h"
#include "runtime/core/shared_flags.h"
#include "runtime/core/thread_wakeups.h"

namespace display {

namespace {

// Set once on the main thread before the hook is installed; read by the hook.
WireToEvent toolkit_conversion = nullptr;
Window game_window = None;
Atom wm_protocols = None;
Atom wm_delete_window = None;

// Every ClientMessage that arrives on the connection passes here before it is queued.
Bool convert_client_message(Display* display, XEvent* event, xEvent* wire) {
    if (!toolkit_conversion(display, event, wire)) return False;
    const XClientMessageEvent& message = event->xclient;
    if (message.window == game_window && message.message_type == wm_protocols && message.format == 32 &&
        static_cast<Atom>(message.data.l[0]) == wm_delete_window) {
        // Written on the main thread, polled by the display thread.
        rt::flags.close_request.fetch_or(1);
        rt::wake_display();
        return False;
    }
    return True;
}

}  // namespace

void intercept_close_request(Display* toolkit_display, Window window) {
    game_window = window;
    wm_protocols = XInternAtom(toolkit_display, "WM_PROTOCOLS", False);
    wm_delete_window = XInternAtom(toolkit_display, "WM_DELETE_WINDOW", False);
    toolkit_conversion = XESetWireToEvent(toolkit_display, ClientMessage, convert_client_message);
}

}  // namespace display
