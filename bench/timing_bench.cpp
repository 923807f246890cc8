// Frame pacing and key wake-up on the real clock. _LIMIT 30 around a 10 ms body for 300 frames:
// the mean and the longest period between two returns. INKEY$ polled the way a program waits for
// a key, while another thread presses 1000 keys at irregular moments: how long after key_press
// the poll returned the key (median and worst), and the processor time of the reading thread.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "runtime/core/emulated_memory.h"
#include "runtime/input/key_press.h"
#include "runtime/input/key_readers.h"
#include "runtime/input/timing.h"
#include "runtime/strings/routine_frame.h"
#include "runtime/strings/string_storage.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Zeroes rt::timing so that no pacing state from an earlier run carries over. The call to limit
// before the loop makes the first measured period start at a limit return.
void BM_Limit30(benchmark::State& state) {
    constexpr int frames = 300;
    for (auto _ : state) {
        rt::timing = {};
        rt::limit(30);
        Clock::time_point previous = Clock::now();
        const Clock::time_point first = previous;
        double longest_ms = 0;
        for (int frame = 0; frame < frames; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            rt::limit(30);
            const Clock::time_point now = Clock::now();
            longest_ms = std::max(longest_ms, ms_between(previous, now));
            previous = now;
        }
        // The mean is the span from the first return to the last, divided over 300 periods: a span
        // of 10 s, for example, gives 33.3 ms, the period at 30 frames a second.
        state.counters["mean_period_ms"] = ms_between(first, previous) / frames;
        state.counters["longest_period_ms"] = longest_ms;
    }
}
BENCHMARK(BM_Limit30)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Only the calling thread's user plus system processor time, in milliseconds: seconds times 1000
// plus microseconds divided by 1000.
double thread_cpu_ms() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

void BM_InkeyWakeUp(benchmark::State& state) {
    constexpr int presses = 1000;
    rt::init_string_storage();
    // Head and tail are equal, so the key buffer starts empty.
    rt::emulated_memory.set_word(rt::EmulatedMemory::key_buffer_head, 30);
    rt::emulated_memory.set_word(rt::EmulatedMemory::key_buffer_tail, 30);
    for (auto _ : state) {
        std::atomic<int64_t> pressed_at_ns{0};
        std::atomic<int> keys_read{0};
        // The intake thread stamps the time just before key_press and then waits until the reader
        // has counted this press. At most one key is pending, and pressed_at_ns still belongs to
        // the key the reader takes.
        std::thread intake([&] {
            std::mt19937 random(7);
            std::uniform_int_distribution<int> pause_us(1000, 5000);
            for (int press = 0; press < presses; ++press) {
                std::this_thread::sleep_for(std::chrono::microseconds(pause_us(random)));
                pressed_at_ns = Clock::now().time_since_epoch().count();
                rt::key_press('a');
                rt::key_release('a');
                while (keys_read.load() == press) std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        std::vector<double> latencies_ms;
        const double cpu_before_ms = thread_cpu_ms();
        const Clock::time_point start = Clock::now();
        while (static_cast<int>(latencies_ms.size()) < presses) {
            // Every poll releases its temporaries, so the empty strings of the many fruitless
            // polls do not pile up.
            const bool got_key = rt::inkey()->length != 0;
            rt::release_temporaries(rt::active_temp_mark);
            if (!got_key) continue;
            latencies_ms.push_back((Clock::now().time_since_epoch().count() - pressed_at_ns.load()) / 1e6);
            keys_read.store(static_cast<int>(latencies_ms.size()));
        }
        intake.join();
        const double cpu_ms = thread_cpu_ms() - cpu_before_ms;
        std::sort(latencies_ms.begin(), latencies_ms.end());
        // With 1000 sorted latencies, index 500 is the median and the last element is the worst.
        state.counters["median_ms"] = latencies_ms[latencies_ms.size() / 2];
        state.counters["worst_ms"] = latencies_ms.back();
        // Reader processor time over wall time: a poll loop that never sleeps comes close to 100.
        state.counters["reader_cpu_percent"] = 100.0 * cpu_ms / ms_between(start, Clock::now());
    }
}
BENCHMARK(BM_InkeyWakeUp)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
