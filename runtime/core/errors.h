#pragma once
// Runtime errors by number. A failing runtime function calls raise_error and returns a neutral
// value; the statement's remaining work is skipped and line_event shows the error afterwards.
#include <cstdint>

#include "runtime/core/shared_flags.h"

namespace rt {

// Records error n for the current statement (the first error of a statement wins; n <= 0 records
// 5). The fatal numbers (11, 256, 257, 259-263, 270, 271, 502-518) show their box and end the
// process with code 0 instead of returning.
void raise_error(int64_t number);

// True while the current statement has an error pending: runtime operations then do nothing.
inline bool error_pending() { return errors.new_error != 0; }

// Shows the pending error's dialog. Yes (or a dialog that failed) clears the error and returns;
// No requests the stop and parks the program thread; a critical error ends the process.
void error_handler();

// Sets the processor to extended precision where it has such a setting, and turns the
// floating-point exception signal into error 11. Runs on the program thread before its first
// statement.
void install_floating_point_handling();

}  // namespace rt
