/*
 * Sorts runtime key codes for speech: the four speech keys first, then 8 as backspace, 13 as enter
 * and 32 to 126 as a character carrying that byte; any other code is other.
 */
#include "speech/speech_keys.h"

namespace speech {

KeyInput speech_key(int32_t code) {
    if (code == repeat_screen_key) return {SpeechKey::repeat_screen, 0};
    if (code == time_left_key) return {SpeechKey::time_left, 0};
    if (code == slower_key) return {SpeechKey::slower, 0};
    if (code == faster_key) return {SpeechKey::faster, 0};
    if (code == 8) return {SpeechKey::backspace, 0};
    if (code == 13) return {SpeechKey::enter, 0};
    if (code >= 32 && code <= 126) return {SpeechKey::character, static_cast<char>(code)};
    return {SpeechKey::other, 0};
}

// Backspace, enter and characters still reach the program; only the four speech keys are taken.
bool kept_for_speech(int32_t code) {
    return code == repeat_screen_key || code == time_left_key || code == slower_key || code == faster_key;
}

}  // namespace speech
