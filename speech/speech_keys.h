#pragma once
// The keys as speech sees them: runtime key codes sorted into what they mean to the player's
// voice, and the two keys speech keeps for itself while it is on.
#include <cstdint>

#include "runtime/input/key_codes.h"
#include "speech/what_to_say.h"

namespace speech {

// F2 reads the whole screen again; F3 says the time left; F4 and F5 make speech slower and faster.
// Nothing in the game uses them.
inline constexpr int32_t repeat_screen_key = rt::key::f1 + 256;
inline constexpr int32_t time_left_key = rt::key::f1 + 2 * 256;
inline constexpr int32_t slower_key = rt::key::f1 + 3 * 256;
inline constexpr int32_t faster_key = rt::key::f1 + 4 * 256;

KeyInput speech_key(int32_t code);

// Whether speech takes the key away from the program.
bool kept_for_speech(int32_t code);

}  // namespace speech
