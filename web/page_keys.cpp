#include "web/page_keys.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

#include "runtime/input/lock_keys.h"
#include "runtime/input/physical_keys.h"

namespace web {

namespace {

// The physical keys by KeyboardEvent.code, numbered as first seen (the browser's thread alone).
constexpr uint32_t page_key_space = 256;
std::vector<std::string> key_names;
rt::PhysicalKeys keys_down{page_key_space};

// Browser's thread pushes, the front end's loop takes.
std::mutex changes_mutex;
std::condition_variable changes_came;
std::deque<KeyChange> changes;

// The lock states of the last key event: written by the browser's thread, read by the display
// thread's lock polling; known once a key event came.
std::atomic<bool> locks_known{false};
std::atomic<bool> caps_lock_on{false};
std::atomic<bool> num_lock_on{false};

uint32_t key_number(std::string_view code) {
    for (uint32_t i = 0; i < key_names.size(); ++i) {
        if (key_names[i] == code) return i;
    }
    // Past the key space a key is not tracked, as PhysicalKeys leaves it.
    if (key_names.size() == page_key_space) return page_key_space;
    key_names.emplace_back(code);
    return static_cast<uint32_t>(key_names.size() - 1);
}

void push(std::initializer_list<KeyChange> new_changes) {
    {
        std::lock_guard<std::mutex> lock(changes_mutex);
        changes.insert(changes.end(), new_changes);
    }
    changes_came.notify_one();
}

void note_locks(WebModifiers modifiers) {
    caps_lock_on.store(modifiers.caps_lock);
    num_lock_on.store(modifiers.num_lock);
    locks_known.store(true);
}

bool page_lock_states(rt::LockStates& states) {
    if (!locks_known.load()) return false;
    states.caps_lock = caps_lock_on.load();
    states.num_lock = num_lock_on.load();
    return true;
}

}  // namespace

WebKeyDecision page_key_down(std::string_view code, WebModifiers modifiers) {
    note_locks(modifiers);
    const WebKeyDecision decision = decide_key_down(code, modifiers);
    if (!decision.code) return decision;
    if (const std::optional<int32_t> before = keys_down.press(key_number(code), *decision.code)) {
        push({{*before, false}, {*decision.code, true}});
    } else {
        push({{*decision.code, true}});
    }
    return decision;
}

void page_key_up(std::string_view code, WebModifiers modifiers) {
    note_locks(modifiers);
    if (const std::optional<int32_t> released = keys_down.release(key_number(code))) push({{*released, false}});
}

void page_focus_lost() {
    for (const int32_t code : keys_down.release_all()) push({{code, false}});
}

std::vector<KeyChange> wait_for_key_changes() {
    std::unique_lock<std::mutex> lock(changes_mutex);
    changes_came.wait(lock, [] { return !changes.empty(); });
    std::vector<KeyChange> taken(changes.begin(), changes.end());
    changes.clear();
    return taken;
}

void take_lock_states_from_page() { rt::keyboard_state_source.lock_states = page_lock_states; }

}  // namespace web
