#include "window/x11_window_input.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <thread>

#include "window/x11_connection.h"
#include "window/x11_key_events.h"
#include "runtime/core/shared_flags.h"
#include "runtime/core/thread_wakeups.h"
#include "runtime/input/key_press.h"

namespace display {

namespace {

void read_window_events(std::unique_ptr<X11Connection> connection, int xkb_event_type) {
    Display* display = connection->display();
    rt::PhysicalKeys physical_keys;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress || event.type == KeyRelease) {
            XKeyEvent key = event.xkey;
            KeySym keysym = NoSymbol;
            char text[8];
            const int length = XLookupString(&key, text, sizeof text, &keysym, nullptr);
            take_key_event(physical_keys, event.type == KeyPress, key.keycode, keysym,
                           std::string_view(text, length > 0 ? 1 : 0), key.state);
        } else if (event.type == FocusOut && event.xfocus.detail != NotifyInferior) {
            for (const int32_t code : physical_keys.release_all()) rt::key_release(code);
        } else if (event.type == DestroyNotify) {
            expect_errors_about(event.xdestroywindow.window);
            // Written here, polled by the display thread.
            rt::flags.close_request.fetch_or(1);
            rt::wake_display();
        } else if (event.type == xkb_event_type) {
            // A lock light changed (Caps Lock toggled in another window, say): the display thread
            // follows the lock states when woken.
            rt::wake_display();
        }
    }
}

}  // namespace

void start_window_input(Window window) {
    auto connection = std::make_unique<X11Connection>();
    Display* display = connection->display();
    if (!display) return;
    // Held keys repeat as presses only, without the release the server would otherwise send
    // before each repeat.
    Bool detectable = False;
    XkbSetDetectableAutoRepeat(display, True, &detectable);
    XSelectInput(display, window, KeyPressMask | KeyReleaseMask | FocusChangeMask | StructureNotifyMask);
    int opcode = 0, event_base = 0, error_base = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    int xkb_event_type = -1;
    if (XkbQueryExtension(display, &opcode, &event_base, &error_base, &major, &minor) &&
        XkbSelectEventDetails(display, XkbUseCoreKbd, XkbIndicatorStateNotify, XkbAllIndicatorsMask,
                              XkbAllIndicatorsMask)) {
        xkb_event_type = event_base;
    }
    XFlush(display);
    // Detached: the thread sleeps in XNextEvent and ends with the process.
    std::thread(read_window_events, std::move(connection), xkb_event_type).detach();
}

}  // namespace display
