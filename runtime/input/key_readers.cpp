#include "runtime/input/key_readers.h"

#include <chrono>

#include "runtime/core/errors.h"
#include "runtime/core/time_source.h"
#include "runtime/input/empty_polls.h"
#include "runtime/input/held_keys.h"
#include "runtime/input/key_stores.h"
#include "runtime/input/key_wait_state.h"
#include "runtime/input/key_wake.h"
#include "runtime/input/keypad_twins.h"
#include "runtime/strings/binary_strings.h"
#include "runtime/strings/string_storage.h"

namespace rt {

namespace {

// INKEY$'s memory of the program's recent polls (program thread only).
struct InkeyPolls {
    EmptyPollRun run;
    uint64_t presses_seen = 0;  // wake-ups counted before the last empty poll looked at the buffer
};

InkeyPolls inkey_polls;

uint64_t real_now_ns() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

}  // namespace

RtString* inkey() {
    if (error_pending()) return string_new(0, true);
    if (inkey_polls.run.poll_starts(real_now_ns())) {
        program_begins_key_wait();
        // Without a time limit: a key press (Pause included) ends it, and so does the shutdown or a
        // timer trap, which the statement's event check then serves.
        wait_for_key_press(inkey_polls.presses_seen);
    } else {
        sleep_ms(0);
    }
    const uint64_t presses = key_presses_noted();
    uint8_t character = 0;
    uint8_t scan = 0;
    const bool found = key_buffer_take(character, scan);
    inkey_polls.run.poll_ends(found, real_now_ns());
    if (!found) {
        inkey_polls.presses_seen = presses;
        return string_new(0, true);
    }
    program_waiting_for_key.store(false);
    const uint8_t bytes[2] = {character, scan};
    if (character != 0 || scan == 0) return string_from_bytes(bytes, 1);
    return string_from_bytes(bytes, 2);
}

int32_t keyhit() {
    if (error_pending()) return 0;
    const int32_t event = key_hit_take();
    if (event != 0) {
        inkey_polls.run.key_taken();
        program_waiting_for_key.store(false);
    }
    return event;
}

int32_t keydown(int32_t code) {
    if (error_pending()) return 0;
    if (held_keys.contains(code)) return 1;
    const int32_t twin = keypad_twin(code);
    return twin != 0 && held_keys.contains(twin) ? 1 : 0;
}

}  // namespace rt
