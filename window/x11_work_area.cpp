/*
 * Opens a short-lived X connection, reads the root's current-desktop and work-area properties, and
 * takes the current desktop's width and height, falling back to the screen size.
 */
#include "window/x11_work_area.h"

#include <X11/Xatom.h>

#include "window/x11_connection.h"

namespace display {

namespace {

// The root window's CARDINAL property as longs (Xlib's form of 32-bit items); empty when absent.
struct Cardinals {
    unsigned long count = 0;
    unsigned char* data = nullptr;
    ~Cardinals() {
        if (data) XFree(data);
    }
    // Callers keep i below count.
    long at(unsigned long i) const { return reinterpret_cast<const long*>(data)[i]; }
};

void read_cardinals(Display* display, const char* name, Cardinals& out) {
    Atom type = None;
    int format = 0;
    unsigned long after = 0;
    // True asks only for an existing atom, so a property never created on this server reads as
    // absent.
    const Atom property = XInternAtom(display, name, True);
    if (property == None) return;
    if (XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1024, False, XA_CARDINAL, &type,
                           &format, &out.count, &after, &out.data) != Success ||
        type != XA_CARDINAL || format != 32) {
        // A failed read, or any type other than 32-bit CARDINAL, counts as absent.
        out.count = 0;
    }
}

}  // namespace

WorkArea screen_work_area() {
    const X11Connection connection;
    Display* display = connection.display();
    if (!display) return {};
    WorkArea area{DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display))};
    Cardinals desktop, workarea;
    read_cardinals(display, "_NET_CURRENT_DESKTOP", desktop);
    read_cardinals(display, "_NET_WORKAREA", workarea);
    // Four numbers per desktop: x, y, width, height.
    const unsigned long current = desktop.count > 0 ? static_cast<unsigned long>(desktop.at(0)) : 0;
    // Example: desktop 2 needs a count of at least 12 (items 8 to 11); with fewer, desktop 0's
    // four numbers are used.
    const unsigned long first = (current * 4 + 3 < workarea.count) ? current * 4 : 0;
    // A zero or negative width or height keeps the whole-screen size.
    if (workarea.count >= first + 4 && workarea.at(first + 2) > 0 && workarea.at(first + 3) > 0) {
        area = {static_cast<int32_t>(workarea.at(first + 2)), static_cast<int32_t>(workarea.at(first + 3))};
    }
    return area;
}

}  // namespace display
