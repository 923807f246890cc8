#pragma once
// A small terminal that understands exactly what the page writer and the front end's clear may
// send: cursor position and forward, carriage return and line feed, SGR reset, bold and normal
// intensity, blink, the 8 and 16 ANSI colours and direct RGB, cursor visibility and shape, erase
// of the whole screen, and UTF-8 text one column per character, with autowrap off (as the front
// end sets it) or on (the terminal's default). Anything else is a problem, kept as text, so that
// the unit tests and the fuzz target share it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/cp437_unicode.h"
#include "support/utf8.h"
#include "terminal/colour_sgr.h"
#include "terminal/page_writer.h"

namespace test_support {

// The VGA text palette, 0xAARRGGBB.
inline constexpr uint32_t vga_palette[16] = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF};

// The ANSI colour index of each VGA colour: black, blue, green, cyan, red, magenta, brown, light
// grey, dark grey, light blue, light green, light cyan, light red, light magenta, yellow, white.
inline constexpr int vga_to_ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// A colour as the terminal holds it: its default, an ANSI index 0-15, or an RGB value.
inline constexpr int32_t default_colour = -1;
inline constexpr int32_t rgb_colour(uint32_t argb) { return static_cast<int32_t>(0x1000000 | (argb & 0xFFFFFF)); }

struct TerminalCell {
    char32_t point = U' ';
    int32_t fg = default_colour, bg = default_colour;
    bool bold = false, blink = false;
    bool operator==(const TerminalCell&) const = default;
};

// Columns a code point takes: 0 for combining and zero-width marks, 2 for wide East Asian and
// emoji ranges, 1 otherwise; only the ranges a text page could plausibly meet.
inline int glyph_columns(char32_t point) {
    if ((point >= 0x0300 && point <= 0x036F) || (point >= 0x200B && point <= 0x200F) ||
        (point >= 0x20D0 && point <= 0x20FF) || (point >= 0xFE00 && point <= 0xFE0F) || point == 0xFEFF) {
        return 0;
    }
    if ((point >= 0x1100 && point <= 0x115F) || (point >= 0x2E80 && point <= 0xA4CF) ||
        (point >= 0xAC00 && point <= 0xD7A3) || (point >= 0xF900 && point <= 0xFAFF) ||
        (point >= 0xFE30 && point <= 0xFE4F) || (point >= 0xFF00 && point <= 0xFF60) ||
        (point >= 0xFFE0 && point <= 0xFFE6) || (point >= 0x1F300 && point <= 0x1F64F) ||
        (point >= 0x1F900 && point <= 0x1F9FF) || point >= 0x20000) {
        return 2;
    }
    return 1;
}

class TerminalScreen {
public:
    TerminalScreen(int32_t columns, int32_t rows, bool autowrap)
        : columns_(columns), rows_(rows), autowrap_(autowrap), cells_(static_cast<size_t>(columns) * rows) {}

    // Takes the bytes; false once something was not understood (see problem()).
    bool feed(std::string_view bytes) {
        size_t i = 0;
        while (problem_.empty() && i < bytes.size()) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            if (c == 0x1B) {
                i = control_sequence(bytes, i);
            } else if (c == '\r') {
                column_ = 0, pending_wrap_ = false, ++i;
            } else if (c == '\n') {
                line_feed(), pending_wrap_ = false, ++i;
            } else {
                i = text(bytes, i);
            }
        }
        return problem_.empty();
    }

    const std::string& problem() const { return problem_; }
    const TerminalCell& cell(int32_t row, int32_t column) const {
        return cells_[static_cast<size_t>(row) * columns_ + column];
    }
    int32_t columns() const { return columns_; }
    int32_t rows() const { return rows_; }
    int32_t row() const { return row_; }
    int32_t column() const { return column_; }
    bool cursor_on() const { return cursor_on_; }
    int shape() const { return shape_; }

