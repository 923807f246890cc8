#include "terminal/text_box.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "runtime/input/key_codes.h"

namespace terminal {
namespace {

using rt::MessageBoxAnswer;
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
    const DialogState state{MessageBoxButtons::yes_no, 0};
    const std::string bytes = draw_text_box("Unhandled Error #9", "Line: 123 (in main module)\nSubscript out of range\nContinue?", state, 80, 25);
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

TEST(TextBox, KeysAnswerAsTheWindowsDialog) {
    struct Row {
        MessageBoxButtons buttons;
        std::vector<int32_t> codes;
        bool shift;
        std::optional<MessageBoxAnswer> answer;
    } rows[] = {
        {MessageBoxButtons::yes_no, {'y'}, false, MessageBoxAnswer::yes},
        {MessageBoxButtons::yes_no, {'Y'}, true, MessageBoxAnswer::yes},
        {MessageBoxButtons::yes_no, {'n'}, false, MessageBoxAnswer::no},
        {MessageBoxButtons::yes_no, {13}, false, MessageBoxAnswer::yes},
        {MessageBoxButtons::yes_no, {' '}, false, MessageBoxAnswer::yes},
        {MessageBoxButtons::yes_no, {27}, false, MessageBoxAnswer::no},
        {MessageBoxButtons::yes_no, {9, 13}, false, MessageBoxAnswer::no},
        {MessageBoxButtons::yes_no, {9, 9, 13}, false, MessageBoxAnswer::yes},
        {MessageBoxButtons::yes_no, {rt::key::right, 13}, false, MessageBoxAnswer::no},
        {MessageBoxButtons::yes_no, {rt::key::left, 13}, false, MessageBoxAnswer::no},
        {MessageBoxButtons::yes_no, {'x'}, false, std::nullopt},
        {MessageBoxButtons::ok, {13}, false, MessageBoxAnswer::ok},
        {MessageBoxButtons::ok, {27}, false, MessageBoxAnswer::ok},
        {MessageBoxButtons::ok, {'y'}, false, std::nullopt},
        {MessageBoxButtons::ok, {'n'}, false, std::nullopt},
    };
    for (const Row& row : rows) {
        DialogState state{row.buttons, 0};
        std::optional<MessageBoxAnswer> answer;
        for (int32_t code : row.codes) answer = dialog_key(state, code, {row.shift, false, false});
        EXPECT_EQ(answer, row.answer) << "first key " << row.codes.front() << ", " << row.codes.size() << " keys";
    }
    DialogState state{MessageBoxButtons::yes_no, 0};
    dialog_key(state, 9, {true, false, false});  // Shift+Tab goes back
    EXPECT_EQ(state.focused, 1);
}

}  // namespace
}  // namespace terminal
