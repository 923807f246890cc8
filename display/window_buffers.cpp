/*
 * Presents a finished frame in the window in the cheapest way the GLX extensions allow, chosen
 * once in init: copying changed rectangles to the front buffer, swapping with the back buffer's
 * age known, or swapping without it. needed tells the drawing code which area must be redrawn for
 * the next frame, from the damage history, and show records that frame's change in the history and
 * then presents it.
 */
#include "display/window_buffers.h"

#include <GL/glew.h>
#include <GL/glxew.h>
#include <GL/freeglut.h>

namespace display {

void WindowBuffers::init(Display* display, GLXDrawable drawable) {
    display_ = display;
    drawable_ = drawable;
    // Copying sub-rectangles needs both the extension flag and a loaded function pointer; in this
    // mode needed treats the back buffer as one frame old.
    if (GLXEW_MESA_copy_sub_buffer && glXCopySubBufferMESA) {
        method_ = ShowMethod::copy_rects;
    } else if (GLXEW_EXT_buffer_age) {
        method_ = ShowMethod::swap_by_age;
    } else {
        method_ = ShowMethod::swap_whole;
    }
}

Damage WindowBuffers::needed(const Damage& change) const {
    switch (method_) {
        case ShowMethod::copy_rects: return history_.needed(1, change);
        case ShowMethod::swap_by_age: {
            unsigned int age = 0;
            // The age is asked of the server before every frame, because each swap can change
            // which buffer is the back one.
            glXQueryDrawable(display_, drawable_, GLX_BACK_BUFFER_AGE_EXT, &age);
            return history_.needed(static_cast<int>(age), change);
        }
        case ShowMethod::swap_whole: break;
    }
    return Damage::whole();
}

void WindowBuffers::show(const Damage& frame_change, const PixelRect* rects, int count, bool whole, int32_t ww,
                         int32_t wh) {
    // Recorded in every mode before presenting, so the next call to needed sees this frame; a
    // whole frame is recorded as whole damage.
    history_.record(whole ? Damage::whole() : frame_change);
    if (method_ != ShowMethod::copy_rects) {
        glutSwapBuffers();
        return;
    }
    if (whole) {
        glXCopySubBufferMESA(display_, drawable_, 0, 0, ww, wh);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const PixelRect& r = rects[i];
        // GL counts rows from the bottom, so rows y1..y2 from the top start at wh - 1 - y2, and
        // bounds are inclusive, hence the + 1. Example: with wh 400, rows 10..19 give y 380 and
        // height 10.
        glXCopySubBufferMESA(display_, drawable_, r.x1, wh - 1 - r.y2, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1);
    }
}

}  // namespace display
