/*
 * Queries the window's parent from the server; a parent other than the root means a frame holds
 * it.
 */
#include "window/x11_window_placement.h"

namespace display {

bool window_is_framed(Display* display, Window window) {
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return false;
    if (children) XFree(children);
    return parent != root;
}

}  // namespace display
