#include "runtime/input/key_press.h"

#include "runtime/core/shared_flags.h"
#include "runtime/input/held_keys.h"
#include "runtime/input/key_codes.h"

namespace rt {

namespace {

int32_t carried_code(int32_t code) { return code == 0 ? key::zero_character : code; }

}  // namespace

PressIntercept press_intercept(int32_t code, bool ctrl_held, bool suspended) {
    if (code == key::break_key ||
        (ctrl_held && (code == key::scroll_lock || code == key::ctrl_break_alternative))) {
        return PressIntercept::stop;
    }
    if (code == key::pause || (ctrl_held && code == key::num_lock)) return PressIntercept::pause;
    return suspended ? PressIntercept::resume : PressIntercept::none;
}

void key_press(int32_t code) {
    code = carried_code(code);
    held_keys.add(code);
    const bool ctrl_held = held_keys.contains_any({key::right_ctrl, key::left_ctrl});
    const bool suspended = (flags.suspend_state.load() & 1) != 0;
    switch (press_intercept(code, ctrl_held, suspended)) {
    case PressIntercept::stop:
        if (flags.exit_trap.load() != 0) {
            flags.close_request.fetch_or(2);
        } else {
            flags.stop_request.store(1);
        }
        return;
    case PressIntercept::pause:
        // suspend_state before event_pending: the statement check that the flag triggers must
        // find the program suspended.
        flags.suspend_state.fetch_or(1);
        flags.event_pending.store(1);
        return;
    case PressIntercept::resume:
        flags.suspend_state.fetch_and(static_cast<uint8_t>(~1u));
        return;
    case PressIntercept::none:
        break;
    }
    // Alt+Enter, the key traps and the two key queues take the press from here on.
}

void key_release(int32_t code) {
    held_keys.remove(carried_code(code));
    // The release events of the key queues follow here.
}

}  // namespace rt
