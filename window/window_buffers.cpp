/*
 * Chooses once, at init, how pictures reach the window. On each draw it then measures the buffers,
 * takes from the damage history what the back buffer must be redrawn with, and shows the result by
 * copying rectangles or by swapping. init comes first; before_draw, needed and show then follow in
 * that order on every draw.
 */
#include "window/window_buffers.h"

#include <GL/freeglut.h>

#include <algorithm>

namespace display {

void WindowBuffers::init(Display* display, GLXDrawable drawable) {
    display_ = display;
    drawable_ = drawable;
    // Copying needs both the extension and its loaded entry point; buffer age is the next choice.
    if (GLXEW_MESA_copy_sub_buffer && glXCopySubBufferMESA) {
        method_ = ShowMethod::copy_rects;
    } else if (GLXEW_EXT_buffer_age) {
        method_ = ShowMethod::swap_by_age;
    } else {
        method_ = ShowMethod::swap_whole;
    }
}

void WindowBuffers::before_draw() {
    // Measured once per swap: buffer_width_ goes back to 0 only after a swap, so later draws reuse
    // the size.
    if (method_ != ShowMethod::copy_rects || buffer_width_ != 0) return;
    // The driver takes the window's size at this draw, the first since the last swap.
    Window root;
    int x, y;
    unsigned int width = 0, height = 0, border, depth;
    XGetGeometry(display_, drawable_, &root, &x, &y, &width, &height, &border, &depth);
    buffer_width_ = static_cast<int32_t>(width);
    buffer_height_ = static_cast<int32_t>(height);
}

Damage WindowBuffers::needed(const Damage& change) const {
    switch (method_) {
        // Copying never swaps, so the back buffer counts as one picture old.
        case ShowMethod::copy_rects: return history_.needed(1, change);
        case ShowMethod::swap_by_age: {
            unsigned int age = 0;
            glXQueryDrawable(display_, drawable_, GLX_BACK_BUFFER_AGE_EXT, &age);
            return history_.needed(static_cast<int>(age), change);
        }
        case ShowMethod::swap_whole: break;
    }
    return Damage::whole();
}

bool WindowBuffers::show(const Damage& frame_change, const PixelRect* rects, int count, bool whole, int32_t ww,
                         int32_t wh) {
    if (method_ != ShowMethod::copy_rects || swap_due_) {
        glutSwapBuffers();
        if (method_ != ShowMethod::copy_rects) {
            history_.record(whole ? Damage::whole() : frame_change);
            return true;
        }
        // After a resizing swap the buffers are new and unmeasured, so their size and the history
        // are reset; returning false asks for one more whole draw.
        swap_due_ = false;
        buffer_width_ = buffer_height_ = 0;
        history_.forget();
        return false;
    }
    history_.record(whole ? Damage::whole() : frame_change);
    // Copied rectangles are in the window's coordinates with row 0 at the bottom.
    const auto copy = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        x2 = std::min(x2, buffer_width_ - 1);
        // Rows flip for OpenGL's bottom origin: y2 = 10 in a 100-row window gives bottom 89. The
        // top is kept inside the measured buffer height.
        const int32_t bottom = wh - 1 - y2, top = std::min(wh - 1 - y1, buffer_height_ - 1);
        // A rectangle reaching below the window starts at row 0.
        const int32_t from = std::max(bottom, 0);
        if (x2 >= x1 && top >= from) glXCopySubBufferMESA(display_, drawable_, x1, from, x2 - x1 + 1, top - from + 1);
    };
    if (whole) {
        copy(0, 0, ww - 1, wh - 1);
    } else {
        for (int i = 0; i < count; ++i) copy(rects[i].x1, rects[i].y1, rects[i].x2, rects[i].y2);
    }
    return true;
}

}  // namespace display
