#pragma once
// The end of every statement of the game: release the statement's temporary strings down to the
// routine's mark, then, only when another thread or a failed runtime call has set event_pending,
// run the statement event check with the statement's line number. With nothing pending that is
// one compare for the temporaries, one load and one branch.
//
//   LINE(120, command = LTRIM$(RTRIM$(UCASE$(command))));
//   if (CONDITION(130, command == "LOOK")) { ... }
#include <cstdint>

#include "runtime/core/line_event.h"
#include "runtime/core/shared_flags.h"
#include "runtime/strings/routine_frame.h"
#include "runtime/strings/temporary_list.h"

namespace rt {

inline void end_statement(uint32_t line) {
    release_temporaries(active_temp_mark);
    // Relaxed: event_pending is set by other threads (and raise_error on this one); seeing it one
    // statement late only delays the check by a statement.
    if (flags.event_pending.load(std::memory_order_relaxed)) [[unlikely]] line_event(line);
}

// A statement that yields a value (an IF's condition): the value outlives the release.
template <class T>
T end_statement(uint32_t line, T value) {
    end_statement(line);
    return value;
}

}  // namespace rt

#define LINE(line, ...)                \
    do {                               \
        __VA_ARGS__;                   \
        ::rt::end_statement(line);     \
    } while (0)

#define CONDITION(line, ...) ::rt::end_statement(line, (__VA_ARGS__))
