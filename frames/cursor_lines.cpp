#include "frames/cursor_lines.h"

#include <algorithm>

namespace display {

namespace {

// The last k rows up to the bottom line, which on the 16-row font is row 14 (row 15 is left to the
// gap between text rows).
CursorLines bottom(int32_t k, int32_t height) {
    const int32_t bottom_line = height == 16 ? 14 : height - 1;
    return {bottom_line - k + 1, bottom_line};
}

CursorLines table(int32_t s, int32_t e, int32_t h) {
    if (e == 0) return s == 0 ? CursorLines{0, 0} : CursorLines{};
    if (e < s) return {e, h - 1};
    if (s == e) return s <= 3 ? CursorLines{s, s} : bottom(1, h);
    if (s >= 3) {
        if (e - s == 1) return bottom(2, h);
        if (e - s == 2) return bottom(3, h);
        return {h - h / 2, h - 1};
    }
    if (s <= 1) return e <= 3 ? CursorLines{s, e} : CursorLines{s, h - 1};
    if (e == 3) return {2, 3};
    if (e == 4) return bottom(3, h);
    return {2, h - 1};
}

}  // namespace

CursorLines cursor_lines(int32_t start, int32_t end, int32_t glyph_height) {
    CursorLines lines = table(start, end, glyph_height);
    if (lines.first >= glyph_height || lines.first > lines.last) return {};
    lines.first = std::max(lines.first, 0);
    lines.last = std::min(lines.last, glyph_height - 1);
    return lines;
}

CursorCell shown_cursor_cell(int32_t cursor_col, int32_t cursor_row, uint8_t wrap_pending, int32_t rows) {
    CursorCell cell{cursor_col - 1, cursor_row - 1};
    if (wrap_pending == 2 && cell.row < rows - 1) {
        cell.column = 0;
        ++cell.row;
    }
    return cell;
}

}  // namespace display
