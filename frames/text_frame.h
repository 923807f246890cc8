#pragma once
// The text path of frame production: a text page drawn cell by cell from the built-in fonts and
// the page's palette, with blinking characters and the scan-line cursor. Only the cells that
// changed since the newest frame are drawn; that frame is copied as the base of the new one.
#include <cstdint>
#include <memory>

#include "frames/display_frame.h"
#include "runtime/console/page_cells.h"
#include "runtime/console/screen_image.h"

namespace display {

// What the newest text frame was drawn from. Written only by the thread producing frames.
struct TextFrameShadow {
    // The cells as drawn into the newest frame; starts with the size 1, which no page has, so the
    // first text frame is drawn in full.
    std::unique_ptr<uint8_t[]> cell_shadow = std::make_unique<uint8_t[]>(1);
    size_t cell_shadow_bytes = 1;
    // The page's cells as copied at the start of an attempt, the size of cell_shadow.
    std::unique_ptr<uint8_t[]> page_cells;
    // The stamp of page_cells: unchanged while the page has not been written since, which spares
    // the copy.
    rt::CellCopy page_copy;
    uint32_t palette_shadow[256] = {};
    // 1 when the shadow describes the newest frame; 0 forces a full redraw.
    int32_t shadow_valid = 0;
    // The page set and frame size it belongs to: a rebuilt page set or another font draws in full.
    uint32_t page_set_generation = 0;
    int32_t frame_width = 0;
    int32_t frame_height = 0;
    int32_t phase = 0;
    int32_t cursor_col = -1;  // zero-based cursor cell, -1 when none was shown
    int32_t cursor_row = -1;
    // How the cursor was drawn: visible, first and last scan line.
    uint8_t cursor_visible = 0;
    uint8_t cursor_start = 0;
    uint8_t cursor_end = 0;
};

inline TextFrameShadow text_frame_shadow;

// The frame size of a text page: its cells times the glyph cell of its font; 0 x 0 for a font that
// is not built in.
struct FrameSize {
    int32_t width = 0;
    int32_t height = 0;
};
FrameSize text_frame_size(const rt::ScreenImage& page);

// Draws the page into the building slot, whose pixels are reserved for text_frame_size. newest is
// the newest complete frame or nullptr. True when the frame is complete, false when the attempt is
// dropped (nothing changed, or memory for the shadow could not be had).
bool draw_text_frame(const rt::ScreenImage& page, DisplayFrame& frame, const DisplayFrame* newest, uint32_t frame_counter);

// Whether the newest text frame would look different in the other blink phase: it shows a cursor
// or a cell with the blink bit. True while no frame has been drawn (shadow not valid).
bool newest_frame_blinks(const TextFrameShadow& shadow);

}  // namespace display
