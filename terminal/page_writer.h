#pragma once
// The page as terminal output: the escape sequences and UTF-8 text that bring the terminal from
// the page last drawn to this one. Only changed cells are written, with a cursor move only where
// the terminal's cursor is not already there (short gaps on a row are written over instead) and
// an SGR sequence only where the attribute changes. A page of another size than the last clears
// the terminal before it is drawn. No terminal I/O here: the bytes are returned.
#include <cstdint>
#include <string>
#include <vector>

#include "terminal/character_set.h"
#include "terminal/colour_sgr.h"

namespace terminal {

enum class CursorShape { none, underline, block };

// The terminal cursor's shape for the page's first and last scan line (0-31) on its 16-line
// font: half the cell or more is a block, less an underline, no line at all none.
CursorShape cursor_shape(int32_t start, int32_t end);

// The sequence that puts the terminal's cursor on a zero-based cell.
std::string cursor_position(int32_t row, int32_t column);

// Default colours, then the whole terminal cleared.
inline constexpr char clear_screen[] = "\x1b[0m\x1b[2J";

// What the terminal shows of one page.
struct PageView {
    int32_t columns = 80;
    int32_t rows = 25;
    const uint8_t* cells = nullptr;     // columns x rows of (character, attribute)
    const uint32_t* palette = nullptr;  // the first 16 entries are used
    int32_t cursor_column = 0;          // zero-based cell of the cursor
    int32_t cursor_row = 0;
    bool cursor_visible = false;
    CursorShape cursor_shape = CursorShape::underline;
};

class PageWriter {
public:
    explicit PageWriter(ColourDepth depth, CharacterSet set = CharacterSet::utf8) : depth_(depth), set_(set) {}

    // The terminal's picture is lost (a clear, a resize, a resume): the next write draws every cell
    // and sets every attribute.
    void invalidate();
    // Appends the bytes that make the terminal show the page.
    void write(const PageView& page, std::string& out);

private:
    void move_to(int32_t row, int32_t column, const PageView& page, std::string& out);
    void put_cell(const PageView& page, int32_t row, int32_t column, std::string& out);

    ColourDepth depth_;
    CharacterSet set_;
    bool valid_ = false;
    std::vector<uint8_t> drawn_;  // the cells as the terminal shows them
    uint32_t palette_[16] = {};
    int32_t columns_ = 0;
    int32_t rows_ = 0;
    int attribute_ = -1;          // the terminal's current SGR state; -1 unknown
    int32_t at_row_ = -1;         // where the terminal's cursor is; -1 unknown
    int32_t at_column_ = -1;
    int cursor_shown_ = -1;       // -1 unknown, 0 hidden, 1 shown
    CursorShape shape_ = CursorShape::none;
    bool shape_known_ = false;
};

}  // namespace terminal
