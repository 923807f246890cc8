#pragma once
// For drivers that refuse textures whose sides are not powers of two: the image is copied into a
// texture of the next powers of two, with its last column and row repeated once beyond its edge
// so that filtering at the edge does not blend in foreign texels.
#include <cstdint>
#include <vector>

namespace display {

// The next power of two at or above n (n >= 1).
int32_t next_power_of_two(int32_t n);

struct EnlargedSize {
    int32_t width, height;
};

// Copies the w x h pixels into scratch (which only ever grows) as an image of the returned size.
// Texels beyond the repeated column and row keep whatever scratch held. Nothing (0 x 0) when the
// scratch block cannot be had.
EnlargedSize enlarge_to_power_of_two(const uint32_t* pixels, int32_t w, int32_t h, std::vector<uint32_t>& scratch);

}  // namespace display
