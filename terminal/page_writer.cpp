/*
 * Turns a page of (character, attribute) cells into terminal output by comparing it with drawn_,
 * the cells as last written. write skips cells equal to drawn_ while valid_, and for each other
 * cell calls move_to, then put_cell, which emits any attribute change and the character and
 * advances the tracked cursor. The tracked attribute, cursor position and cursor state let each
 * sequence be sent only when it changes; invalidate sets them all unknown so the next write
 * redraws everything.
 */
#include "terminal/page_writer.h"

#include <cstring>

#include "frames/cursor_lines.h"

namespace terminal {

namespace {

// A gap of this many unchanged cells on the cursor's row is cheaper written over than jumped.
constexpr int32_t longest_rewritten_gap = 3;

}  // namespace

// cursor_lines maps the scan lines onto a 16-line glyph: a span of 8 or more lines is a block,
// fewer an underline, and first after last none.
CursorShape cursor_shape(int32_t start, int32_t end) {
    constexpr int32_t glyph_height = 16;
    const display::CursorLines lines = display::cursor_lines(start, end, glyph_height);
    if (lines.first > lines.last) return CursorShape::none;
    return lines.last - lines.first + 1 >= glyph_height / 2 ? CursorShape::block : CursorShape::underline;
}

std::string cursor_position(int32_t row, int32_t column) {
    // The terminal counts from one: row 0, column 0 gives "\x1b[1;1H".
    return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

void PageWriter::invalidate() {
    valid_ = false;
    attribute_ = -1;
    at_row_ = at_column_ = -1;
    cursor_shown_ = -1;
    shape_known_ = false;
}

void PageWriter::move_to(int32_t row, int32_t column, const PageView& page, std::string& out) {
    if (row == at_row_ && column == at_column_) return;
    // Moving right on the same row: a gap of at most 3 cells whose attributes all equal the
    // current one is rewritten, needing no SGR; put_cell leaves at_column_ at the target. Moving
    // from column 5 to 7 rewrites cells 5 and 6.
    if (row == at_row_ && at_column_ >= 0 && column > at_column_) {
        const int32_t gap = column - at_column_;
        bool same_attribute = gap <= longest_rewritten_gap;
        for (int32_t c = at_column_; same_attribute && c < column; ++c) {
            same_attribute = page.cells[(static_cast<size_t>(row) * page.columns + c) * 2 + 1] == attribute_;
        }
        if (same_attribute) {
            for (int32_t c = at_column_; c < column; ++c) put_cell(page, row, c, out);
            return;
        }
        // Cursor forward; the count is left out for one cell, which the terminal reads as 1.
        out += "\x1b[" + (gap > 1 ? std::to_string(gap) : std::string()) + "C";
    } else if (column == 0 && row == at_row_ + 1 && at_row_ >= 0) {
        out += "\r\n";
    } else {
        out += cursor_position(row, column);
    }
    at_row_ = row;
    at_column_ = column;
}

void PageWriter::put_cell(const PageView& page, int32_t row, int32_t column, std::string& out) {
    const size_t i = (static_cast<size_t>(row) * page.columns + column) * 2;
    const uint8_t character = page.cells[i];
    const uint8_t attribute = page.cells[i + 1];
    out += attribute_change(attribute_, attribute, page.palette, depth_);
    attribute_ = attribute;
    out += cp437_text(character, set_);
    drawn_[i] = character;
    drawn_[i + 1] = attribute;
    // Past the last column the terminal's cursor stays put (autowrap is off) or wraps: unknown.
    if (column + 1 >= page.columns) {
        at_row_ = at_column_ = -1;
    } else {
        at_column_ = column + 1;
    }
}

void PageWriter::write(const PageView& page, std::string& out) {
    const size_t bytes = static_cast<size_t>(page.columns) * page.rows * 2;
    if (page.columns != columns_ || page.rows != rows_ || drawn_.size() != bytes) {
        // The last page's cells outside this one would stay on the terminal: it is cleared first.
        if (!drawn_.empty()) out += clear_screen;
        drawn_.assign(bytes, 0);
        columns_ = page.columns;
        rows_ = page.rows;
        valid_ = false;
    }
    // attribute_change takes the palette, so a new palette makes every SGR sent so far stale and
    // every cell is redrawn.
    if (valid_ && std::memcmp(palette_, page.palette, sizeof palette_) != 0) valid_ = false;
    if (!valid_) {
        std::memcpy(palette_, page.palette, sizeof palette_);
        attribute_ = -1;
    }
    for (int32_t row = 0; row < page.rows; ++row) {
        for (int32_t column = 0; column < page.columns; ++column) {
            const size_t i = (static_cast<size_t>(row) * page.columns + column) * 2;
            if (valid_ && page.cells[i] == drawn_[i] && page.cells[i + 1] == drawn_[i + 1]) continue;
            move_to(row, column, page, out);
            put_cell(page, row, column, out);
        }
    }
    valid_ = true;

    // A cursor outside the page is hidden instead of being moved off it.
    const bool show = page.cursor_visible && page.cursor_shape != CursorShape::none && page.cursor_row >= 0 &&
                      page.cursor_row < page.rows && page.cursor_column >= 0 && page.cursor_column < page.columns;
    if (show) {
        if (!shape_known_ || shape_ != page.cursor_shape) {
            // Blinking, like the window's cursor: 1 a block, 3 an underline.
            out += page.cursor_shape == CursorShape::block ? "\x1b[1 q" : "\x1b[3 q";
            shape_ = page.cursor_shape;
            shape_known_ = true;
        }
        // Moved after drawing, so the cursor is shown where the page puts it, not after the last
        // cell written.
        move_to(page.cursor_row, page.cursor_column, page, out);
        if (cursor_shown_ != 1) out += "\x1b[?25h";
        cursor_shown_ = 1;
    } else if (cursor_shown_ != 0) {
        out += "\x1b[?25l";
        cursor_shown_ = 0;
    }
}

}  // namespace terminal
