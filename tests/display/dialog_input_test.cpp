// What the keys and mouse answer in a message box.
#include "display/dialog_input.h"

#include <gtest/gtest.h>

// After the test framework, which has a None of its own.
#include <X11/X.h>
#include <X11/keysym.h>

#include <initializer_list>

namespace {

using display::DialogController;
using display::DialogKey;
using rt::MessageBoxAnswer;
using rt::MessageBoxButtons;

// Feeds the keys in order to a fresh controller and returns the first answer, so keys after it are
// never seen; nullopt when no key answers.
std::optional<MessageBoxAnswer> type(MessageBoxButtons buttons, std::initializer_list<DialogKey> keys) {
    DialogController dialog(buttons);
    for (DialogKey key : keys) {
        if (auto answer = dialog.key(key)) return answer;
    }
    return std::nullopt;
}

TEST(DialogController, KeysAnswerTheQuestion) {
    using K = DialogKey;
    // The second yes_no case shows that K::no answers no; in an OK-only box, activate and cancel
    // both answer ok, while the yes/no letters and focus moves answer nothing.
    const auto yes_no = MessageBoxButtons::yes_no, ok = MessageBoxButtons::ok;
    // Each case gives the buttons, the keys typed and the expected answer; nullopt means the box
    // is still open after the last key.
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
    // The case index is streamed on failure to name the case that broke.
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(type(cases[i].buttons, cases[i].keys), cases[i].expected) << i;
}

TEST(DialogController, AClickAnswersWhenPressAndReleaseAreOnTheSameButton) {
    DialogController dialog(MessageBoxButtons::yes_no);
    // Buttons are addressed by index: in yes_no, 0 is Yes and 1 is No, as the release on 1
    // answering no shows; a press also moves the focus to that button.
    dialog.pointer_pressed(1);
    EXPECT_EQ(dialog.pressed(), 1);
    EXPECT_EQ(dialog.focused(), 1);
    EXPECT_EQ(dialog.pointer_released(1), MessageBoxAnswer::no);

    dialog.pointer_pressed(0);
    // -1 stands for no button: releasing there answers nothing and leaves pressed() back at -1.
    EXPECT_EQ(dialog.pointer_released(-1), std::nullopt) << "dragged off the button";
    EXPECT_EQ(dialog.pressed(), -1);
    dialog.pointer_pressed(0);
    EXPECT_EQ(dialog.pointer_released(1), std::nullopt) << "dragged onto the other button";
    dialog.pointer_pressed(-1);
    EXPECT_EQ(dialog.pointer_released(0), std::nullopt) << "pressed outside every button";
    // Index 7 is past both buttons, so the press is not kept and the release on 7 answers nothing.
    dialog.pointer_pressed(7);
    EXPECT_EQ(dialog.pressed(), -1);
    EXPECT_EQ(dialog.pointer_released(7), std::nullopt);
}

TEST(DialogController, TheCloseButtonIsTheNegativeAnswer) {
    // Closing the window gives no when the box offers Yes and No, and ok when OK is the only
    // button.
    EXPECT_EQ(DialogController(MessageBoxButtons::yes_no).close_requested(), MessageBoxAnswer::no);
    EXPECT_EQ(DialogController(MessageBoxButtons::ok).close_requested(), MessageBoxAnswer::ok);
}

TEST(DialogKeyForKeysym, LettersEnterEscapeAndFocusKeys) {
    const struct {
        unsigned long keysym;
        DialogKey expected;
    } cases[] = {
        {XK_y, DialogKey::yes},           {XK_Y, DialogKey::yes},        {XK_n, DialogKey::no},
        {XK_N, DialogKey::no},            {XK_Return, DialogKey::activate}, {XK_KP_Enter, DialogKey::activate},
        {XK_space, DialogKey::activate},  {XK_Escape, DialogKey::cancel}, {XK_Tab, DialogKey::next},
        {XK_Right, DialogKey::next},      {XK_ISO_Left_Tab, DialogKey::previous}, {XK_Left, DialogKey::previous},
        {XK_o, DialogKey::other},         {XK_F1, DialogKey::other},     {NoSymbol, DialogKey::other},
    };
    // Letter case does not matter; Tab and Right move forward, Shift-Tab (ISO_Left_Tab) and Left
    // move back, and every other keysym, NoSymbol included, is other.
    for (const auto& c : cases) EXPECT_EQ(display::dialog_key_for_keysym(c.keysym), c.expected) << c.keysym;
}

}  // namespace
