// Message box layout, measured with a fixed-width font of 6 x 13 pixels (ascent 10, descent 3):
// lines 16 pixels apart, buttons 80 x 25, margins of 16 and 18 pixels before the buttons.
#include "window/dialog_layout.h"

#include <gtest/gtest.h>

namespace {

using display::DialogLayout;
using rt::MessageBoxAnswer;
using rt::MessageBoxButtons;

// Each character counts six pixels, so every width below is six times a byte count: the first
// error line, 26 characters, is 156.
const display::TextMetrics fixed_6x13{10, 3, [](std::string_view text) { return static_cast<int>(text.size()) * 6; }};

TEST(DialogLayout, ErrorDialogHasItsThreeLinesAndYesNoCentredBelow) {
    const DialogLayout layout =
        display::layout_dialog("Line: 123 (in main module)\nSubscript out of range\nContinue?", MessageBoxButtons::yes_no,
                               fixed_6x13);
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(layout.lines[0].text, "Line: 123 (in main module)");
    EXPECT_EQ(layout.lines[1].text, "Subscript out of range");
    EXPECT_EQ(layout.lines[2].text, "Continue?");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(layout.lines[i].x, 16);
        // The 16-pixel top margin plus the ascent of 10 gives 26, and each later line is 16 pixels
        // lower.
        EXPECT_EQ(layout.lines[i].baseline, 26 + 16 * i);
    }
    // The widest line is 156 pixels, the buttons 170: the minimum width of 260 holds.
    EXPECT_EQ(layout.width, 260);
    // Top margin, three lines, the gap before the buttons, the button row and the bottom margin:
    // 139 in all.
    EXPECT_EQ(layout.height, 16 + 3 * 16 + 18 + 25 + 16);

    ASSERT_EQ(layout.buttons.size(), 2u);
    EXPECT_EQ(layout.buttons[0].label, "Yes");
    EXPECT_EQ(layout.buttons[0].answer, MessageBoxAnswer::yes);
    EXPECT_EQ(layout.buttons[1].label, "No");
    EXPECT_EQ(layout.buttons[1].answer, MessageBoxAnswer::no);
    const display::DialogRect yes = layout.buttons[0].rect, no = layout.buttons[1].rect;
    // Two 80-pixel buttons and a 10-pixel gap take 170 of the 260, leaving 45 on each side; No
    // starts at 45 + 80 + 10.
    EXPECT_EQ(yes.x, 45);
    EXPECT_EQ(no.x, 135);
    // The button row starts below the text block: 16 + 48 + 18.
    EXPECT_EQ(yes.y, 82);
    EXPECT_EQ(yes.width, 80);
    EXPECT_EQ(yes.height, 25);
    EXPECT_EQ(no.y, yes.y);
    // Labels centred: "Yes" is 18 pixels wide, "No" 12; text 13 high in 25, so 6 above.
    EXPECT_EQ(layout.buttons[0].label_x, 45 + 31);
    EXPECT_EQ(layout.buttons[1].label_x, 135 + 34);
    EXPECT_EQ(layout.buttons[0].label_baseline, 82 + 6 + 10);
}

TEST(DialogLayout, OkBoxHasOneCentredButtonAndGrowsWithItsText) {
    const std::string line(70, 'x');  // 420 pixels
    const DialogLayout layout = display::layout_dialog(line, MessageBoxButtons::ok, fixed_6x13);
    // The 420-pixel line is wider than the 260 minimum, so the width is the text plus a 16-pixel
    // margin on each side.
    EXPECT_EQ(layout.width, 420 + 32);
    ASSERT_EQ(layout.buttons.size(), 1u);
    EXPECT_EQ(layout.buttons[0].label, "OK");
    EXPECT_EQ(layout.buttons[0].answer, MessageBoxAnswer::ok);
    // The lone button is centred in the 452-pixel width: x = 186.
    EXPECT_EQ(layout.buttons[0].rect.x, (452 - 80) / 2);
    EXPECT_EQ(layout.height, 16 + 16 + 18 + 25 + 16);
}

TEST(DialogLayout, ButtonAtFindsTheButtonUnderAPoint) {
    const DialogLayout layout = display::layout_dialog("Continue?", MessageBoxButtons::yes_no, fixed_6x13);
    const display::DialogRect yes = layout.buttons[0].rect, no = layout.buttons[1].rect;
    // button_at returns the index of the button holding the point, else -1; a rectangle includes
    // its left and top edges but not x + width or y + height.
    const struct {
        int x, y, expected;
    } cases[] = {
        {yes.x, yes.y, 0},
        {yes.x + yes.width - 1, yes.y + yes.height - 1, 0},
        {yes.x + yes.width, yes.y, -1},  // the gap between the buttons
        {no.x, no.y + 5, 1},
        {no.x + no.width, no.y + 5, -1},
        {yes.x + 5, yes.y - 1, -1},
        {yes.x + 5, yes.y + yes.height, -1},
        {0, 0, -1},
        {-5, -5, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(display::button_at(layout, c.x, c.y), c.expected) << c.x << "," << c.y;
}

// At 560 pixels nothing here wraps: \n, \r\n and a lone \r each end a line, a trailing break
// leaves an empty last line, and empty text still yields one line.
TEST(DialogTextLines, LineBreaksTabsAndEmptyLines) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {""}},
        {"one", {"one"}},
        {"one\ntwo", {"one", "two"}},
        {"one\r\ntwo", {"one", "two"}},
        {"one\rtwo", {"one", "two"}},
        {"one\n\nthree", {"one", "", "three"}},
        {"end\n", {"end", ""}},
        {"a\tb", {"a    b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(display::dialog_text_lines(c.text, 560, fixed_6x13), c.lines) << c.text;
}

// Breaks fall at the last space that keeps the line within ten characters, and that space is
// dropped; a word with no such space is cut every ten characters.
TEST(DialogTextLines, LongLinesWrapAtTheLastSpaceThatFitsOrInsideLongWords) {
    // 60 pixels hold ten characters.
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"0123456789", {"0123456789"}},
        {"aaaa bbbb cccc", {"aaaa bbbb", "cccc"}},
        {"aaaa bbbbb cccc", {"aaaa bbbbb", "cccc"}},  // the space right after the tenth character
        {"aaaa bbbbbb cc", {"aaaa", "bbbbbb cc"}},
        {"abcdefghijklmnopqrstuvwxy", {"abcdefghij", "klmnopqrst", "uvwxy"}},
        {"ab abcdefghijklm", {"ab", "abcdefghij", "klm"}},
    };
    for (const auto& c : cases) EXPECT_EQ(display::dialog_text_lines(c.text, 60, fixed_6x13), c.lines) << c.text;
}

// 200 copies of "word " come to 6000 pixels, so the text must wrap, with each line and the width
// capped at 560 pixels plus margins.
TEST(DialogLayout, AVeryLongMessageWrapsToTheMaximumWidth) {
    std::string text;
    for (int word = 0; word < 200; ++word) text += "word ";
    const DialogLayout layout = display::layout_dialog(text, MessageBoxButtons::ok, fixed_6x13);
    EXPECT_LE(layout.width, 560 + 32);
    EXPECT_GT(layout.lines.size(), 1u);
    std::string joined;
    for (const auto& line : layout.lines) {
        EXPECT_LE(static_cast<int>(line.text.size()) * 6, 560) << line.text;
        joined += line.text + " ";
    }
    // Adding one space per line rebuilds the text plus a space only if each break dropped exactly
    // one space and the last line kept its own.
    EXPECT_EQ(joined, text + " ") << "wrapping loses no word";
}

}  // namespace
