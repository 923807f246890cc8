#pragma once
// How a drawn picture reaches the window. Where the driver can copy part of the back buffer to the
// front (GLX_MESA_copy_sub_buffer), the back buffer always holds the whole current picture: a
// change is drawn and copied as a few rectangles and the buffers are not swapped. Where it tells
// the age of the back buffer after a swap (GLX_EXT_buffer_age), a change is drawn together with
// what that buffer missed since, then swapped. Otherwise every picture is drawn whole and swapped.
#include <X11/Xlib.h>
#include <GL/glew.h>
#include <GL/glxew.h>

#include "frames/window_state/frame_damage.h"

namespace display {

enum class ShowMethod { swap_whole, swap_by_age, copy_rects };

class WindowBuffers {
public:
    // After the OpenGL entry points are loaded, with the window's context current.
    void init(Display* display, GLXDrawable drawable);
    // The window's size changed: the driver sizes its buffers anew only at a swap.
    void reshaped() { swap_due_ = true; }
    // Before each draw.
    void before_draw();
    // What the back buffer must be brought up to date with, given the frame's changes since the
    // last picture shown; the whole picture when its content is not known.
    Damage needed(const Damage& change) const;
    // Shows the picture just drawn: the window rectangles drawn (top row 0), or all of it, and
    // records what changed for the buffers to come. False when the picture went out whole by a
    // swap that also resized the buffers: then it must be drawn once more.
    bool show(const Damage& frame_change, const PixelRect* window_rects, int count, bool whole, int32_t window_width,
              int32_t window_height);
    // The back buffer's content is no longer known (a picture drawn but not shown).
    void forget() { history_.forget(); }

private:
    Display* display_ = nullptr;
    GLXDrawable drawable_ = 0;
    ShowMethod method_ = ShowMethod::swap_whole;
    DamageHistory history_;
    bool swap_due_ = false;
    // Copying: the size of the buffers as the driver made them at the first draw after a swap,
    // which no copy may exceed; unknown (0) until measured.
    int32_t buffer_width_ = 0, buffer_height_ = 0;
};

}  // namespace display
