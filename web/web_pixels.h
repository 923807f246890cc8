#pragma once
// Frames as a 2D canvas takes them: the runtime's pixels are 0xAARRGGBB words, an ImageData is
// bytes in the order red, green, blue, alpha.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace web {

// count pixels from argb into rgba (4 x count bytes). Every pixel is shown opaque, as the window
// shows it, whatever its alpha byte.
void argb_to_rgba(const uint32_t* argb, size_t count, uint8_t* rgba);

// The rows in which two frames of width x height pixels (0xAARRGGBB words) differ, as runs top
// first: each run starts and ends with a row that differs, and same rows inside a run are fewer
// than joined_gap_rows, since one draw that repeats a few rows costs less than a second draw. Only
// these rows need converting and drawing again; no runs when the frames are the same.
struct RowSpan {
    int32_t first = 0;
    int32_t count = 0;
    bool operator==(const RowSpan&) const = default;
};
inline constexpr int32_t joined_gap_rows = 16;
std::vector<RowSpan> changed_row_runs(const uint32_t* before, const uint32_t* after, int32_t width, int32_t height);

}  // namespace web
