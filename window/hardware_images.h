#pragma once
// Texture-backed images in the shared hardware_images handle list, made and freed on the main
// thread (the only thread with the OpenGL context).
#include <cstdint>

namespace display {

enum StorageKind : int32_t {
    storage_exact = 0,
    storage_power_of_two = 1,  // enlarged to powers of two: texture_width x texture_height
    storage_mipmaps = 2,       // built as scaled mipmaps
};

// One element of rt::process.hardware_images (80-byte elements).
struct HardwareImage {
    int32_t width, height;
    uint32_t texture;  // 0 until the texture exists
    uint32_t framebuffer, aux_framebuffer;
    uint32_t* pending_pixels;  // kept until the texture is made; owned when pending_owned
    int32_t mag_filter_state, min_filter_state;  // -1 unset
    int32_t wrap_state;                          // -1 unset
    int32_t storage_kind;
    int32_t texture_width, texture_height;
    int32_t pending_owned;
    // Fields of the drawing commands of the graphics subsystem, set to 0, 1 and 1 on creation.
    int32_t graphics_fields[3];
};
static_assert(sizeof(HardwareImage) <= 80);

inline constexpr uint32_t hardware_image_deferred = 1;  // keep the pixels, make the texture at first use
inline constexpr uint32_t hardware_image_copy = 2;      // with deferred: keep a copy of them

// A new image's index, 0 when the list has no room. Without deferred creation the texture is made
// at once from pixels (which stay the caller's); an upload the driver refuses falls back to a
// power-of-two texture, then to scaled mipmaps.
int32_t create_hardware_image(int32_t width, int32_t height, const uint32_t* pixels, uint32_t flags);
// Deletes the image's texture, framebuffer objects and pending pixels and frees its index. An
// index that does not exist says so in an "Alert" box. tag names the caller only.
void free_hardware_img(int32_t index, int32_t tag);
HardwareImage* hardware_image(int32_t index);
// Makes the image's texture from its pending pixels when it has none yet.
void make_texture(HardwareImage& image);
// Replaces part of an exact-size texture with the same rectangle of a full image of the texture's
// width (rows top first).
void update_texture_rect(const HardwareImage& image, const uint32_t* pixels, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

}  // namespace display
