/*
 * Turns a text page of character and attribute byte pairs into the 32-bit pixels of a display
 * frame, drawing each cell from a built-in font glyph and the page's palette. draw_text_frame
 * compares the page with text_frame_shadow, the record of what was last drawn. When the look is
 * the same and no cell differs, it drops the attempt. Otherwise it starts from a copy of the
 * newest frame and repaints only the cells whose bytes changed, blinking cells when the phase
 * flips, and the old and new cursor cells. A new page set generation, another frame size or a
 * changed palette forces every cell to be painted, and newest_frame_blinks reads the same shadow.
 */
#include "frames/text_frame.h"

#include <cstring>
#include <new>

#include "frames/cursor_lines.h"
#include "fonts/builtin_fonts.h"
#include "runtime/console/page_cells.h"
#include "runtime/console/screen_change.h"
#include "runtime/core/message_box.h"

namespace display {

namespace {

// Everything paint_cell needs that stays fixed for a whole frame, built once per draw: destination
// pixels with their row stride in pixels, the font's cell size, the blink phase (0 or 1) and the
// 32-bit palette.
struct CellPaint {
    uint32_t* frame;
    int32_t frame_width;
    rt::FontMetrics metrics;
    uint32_t font;
    int32_t phase;
    const uint32_t* palette;
};

// Paints the cell (column, row) with its character and attribute, and the cursor rows over it.
void paint_cell(const CellPaint& p, int32_t column, int32_t row, uint8_t character, uint8_t attribute, CursorLines cursor) {
    // The attribute holds the foreground in bits 0..3, the background in bits 4..6 and the blink
    // flag in bit 7: 0x9E gives foreground palette[14], background palette[1], blinking.
    const uint32_t background = p.palette[attribute >> 4 & 7];
    // A blinking character vanishes in the off half of the blink cycle.
    const uint32_t foreground = (attribute & 0x80) && p.phase ? background : p.palette[attribute & 15];
    // The glyph is read as 8 bytes per scan line, one per pixel, with nonzero meaning foreground.
    const uint8_t* glyph = rt::builtin_glyph(p.font, character);
    const int32_t cell_width = p.metrics.width;
    // Cell (column, row) starts at pixel row row * height and pixel column column * width; the
    // 64-bit products keep large frames from overflowing int32.
    uint32_t* out = p.frame + static_cast<int64_t>(row) * p.metrics.height * p.frame_width + static_cast<int64_t>(column) * cell_width;
    for (int32_t y = 0; y < p.metrics.height; ++y, out += p.frame_width, glyph += 8) {
        // Cursor scan lines are filled with the unblinked foreground colour, so the cursor still
        // shows on a blinking cell in its off phase.
        if (y >= cursor.first && y <= cursor.last) {
            std::fill_n(out, cell_width, p.palette[attribute & 15]);
        } else if (cell_width == 8) {
            for (int x = 0; x < 8; ++x) out[x] = glyph[x] ? foreground : background;
        } else {
            for (int x = 0; x < 8; ++x) out[2 * x] = out[2 * x + 1] = glyph[x] ? foreground : background;
        }
    }
}

// Replaces the shadow blocks when the page's cell bytes differ from the shadow's size. False when
// memory is short: the old blocks stay.
bool size_shadow(TextFrameShadow& shadow, size_t bytes) {
    // An unchanged size keeps both blocks and the shadow's validity.
    if (bytes == shadow.cell_shadow_bytes) return true;
    std::unique_ptr<uint8_t[]> cells(new (std::nothrow) uint8_t[bytes]);
    std::unique_ptr<uint8_t[]> copy(new (std::nothrow) uint8_t[bytes]);
    // If either allocation fails the shadow is untouched, and the unique_ptrs free whichever block
    // did succeed.
    if (!cells || !copy) return false;
    shadow.cell_shadow = std::move(cells);
    shadow.page_cells = std::move(copy);
    shadow.cell_shadow_bytes = bytes;
    // New blocks hold no drawn cells, so the next frame must be painted in full.
    shadow.shadow_valid = 0;
    return true;
}

}  // namespace

// 80 x 25 cells of an 8 x 16 font give 640 x 400 pixels.
FrameSize text_frame_size(const rt::ScreenImage& page) {
    if (!rt::is_builtin_font(page.font)) return {};
    const rt::FontMetrics metrics = rt::builtin_font_metrics(page.font);
    return {page.width * metrics.width, page.height * metrics.height};
}

bool draw_text_frame(const rt::ScreenImage& page, DisplayFrame& frame, const DisplayFrame* newest, uint32_t frame_counter) {
    TextFrameShadow& shadow = text_frame_shadow;
    const int32_t columns = page.width;
    const int32_t rows = page.height;
    // Two bytes per cell, character then attribute: 80 x 25 cells need 4000 bytes.
    const size_t bytes = static_cast<size_t>(columns) * rows * 2;
    if (!size_shadow(shadow, bytes)) return false;
    const uint32_t generation = rt::page_set_generation.load();
    // Another page set or frame size means the shadow no longer describes the pixels of the frame
    // being built.
    if (generation != shadow.page_set_generation || frame.width != shadow.frame_width || frame.height != shadow.frame_height) {
        shadow.shadow_valid = 0;
    }
    bool incremental = shadow.shadow_valid != 0;

    // Palettes change only while pages are made, which the display is held for.
    if (!incremental) {
        // On a full redraw the palette is simply taken; on an incremental one, a changed palette
        // alters pixels of unchanged cells, so it also forces a full redraw.
        std::memcpy(shadow.palette_shadow, page.palette, sizeof shadow.palette_shadow);
    } else if (std::memcmp(shadow.palette_shadow, page.palette, sizeof shadow.palette_shadow) != 0) {
        std::memcpy(shadow.palette_shadow, page.palette, sizeof shadow.palette_shadow);
        incremental = false;
    }

    // The blink phase flips every 8 frames: counters 0..7 give 0, 8..15 give 1, 16..23 give 0
    // again.
    const int32_t phase = frame_counter >> 3 & 1;
    const CursorCell cursor = shown_cursor_cell(page.cursor_col, page.cursor_row, page.wrap_pending, rows);
    const int32_t cursor_col = cursor.column;
    const int32_t cursor_row = cursor.row;
    const uint8_t cursor_visible = page.cursor_visible;
    const uint8_t cursor_start = page.cursor_start;
    const uint8_t cursor_end = page.cursor_end;

    const bool phase_changed = phase != shadow.phase;
    const bool cursor_moved = cursor_col != shadow.cursor_col || cursor_row != shadow.cursor_row;
    // Showing, hiding or reshaping the cursor redraws its cell too, so that a frame never shows a
    // cursor the page no longer has.
    const bool cursor_restyled = cursor_visible != shadow.cursor_visible || cursor_start != shadow.cursor_start ||
                                 cursor_end != shadow.cursor_end;
    // same_look: nothing besides the cell bytes could make this frame differ from the newest one.
    const bool same_look = incremental && !phase_changed && !cursor_moved && !cursor_restyled;
    uint8_t* cells = shadow.page_cells.get();
    uint8_t* drawn = shadow.cell_shadow.get();
    // The drawn cells equal the last copy after every attempt that made one, so a page not written
    // since needs neither a copy nor a comparison.
    if (!shadow.page_copy.refresh(cells, page.pixels, bytes, !same_look)) return false;
    // Same look and identical cells would reproduce the newest frame, so the attempt is dropped.
    if (same_look && std::memcmp(cells, drawn, bytes) == 0) return false;

    // Four bytes per pixel.
    const size_t frame_bytes = static_cast<size_t>(frame.width) * frame.height * 4;
    if (incremental) {
        // The newest frame can serve as the base only at this frame's size; without it the alert
        // is raised and every cell is painted.
        if (newest && newest->width == frame.width && newest->height == frame.height) {
            std::memcpy(frame.pixels, newest->pixels, frame_bytes);
        } else {
            rt::alert("Text Screen Update: Failed to locate previous frame's data for comparison");
            incremental = false;
        }
    }

    const CellPaint paint{frame.pixels, frame.width, rt::builtin_font_metrics(page.font), page.font, phase, shadow.palette_shadow};
    // Cursor scan lines are worked out only when it is visible and in phase 1, the half of the
    // blink cycle in which it is drawn.
    const CursorLines lines = cursor_visible && phase == 1 ? cursor_lines(cursor_start, cursor_end, paint.metrics.height) : CursorLines{};
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < columns; ++column) {
            const size_t i = (static_cast<size_t>(row) * columns + column) * 2;
            const uint8_t character = cells[i];
            const uint8_t attribute = cells[i + 1];
            const bool is_cursor = column == cursor_col && row == cursor_row;
            // An unchanged cell is skipped unless it blinks and the phase flipped, holds the
            // cursor whose phase, place or shape changed, or held the cursor that has moved away.
            if (incremental && character == drawn[i] && attribute == drawn[i + 1]) {
                const bool was_cursor = column == shadow.cursor_col && row == shadow.cursor_row;
                const bool redraw = ((attribute & 0x80) && phase_changed) ||
                                    (is_cursor && (phase_changed || cursor_moved || cursor_restyled)) ||
                                    (was_cursor && cursor_moved);
                if (!redraw) continue;
            }
            // The drawn bytes are updated with each paint, so after the loop cell_shadow matches
            // the frame.
            drawn[i] = character;
            drawn[i + 1] = attribute;
            paint_cell(paint, column, row, character, attribute, is_cursor ? lines : CursorLines{});
        }
    }

    // What this frame was drawn from, for the next call's comparisons.
    shadow.phase = phase;
    shadow.cursor_col = cursor_col;
    shadow.cursor_row = cursor_row;
    shadow.cursor_visible = cursor_visible;
    shadow.cursor_start = cursor_start;
    shadow.cursor_end = cursor_end;
    shadow.page_set_generation = generation;
    shadow.frame_width = frame.width;
    shadow.frame_height = frame.height;
    return true;
}

bool newest_frame_blinks(const TextFrameShadow& shadow) {
    // A visible cursor is drawn only in one phase, so it always makes the frame blink.
    if (!shadow.shadow_valid) return true;
    if (shadow.cursor_visible && shadow.cursor_col >= 0) return true;
    // Attributes sit at the odd offsets 1, 3, 5, ...; bit 7 is the blink flag.
    for (size_t attribute = 1; attribute < shadow.cell_shadow_bytes; attribute += 2) {
        if (shadow.cell_shadow[attribute] & 0x80) return true;
    }
    return false;
}

}  // namespace display
