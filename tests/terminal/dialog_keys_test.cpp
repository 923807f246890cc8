// Which decoded terminal keys the message box takes, and that they answer through the controller.
#include "terminal/dialog_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "runtime/input/key_codes.h"

namespace terminal {
namespace {

using rt::DialogKey;
using rt::MessageBoxAnswer;
using rt::MessageBoxButtons;

constexpr rt::KeyModifiers plain{}, shift{true, false, false}, ctrl{false, true, false};

TEST(DialogKeyForCode, LettersEnterEscapeAndFocusKeys) {
    const struct {
        int32_t code;
        rt::KeyModifiers modifiers;
        DialogKey expected;
    } cases[] = {
        {'y', plain, DialogKey::yes},           {'Y', shift, DialogKey::yes},
        {'n', plain, DialogKey::no},            {'N', shift, DialogKey::no},
        {13, plain, DialogKey::activate},       {' ', plain, DialogKey::activate},
        {27, plain, DialogKey::cancel},         {9, plain, DialogKey::next},
        {9, shift, DialogKey::previous},        {9, ctrl, DialogKey::next},
        {rt::key::right, plain, DialogKey::next}, {rt::key::left, plain, DialogKey::previous},
        {rt::key::left, shift, DialogKey::previous},
        {'x', plain, DialogKey::other},         {rt::key::up, plain, DialogKey::other},
        {rt::key::f1, plain, DialogKey::other}, {rt::key::left_shift, plain, DialogKey::other},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dialog_key_for_code(c.code, c.modifiers), c.expected) << "code " << c.code << ", shift " << c.modifiers.shift;
    }
}

TEST(DialogKeyForCode, KeysAnswerThroughTheController) {
    const struct {
        MessageBoxButtons buttons;
        std::vector<int32_t> codes;
        rt::KeyModifiers modifiers;
        std::optional<MessageBoxAnswer> answer;
        int focused;
    } rows[] = {
        {MessageBoxButtons::yes_no, {9, 13}, plain, MessageBoxAnswer::no, 1},
        {MessageBoxButtons::yes_no, {9}, shift, std::nullopt, 1},  // Shift+Tab goes back, round to No
        {MessageBoxButtons::yes_no, {rt::key::left, 'Y'}, shift, MessageBoxAnswer::yes, 1},
        {MessageBoxButtons::ok, {'y', 27}, plain, MessageBoxAnswer::ok, 0},
    };
    for (const auto& row : rows) {
        rt::DialogController dialog(row.buttons);
        std::optional<MessageBoxAnswer> answer;
        for (int32_t code : row.codes) answer = dialog.key(dialog_key_for_code(code, row.modifiers));
        EXPECT_EQ(answer, row.answer) << "first key " << row.codes.front() << ", " << row.codes.size() << " keys";
        EXPECT_EQ(dialog.focused(), row.focused) << "first key " << row.codes.front();
    }
}

}  // namespace
}  // namespace terminal
