#pragma once
// What the window layer lends the runtime: set once by the window layer before its event loop
// starts, called on the window thread. Headless, the slots stay empty and the calls are skipped.

namespace rt {

struct WindowHooks {
    // Alt+Enter, from key intake: the next step of the full-screen cycle.
    void (*toggle_fullscreen_key)() = nullptr;
};

inline WindowHooks window_hooks;

}  // namespace rt
