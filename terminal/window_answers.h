#pragma once
// The window statements in a terminal: the terminal stands for the window, so the statements that
// wait for a window find one. _TITLE reaches the terminal's title (the main thread writes it);
// position queries are answered with the top-left corner, since a terminal has no place on a
// desktop; every other request is accepted and changes nothing.

namespace terminal {

// Marks the window as made and lets the window requests wake the main thread (through the wake
// pipe). Call before the threads start.
void install_window_answers();
// Main thread, at each wake-up: answers a waiting position query.
void answer_window_requests();

}  // namespace terminal
