// Frame production for the default 80 x 25 screen (640 x 400 pixels), each case beside the plain
// block operation on the same bytes: a full redraw beside a copy of the 1,024,000-byte frame, one
// changed cell beside the same copy (the base copy is most of its work), an unchanged page beside
// a comparison of its 4000 cell bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "frames/display_frame.h"
#include "frames/produce_frame.h"
#include "frames/text_frame.h"
#include "runtime/console/console_statements.h"
#include "runtime/console/image_table.h"
#include "runtime/console/page_cells.h"
#include "runtime/console/print_statement.h"
#include "runtime/console/text_page_set.h"
#include "runtime/core/shared_flags.h"
#include "runtime/strings/string_storage.h"

namespace {

constexpr size_t frame_bytes = 640 * 400 * 4;
constexpr size_t cell_bytes = 80 * 25 * 2;

// A screen full of text, one frame of it made.
void screen_ready() {
    static const bool ready = [] {
        rt::init_string_storage();
        rt::init_image_table();
        rt::create_default_screen();
        rt::StringVariable line;
        line = rt::STRING$(79, 'M');
        for (int row = 0; row < 24; ++row) rt::PRINT(line);
        display::install_frame_production();
        return true;
    }();
    (void)ready;
}

// Every frame is shown at once, so that the next attempt finds a free slot.
void present() {
    for (display::DisplayFrame& slot : display::frame_slots.slots) {
        if (slot.state == display::frame_on_screen) slot.state = display::frame_free;
        if (slot.state == display::frame_ready) slot.state = display::frame_on_screen;
    }
}

void BM_ProduceFrame_FullRedraw(benchmark::State& state) {
    screen_ready();
    for (auto _ : state) {
        display::text_frame_shadow.shadow_valid = 0;
        display::produce_frame();
        present();
    }
}
BENCHMARK(BM_ProduceFrame_FullRedraw);

void BM_ProduceFrame_OneChangedCell(benchmark::State& state) {
    screen_ready();
    uint8_t* cell = rt::cell_at(rt::active_image(), 10, 10);
    for (auto _ : state) {
        rt::store_cell(cell, static_cast<uint16_t>((cell[0] ^ 1) | cell[1] << 8));
        display::produce_frame();
        present();
    }
}
BENCHMARK(BM_ProduceFrame_OneChangedCell);

void BM_Frame_memcpy(benchmark::State& state) {
    std::vector<uint32_t> from(frame_bytes / 4, 0xFF000000), to(frame_bytes / 4);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), frame_bytes);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Frame_memcpy);

void BM_ProduceFrame_UnchangedPage(benchmark::State& state) {
    screen_ready();
    display::produce_frame();
    present();
    for (auto _ : state) display::produce_frame();
}
BENCHMARK(BM_ProduceFrame_UnchangedPage);

void BM_Cells_memcmp(benchmark::State& state) {
    std::vector<uint8_t> a(cell_bytes, 7), b(cell_bytes, 7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::memcmp(a.data(), b.data(), cell_bytes));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Cells_memcmp);

}  // namespace
