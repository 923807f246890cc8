#include "web/web_pixels.h"

namespace web {

void argb_to_rgba(const uint32_t* argb, size_t count, uint8_t* rgba) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t pixel = argb[i];
        rgba[4 * i] = static_cast<uint8_t>(pixel >> 16);
        rgba[4 * i + 1] = static_cast<uint8_t>(pixel >> 8);
        rgba[4 * i + 2] = static_cast<uint8_t>(pixel);
        rgba[4 * i + 3] = 0xFF;
    }
}

}  // namespace web
