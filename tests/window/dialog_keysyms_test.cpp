// Which X keys the window's message box takes for its dialog keys.
#include "window/dialog_keysyms.h"

#include <gtest/gtest.h>

// After the test framework, which has a None of its own.
#include <X11/X.h>
#include <X11/keysym.h>

namespace {

using rt::DialogKey;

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
    for (const auto& c : cases) EXPECT_EQ(display::dialog_key_for_keysym(c.keysym), c.expected) << c.keysym;
}

}  // namespace
