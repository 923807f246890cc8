#pragma once
// What the window layer lends the runtime: set once by the window layer before its event loop
// starts. Headless, the slots stay empty and the calls are skipped.

namespace rt {

struct WindowHooks {
    // Alt+Enter, from key intake: the next step of the full-screen cycle.
    void (*toggle_fullscreen_key)() = nullptr;
    // Any thread: the front end's event loop wakes and takes the window requests and redraws that
    // are waiting (its loop sleeps while none are).
    void (*wake_window)() = nullptr;
};

inline WindowHooks window_hooks;

}  // namespace rt
