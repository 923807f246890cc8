#pragma once
// The runtime's message box as the terminal shows it: a framed box in the middle of the page with
// the title in its top edge, the text, and the buttons of the dialog's controller, its focused one
// highlighted. Pure: the bytes to write.
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/dialog_controller.h"
#include "terminal/character_set.h"

namespace terminal {

// The escape sequences that draw the box centred in an area of columns x rows, its lines in the
// character set (code page 437's double lines, or + = | in ASCII).
std::string draw_text_box(std::string_view title, std::string_view text, const rt::DialogController& dialog, int32_t columns,
                          int32_t rows, CharacterSet set = CharacterSet::utf8);

}  // namespace terminal
