/*
 * Keeps OpenGL state on the main thread behind the caches in gl and collects textured quads in
 * gl.batch. A setter returns early when its cache matches. Otherwise it flushes the queued quads
 * before changing OpenGL, since they must be drawn under the state they were queued with. The
 * queue functions pick the target and 2D mode, bind the source, set filter, blend, depth, culling
 * and wrap, then append one quad.
 */
#include "window/gl_state.h"

#include <GL/glew.h>

#include <utility>

#include "window/hardware_images.h"

namespace display {

void flush_quads() {
    QuadBatch& batch = gl.batch;
    if (batch.empty()) return;
    // Equal counts mean two position floats per vertex (stride 8 bytes), otherwise three (stride
    // 12). So 12 position floats draw 6 vertices in 2D but 4 in 3D.
    if (batch.vertex_floats() == batch.texture_floats()) {
        glVertexPointer(2, GL_FLOAT, 8, batch.vertices());
        glTexCoordPointer(2, GL_FLOAT, 8, batch.texture_coordinates());
        glDrawArrays(GL_TRIANGLES, 0, batch.vertex_floats() / 2);
    } else {
        glVertexPointer(3, GL_FLOAT, 12, batch.vertices());
        glTexCoordPointer(2, GL_FLOAT, 8, batch.texture_coordinates());
        glDrawArrays(GL_TRIANGLES, 0, batch.vertex_floats() / 3);
    }
    batch.clear();
}

void set_render_target(int32_t index) {
    if (index == gl.render_target) return;
    flush_quads();
    if (index < 0) {
        gl.render_target = -1;
        // Mode 0 makes the next set_gl_mode(1) load the projection again.
        gl.mode = 0;
        return;
    }
    if (gl.framebuffer_ext) glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    gl.render_target = 0;
    gl.mode = 0;
}

void set_gl_mode(int32_t mode) {
    if (mode == gl.mode) return;
    flush_quads();
    gl.mode = mode;
    if (mode != 1) return;
    // White keeps the texture's colours unchanged under the default modulate texture environment.
    glColor4f(1, 1, 1, 1);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHTING);
    set_blend(1);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glCullFace(GL_BACK);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, gl.draw_area_width, 0, gl.draw_area_height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Origin at the window's top-left corner, y growing downwards.
    glScalef(1, -1, 1);
    // With the ortho box from 0 to height, a point's y becomes height - y. For a 400-pixel area, y
    // 0 lands at the top (400) and y 400 at the bottom (0).
    glTranslatef(0, static_cast<float>(-gl.draw_area_height), 0);
    glViewport(0, 0, gl.draw_area_width, gl.draw_area_height);
}

void forget_bound_image() { gl.bound_image = -1; }

void bind_hardware_image(int32_t index) {
    if (index == gl.bound_image) return;
    flush_quads();
    if (index < 0) {
        gl.bound_image = -1;
        return;
    }
    HardwareImage* image = hardware_image(index);
    if (!image) return;
    // Deferred images get their texture here, at first bind.
    make_texture(*image);
    glBindTexture(GL_TEXTURE_2D, image->texture);
    gl.bound_image = index;
    // Without framebuffer objects some drivers lose texture parameters: set them on every use.
    if (!gl.framebuffer_ext) image->mag_filter_state = image->min_filter_state = -1;
}

void set_texture_filter(int32_t min, int32_t mag) {
    HardwareImage* image = hardware_image(gl.bound_image);
    if (!image) return;
    const auto filter = [&](int32_t linear) {
        return linear || image->storage_kind == storage_mipmaps ? GL_LINEAR : GL_NEAREST;
    };
    if (image->min_filter_state != min) {
        // Texture parameters are read when drawing, so queued quads are drawn first to keep their
        // old filter.
        flush_quads();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter(min));
        image->min_filter_state = min;
    }
    if (image->mag_filter_state != mag) {
        flush_quads();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter(mag));
        image->mag_filter_state = mag;
    }
}

