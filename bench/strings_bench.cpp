// The game's two busiest string statements, each followed by the end-of-statement release, beside
// the same statements written with std::string; and heap churn over many variables. Every call of
// the system allocator in this program is counted, so that each benchmark reports its allocations
// per statement once warm.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "runtime/program/statement.h"
#include "runtime/strings/basic_strings.h"
#include "runtime/strings/string_storage_view.h"

// The system allocator, counted: glibc lets a program replace malloc and friends, and operator
// new allocates through malloc.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);
}

namespace {
std::atomic<uint64_t> system_allocations{0};
}

extern "C" {
void* malloc(size_t size) {
    system_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    system_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* block, size_t size) {
    system_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}
void free(void* block) { __libc_free(block); }
}

namespace {

using namespace rt;

// Counts the allocations of the timed loop and reports them per statement.
class AllocationCount {
public:
    explicit AllocationCount(benchmark::State& state) : state_(state), start_(system_allocations.load()) {}
    ~AllocationCount() {
        const double allocations = static_cast<double>(system_allocations.load() - start_);
        state_.counters["allocs_per_stmt"] = allocations / static_cast<double>(state_.iterations());
    }

private:
    benchmark::State& state_;
    uint64_t start_;
};

const char* const commands[] = {"  look  ", "  talk to the captain  "};

// cmd$ = LTRIM$(RTRIM$(UCASE$(cmd$))). With "retyped" the variable first receives the typed line
// again (small letters, spaces around it), as the game's command loop gives it, so that each
// statement has work to do; that assignment is part of the time.
void command_chain_runtime(benchmark::State& state) {
    init_string_storage();
    const bool retyped = state.range(1) != 0;
    StringVariable typed;
    StringVariable cmd;
    typed = TEXT(commands[state.range(0)]);
    cmd = typed;
    for (int i = 0; i < 100'000; ++i) {
        if (retyped) cmd = typed;
        cmd = LTRIM$(RTRIM$(UCASE$(cmd)));
        end_statement(1);
    }
    AllocationCount count(state);
    for (auto _ : state) {
        if (retyped) {
            cmd = typed;
            end_statement(1);
        }
        cmd = LTRIM$(RTRIM$(UCASE$(cmd)));
        end_statement(2);
        benchmark::DoNotOptimize(cmd.descriptor()->data);
    }
}
BENCHMARK(command_chain_runtime)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"long", "retyped"});

std::string ucase(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return s;
}
std::string rtrim(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}
std::string ltrim(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

void command_chain_std_string(benchmark::State& state) {
    const bool retyped = state.range(1) != 0;
    const std::string typed = commands[state.range(0)];
    std::string cmd = typed;
    for (int i = 0; i < 100'000; ++i) {
        if (retyped) cmd = typed;
        cmd = ltrim(rtrim(ucase(cmd)));
    }
    AllocationCount count(state);
    for (auto _ : state) {
        if (retyped) cmd = typed;
        cmd = ltrim(rtrim(ucase(cmd)));
        benchmark::DoNotOptimize(cmd.data());
    }
}
BENCHMARK(command_chain_std_string)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"long", "retyped"});

// in$ = in$ + CHR$(k), the line growing to 64 characters and starting again.
constexpr int line_length = 64;

void append_character_runtime(benchmark::State& state) {
    init_string_storage();
    StringVariable in;
    int k = 0;
    for (int i = 0; i < 100'000; ++i) {
        in = in + CHR$(65 + i % 26);
        end_statement(1);
        if (LEN(in) == line_length) in = "";
        end_statement(2);
    }
    AllocationCount count(state);
    for (auto _ : state) {
        in = in + CHR$(65 + k);
        end_statement(1);
        k = k == 25 ? 0 : k + 1;
        if (in.descriptor()->length == line_length) {
            in = "";
            end_statement(2);
        }
    }
}
BENCHMARK(append_character_runtime);

