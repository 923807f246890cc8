#pragma once
// The main thread's one wake-up besides the keyboard: a pipe that the frame producer, the message
// box and the signal handlers write a byte into, and that the main thread polls beside standard
// input. Writing is async-signal-safe.
#include <atomic>

namespace terminal {

// Why the main thread was woken; each set by its waker, exchanged back to false by the main thread.
struct WakeReasons {
    std::atomic<bool> frame{false};    // frame producer: a changed page is ready
    std::atomic<bool> resized{false};  // SIGWINCH handler
    std::atomic<bool> resumed{false};  // SIGCONT / SIGTSTP handlers: the terminal was handed back
    std::atomic<bool> dialog{false};   // message box: a request waits
};

inline WakeReasons wake_reasons;

// Creates the pipe (both ends non-blocking). False when it cannot be had.
bool open_wake_pipe();
// The end the main thread polls.
int wake_fd();
// One byte into the pipe; a full pipe already wakes the reader, so a failed write is fine.
void wake_main_thread();
// Empties the pipe after a wake-up.
void drain_wake_pipe();

}  // namespace terminal
