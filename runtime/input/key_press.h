#pragma once
// Key intake: every key event from the window system or the lock polling becomes one key_press or
// key_release of a runtime key code. Runs on the threads that take key events in, never on the
// program thread, which sees the outcome through the key stores and the shared flags.
#include <atomic>
#include <cstdint>

namespace rt {

// A look at every key before the program gets it, for speech: called with the code and whether it
// is a press, on the thread that takes the key in (the window's event thread, a terminal's input
// thread); a true return takes the key away from the program, press and release alike. Null
// unless speech or a transcript is on; set once before the key intake starts.
using KeyInterceptHook = bool (*)(int32_t code, bool pressed);
inline std::atomic<KeyInterceptHook> key_intercept_hook{nullptr};

// What a press does before it may reach the key stores.
enum class PressIntercept {
    none,    // an ordinary key: it goes on to the stores
    stop,    // Break: end the program (or report it as a close request while exit_trap is on)
    pause,   // Pause: suspend the program at its next statement check
    resume,  // the first key while suspended: ends the pause and is itself swallowed
};

// Break is 100318, or Scroll Lock or 100296 with a Ctrl key held; Pause is 100019, or Num Lock
// with a Ctrl key held. Break is tested first, so Ctrl+Break ends even a suspended program.
PressIntercept press_intercept(int32_t code, bool ctrl_held, bool suspended);

// Any code at all is taken: unknown ones are held and reported by _KEYHIT but type nothing.
void key_press(int32_t code);
void key_release(int32_t code);

// The Scroll Lock state as the system reports it: held as its pseudo-key, shown in the flags.
void set_scroll_lock_state(bool on);
// Empties the KeyHitRing and the KeyBuffer and brings the flag bytes up to date (start-up).
void empty_key_queues();

}  // namespace rt
