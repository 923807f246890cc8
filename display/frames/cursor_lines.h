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

}  // namespace display
