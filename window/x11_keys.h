#pragma once
// X11 key events as the runtime's key codes: what the window toolkit would report for them
// (a character, or one of its special keys), and the Pause and Break keys it does not report.
#include <cstdint>
#include <optional>
#include <string_view>

namespace display {

// The toolkit's special-key number for a keysym (function, cursor and modifier keys, the keypad's
// cursor keys with Num Lock off), or 0 for a keysym it does not report.
int glut_special_for_keysym(unsigned long keysym);

// The runtime key code of a key event: keysym and text as XLookupString gives them for the event,
// state its modifier mask. Pause is 100019, and Break (100318) when Ctrl is held or the keymap
// reports Break itself; Scroll Lock with Ctrl is the Scroll Lock key (which Ctrl makes Break); a
// key with text is a character key, the printable ones with Ctrl by their keysym, and Shift+Tab
// (ISO_Left_Tab, which X gives no text) is Tab; others go by the special-key table, where the Alt
// keys are also known by the Meta names X gives them while Shift is held. Nothing for keys the
// runtime does not take (the lock keys come from polling their state).
std::optional<int32_t> runtime_key_code(unsigned long keysym, std::string_view text, unsigned int state);

}  // namespace display
