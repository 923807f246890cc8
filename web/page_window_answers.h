#pragma once
// The window statements on a page: the page stands for the window. _TITLE becomes the page's
// title; a position query is answered with the top-left corner, since a page has no place on a
// desktop; the other requests change nothing.

namespace web {

// Marks the window as made and puts answer_window_requests, after the lock-key polling, on the
// display thread's other phase. Call before the threads start.
void install_page_window_answers();
// Display thread: lock states, a waiting position query and a new title.
void answer_window_requests();

}  // namespace web
