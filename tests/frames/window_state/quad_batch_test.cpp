/*
 * Checks QuadBatch, which collects two triangles per rectangle as window positions and texture
 * coordinates in growing float arrays. It also checks texture_span, which turns an inclusive
 * source rectangle into texture coordinates.
 */
#include "frames/window_state/quad_batch.h"

#include <gtest/gtest.h>

#include <vector>

namespace display {
namespace {

// Each quad adds 12 floats to each array. When a quad won't fit, vertex storage grows to twice
// plus 18 and texture storage to twice plus 12. The second quad needs 24 > 18, so vertex storage
// becomes 2 x 18 + 18 = 54; the fifth needs 60 > 54, so it becomes 126.
TEST(QuadBatch, GrowsToTwiceItsSizePlusOneQuadOf3dVertices) {
    QuadBatch batch;
    EXPECT_TRUE(batch.empty());
    const struct {
        int32_t vertex_capacity, texture_capacity;
    } after[] = {{18, 12}, {54, 36}, {54, 36}, {54, 84}, {126, 84}};
    for (const auto& expected : after) {
        batch.add_quad({0, 0, 1, 1}, {0, 0, 1, 1}, 2, 2);
        EXPECT_EQ(batch.vertex_capacity(), expected.vertex_capacity);
        EXPECT_EQ(batch.texture_capacity(), expected.texture_capacity);
    }
    EXPECT_EQ(batch.vertex_floats(), 60);
    EXPECT_EQ(batch.texture_floats(), 60);
    batch.clear();
    EXPECT_TRUE(batch.empty());
    EXPECT_EQ(batch.vertex_capacity(), 126) << "the storage is kept";
}

TEST(QuadBatch, TwoTrianglesCoverTheRectangleAndItsLastPixels) {
    QuadBatch batch;
    // Positions run to x2 + 1 and y2 + 1 so the last pixel row and column are covered, while
    // texture coordinates sit 0.01 texel inside each edge.
    batch.add_quad({0, 0, 639, 399}, {0, 0, 639, 399}, 640, 400);
    const std::vector<float> vertices(batch.vertices(), batch.vertices() + 12);
    EXPECT_EQ(vertices, (std::vector<float>{0, 0, 640, 0, 0, 400, 0, 400, 640, 0, 640, 400}));
    const float u1 = 0.01f / 640, u2 = 639.99f / 640, v1 = 0.01f / 400, v2 = 399.99f / 400;
    const std::vector<float> expected{u1, v1, u2, v1, u1, v2, u1, v2, u2, v1, u2, v2};
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(batch.texture_coordinates()[i], expected[static_cast<size_t>(i)]) << i;
}

TEST(QuadBatch, SwappedSourceCornersMirror) {
    const TextureSpan t = texture_span({639, 0, 0, 399}, 640, 400);
    EXPECT_FLOAT_EQ(t.u1, 639.99f / 640);
    EXPECT_FLOAT_EQ(t.u2, 0.01f / 640);
    EXPECT_FLOAT_EQ(t.v1, 0.01f / 400);
    EXPECT_FLOAT_EQ(t.v2, 399.99f / 400);
    // An enlarged texture: the image's texels are a part of it.
    const TextureSpan e = texture_span({0, 0, 639, 399}, 1024, 512);
    EXPECT_FLOAT_EQ(e.u2, 639.99f / 1024);
    EXPECT_FLOAT_EQ(e.v2, 399.99f / 512);
}

}  // namespace
}  // namespace display
