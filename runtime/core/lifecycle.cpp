#include "runtime/core/lifecycle.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "runtime/core/shared_flags.h"

namespace rt {

void exit_process(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

void wait_real_ms(unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void park_program_thread() {
    flags.parked_threads.fetch_or(1);
    while (!flags.exit_requested.load(std::memory_order_relaxed)) wait_real_ms(16);
    for (;;) wait_real_ms(16);
}

}  // namespace rt
