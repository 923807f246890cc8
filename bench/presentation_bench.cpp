// What the presenter spends on a new frame before it draws: finding the changed rectangles of a
// 640 x 400 frame against the one on screen, beside a memcmp of the same 1,024,000 bytes, for an
// equal frame, one changed cell, a clock in the corner and the typed line at the bottom together,
// and a frame changed everywhere.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "frames/window_state/frame_damage.h"

namespace {

constexpr int32_t width = 640, height = 400;

struct FramePair {
    std::vector<uint32_t> shown = std::vector<uint32_t>(width * height, 0xFF000000);
    std::vector<uint32_t> next = shown;
    void change_cell(int32_t column, int32_t row) {
        for (int32_t y = row * 16; y < row * 16 + 16; ++y) {
            for (int32_t x = column * 8; x < column * 8 + 8; ++x) next[static_cast<size_t>(y) * width + x] ^= 0xFFFFFF;
        }
    }
};

void BM_memcmp_frame(benchmark::State& state) {
    FramePair f;
    for (auto _ : state) benchmark::DoNotOptimize(std::memcmp(f.shown.data(), f.next.data(), f.shown.size() * 4));
    state.SetBytesProcessed(state.iterations() * width * height * 4);
}
BENCHMARK(BM_memcmp_frame);

void run_difference(benchmark::State& state, const FramePair& f) {
    for (auto _ : state) {
        const display::Damage d = display::frame_difference(f.shown.data(), f.next.data(), width, height);
        benchmark::DoNotOptimize(d);
    }
    state.SetBytesProcessed(state.iterations() * width * height * 4);
}

void BM_difference_equal(benchmark::State& state) { run_difference(state, FramePair{}); }
BENCHMARK(BM_difference_equal);

void BM_difference_one_cell(benchmark::State& state) {
    FramePair f;
    f.change_cell(40, 12);
    run_difference(state, f);
}
BENCHMARK(BM_difference_one_cell);

void BM_difference_clock_and_prompt(benchmark::State& state) {
    FramePair f;
    for (int32_t column = 75; column < 80; ++column) f.change_cell(column, 0);
    f.change_cell(10, 24);
    run_difference(state, f);
}
BENCHMARK(BM_difference_clock_and_prompt);

void BM_difference_everywhere(benchmark::State& state) {
    FramePair f;
    for (auto& pixel : f.next) pixel ^= 1;
    run_difference(state, f);
}
BENCHMARK(BM_difference_everywhere);

}  // namespace
