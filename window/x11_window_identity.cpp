/*
 * Labels a window for the window manager: set_window_process records the process id and host
 * machine, set_window_class_and_icon records the class names and the icon images.
 */
#include "window/x11_window_identity.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "window/window_icon.h"

namespace display {

void set_window_process(Display* display, Window window) {
    // _NET_WM_PID is format 32, which Xlib reads from a long, so the pid is widened first.
    const long pid = static_cast<long>(getpid());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    // The zeroed buffer, filled to one byte short of its size, keeps a terminating NUL even when
    // the name is truncated; if gethostname fails, no machine is set.
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0) return;
    char* names[] = {host};
    XTextProperty machine{};
    if (XStringListToTextProperty(names, 1, &machine)) {
        XSetWMClientMachine(display, window, &machine);
        XFree(machine.value);
    }
}

void set_window_class_and_icon(Display* display, Window window) {
    XClassHint* hint = XAllocClassHint();
    if (hint) {
        // XClassHint takes non-const char*, so the names are copied into local arrays that live
        // until XSetClassHint returns.
        char instance[sizeof window_instance_name], class_name[sizeof window_class_name];
        std::copy(std::begin(window_instance_name), std::end(window_instance_name), instance);
        std::copy(std::begin(window_class_name), std::end(window_class_name), class_name);
        hint->res_name = instance;
        hint->res_class = class_name;
        XSetClassHint(display, window, hint);
        XFree(hint);
    }
    const std::vector<unsigned long> icon = net_wm_icon(window_icon_images());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(icon.data()), static_cast<int>(icon.size()));
}

}  // namespace display
