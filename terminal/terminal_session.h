#pragma once
// The terminal as the game uses it, and as it is given back: raw input, the alternate screen,
// autowrap off, the cursor hidden until the page shows one, the title saved, focus reported, the
// keyboard protocol pushed when the terminal speaks it. Every way out of the process puts back the
// settings found at start: the exit hook for the orderly ends, signal handlers for the rest
// (termination, hang-up, crashes, job control). What runs in a signal handler is
// async-signal-safe: write, tcsetattr, and dup2 and pread for the lines held back from standard
// error meanwhile.
#include <mutex>
#include <string_view>

#include "terminal/terminal_size.h"

namespace terminal {

// Held while anything is written to the terminal, so that the exit's reset sequence never lands in
// the middle of a frame's escape sequence.
inline std::mutex output_mutex;

// Saves the settings of standard input, makes it raw and switches to the game's screen; standard
// error, when it is this terminal, is held back in a file until the terminal is given back. False
// when standard input is not a terminal.
bool open_session();
// Writes all of the bytes to standard output (the caller holds output_mutex).
void write_terminal(std::string_view bytes);
// The terminal answered the keyboard protocol query: push its flags (and pop them at the end).
void push_keyboard_protocol();
// Asks the terminal to grow to `asked` (the caller holds output_mutex); when the terminal is given
// back at that size, it is asked for `old` again. A size the player chose meanwhile is kept.
void ask_terminal_size(TerminalSize asked, TerminalSize old);
// Puts everything back: the reset sequence, the saved settings, standard error and what was held
// back from it. Async-signal-safe; repeated calls are harmless.
void restore_session();
// Takes the terminal again after a suspend: raw mode and the game's screen, to be redrawn.
void reenter_session();
// The handlers of SIGTERM, SIGHUP and SIGINT (a close request, as the window's close button),
// SIGTSTP and SIGCONT (suspend and resume), SIGWINCH (resize), and the crash signals (reset, then
// the default action). Also the exit hook of the runtime.
void install_session_handlers();
// Ctrl+Z: the process stops as the shell's job control stops it, with the terminal given back.
void suspend_process();

}  // namespace terminal
