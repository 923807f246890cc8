#pragma once
// Connections of our own to the X server, apart from the toolkit's: the dialogs and the window
// input thread each open one.
#include <X11/Xlib.h>

namespace display {

// Makes Xlib thread-safe and installs the process's X error handlers: protocol errors as below,
// and a lost connection (on any connection, the toolkit's too) writes one line to stderr and ends
// the process at once with exit code 1. Must run before any other Xlib call of the process (main()
// does it through require_window, the window again before the toolkit starts); later calls do
// nothing.
void prepare_x11();

// From now on protocol errors about the resource (a window that another client destroyed) are
// expected on every connection, the toolkit's included, and ignored.
void expect_errors_about(XID resource);

// A connection to the display named by DISPLAY, closed on destruction. A protocol error on it (a
// window that vanished under it) is ignored rather than ending the process, which is what Xlib
// does by default and still does for the toolkit's own connection.
class X11Connection {
public:
    X11Connection();
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    // nullptr when there is no X display.
    Display* display() const { return display_; }

private:
    Display* display_;
};

}  // namespace display
