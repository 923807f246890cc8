/*
 * Applies on the main thread what the program thread left in window_requests: the title,
 * visibility, a move and a position query. Each flag is taken with exchange(0), so a request made
 * during the call waits for the next call. Values are copied under the mutex, and the toolkit is
 * called after the lock is released.
 */
#include "window/window_requests_apply.h"

#include <GL/freeglut.h>

#include <string>

#include "frames/window_state/window_state.h"

namespace display {

void apply_window_requests() {
    WindowRequests& r = window_requests;
    if (r.title_changed.exchange(0)) {
        std::string title;
        {
            std::lock_guard lock(r.mutex);
            title = r.title;
        }
        glutSetWindowTitle(title.c_str());
    }
    // 1 shows the window and 2 hides it; any other value is dropped.
    if (const int32_t visibility = r.visibility_request.exchange(0)) {
        if (visibility == 1) glutShowWindow();
        if (visibility == 2) glutHideWindow();
    }
    bool moved = false;
    if (r.move_pending.exchange(0)) {
        moved = true;
        int32_t x, y;
        bool middle;
        {
            std::lock_guard lock(r.mutex);
            x = r.move_x;
            y = r.move_y;
            middle = r.move_to_middle;
        }
        // Centres the window on the screen: a 1920-wide screen and a 640-wide window give x = 640.
        if (middle) {
            x = (glutGet(GLUT_SCREEN_WIDTH) - window_state.window_width.load()) / 2;
            y = (glutGet(GLUT_SCREEN_HEIGHT) - window_state.window_height.load()) / 2;
        }
        glutPositionWindow(x, y);
    }
    // The toolkit moves the window at the end of this turn of its loop: a position asked for
    // together with a move is answered at the next tick.
    if (!moved && r.position_waits()) {
        // Border width and title bar height are subtracted from the client area's place, giving
        // the outer corner.
        const int border = glutGet(GLUT_WINDOW_BORDER_WIDTH);
        r.answer_position(glutGet(GLUT_WINDOW_X) - border,
                          glutGet(GLUT_WINDOW_Y) - border - glutGet(GLUT_WINDOW_HEADER_HEIGHT));
    }
}

// A set flag or an unanswered position query keeps the timer ticking.
bool window_requests_waiting() {
    const WindowRequests& r = window_requests;
    return r.title_changed.load() != 0 || r.visibility_request.load() != 0 || r.move_pending.load() != 0 ||
           r.position_waits();
}

}  // namespace display
