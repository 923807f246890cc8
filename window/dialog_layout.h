#pragma once
// Where a message box puts its text and buttons: plain arithmetic on text measurements, apart
// from any window system.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/message_box.h"

namespace display {

struct TextMetrics {
    int ascent = 0;
    int descent = 0;
    std::function<int(std::string_view)> width;  // pixel width of a run of text
};

struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

struct DialogLine {
    int x = 0;
    int baseline = 0;
    std::string text;
};

struct DialogButton {
    DialogRect rect;
    std::string label;
    rt::MessageBoxAnswer answer = rt::MessageBoxAnswer::ok;
    int label_x = 0;
    int label_baseline = 0;
};

struct DialogLayout {
    int width = 0;
    int height = 0;
    std::vector<DialogLine> lines;
    std::vector<DialogButton> buttons;  // left to right
};

// Spacing of the dialog in pixels.
namespace dialog_spacing {
constexpr int margin = 16;           // around the text and below the buttons
constexpr int text_to_buttons = 18;  // between the last text line and the buttons
constexpr int button_gap = 10;       // between two buttons
constexpr int button_min_width = 80;
constexpr int button_padding = 12;   // button height beyond the font's line height
constexpr int min_width = 260;
constexpr int max_text_width = 560;  // longer lines wrap
}  // namespace dialog_spacing

// The message's lines as shown: split at line breaks ("\r\n" counts as one), tabs as four spaces,
// and every line longer than max_width wrapped at its last space that fits, or inside a word that
// is longer than a whole line.
std::vector<std::string> dialog_text_lines(std::string_view text, int max_width, const TextMetrics& metrics);

// The whole dialog: text lines at the top left, the buttons centred in a row below them.
DialogLayout layout_dialog(std::string_view text, rt::MessageBoxButtons buttons, const TextMetrics& metrics);

// The index of the button under a point, or -1.
int button_at(const DialogLayout& layout, int x, int y);

}  // namespace display
