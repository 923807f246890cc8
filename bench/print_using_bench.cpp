// The game's clock statement, PRINT USING " ###:##.###"; minutes; seconds, into a string, next to
// snprintf making the same text; and the digit conversion on its own next to the "% .255E"
// conversion it replaces.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "runtime/console/print_using_statement.h"
#include "runtime/strings/decimal_digits.h"
#include "runtime/strings/string_storage.h"
#include "runtime/strings/temporary_list.h"

namespace {

// Calls of the allocator through operator new (the runtime's C++ containers use it).
size_t allocations = 0;

constexpr char clock_format[] = " ###:##.###";

// Clock readings as the game computes them: minutes and the seconds left over, in single precision.
const std::vector<float>& clock_values() {
    static const std::vector<float> values = [] {
        std::vector<float> v;
        for (double remaining = 1800.0; remaining > 0; remaining -= 0.0337) {
            const auto minutes = static_cast<float>(static_cast<int64_t>(std::nearbyint(remaining)) / 60);
            v.push_back(minutes);
            v.push_back(static_cast<float>(remaining - static_cast<double>(minutes * 60.0f)));
        }
        return v;
    }();
    return values;
}

void storage_ready() {
    static const bool ready = (rt::init_string_storage(), true);
    (void)ready;
}

void BM_ClockStatement(benchmark::State& state) {
    storage_ready();
    const std::vector<float>& values = clock_values();
    rt::RtString* format = rt::string_new(sizeof clock_format - 1, false);
    std::copy_n(clock_format, sizeof clock_format - 1, format->data);
    const uint32_t mark = rt::temporary_list.count;
    size_t i = 0;
    size_t allocations_before = 0;
    size_t statements = 0;
    for (auto _ : state) {
        {
            rt::PrintUsing statement(format);
            statement.single(values[i]).single(values[i + 1]);
            benchmark::DoNotOptimize(statement.text().data);
        }
        rt::release_temporaries(mark);
        i = i + 2 < values.size() ? i + 2 : 0;
        // The first pass warms the digit buffer and the string heap.
        if (++statements == 1) allocations_before = allocations;
    }
    const size_t warm_statements = statements > 1 ? statements - 1 : 1;
    state.counters["allocations_per_statement"] =
        static_cast<double>(allocations - allocations_before) / static_cast<double>(warm_statements);
    rt::string_free(format);
}
BENCHMARK(BM_ClockStatement);

void BM_ClockSnprintf(benchmark::State& state) {
    const std::vector<float>& values = clock_values();
    char text[32];
    size_t i = 0;
    for (auto _ : state) {
        std::snprintf(text, sizeof text, " %3.0f:%6.3f", static_cast<double>(values[i]),
                      static_cast<double>(values[i + 1]));
        benchmark::DoNotOptimize(text);
        i = i + 2 < values.size() ? i + 2 : 0;
    }
}
BENCHMARK(BM_ClockSnprintf);

void BM_DigitsOfASingle(benchmark::State& state) {
    const std::vector<float>& values = clock_values();
    rt::DecimalDigits digits;
    size_t i = 0;
    for (auto _ : state) {
        rt::decimal_digits_from_single(values[i], digits);
        benchmark::DoNotOptimize(digits.digits);
        i = i + 1 < values.size() ? i + 1 : 0;
    }
}
BENCHMARK(BM_DigitsOfASingle);

void BM_DigitsOfASingleByPrintf(benchmark::State& state) {
    const std::vector<float>& values = clock_values();
    char text[300];
    size_t i = 0;
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "% .255E", static_cast<double>(values[i]));
        benchmark::DoNotOptimize(text);
        i = i + 1 < values.size() ? i + 1 : 0;
    }
}
BENCHMARK(BM_DigitsOfASingleByPrintf);

// Doubles with three decimals, which mostly have 50 to 60 fraction bits.
void BM_DigitsOfDecimalDoubles(benchmark::State& state) {
    rt::DecimalDigits digits;
    int64_t i = 0;
    for (auto _ : state) {
        rt::decimal_digits_from_double(static_cast<double>(i) / 1000.0, digits);
        benchmark::DoNotOptimize(digits.digits);
        i = (i + 7919) % 10000000;
    }
}
BENCHMARK(BM_DigitsOfDecimalDoubles);

void BM_DigitsOfDecimalDoublesByPrintf(benchmark::State& state) {
    char text[300];
    int64_t i = 0;
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "% .255E", static_cast<double>(i) / 1000.0);
        benchmark::DoNotOptimize(text);
        i = (i + 7919) % 10000000;
    }
}
BENCHMARK(BM_DigitsOfDecimalDoublesByPrintf);

// Values that need the big-number path: doubles far from 1, with hundreds of digits.
void BM_DigitsOfLargeAndTinyDoubles(benchmark::State& state) {
    const double values[] = {1.7976931348623157e308, 4.9406564584124654e-324, 1e200, 3.14e-150};
    rt::DecimalDigits digits;
    size_t i = 0;
    for (auto _ : state) {
        rt::decimal_digits_from_double(values[i], digits);
        benchmark::DoNotOptimize(digits.digits);
        i = (i + 1) % 4;
    }
}
BENCHMARK(BM_DigitsOfLargeAndTinyDoubles);

void BM_DigitsOfLargeAndTinyDoublesByPrintf(benchmark::State& state) {
    const double values[] = {1.7976931348623157e308, 4.9406564584124654e-324, 1e200, 3.14e-150};
    char text[300];
    size_t i = 0;
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "% .255E", values[i]);
        benchmark::DoNotOptimize(text);
        i = (i + 1) % 4;
    }
}
BENCHMARK(BM_DigitsOfLargeAndTinyDoublesByPrintf);

}  // namespace

// Kept out of line so that the compiler does not pair an inlined malloc with a delete expression.
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, size_t) noexcept { std::free(p); }
