#pragma once
// The batch of textured triangles drawn in one call, and the corners of one textured quad.
#include <cstdint>
#include <memory>

#include "frames/window_state/destination_rect.h"

namespace display {

class QuadBatch {
public:
    // Appends the two triangles of a quad over the inclusive window rectangle `to`, sampling the
    // inclusive texel rectangle `from` (mirrored when its corners are swapped) of a texture of
    // texture_width x texture_height texels. No-op when storage cannot grow.
    void add_quad(const PixelRect& to, const PixelRect& from, int32_t texture_width, int32_t texture_height);

    bool empty() const { return vertex_used_ == 0; }
    const float* vertices() const { return vertices_.get(); }
    const float* texture_coordinates() const { return texture_.get(); }
    int32_t vertex_floats() const { return vertex_used_; }
    int32_t texture_floats() const { return texture_used_; }
    int32_t vertex_capacity() const { return vertex_capacity_; }
    int32_t texture_capacity() const { return texture_capacity_; }
    void clear() { vertex_used_ = texture_used_ = 0; }

private:
    // Room for one more quad, in 3D as well: 18 vertex and 12 texture floats; each array grows to
    // twice its size plus that much.
    bool make_room();

    std::unique_ptr<float[]> vertices_;
    std::unique_ptr<float[]> texture_;
    int32_t vertex_used_ = 0, vertex_capacity_ = 0;
    int32_t texture_used_ = 0, texture_capacity_ = 0;
};

// Texture coordinates of the texel rectangle from.x1 .. from.x2: a hundredth inside the outer
// texels' edges, so that nearest sampling never reaches the neighbouring texel.
struct TextureSpan {
    float u1, v1, u2, v2;
};
TextureSpan texture_span(const PixelRect& from, int32_t texture_width, int32_t texture_height);

}  // namespace display
