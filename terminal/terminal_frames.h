#pragma once
// Frame production for the terminal: instead of pixels, a copy of the visible page (cells,
// colours, cursor) handed to the main thread, which writes it to the terminal. Runs where the
// window's producer runs (the display thread while automatic display is on, _DISPLAY on the
// program thread) and keeps the same handshakes with the program thread.
#include <cstdint>
#include <vector>

#include "frames/cursor_lines.h"
#include "terminal/page_writer.h"

namespace terminal {

struct PageSnapshot {
    int32_t columns = 0;
    int32_t rows = 0;
    std::vector<uint8_t> cells;
    uint32_t palette[16] = {};
    display::CursorCell cursor;
    bool cursor_visible = false;
    uint8_t cursor_start = 0;
    uint8_t cursor_end = 0;
    bool operator==(const PageSnapshot&) const = default;
};

// What the page writer needs of a snapshot.
PageView page_view(const PageSnapshot& page);

// One attempt: the visible page copied, and the main thread woken when it differs from the last
// copy handed over.
void produce_terminal_frame();
// Puts produce_terminal_frame into the display thread's hook. Call before the threads start.
void install_terminal_frames();
// Main thread: the newest page when one came since the last call.
bool take_new_page(PageSnapshot& page);

}  // namespace terminal
