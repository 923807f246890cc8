#include "runtime/core/lifecycle.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "runtime/core/shared_flags.h"

namespace rt {

namespace {
// Written once by the main thread before the other threads start; read by whichever thread exits.
std::atomic<void (*)()> exit_hook{nullptr};
}  // namespace

void set_exit_hook(void (*hook)()) { exit_hook.store(hook); }

void exit_process(int code) {
    std::fflush(nullptr);
    if (void (*hook)() = exit_hook.load()) hook();
    std::_Exit(code);
}

void wait_real_ms(unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void park_program_thread() {
    flags.parked_threads.fetch_or(1);
    // Nothing ever wakes a parked thread, whether the shutdown has begun or not: the process exit
    // ends it. Long sleeps keep a parked program from costing processor time while the window stays.
    for (;;) wait_real_ms(60'000);
}

}  // namespace rt
