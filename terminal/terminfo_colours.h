#pragma once
// The terminal's number of colours as its terminfo entry gives it (TERM), -1 when unknown. Kept
// apart: the terminfo header defines macros with common names.

namespace terminal {

int terminfo_colours();

}  // namespace terminal
