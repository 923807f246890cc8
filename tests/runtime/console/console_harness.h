#pragma once
// A freshly started headless console (no display thread), helpers that read the screen back from
// the emulated memory and the page records, and snapshots that compare the whole console state.
// No gtest here, so that fuzz targets can use it too.
#include <string>
#include <vector>

#include "runtime/console/console_state.h"
#include "runtime/console/console_statements.h"
#include "runtime/console/image_table.h"
#include "runtime/console/key_bar.h"
#include "runtime/console/print_engine.h"
#include "runtime/console/screen_change.h"
#include "runtime/console/text_page_set.h"
#include "runtime/core/emulated_memory.h"
#include "runtime/core/errors.h"
#include "support/runtime_reset.h"

namespace console_test {

inline void restart_console() {
    test_support::reset_core_state();
    rt::display_thread_running = false;
    rt::literal_controls = false;
    rt::soft_key_texts = {};
    rt::emulated_memory.clear();
    rt::init_image_table();
    rt::create_default_screen();
}

// A read-only descriptor over a test text, so that engine tests need no string storage.
struct Text {
    explicit Text(std::string text) : bytes(std::move(text)) {
        s.data = reinterpret_cast<uint8_t*>(bytes.data());
        s.length = static_cast<int32_t>(bytes.size());
        s.is_read_only = 1;
    }
    std::string bytes;
    rt::RtString s;
};

inline rt::ScreenImage& page_record(int32_t page) { return *rt::image_at(rt::page_table.at(page)); }

// The cell of a page as a word, attribute x 256 + character.
inline uint16_t cell(const rt::ScreenImage& page, int32_t row, int32_t column) {
    const uint8_t* c = rt::cell_at(page, row, column);
    return static_cast<uint16_t>(c[1] << 8 | c[0]);
}

// The characters of a row of the active page.
inline std::string row_text(int32_t row) {
    const rt::ScreenImage& page = rt::active_image();
    std::string text;
    for (int32_t column = 1; column <= page.width; ++column) text += static_cast<char>(*rt::cell_at(page, row, column));
    return text;
}

// The error the last statement raised, cleared so that the next statement runs.
inline uint32_t take_error() {
    const uint32_t error = rt::errors.new_error;
    rt::errors = {};
    rt::flags.event_pending = 0;
    return error;
}

// Everything a console statement may change.
struct ConsoleSnapshot {
    std::vector<uint8_t> segment;
    std::vector<std::vector<uint8_t>> records;  // the bytes of every slot in use, by slot
    std::vector<std::vector<uint8_t>> cells;    // cells of images with memory of their own
    std::vector<std::vector<uint32_t>> palettes;
    std::vector<uint32_t> page_table;
    std::vector<uint32_t> free_slots;
    uint32_t used = 0, capacity = 0;
    uint32_t active = 0, source = 0, visual = 0;
    rt::ConsoleState console;
    uint32_t generation = 0;

    static ConsoleSnapshot take() {
        ConsoleSnapshot s;
        s.retake();
        return s;
    }

    // Takes the state again into the same buffers, so that taking one per statement reuses memory.
    void retake() {
        const uint8_t* video = rt::emulated_memory.at(rt::video_segment);
        segment.assign(video, video + rt::video_segment_bytes);
        size_t record_count = 0, cell_count = 0, palette_count = 0;
        const auto next = []<class T>(std::vector<std::vector<T>>& list, size_t& count) -> std::vector<T>& {
            if (list.size() <= count) list.emplace_back();
            return list[count++];
        };
        for (uint32_t slot = 0; slot < rt::image_table.used; ++slot) {
            const rt::ScreenImage* image = rt::image_at(slot);
            if (!image) continue;
            const auto* bytes = reinterpret_cast<const uint8_t*>(image);
            next(records, record_count).assign(bytes, bytes + sizeof(rt::ScreenImage));
            if (image->owner_flags & rt::owns_pixels) {
                next(cells, cell_count).assign(image->pixels, image->pixels + size_t{image->width} * image->height * 2);
            }
            next(palettes, palette_count).assign(image->palette, image->palette + 256);
        }
        records.resize(record_count);
        cells.resize(cell_count);
        palettes.resize(palette_count);
        page_table = rt::page_table;
        free_slots.assign(rt::image_table.free_slots, rt::image_table.free_slots + rt::image_table.free_count);
        used = rt::image_table.used;
        capacity = rt::image_table.capacity;
        active = rt::active_page.slot;
        source = rt::source_page.slot;
        visual = rt::visual_page.slot;
        console = rt::console;
        generation = rt::page_set_generation;
    }

    // The first part that differs, or empty when both are equal.
    std::string difference(const ConsoleSnapshot& o) const {
        if (segment != o.segment) return "video segment";
        if (records != o.records) return "image records";
        if (cells != o.cells) return "cells of own memory";
        if (palettes != o.palettes) return "palettes";
        if (page_table != o.page_table) return "page table";
        if (free_slots != o.free_slots || used != o.used || capacity != o.capacity) return "image table";
        if (active != o.active || source != o.source || visual != o.visual) return "page selections";
        if (!(console == o.console)) return "console state";
        if (generation != o.generation) return "page set generation";
        return "";
    }
};

}  // namespace console_test
