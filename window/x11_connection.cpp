#include "window/x11_connection.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <mutex>
#include <string>

#include "window/display_failure_lines.h"

namespace display {

namespace {

// The connections whose errors are ours to ignore. A handful are open at once at most: the input
// thread's and one per dialog on screen.
std::array<std::atomic<Display*>, 16> own_connections{};
XErrorHandler previous_handler = nullptr;
// Written by the window input thread when the game window is destroyed; read by the handler.
std::atomic<XID> vanished_resource{None};

int on_x_error(Display* display, XErrorEvent* error) {
    for (const std::atomic<Display*>& own : own_connections) {
        if (own.load(std::memory_order_acquire) == display) return 0;
    }
    const XID vanished = vanished_resource.load(std::memory_order_acquire);
    if (vanished != None && error->resourceid == vanished) return 0;
    return previous_handler ? previous_handler(display, error) : 0;
}

// Written by the first thread whose connection breaks (the main thread's toolkit connection, the
// input thread's, the display thread's keyboard connection or a dialog's); read by every later one.
std::atomic<bool> connection_lost{false};

// A broken connection is a server gone (a logout, a restart, a lost remote display): nothing of the
// window can be saved, and the runtime's threads are still using its globals, so the process ends
// at once without destructors. Xlib would call exit() from every thread whose connection breaks,
// running the destructors under the live threads, two at a time.
int on_lost_connection(Display* display) {
    if (!connection_lost.exchange(true, std::memory_order_acq_rel)) {
        const std::string line = lost_connection_line(DisplayString(display)) + "\n";
        // A lost line cannot be reported anywhere: the exit code still tells.
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
        _exit(1);
    }
    // Another thread is writing the line and ending the process; returning would let Xlib exit.
    for (;;) pause();
}

bool register_connection(Display* display) {
    for (std::atomic<Display*>& own : own_connections) {
        Display* empty = nullptr;
        if (own.compare_exchange_strong(empty, display, std::memory_order_acq_rel)) return true;
    }
    return false;
}

void unregister_connection(Display* display) {
    for (std::atomic<Display*>& own : own_connections) {
        Display* expected = display;
        if (own.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel)) return;
    }
}

}  // namespace

void prepare_x11() {
    static std::once_flag once;
    std::call_once(once, [] {
        XInitThreads();
        previous_handler = XSetErrorHandler(on_x_error);
        // Process-wide: it covers the toolkit's connection too, opened after this.
        XSetIOErrorHandler(on_lost_connection);
    });
}

void expect_errors_about(XID resource) { vanished_resource.store(resource, std::memory_order_release); }

X11Connection::X11Connection() : display_(nullptr) {
    prepare_x11();
    display_ = XOpenDisplay(nullptr);
    // A connection whose errors could not be kept to itself is not used at all.
    if (display_ && !register_connection(display_)) {
        XCloseDisplay(display_);
        display_ = nullptr;
    }
}

X11Connection::~X11Connection() {
    if (!display_) return;
    XCloseDisplay(display_);
    unregister_connection(display_);
}

}  // namespace display
