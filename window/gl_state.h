#pragma once
// Cached OpenGL state and the batch of textured triangles, on the main thread. Each setter
// compares with its cache and only on a change flushes the batch and calls OpenGL, so that quads
// sharing a state are drawn in one call.
#include <cstdint>

#include "frames/window_state/destination_rect.h"
#include "frames/window_state/quad_batch.h"

namespace display {

struct GlState {
    int32_t framebuffer_ext = 0;  // the driver offers GL_EXT_framebuffer_object
    // The window size of the current draw and where the screen frame goes in it.
    int32_t draw_area_width = 640;
    int32_t draw_area_height = 400;
    Destination destination{0, 0, 639, 399, 1.0f, 1.0f, 640, 400, 0, 0};
    // Caches: -1 (mode 0) unset, so that the first use sets everything.
    int32_t render_target = -1;
    int32_t bound_image = -1;
    int32_t mode = 0;  // 1 2D
    int32_t blend = -1;
    int32_t depth_mode = -1;
    int32_t cull_mode = -1;
    QuadBatch batch;
};

inline GlState gl;

// 0 the window; -1 forgets the target and the mode.
void set_render_target(int32_t index);
// 0 forgets the mode (the next 2D use sets the projection again); 1 2D for the current target.
void set_gl_mode(int32_t mode);
// Binds the image's texture, making it first when needed; -1 forgets the bound image.
void bind_hardware_image(int32_t index);
void forget_bound_image();
// 0 nearest (linear for a mipmapped texture), 1 linear; for the bound image.
void set_texture_filter(int32_t min, int32_t mag);
void set_texture_wrap(int32_t kind);  // 0 clamp to edge, 1 repeat
void set_blend(int32_t on);
void set_depth_mode(int32_t kind);  // 0 off; 1 test and write, alpha > 0.001; 2 test only
void set_cull_mode(int32_t kind);   // 0 off; 1 clockwise fronts; 2 counter-clockwise fronts

// Appends the quad copying the inclusive source rectangle of source_image onto the inclusive
// destination rectangle of target (0 the window, in screen-frame coordinates); swapped corners
// mirror.
void queue_textured_quad(int32_t dx1, int32_t dy1, int32_t dx2, int32_t dy2, int32_t source_image, int32_t target,
                         int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, int32_t blend, int32_t smooth);
// The same onto a rectangle given in window pixels.
void queue_window_quad(const PixelRect& window_rect, int32_t source_image, const PixelRect& source, int32_t blend,
                       int32_t smooth);
// Draws the batch and empties it.
void flush_quads();

}  // namespace display
