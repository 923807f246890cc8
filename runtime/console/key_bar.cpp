#include "runtime/console/key_bar.h"

#include <string>

#include "runtime/console/console_state.h"
#include "runtime/console/console_statements.h"
#include "runtime/console/image_table.h"
#include "runtime/console/page_cells.h"
#include "runtime/core/errors.h"

namespace rt {

namespace {

// Control codes in a key text are shown by these glyphs.
uint8_t label_glyph(uint8_t code) {
    switch (code) {
        case 7: return 14;
        case 8: return 254;
        case 9: return 26;
        case 10: return 60;
        case 11: return 127;
        case 12: return 22;
        case 13: return 27;
        case 28: return 16;
        case 29: return 17;
        case 30: return 24;
        case 31: return 25;
        default: return code;
    }
}

struct KeySlots {
    int32_t width;  // columns per label, the last one left blank
    int32_t used;   // columns the labels may start in
};

KeySlots key_slots(int32_t columns) {
    if (columns < 8) return {columns, columns};
    const int32_t width = columns / 12;
    if (width <= 7) return {8, columns / 8 * 8};
    return {width, 12 * width};
}

}  // namespace

void redraw_key_bar() {
    ScreenImage* page = image_at(page_image(0));
    if (!page) return;
    const uint8_t normal = text_attribute(page->fg_color, page->bg_color);
    fill_cells(cell_at(*page, page->height, 1), page->width, text_cell(32, normal));
    if (!console.key_bar) return;

    const uint8_t reverse = page->bg_color == 0 ? text_attribute(0, 7) : text_attribute(7, 0);
    const KeySlots slots = key_slots(page->width);
    for (int32_t key = 1; key <= 12; ++key) {
        const int32_t first = (key - 1) * slots.width + 1;
        if (first > slots.used) break;
        // The number is shown whatever the slot's width (on a one-column page it fills the slot);
        // the label and its padding stop short of the slot's last column, which stays blank.
        const int32_t slot_end = first + slots.width - 1;
        const int32_t label_end = slot_end - 1;
        uint8_t* cell = cell_at(*page, page->height, first);
        int32_t column = first;
        auto put = [&](uint8_t character, uint8_t attribute, int32_t end) {
            if (column > end) return;
            store_cell(cell, text_cell(character, attribute));
            cell += 2;
            ++column;
        };
        for (char digit : std::to_string(key)) put(static_cast<uint8_t>(digit), normal, slot_end);
        const std::string& text = soft_key_texts[key <= 10 ? key : key + 19];
        if (text.empty()) continue;
        for (char code : text) put(label_glyph(static_cast<uint8_t>(code)), reverse, label_end);
        while (column <= label_end) put(' ', reverse, label_end);
    }
}

// Every drawing of the bar draws the current on/off state, so the state it was last drawn in is
// always key_bar itself: only a change of state needs a drawing.
void key_on() {
    if (error_pending() || console.key_bar) return;
    console.key_bar = true;
    redraw_key_bar();
}

void key_off() {
    if (error_pending() || !console.key_bar) return;
    console.key_bar = false;
    redraw_key_bar();
}

}  // namespace rt
