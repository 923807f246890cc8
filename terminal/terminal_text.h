#pragma once
// Short texts the front end writes besides the page: the notice of a terminal too small for the
// page, and the title sequence. Pure.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/character_set.h"
#include "terminal/terminal_size.h"

namespace terminal {

// The notice shown instead of the page while the terminal is too small for it in either
// direction: what to do, then the sizes ("Make this window one row taller: 80 x 25 needed, 80 x
// 24 now"), its words wrapped to the terminal's width and cut to its rows.
std::vector<std::string> size_notice(TerminalSize page, TerminalSize terminal, CharacterSet set);

// The operating-system command that sets the terminal's title to a code page 437 text, written in
// the character set; control characters are left out, since they would end the command early.
std::string title_sequence(std::string_view cp437_text, CharacterSet set);

}  // namespace terminal
