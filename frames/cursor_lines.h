#pragma once
// Which pixel rows of a cell the text cursor covers, from the cursor's first and last scan line as
// LOCATE sets them (0-31) and the glyph height of the page's font.
#include <cstdint>

namespace display {

struct CursorLines {
    int32_t first = 0;  // cell pixel rows first..last from the top; none when first > last
    int32_t last = -1;
    bool operator==(const CursorLines&) const = default;
};

CursorLines cursor_lines(int32_t start, int32_t end, int32_t glyph_height);

// The zero-based cell the cursor is shown in, from the page's 1-based cursor position: where the
// next output goes, so a break deferred by LOCATE (wrap_pending 2) shows it at the start of the
// next row, except on the last row.
struct CursorCell {
    int32_t column = 0;
    int32_t row = 0;
    bool operator==(const CursorCell&) const = default;
};

CursorCell shown_cursor_cell(int32_t cursor_col, int32_t cursor_row, uint8_t wrap_pending, int32_t rows);

}  // namespace display
