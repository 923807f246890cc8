#pragma once
// The window statements and functions of the runtime, run on the program thread. Each does nothing
// while an error is pending in the statement; a refusal raises error 5 "Illegal function call" and
// changes nothing. The toolkit belongs to the main thread: these only leave requests that it takes
// at its next redisplay tick, and wait for its answer where they need one.
#include <cstdint>

#include "runtime/strings/rt_string.h"

namespace display {

// _TITLE text: the window's title (up to a NUL byte), also for a window made later.
void title(const rt::RtString& text);

// _FULLSCREEN mode, smooth: mode 0 or 2 stretched, 1 off, 3 square pixels; bit 0 of smooth asks
// for linear filtering.
void fullscreen(int32_t mode, int32_t smooth);
// _FULLSCREEN (function): the mode asked for, else the mode in force (0 off, 1 stretched, 2 square).
int32_t fullscreen_function();

// _RESIZE ON (on non-zero) lets the user size the window; OFF holds it at the screen's size. kind:
// 0 the screen is not scaled, 1 stretched to the window, 2 the same smoothed.
void resize(int32_t on, int32_t kind);
// _RESIZE (function): -1 once after each reshape while the user may size the window, else 0.
int32_t resize_function();
int32_t resize_width();
int32_t resize_height();
int32_t scaled_width();
int32_t scaled_height();

// _SCREENHIDE, _SCREENSHOW and the hidden state (-1 while hidden). No frames are made while hidden.
void screen_hide();
void screen_show();
int32_t screen_hidden_function();

// _SCREENX, _SCREENY: the window's outer top-left corner on the desktop. They wait for the window.
int32_t screen_x();
int32_t screen_y();

// _SCREENMOVE x, y (x bit 0, y bit 1) or _SCREENMOVE _MIDDLE (middle non-zero, no coordinates):
// moves the window's outer corner there, or centres the window on the desktop. Any other form is
// error 5; in full screen nothing happens. Waits for the window.
void screen_move(int32_t x, int32_t y, int32_t middle, uint32_t passed);

// _FPS rate: redisplays per second, 1 to 200; more becomes 200, less is error 5.
void fps(double rate);

}  // namespace display
