/*
 * Collects vertex and texture coordinates for textured quads, two triangles each, in growable
 * arrays to be drawn in one call. add_quad first makes room in both arrays, then turns the texel
 * rectangle into normalised coordinates with texture_span and appends 12 floats to each array.
 */
#include "frames/window_state/quad_batch.h"

#include <algorithm>
#include <new>

namespace display {

namespace {

constexpr int32_t vertex_reserve = 18;
constexpr int32_t texture_reserve = 12;

// Grows only when fewer than reserve floats are free, to 2 * capacity + reserve (vertices 0, 18,
// 54, ...), keeping the used part; on failure the old array stays.
bool grow(std::unique_ptr<float[]>& array, int32_t used, int32_t& capacity, int32_t reserve) {
    if (capacity - used >= reserve) return true;
    const int32_t grown = 2 * capacity + reserve;
    std::unique_ptr<float[]> bigger(new (std::nothrow) float[grown]);
    if (!bigger) return false;
    std::copy_n(array.get(), used, bigger.get());
    array = std::move(bigger);
    capacity = grown;
    return true;
}

// The inset points into the span: a forward span 5..7 runs from 5.01 to 7.99, a mirrored 7..5 from
// 7.99 to 5.01.
float span_start(int32_t a, int32_t b) { return static_cast<float>(a) + (b >= a ? 0.01f : 0.99f); }
float span_end(int32_t a, int32_t b) { return static_cast<float>(b) + (b >= a ? 0.99f : 0.01f); }

}  // namespace

TextureSpan texture_span(const PixelRect& from, int32_t tw, int32_t th) {
    return {span_start(from.x1, from.x2) / static_cast<float>(tw), span_start(from.y1, from.y2) / static_cast<float>(th),
            span_end(from.x1, from.x2) / static_cast<float>(tw), span_end(from.y1, from.y2) / static_cast<float>(th)};
}

bool QuadBatch::make_room() {
    return grow(vertices_, vertex_used_, vertex_capacity_, vertex_reserve) &&
           grow(texture_, texture_used_, texture_capacity_, texture_reserve);
}

void QuadBatch::add_quad(const PixelRect& to, const PixelRect& from, int32_t tw, int32_t th) {
    if (tw <= 0 || th <= 0 || !make_room()) return;
    const TextureSpan t = texture_span(from, tw, th);
    const auto x1 = static_cast<float>(to.x1), y1 = static_cast<float>(to.y1);
    // The far edge lies one past the inclusive rectangle, so 0..9 spans 10 pixels.
    const auto x2 = static_cast<float>(to.x2) + 1, y2 = static_cast<float>(to.y2) + 1;
    // Triangles (x1,y1)(x2,y1)(x1,y2) and (x1,y2)(x2,y1)(x2,y2), with the texture corners in the
    // same order.
    const float v[12] = {x1, y1, x2, y1, x1, y2, x1, y2, x2, y1, x2, y2};
    const float c[12] = {t.u1, t.v1, t.u2, t.v1, t.u1, t.v2, t.u1, t.v2, t.u2, t.v1, t.u2, t.v2};
    std::copy_n(v, 12, vertices_.get() + vertex_used_);
    std::copy_n(c, 12, texture_.get() + texture_used_);
    vertex_used_ += 12;
    texture_used_ += 12;
}

}  // namespace display
