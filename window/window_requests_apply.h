#pragma once
// The main thread's side of the window statements: it does the toolkit work they asked for.
namespace display {

// Sets the title, shows or hides the window, moves it and answers position queries, for what the
// program thread asked since the last call. Main thread, once the window exists.
void apply_window_requests();
// Whether a request is waiting to be applied or answered.
bool window_requests_waiting();

}  // namespace display
