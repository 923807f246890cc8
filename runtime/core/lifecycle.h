#pragma once
// How threads leave the stage: the program thread parks, the process exits.

namespace rt {

// Ends the process at once with the exit code, after flushing the C streams and running the exit
// hook. No static destructors run, since the other threads are still using the runtime's globals.
[[noreturn]] void exit_process(int code);

// The front end's last words before any exit of the process (a terminal puts its settings back).
// Set once before the runtime's threads start; nullptr for none.
void set_exit_hook(void (*hook)());

// Stops the program thread for good: marks it parked for the display thread's shutdown, then
// sleeps until the process exit ends it. Never runs another statement.
[[noreturn]] void park_program_thread();

// A real sleep, whatever time source is installed: for waits that coordinate threads rather than
// measure time, so that a virtual clock cannot turn them into spins.
void wait_real_ms(unsigned ms);

}  // namespace rt
