/*
 * Creates, uploads, updates and frees OpenGL textures held in the process's hardware_images list.
 * create_hardware_image either uploads at once or keeps the pixels, borrowed or copied, until
 * bind_hardware_image calls make_texture at first use. upload tries an exact-size texture, then a
 * power-of-two enlargement, then mipmaps. Functions that bind a texture themselves call
 * forget_bound_image so gl_state's cache does not keep a stale binding.
 */
#include "window/hardware_images.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include <cstring>
#include <new>
#include <vector>

#include "window/gl_state.h"
#include "frames/window_state/texture_enlarge.h"
#include "runtime/core/message_box.h"
#include "runtime/core/process_state.h"

namespace display {

namespace {

// Scratch for power-of-two enlargement; grows only (main thread).
std::vector<uint32_t> enlarge_scratch;

// Clears errors left by earlier calls so that the next check sees only the upload's.
void clear_gl_errors() {
    while (glGetError() != GL_NO_ERROR) {
    }
}

void upload(HardwareImage& image, const uint32_t* pixels) {
    glGenTextures(1, &image.texture);
    glBindTexture(GL_TEXTURE_2D, image.texture);
    // Each pixel is a 4-byte word, so every row is 4-byte aligned.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    clear_gl_errors();
    // GL_BGRA with unsigned bytes reads a 0xAARRGGBB word on a little-endian machine as blue,
    // green, red, alpha.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    if (glGetError() == GL_NO_ERROR) return;

    // A width of 0 means no enlarged copy was made.
    const EnlargedSize size = enlarge_to_power_of_two(pixels, image.width, image.height, enlarge_scratch);
    if (size.width > 0) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     enlarge_scratch.data());
        if (glGetError() == GL_NO_ERROR) {
            image.storage_kind = storage_power_of_two;
            image.texture_width = size.width;
            image.texture_height = size.height;
            return;
        }
    }
    const GLint result = gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, image.width, image.height, GL_BGRA,
                                           GL_UNSIGNED_BYTE, pixels);
    // gluBuild2DMipmaps returns 0 on success; any other code is shown as a number after the alert.
    if (result != 0) {
        rt::alert("gluBuild2DMipmaps failed");
        rt::alert_number(result);
    }
    image.storage_kind = storage_mipmaps;
    image.texture_width = image.width;
    image.texture_height = image.height;
}

}  // namespace

HardwareImage* hardware_image(int32_t index) {
    return static_cast<HardwareImage*>(rt::process.hardware_images->list_get(index));
}

int32_t create_hardware_image(int32_t width, int32_t height, const uint32_t* pixels, uint32_t flags) {
    const uint32_t index = rt::process.hardware_images->list_add();
    HardwareImage* image = hardware_image(static_cast<int32_t>(index));
    if (!image) return 0;
    image->width = width;
    image->height = height;
    image->mag_filter_state = image->min_filter_state = image->wrap_state = -1;
    image->graphics_fields[1] = image->graphics_fields[2] = 1;
    if (flags & hardware_image_deferred) {
        if (flags & hardware_image_copy) {
            const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
            // A failed allocation leaves pending_pixels null, so make_texture then has nothing to
            // upload.
            auto* copy = new (std::nothrow) uint32_t[count];
            if (copy) std::memcpy(copy, pixels, count * 4);
            image->pending_pixels = copy;
            image->pending_owned = 1;
        } else {
            // Borrowed pixels must stay valid until the image's first bind makes the texture.
            image->pending_pixels = const_cast<uint32_t*>(pixels);
        }
        return static_cast<int32_t>(index);
    }
    upload(*image, pixels);
    // upload bound the new texture outside gl_state's cache.
    forget_bound_image();
    return static_cast<int32_t>(index);
}

void make_texture(HardwareImage& image) {
    // Returns at once when the texture exists or nothing is pending.
    if (image.texture || !image.pending_pixels) return;
    upload(image, image.pending_pixels);
    if (image.pending_owned) delete[] image.pending_pixels;
    image.pending_pixels = nullptr;
    image.pending_owned = 0;
}

void free_hardware_img(int32_t index, int32_t /*tag*/) {
    HardwareImage* image = hardware_image(index);
    if (!image) {
        rt::alert("free_hardware_img: image does not exist");
        return;
    }
    if (image->framebuffer && glDeleteFramebuffersEXT) glDeleteFramebuffersEXT(1, &image->framebuffer);
    if (image->aux_framebuffer && glDeleteFramebuffersEXT) glDeleteFramebuffersEXT(1, &image->aux_framebuffer);
    if (image->texture) glDeleteTextures(1, &image->texture);
    if (image->pending_owned) delete[] image->pending_pixels;
    *image = {};
    forget_bound_image();
    rt::process.hardware_images->list_remove(index);
}

void update_texture_rect(const HardwareImage& image, const uint32_t* pixels, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    glBindTexture(GL_TEXTURE_2D, image.texture);
    forget_bound_image();
    // Setting the row length to the image's width lets the skip values start the read at the
    // rectangle's corner. For example, x1 10, y1 5, x2 19 reads 10 pixels per row from pixel 5 *
    // width + 10.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, image.width);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, x1);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, y1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x1, y1, x2 - x1 + 1, y2 - y1 + 1, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    // Unpack state is global, so it goes back to the defaults that upload's full-image calls rely
    // on.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
}

}  // namespace display
