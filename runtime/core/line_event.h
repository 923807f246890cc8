#pragma once
// The statement event check: what other threads and failed runtime calls deliver to the program
// thread between statements.
#include <cstdint>

namespace rt {

// Called after a statement whenever event_pending is set: holds the thread while paused, parks it
// when the process shuts down, shows a pending runtime error, runs due event traps.
void line_event(uint32_t line, uint32_t include_line = 0, const char* include_name = nullptr);

}  // namespace rt
