#pragma once
// The terminal's size against the page's: whether the page fits, and the size to ask a terminal
// for when it does not. Most terminals open at 80 x 24, a row short of the page; many grow when
// asked with the window-size control sequence (CSI 8 ; rows ; columns t), and get their old size
// back when the game gives the terminal back. Pure.
#include <cstdint>
#include <optional>
#include <string>

namespace terminal {

struct TerminalSize {
    int32_t columns = 0;
    int32_t rows = 0;
    bool operator==(const TerminalSize&) const = default;
};

// Both ways: a terminal too small in one direction only gets no page either.
bool page_fits(TerminalSize terminal, TerminalSize page);

// The size to ask for so that the page fits, no direction made smaller; none when it fits.
std::optional<TerminalSize> size_to_ask(TerminalSize terminal, TerminalSize page);

// The control sequence that asks the terminal for a text area of that size.
std::string size_request(TerminalSize size);

}  // namespace terminal