private:
    size_t control_sequence(std::string_view s, size_t i) {
        if (i + 1 >= s.size() || s[i + 1] != '[') return fail("an escape that is no control sequence"), s.size();
        size_t j = i + 2;
        std::string parameters, intermediates;
        while (j < s.size() && s[j] >= 0x30 && s[j] <= 0x3F) parameters += s[j++];
        while (j < s.size() && s[j] >= 0x20 && s[j] <= 0x2F) intermediates += s[j++];
        if (j >= s.size() || s[j] < 0x40 || s[j] > 0x7E) return fail("an unfinished control sequence"), s.size();
        const char final = s[j];
        const std::string whole(s.substr(i + 1, j - i));
        std::vector<int> p;
        const bool numeric = parameters.find_first_not_of("0123456789;") == std::string::npos;
        if (numeric) {
            std::string digits;
            for (const char d : parameters + ";") {
                if (d != ';') {
                    if (digits.size() > 6) return fail("a parameter too long in " + whole), s.size();
                    digits += d;
                    continue;
                }
                p.push_back(digits.empty() ? 0 : std::stoi(digits));
                digits.clear();
            }
        }
        if (!numeric && final != 'h' && final != 'l') return fail("parameters not understood in " + whole), s.size();
        if (!intermediates.empty() && !(intermediates == " " && final == 'q')) return fail("sequence " + whole), s.size();
        // Only a cursor move takes back a wrap that waits for the next character.
        if (final == 'H' || final == 'C') pending_wrap_ = false;
        switch (final) {
        case 'H':
            if (p.size() > 2) return fail("sequence " + whole), s.size();
            row_ = (p[0] ? p[0] : 1) - 1;
            column_ = (p.size() > 1 && p[1] ? p[1] : 1) - 1;
            if (row_ >= rows_ || column_ >= columns_) fail("a cursor position off the screen: " + whole);
            break;
        case 'C':
            if (p.size() != 1) return fail("sequence " + whole), s.size();
            column_ += p[0] ? p[0] : 1;
            if (column_ >= columns_) fail("a cursor forward past the right edge: " + whole);
            break;
        case 'm': sgr(p, whole); break;
        case 'J':
            if (parameters != "2") return fail("sequence " + whole), s.size();
            for (TerminalCell& cell : cells_) cell = TerminalCell{U' ', default_colour, bg_, false, false};
            break;
        case 'h':
        case 'l':
            if (parameters != "?25") return fail("sequence " + whole), s.size();
            cursor_on_ = final == 'h';
            break;
        case 'q':
            if (intermediates != " " || p.size() != 1 || p[0] > 6) return fail("sequence " + whole), s.size();
            shape_ = p[0];
            break;
        default: fail("sequence " + whole);
        }
        return j + 1;
    }

    void sgr(const std::vector<int>& p, const std::string& whole) {
        for (size_t k = 0; k < p.size(); ++k) {
            const int v = p[k];
            if (v == 0) fg_ = bg_ = default_colour, bold_ = blink_ = false;
            else if (v == 1) bold_ = true;
            else if (v == 22) bold_ = false;
            else if (v == 5) blink_ = true;
            else if (v == 25) blink_ = false;
            else if (v >= 30 && v <= 37) fg_ = v - 30;
            else if (v >= 90 && v <= 97) fg_ = v - 90 + 8;
            else if (v >= 40 && v <= 47) bg_ = v - 40;
            else if ((v == 38 || v == 48) && k + 4 < p.size() && p[k + 1] == 2 && p[k + 2] < 256 && p[k + 3] < 256 &&
                     p[k + 4] < 256) {
                const int32_t colour = rgb_colour(static_cast<uint32_t>(p[k + 2] << 16 | p[k + 3] << 8 | p[k + 4]));
                (v == 38 ? fg_ : bg_) = colour;
                k += 4;
            } else {
                return fail("SGR parameter " + std::to_string(v) + " in " + whole);
            }
        }
    }

    void line_feed() {
        if (row_ + 1 < rows_) {
            ++row_;
            return;
        }
        cells_.erase(cells_.begin(), cells_.begin() + columns_);
        cells_.resize(static_cast<size_t>(columns_) * rows_, TerminalCell{U' ', default_colour, bg_, false, false});
    }

    // One UTF-8 character, strictly: no overlong forms, surrogates, controls or stray bytes.
    size_t text(std::string_view s, size_t i) {
        const std::optional<char32_t> decoded = next_utf8(s, i);
        if (!decoded) return fail("an invalid UTF-8 character"), s.size();
        const char32_t point = *decoded;
        if (point < 0x20 || (point >= 0x7F && point < 0xA0)) return fail("control character " + std::to_string(point)), s.size();
        if (glyph_columns(point) != 1) {
            return fail("a glyph " + std::to_string(glyph_columns(point)) + " columns wide: " + std::to_string(point)), s.size();
        }
        if (pending_wrap_) {
            column_ = 0;
            line_feed();
            pending_wrap_ = false;
        }
        cells_[static_cast<size_t>(row_) * columns_ + column_] = {point, fg_, bg_, bold_, blink_};
        if (column_ + 1 < columns_) ++column_;
        else pending_wrap_ = autowrap_;
        return i;
    }

    void fail(const std::string& what) {
        if (problem_.empty()) problem_ = what;
    }

    int32_t columns_, rows_;
    bool autowrap_;
    std::vector<TerminalCell> cells_;
    int32_t row_ = 0, column_ = 0;
    bool pending_wrap_ = false;
    int32_t fg_ = default_colour, bg_ = default_colour;
    bool bold_ = false, blink_ = false;
    bool cursor_on_ = true;
    int shape_ = 0;
    std::string problem_;
};

