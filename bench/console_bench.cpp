// The console statements the game runs every frame or every screen, each next to a plain memcpy /
// memmove of the same bytes: PCOPY of the 80 x 25 page (4000 bytes), PRINT of an 80-character line
// on the region's last row (the line's 160 bytes, the scroll of 23 rows and the new blank row) and
// CLS (25 rows of blank cells). The statements run with argument 0 as while automatic display is
// off (plain block writes) and with 1 as while the display thread may read the page (every word of
// cell memory stored atomically).
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>

#include "runtime/console/console_statements.h"
#include "runtime/console/image_table.h"
#include "runtime/console/print_statement.h"
#include "runtime/console/screen_change.h"
#include "runtime/console/text_page_set.h"
#include "runtime/core/emulated_memory.h"
#include "runtime/strings/string_storage.h"

namespace {

constexpr size_t row_bytes = 160;
constexpr size_t page_bytes = 25 * row_bytes;

void console_ready() {
    static const bool ready = [] {
        rt::init_string_storage();
        rt::init_image_table();
        rt::create_default_screen();
        return true;
    }();
    (void)ready;
}

// No display thread runs here: argument 1 only makes the writers believe one may be reading.
struct DisplayMayRead {
    explicit DisplayMayRead(const benchmark::State& state) { rt::display_thread_running = state.range(0) != 0; }
    ~DisplayMayRead() { rt::display_thread_running = false; }
};

uint8_t* page_memory(int page) { return rt::emulated_memory.at(0xB8000 + page * 0x1000); }

void BM_Pcopy(benchmark::State& state) {
    console_ready();
    const DisplayMayRead sharing(state);
    for (auto _ : state) {
        rt::pcopy(0, 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Pcopy)->Arg(0)->Arg(1);

void BM_Pcopy_memcpy(benchmark::State& state) {
    console_ready();
    for (auto _ : state) {
        std::memcpy(page_memory(1), page_memory(0), page_bytes);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Pcopy_memcpy);

void BM_PrintLineScrolling(benchmark::State& state) {
    console_ready();
    rt::StringVariable line;
    line = rt::STRING$(80, 'x');
    rt::locate(24, 1, 0, 0, 0, 3);
    const DisplayMayRead sharing(state);
    for (auto _ : state) {
        // The cursor stays on row 24: every PRINT fills it and scrolls rows 1-24 up by one.
        rt::PRINT(line);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PrintLineScrolling)->Arg(0)->Arg(1);

void BM_PrintLineScrolling_memmove(benchmark::State& state) {
    console_ready();
    std::array<uint8_t, row_bytes> text_row{}, blank_row{};
    text_row.fill('x');
    blank_row.fill(' ');
    uint8_t* page = page_memory(0);
    for (auto _ : state) {
        std::memcpy(page + 23 * row_bytes, text_row.data(), row_bytes);
        std::memmove(page, page + row_bytes, 23 * row_bytes);
        std::memcpy(page + 23 * row_bytes, blank_row.data(), row_bytes);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PrintLineScrolling_memmove);

void BM_Cls(benchmark::State& state) {
    console_ready();
    const DisplayMayRead sharing(state);
    for (auto _ : state) {
        rt::cls(0, 0, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Cls)->Arg(0)->Arg(1);

void BM_Cls_memcpy(benchmark::State& state) {
    console_ready();
    std::array<uint8_t, page_bytes> blank{};
    for (size_t i = 0; i < page_bytes; i += 2) {
        blank[i] = ' ';
        blank[i + 1] = 0x07;
    }
    for (auto _ : state) {
        std::memcpy(page_memory(0), blank.data(), page_bytes);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Cls_memcpy);

}  // namespace
