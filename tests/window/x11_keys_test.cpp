// X11 key events as runtime key codes: keysym, text and modifier state as XLookupString reports
// them for the event.
#include "window/x11_keys.h"

#include <gtest/gtest.h>

// After the test framework, which has a None of its own.
#include <X11/X.h>
#include <X11/keysym.h>

namespace {

using namespace std::string_view_literals;

TEST(RuntimeKeyCode, CharactersSpecialKeysPauseAndBreak) {
    const struct {
        unsigned long keysym;
        std::string_view text;
        unsigned int state;
        std::optional<int32_t> expected;
    } cases[] = {
        {XK_a, "a", 0, 97},
        {XK_A, "A", ShiftMask, 65},
        {XK_a, "a", Mod1Mask, 97},
        {XK_c, "\x03", ControlMask, 99},                // Ctrl+C
        {XK_C, "\x03", ControlMask | ShiftMask, 67},
        {XK_m, "\r", ControlMask, 109},                 // Ctrl+M types m ...
        {XK_Return, "\r", ControlMask, 13},             // ... Ctrl+Enter stays Enter
        {XK_KP_Enter, "\r", ControlMask, 13},
        {XK_i, "\t", ControlMask, 105},
        {XK_Tab, "\t", ControlMask, 9},
        {XK_ISO_Left_Tab, "", ShiftMask, 9},            // Shift+Tab: X gives it no text
        {XK_ISO_Left_Tab, "", ControlMask | ShiftMask, 9},
        {XK_h, "\b", ControlMask, 104},
        {XK_BackSpace, "\b", ControlMask, 8},
        {XK_Escape, "\x1b", 0, 27},
        {XK_Delete, "\x7f", 0, 0x5300},
        {XK_Delete, "\x7f", ControlMask, 0x5300},
        {XK_8, "\x7f", ControlMask, '8'},               // Ctrl+8 types 127 too, but is no Delete
        {XK_2, "\0"sv, ControlMask, '2'},               // X's control characters for digit keys ...
        {XK_3, "\x1b", ControlMask, '3'},               // ... are not Escape ...
        {XK_at, "\0"sv, ControlMask | ShiftMask, '@'},
        {XK_bracketleft, "\x1b", ControlMask, '['},
        {XK_space, "\0"sv, ControlMask, ' '},
        {XK_slash, "\x1f", ControlMask, '/'},
        {XK_Escape, "\x1b", ControlMask, 27},           // ... which stays itself
        {XK_2, "", ControlMask, std::nullopt},          // reports no character and no special key
        {XK_F1, "", 0, 0x3B00},
        {XK_F12, "", ShiftMask, 0x8600},
        {XK_Left, "", 0, 0x4B00},
        {XK_KP_Home, "", 0, 0x4700},                    // the keypad with Num Lock off
        {XK_KP_Delete, "", 0, std::nullopt},
        {XK_Insert, "", 0, 0x5200},
        {XK_Shift_L, "", 0, 100304},
        {XK_Shift_R, "", 0, 100303},
        {XK_Control_L, "", 0, 100306},
        {XK_Control_R, "", ShiftMask, 100305},
        {XK_Alt_L, "", 0, 100308},
        {XK_Alt_R, "", 0, 100307},
        {XK_Meta_L, "", ShiftMask, 100308},             // the Alt keys as X names them with Shift
        {XK_Meta_R, "", ShiftMask, 100307},
        {XK_Pause, "", 0, 100019},
        {XK_Pause, "", ControlMask, 100318},            // Ctrl+Pause is Break
        {XK_Break, "", ControlMask, 100318},
        {XK_Num_Lock, "", 0, std::nullopt},             // lock keys come from their state
        {XK_Caps_Lock, "", 0, std::nullopt},
        {XK_Scroll_Lock, "", 0, std::nullopt},
        {XK_Scroll_Lock, "", ControlMask, 100302},      // the Scroll Lock key, Break with Ctrl
        {XK_Super_L, "", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(display::runtime_key_code(c.keysym, c.text, c.state), c.expected) << std::hex << c.keysym;
    }
}

TEST(GlutSpecialForKeysym, TheToolkitsSpecialKeyNumbers) {
    const struct {
        unsigned long keysym;
        int expected;
    } cases[] = {
        {XK_F1, 1},        {XK_F10, 10},       {XK_F12, 12},       {XK_Left, 100},     {XK_KP_Up, 101},
        {XK_Right, 102},   {XK_KP_Down, 103},  {XK_Prior, 104},    {XK_KP_Next, 105},  {XK_Home, 106},
        {XK_KP_End, 107},  {XK_KP_Insert, 108}, {XK_Num_Lock, 109}, {XK_KP_Begin, 110}, {XK_KP_Delete, 111},
        {XK_Shift_L, 112}, {XK_Shift_R, 113},  {XK_Control_L, 114}, {XK_Control_R, 115}, {XK_Alt_L, 116},
        {XK_Alt_R, 117},   {XK_Meta_L, 116},   {XK_Meta_R, 117},   {XK_F13, 0},        {XK_Pause, 0},      {XK_a, 0},          {XK_Caps_Lock, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(display::glut_special_for_keysym(c.keysym), c.expected) << std::hex << c.keysym;
}

}  // namespace
