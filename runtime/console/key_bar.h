#pragma once
// The function-key bar: the soft keys' numbers and texts on the last row of page 0.
#include <array>
#include <string>

namespace rt {

// Soft key texts by key-trap entry: 1-10 for F1-F10, 30 and 31 for F11 and F12. Empty for none.
inline std::array<std::string, 32> soft_key_texts;

// Clears the last row of page 0 and, with the bar on, draws the labels there. The page's cursor,
// deferred break and colours stay as they are.
void redraw_key_bar();

}  // namespace rt
