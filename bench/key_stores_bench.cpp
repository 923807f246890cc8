// The cost of a key on either side of the key queues: what key intake spends on one press and
// release, and what the program thread's readers spend on a poll that finds a key or none.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "runtime/core/emulated_memory.h"
#include "runtime/input/held_keys.h"
#include "runtime/input/key_buffer.h"
#include "runtime/input/key_press.h"
#include "runtime/input/key_queues.h"
#include "runtime/input/key_stores.h"

namespace {

void empty_stores() {
    rt::held_keys.clear();
    rt::key_queues.hit_ring.clear();
    rt::key_buffer_reset();
}

// Intake of a press and a release, then INKEY$'s and _KEYHIT's takes of what they queued.
void BM_CharacterThroughIntakeAndReaders(benchmark::State& state) {
    empty_stores();
    uint8_t character = 0, scan = 0;
    for (auto _ : state) {
        rt::key_press('a');
        rt::key_release('a');
        benchmark::DoNotOptimize(rt::key_buffer_take(character, scan));
        benchmark::DoNotOptimize(rt::key_hit_take());
        benchmark::DoNotOptimize(rt::key_hit_take());
    }
}
BENCHMARK(BM_CharacterThroughIntakeAndReaders);

void BM_TakeFromEmptyKeyBuffer(benchmark::State& state) {
    empty_stores();
    uint8_t character = 0, scan = 0;
    for (auto _ : state) benchmark::DoNotOptimize(rt::key_buffer_take(character, scan));
}
BENCHMARK(BM_TakeFromEmptyKeyBuffer);

void BM_PutAndTakeAKeyBufferPair(benchmark::State& state) {
    empty_stores();
    uint8_t character = 0, scan = 0;
    for (auto _ : state) {
        rt::key_buffer_put('a', 30);
        benchmark::DoNotOptimize(rt::key_buffer_take(character, scan));
    }
}
BENCHMARK(BM_PutAndTakeAKeyBufferPair);

void BM_TakeFromEmptyKeyHitRing(benchmark::State& state) {
    empty_stores();
    for (auto _ : state) benchmark::DoNotOptimize(rt::key_hit_take());
}
BENCHMARK(BM_TakeFromEmptyKeyHitRing);

}  // namespace
