#pragma once
// Short texts the front end writes besides the page: the notice of a terminal too small for the
// page, and the title sequence. Pure.
#include <cstdint>
#include <string>
#include <string_view>

namespace terminal {

// The one-line notice shown instead of the page while the terminal has fewer columns or rows than
// the page needs; cut to the terminal's width.
std::string size_notice(int32_t needed_columns, int32_t needed_rows, int32_t columns, int32_t rows);

// The operating-system command that sets the terminal's title to a code page 437 text, written as
// UTF-8; control characters are left out, since they would end the command early.
std::string title_sequence(std::string_view cp437_text);

}  // namespace terminal
