#pragma once
// Pure decisions about text screens: fonts for geometries, page sizes and how many pages the video
// segment holds.
#include <algorithm>
#include <cstdint>

namespace rt {

struct TextGeometry {
    int32_t columns = 80;
    int32_t rows = 25;
    uint32_t font = 16;
    bool operator==(const TextGeometry&) const = default;
};

// The largest text screen WIDTH accepts. It bounds the page memory (8 pages of at most 127 KiB)
// and the display's frame (at most 2040 x 2040 pixels), and keeps positions inside 16 bits.
inline constexpr int32_t max_text_columns = 255;
inline constexpr int32_t max_text_rows = 255;
// The highest page number a statement may name; pages are created on first use, so this bounds
// the page table and the memory that page numbers can claim.
inline constexpr int32_t max_page_number = 255;

inline constexpr uint32_t video_segment = 0xB8000;
inline constexpr uint32_t video_segment_bytes = 65536;

// WIDTH's font: the rows choose the height (up to 42 rows 8 x 16, 43-49 8 x 14, 50 and more
// 8 x 8), 40 columns or fewer the double-width variant.
constexpr uint32_t width_statement_font(int32_t columns, int32_t rows) {
    const uint32_t font = rows <= 42 ? 16 : rows <= 49 ? 14 : 8;
    return columns <= 40 ? font + 1 : font;
}

// The two standard screens always get their standard fonts, whatever WIDTH asked for.
constexpr TextGeometry standard_font_fixed(TextGeometry geometry) {
    if (geometry.columns == 80 && geometry.rows == 25) geometry.font = 16;
    if (geometry.columns == 40 && geometry.rows == 25) geometry.font = 17;
    return geometry;
}

// Bytes from one page's start to the next: the cells, except that 80 x 25 and 40 x 25 pages sit
// on the standard 4096- and 2048-byte spacing.
constexpr uint32_t text_page_bytes(int32_t columns, int32_t rows) {
    if (columns == 80 && rows == 25) return 4096;
    if (columns == 40 && rows == 25) return 2048;
    return static_cast<uint32_t>(columns) * static_cast<uint32_t>(rows) * 2;
}

// How many of pages 0-7 have their cells inside the video segment.
constexpr uint32_t pages_in_video_segment(uint32_t page_bytes) {
    return std::min<uint32_t>(8, video_segment_bytes / page_bytes);
}

}  // namespace rt
