#pragma once
// A text page as plain rows: what speech and transcripts work from. Rows hold the page's code page
// 437 bytes, trailing spaces removed, row 1 first.
#include <optional>
#include <string>
#include <vector>

namespace speech {

using PageText = std::vector<std::string>;

// The row the countdown clock is drawn on while a command is typed, and its form there: minutes,
// a colon and seconds in two places with three decimals (" 29:41.123", " 26: 9.311", "  1:-0.400",
// and minutes past three places marked "%1469:59.999").
inline constexpr size_t clock_row_index = 1;  // row 2

// Seconds left as the clock row shows them; nothing when the row is not a clock.
std::optional<double> clock_seconds_shown(const std::string& row);

// Seconds left as the page's clock row shows them; nothing when the page shows no clock.
std::optional<double> clock_shown(const PageText& page);

// The page as a screen: where it shows a clock, with that row emptied, since a ticking clock is no
// change of the screen.
PageText screen_of(const PageText& page, bool shows_clock);

}  // namespace speech
