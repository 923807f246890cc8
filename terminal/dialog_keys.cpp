/*
 * Maps a decoded runtime key code to the message box's dialog keys: Y and N in either case answer,
 * Enter (13) and space activate, Escape (27) cancels, and Tab, Shift+Tab and the arrows move
 * between choices.
 */
#include "terminal/dialog_keys.h"

#include "runtime/input/key_codes.h"

namespace terminal {

rt::DialogKey dialog_key_for_code(int32_t code, rt::KeyModifiers modifiers) {
    using rt::DialogKey;
    switch (code) {
    case 'y': case 'Y': return DialogKey::yes;
    case 'n': case 'N': return DialogKey::no;
    case 13: case ' ': return DialogKey::activate;
    case 27: return DialogKey::cancel;
    case 9: return modifiers.shift ? DialogKey::previous : DialogKey::next;
    case rt::key::right: return DialogKey::next;
    case rt::key::left: return DialogKey::previous;
    default: return DialogKey::other;
    }
}

}  // namespace terminal