void set_texture_wrap(int32_t kind) {
    HardwareImage* image = hardware_image(gl.bound_image);
    if (!image || image->wrap_state == kind) return;
    flush_quads();
    const GLint wrap = kind ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    image->wrap_state = kind;
}

void set_blend(int32_t on) {
    if (on == gl.blend) return;
    flush_quads();
    gl.blend = on;
    if (!on) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // glBlendFuncSeparate comes from GLEW and is null when the driver lacks it. With it, colour
    // blends by source alpha while destination alpha becomes source plus destination.
    if (gl.framebuffer_ext && glBlendFuncSeparate) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE);
    } else {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void set_depth_mode(int32_t kind) {
    if (kind == gl.depth_mode) return;
    flush_quads();
    gl.depth_mode = kind;
    if (kind == 0) {
        glDisable(GL_DEPTH_TEST);
        // The alpha test may stay enabled, but GL_ALWAYS makes it pass every pixel.
        glAlphaFunc(GL_ALWAYS, 0);
        return;
    }
    glEnable(GL_DEPTH_TEST);
    if (kind == 1) {
        glDepthMask(GL_TRUE);
        glEnable(GL_ALPHA_TEST);
        // Pixels with alpha of 0.001 or less are dropped, so transparent texels write no depth.
        glAlphaFunc(GL_GREATER, 0.001f);
    } else {
        glDepthMask(GL_FALSE);
        glAlphaFunc(GL_ALWAYS, 0);
    }
}

void set_cull_mode(int32_t kind) {
    if (kind == gl.cull_mode) return;
    flush_quads();
    gl.cull_mode = kind;
    if (kind == 0) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glFrontFace(kind == 1 ? GL_CW : GL_CCW);
    glEnable(GL_CULL_FACE);
}

namespace {

void queue(const PixelRect& to, int32_t source_image, const PixelRect& from, int32_t blend, int32_t smooth) {
    // Binding comes first because the filter and wrap setters act on gl.bound_image.
    bind_hardware_image(source_image);
    HardwareImage* image = hardware_image(source_image);
    if (!image) return;
    // For a power-of-two texture, add_quad gets the enlarged size, of which the image fills only
    // part.
    const bool enlarged = image->storage_kind != storage_exact;
    const int32_t tw = enlarged ? image->texture_width : image->width;
    const int32_t th = enlarged ? image->texture_height : image->height;
    set_texture_filter(smooth, smooth);
    set_blend(blend);
    set_depth_mode(0);
    set_cull_mode(0);
    set_texture_wrap(0);
    gl.batch.add_quad(to, from, tw, th);
}

}  // namespace

void queue_textured_quad(int32_t dx1, int32_t dy1, int32_t dx2, int32_t dy2, int32_t source_image, int32_t target,
                         int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, int32_t blend, int32_t smooth) {
    if (target < 0) target = 0;
    // Swapped corners are put in order together with the source's, so dx 100..50 over sx 0..31
    // becomes dx 50..100 over sx 31..0, a mirrored copy.
    if (dx2 < dx1) std::swap(dx1, dx2), std::swap(sx1, sx2);
    if (dy2 < dy1) std::swap(dy1, dy2), std::swap(sy1, sy2);
    set_render_target(target);
    set_gl_mode(1);
    const PixelRect to = map_to_window(gl.destination, {dx1, dy1, dx2, dy2});
    queue(to, source_image, {sx1, sy1, sx2, sy2}, blend, smooth);
}

void queue_window_quad(const PixelRect& window_rect, int32_t source_image, const PixelRect& source, int32_t blend,
                       int32_t smooth) {
    set_render_target(0);
    set_gl_mode(1);
    // Window pixels go to the batch without the screen-frame mapping.
    queue(window_rect, source_image, source, blend, smooth);
}

}  // namespace display
