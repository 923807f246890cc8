#pragma once
// Lost wake-ups, made to happen: the event a wait is for lands exactly between the waiter's last
// look and its sleep (through Wakeup::before_sleep), and the wait must end by itself. A wait that
// lost its wake-up never ends; after a generous bound the rescue wakes it again so that its
// thread can be joined, and the test fails.
#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "runtime/core/wakeup.h"

namespace test_support {

// Installs action as the hook for the next sleep of any wakeup only (later sleeps run unhooked).
inline std::function<void()> hooked_action;
inline void land_before_next_sleep(std::function<void()> action) {
    hooked_action = std::move(action);
    rt::Wakeup::before_sleep = [](rt::Wakeup&) {
        rt::Wakeup::before_sleep = nullptr;
        hooked_action();
    };
}

// Runs wait on a thread of its own: true when it ended by itself within ten seconds.
inline bool ends_by_itself(const std::function<void()>& wait, const std::function<void()>& rescue) {
    std::promise<void> ended;
    std::future<void> done = ended.get_future();
    std::thread waiter([&] {
        wait();
        ended.set_value();
    });
    const bool by_itself = done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) rescue();
    waiter.join();
    rt::Wakeup::before_sleep = nullptr;
    return by_itself;
}

}  // namespace test_support
