#pragma once
// A routine's hold on the string storage: on entry it takes the temporary mark, the static-area
// position and the low-memory slot top; on exit it restores the last two. Local string variables
// are declared after the frame, so that they are freed before it restores the storage.
#include <cstdint>

#include "runtime/strings/low_memory_strings.h"
#include "runtime/strings/static_area.h"
#include "runtime/strings/temporary_list.h"

namespace rt {

// The mark of the innermost running routine: each statement releases the temporaries above it.
inline uint32_t active_temp_mark = 1;

class RoutineFrame {
public:
    RoutineFrame()
        : temp_mark_(temporary_list.count),
          outer_temp_mark_(active_temp_mark),
          static_position_(static_position()),
          slot_top_(low_memory_slot_top()) {
        active_temp_mark = temp_mark_;
    }
    ~RoutineFrame() {
        static_restore(static_position_);
        set_low_memory_slot_top(slot_top_);
        active_temp_mark = outer_temp_mark_;
    }
    RoutineFrame(const RoutineFrame&) = delete;
    RoutineFrame& operator=(const RoutineFrame&) = delete;

    uint32_t temp_mark() const { return temp_mark_; }

private:
    uint32_t temp_mark_;
    uint32_t outer_temp_mark_;
    uint8_t* static_position_;
    uint32_t slot_top_;
};

}  // namespace rt
