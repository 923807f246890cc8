// What the keys and mouse answer in a message box.
#include "runtime/core/dialog_controller.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

using rt::DialogController;
using rt::DialogKey;
using rt::MessageBoxAnswer;
using rt::MessageBoxButtons;

// Sends the keys one at a time to a new controller for the given buttons and returns the first
// answer. Later keys are not sent, and std::nullopt means no key answered.
std::optional<MessageBoxAnswer> type(MessageBoxButtons buttons, std::initializer_list<DialogKey> keys) {
    DialogController dialog(buttons);
    for (DialogKey key : keys) {
        if (auto answer = dialog.key(key)) return answer;
    }
    return std::nullopt;
}

// Focus starts on Yes, and next and previous move it with wraparound: next twice returns to Yes,
// and previous from Yes reaches No. With only OK, both cancel and activate answer ok, while
// letters and other keys answer nothing.
TEST(DialogController, KeysAnswerTheQuestion) {
    using K = DialogKey;
    const auto yes_no = MessageBoxButtons::yes_no, ok = MessageBoxButtons::ok;
    const struct {
        MessageBoxButtons buttons;
        std::initializer_list<DialogKey> keys;
        std::optional<MessageBoxAnswer> expected;
    } cases[] = {
        {yes_no, {K::yes}, MessageBoxAnswer::yes},
        {yes_no, {K::no}, MessageBoxAnswer::no},
        {yes_no, {K::activate}, MessageBoxAnswer::yes},  // Yes has the focus first
        {yes_no, {K::cancel}, MessageBoxAnswer::no},
        {yes_no, {K::next, K::activate}, MessageBoxAnswer::no},
        {yes_no, {K::next, K::next, K::activate}, MessageBoxAnswer::yes},
        {yes_no, {K::previous, K::activate}, MessageBoxAnswer::no},
        {yes_no, {K::other, K::other}, std::nullopt},
        {yes_no, {K::next, K::yes}, MessageBoxAnswer::yes},  // a letter answers wherever the focus is
        {ok, {K::activate}, MessageBoxAnswer::ok},
        {ok, {K::cancel}, MessageBoxAnswer::ok},
        {ok, {K::yes, K::no, K::next, K::other}, std::nullopt},
        {ok, {K::next, K::activate}, MessageBoxAnswer::ok},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(type(cases[i].buttons, cases[i].keys), cases[i].expected) << i;
}

// Buttons are numbered left to right, 0 for Yes and 1 for No. A press sets both pressed() and
// focused(). A release answers only on the pressed button; otherwise pressed() returns to -1. A
// press on 7, which is no button, leaves pressed() at -1.
TEST(DialogController, AClickAnswersWhenPressAndReleaseAreOnTheSameButton) {
    DialogController dialog(MessageBoxButtons::yes_no);
    dialog.pointer_pressed(1);
    EXPECT_EQ(dialog.pressed(), 1);
    EXPECT_EQ(dialog.focused(), 1);
    EXPECT_EQ(dialog.pointer_released(1), MessageBoxAnswer::no);

    dialog.pointer_pressed(0);
    EXPECT_EQ(dialog.pointer_released(-1), std::nullopt) << "dragged off the button";
    EXPECT_EQ(dialog.pressed(), -1);
    dialog.pointer_pressed(0);
    EXPECT_EQ(dialog.pointer_released(1), std::nullopt) << "dragged onto the other button";
    dialog.pointer_pressed(-1);
    EXPECT_EQ(dialog.pointer_released(0), std::nullopt) << "pressed outside every button";
    dialog.pointer_pressed(7);
    EXPECT_EQ(dialog.pressed(), -1);
    EXPECT_EQ(dialog.pointer_released(7), std::nullopt);
}

// answers() lists the answers in left-to-right button order, the same order as the indices given
// to the pointer calls.
TEST(DialogController, ButtonsLeftToRight) {
    EXPECT_EQ(DialogController(MessageBoxButtons::yes_no).answers(), (std::vector{MessageBoxAnswer::yes, MessageBoxAnswer::no}));
    EXPECT_EQ(DialogController(MessageBoxButtons::ok).answers(), std::vector{MessageBoxAnswer::ok});
}

// Closing the window answers No for a yes/no box and OK for an OK box.
TEST(DialogController, TheCloseButtonIsTheNegativeAnswer) {
    EXPECT_EQ(DialogController(MessageBoxButtons::yes_no).close_requested(), MessageBoxAnswer::no);
    EXPECT_EQ(DialogController(MessageBoxButtons::ok).close_requested(), MessageBoxAnswer::ok);
}

}  // namespace