void append_character_std_string(benchmark::State& state) {
    std::string in;
    int k = 0;
    AllocationCount count(state);
    for (auto _ : state) {
        in = in + static_cast<char>(65 + k);
        k = k == 25 ? 0 : k + 1;
        if (in.size() == line_length) in = "";
        benchmark::DoNotOptimize(in.data());
    }
}
BENCHMARK(append_character_std_string);

// 1,000 variables (and, so that the heap has to grow, 20,000) receive 1,000,000 assignments of
// random lengths 0 to 200 (copies of a literal), each followed by the statement end. Reports the
// heap against the live bytes at the end.
constexpr int churn_assignments = 1'000'000;
constexpr int churn_longest = 200;

struct ChurnPlan {
    std::vector<uint16_t> variable;
    std::vector<uint8_t> length;
};

ChurnPlan churn_plan(int variables) {
    ChurnPlan p;
    std::mt19937 random(12345);
    for (int i = 0; i < churn_assignments; ++i) {
        p.variable.push_back(static_cast<uint16_t>(random() % variables));
        p.length.push_back(static_cast<uint8_t>(random() % (churn_longest + 1)));
    }
    return p;
}

void heap_churn_runtime(benchmark::State& state) {
    static const std::string source(churn_longest, 'x');
    const auto churn_variables = static_cast<int>(state.range(0));
    const ChurnPlan plan = churn_plan(churn_variables);
    uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        init_string_storage();
        std::vector<StringVariable> variables(churn_variables);
        for (StringVariable& v : variables) v.descriptor();
        const uint64_t allocations_before = system_allocations.load();
        state.ResumeTiming();
        for (int i = 0; i < churn_assignments; ++i) {
            variables[plan.variable[i]] =
                StringValue(string_from_literal(reinterpret_cast<const uint8_t*>(source.data()), plan.length[i]));
            end_statement(1);
        }
        state.PauseTiming();
        allocations += system_allocations.load() - allocations_before;
        const StringStorageView view = string_storage_view();
        double live = 0;
        for (const StringVariable& v : variables) live += v.descriptor()->length;
        const double slack = 32.0 * churn_variables;
        const double bound = 2 * live + slack + static_cast<double>(view.heap_last_growth_request);
        state.counters["heap_size"] = static_cast<double>(view.heap.limit);
        state.counters["heap_used"] = static_cast<double>(view.heap.used);
        state.counters["live_bytes"] = live;
        state.counters["growths"] = view.heap_growths;
        state.counters["last_growth_request"] = static_cast<double>(view.heap_last_growth_request);
        state.counters["size_bound"] = bound;
        state.counters["size_within_bound"] = view.heap.limit <= bound ? 1 : 0;
        variables.clear();
        state.ResumeTiming();
    }
    const double assignments = static_cast<double>(churn_assignments) * static_cast<double>(state.iterations());
    state.counters["allocs_per_stmt"] = static_cast<double>(allocations) / assignments;
    state.counters["time_per_assignment"] =
        benchmark::Counter(assignments, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(heap_churn_runtime)->Arg(1'000)->Arg(20'000)->ArgName("variables")->Unit(benchmark::kMillisecond)->Iterations(3);

void heap_churn_std_string(benchmark::State& state) {
    static const std::string source(churn_longest, 'x');
    const auto churn_variables = static_cast<int>(state.range(0));
    const ChurnPlan plan = churn_plan(churn_variables);
    const uint64_t allocations_before = system_allocations.load();
    for (auto _ : state) {
        std::vector<std::string> variables(churn_variables);
        for (int i = 0; i < churn_assignments; ++i) variables[plan.variable[i]].assign(source.data(), plan.length[i]);
        benchmark::DoNotOptimize(variables.data());
    }
    const double assignments = static_cast<double>(churn_assignments) * static_cast<double>(state.iterations());
    state.counters["allocs_per_stmt"] = static_cast<double>(system_allocations.load() - allocations_before) / assignments;
    state.counters["time_per_assignment"] =
        benchmark::Counter(assignments, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(heap_churn_std_string)->Arg(1'000)->Arg(20'000)->ArgName("variables")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
