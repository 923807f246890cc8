#pragma once
// Frames as a 2D canvas takes them: the runtime's pixels are 0xAARRGGBB words, an ImageData is
// bytes in the order red, green, blue, alpha.
#include <cstddef>
#include <cstdint>

namespace web {

// count pixels from argb into rgba (4 x count bytes). Every pixel is shown opaque, as the window
// shows it, whatever its alpha byte.
void argb_to_rgba(const uint32_t* argb, size_t count, uint8_t* rgba);

}  // namespace web