// What a page cell should show at the depth: the glyph's code point and the attribute's colours.
inline TerminalCell shown_cell(uint8_t character, uint8_t attribute, const uint32_t* palette, terminal::ColourDepth depth) {
    const int fg = attribute & 15, bg = attribute >> 4 & 7;
    TerminalCell cell{rt::cp437_code_point(character), 0, 0, false, (attribute & 0x80) != 0};
    switch (depth) {
    case terminal::ColourDepth::direct:
        cell.fg = rgb_colour(palette[fg]), cell.bg = rgb_colour(palette[bg]);
        break;
    case terminal::ColourDepth::ansi16:
        cell.fg = vga_to_ansi[fg], cell.bg = vga_to_ansi[bg];
        break;
    case terminal::ColourDepth::ansi8:
        cell.fg = vga_to_ansi[fg & 7], cell.bg = vga_to_ansi[bg], cell.bold = fg >= 8;
        break;
    }
    return cell;
}

// Empty when the terminal shows the page in its top left corner, blank cells in the default
// colours around it, and the page's cursor; otherwise the first difference.
inline std::string screen_difference(const TerminalScreen& screen, const terminal::PageView& page, terminal::ColourDepth depth) {
    for (int32_t row = 0; row < screen.rows(); ++row) {
        for (int32_t column = 0; column < screen.columns(); ++column) {
            TerminalCell expected;
            if (row < page.rows && column < page.columns) {
                const size_t i = (static_cast<size_t>(row) * page.columns + column) * 2;
                expected = shown_cell(page.cells[i], page.cells[i + 1], page.palette, depth);
            }
            const TerminalCell& shown = screen.cell(row, column);
            if (shown != expected) {
                return "cell row " + std::to_string(row) + " column " + std::to_string(column) + " shows " +
                       std::to_string(shown.point) + " fg " + std::to_string(shown.fg) + " bg " + std::to_string(shown.bg) +
                       " bold " + std::to_string(shown.bold) + " blink " + std::to_string(shown.blink) + ", not " +
                       std::to_string(expected.point) + " fg " + std::to_string(expected.fg) + " bg " +
                       std::to_string(expected.bg) + " bold " + std::to_string(expected.bold) + " blink " +
                       std::to_string(expected.blink);
            }
        }
    }
    const bool shown = page.cursor_visible && page.cursor_shape != terminal::CursorShape::none && page.cursor_row >= 0 &&
                       page.cursor_row < page.rows && page.cursor_column >= 0 && page.cursor_column < page.columns;
    if (screen.cursor_on() != shown) return shown ? "the cursor is hidden" : "the cursor is shown";
    if (!shown) return {};
    if (screen.row() != page.cursor_row || screen.column() != page.cursor_column) {
        return "the cursor is at row " + std::to_string(screen.row()) + " column " + std::to_string(screen.column()) +
               ", not " + std::to_string(page.cursor_row) + " " + std::to_string(page.cursor_column);
    }
    // Blinking, like the window's cursor: 1 a block, 3 an underline.
    const int shape = page.cursor_shape == terminal::CursorShape::block ? 1 : 3;
    if (screen.shape() != shape) return "cursor shape " + std::to_string(screen.shape()) + ", not " + std::to_string(shape);
    return {};
}

}  // namespace test_support
