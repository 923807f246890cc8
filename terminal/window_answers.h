#pragma once
// The window statements in a terminal: the terminal stands for the window, so the statements that
// wait for a window find one. _TITLE reaches the terminal's title (the main thread writes it);
// position queries are answered with the top-left corner, since a terminal has no place on a
// desktop; every other request is accepted and changes nothing.

namespace terminal {

// Marks the window as made and puts answer_window_requests on the display thread's other phase
// (which runs whether or not automatic display is on). Call before the threads start.
void install_window_answers();
// Display thread: answers a waiting position query and wakes the main thread for a new title.
void answer_window_requests();

}  // namespace terminal
