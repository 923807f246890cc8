#include "terminal/text_box.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace terminal {
namespace {

using rt::MessageBoxButtons;

// Where each text of the box lands: the rows and columns its cursor moves name, as a terminal
// would place them.
std::map<int, std::string> rows_written(const std::string& bytes) {
    std::map<int, std::string> rows;
    int row = 0;
    for (size_t i = 0; i < bytes.size();) {
        if (bytes[i] == '\x1b') {
            size_t j = i + 2;
            while (!(bytes[j] >= 0x40 && bytes[j] <= 0x7E)) ++j;
            if (bytes[j] == 'H') row = std::stoi(bytes.substr(i + 2, j - i - 2));
            i = j + 1;
            continue;
        }
        rows[row] += bytes[i++];
    }
    return rows;
}

TEST(TextBox, ShowsTitleTextAndButtonsCentred) {
    const rt::DialogController dialog(MessageBoxButtons::yes_no);
    const std::string bytes = draw_text_box("Unhandled Error #9", "Line: 123 (in main module)\nSubscript out of range\nContinue?", dialog, 80, 25);
    const std::map<int, std::string> rows = rows_written(bytes);
    // Three text lines, a blank line and the buttons between the top and bottom edges: 7 rows,
    // centred in 25 from row 10 (1-based).
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows.begin()->first, 10);
    EXPECT_NE(rows.at(10).find(" Unhandled Error #9 "), std::string::npos);
    EXPECT_NE(rows.at(11).find("Line: 123 (in main module)"), std::string::npos);
    EXPECT_NE(rows.at(12).find("Subscript out of range"), std::string::npos);
    EXPECT_NE(rows.at(13).find("Continue?"), std::string::npos);
    EXPECT_NE(rows.at(15).find("[ Yes ]"), std::string::npos);
    EXPECT_NE(rows.at(15).find("[ No ]"), std::string::npos);
    // The frame: the top-left corner and the bottom edge of code page 437's double lines.
    EXPECT_EQ(rows.at(10).rfind("\u2554", 0), 0u);
    EXPECT_EQ(rows.at(16).rfind("\u255a", 0), 0u);
}

TEST(TextBox, AsciiLinesWhereTheTerminalIsNotUtf8) {
    const rt::DialogController dialog(MessageBoxButtons::yes_no);
    const std::string bytes = draw_text_box("Unhandled Error #9", "Line: 123 (in main module)\nSubscript out of range\nContinue?", dialog, 80,
                                            25, CharacterSet::ascii);
    // No byte of an 8-bit character set's upper half, whose C1 controls would open a string that
    // swallows what follows.
    for (const char c : bytes) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "byte " << int(static_cast<unsigned char>(c));
    const std::map<int, std::string> rows = rows_written(bytes);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows.at(10).find("+= Unhandled Error #9 ="), 0u) << rows.at(10);
    EXPECT_EQ(rows.at(11).find("| Line: 123 (in main module)"), 0u) << rows.at(11);
    EXPECT_EQ(rows.at(16).find("+=="), 0u) << rows.at(16);
    EXPECT_EQ(rows.at(16).back(), '+');
}

TEST(TextBox, HighlightsTheControllersFocusedButton) {
    const std::string focus = "\x1b[0;97;44m";  // white on blue
    rt::DialogController dialog(MessageBoxButtons::yes_no);
    const struct {
        rt::DialogKey key;
        std::string focused_label;
    } steps[] = {{rt::DialogKey::other, "[ Yes ]"}, {rt::DialogKey::next, "[ No ]"}, {rt::DialogKey::previous, "[ Yes ]"}};
    for (const auto& step : steps) {
        dialog.key(step.key);
        const std::string bytes = draw_text_box("Question", "Continue?", dialog, 80, 25);
        const size_t at = bytes.find(focus);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(bytes.find(focus, at + 1), std::string::npos) << "one button has the focus";
        EXPECT_EQ(bytes.compare(at + focus.size(), step.focused_label.size(), step.focused_label), 0) << step.focused_label;
    }
}

}  // namespace
}  // namespace terminal
