#pragma once
// The bytes a terminal sends for its keys, turned into runtime key codes: plain characters and
// control characters, Alt as an Escape prefix, the escape sequences of xterm, VTE-based
// terminals, the Linux console and tmux (cursor, editing and function keys, with or without a
// modifier parameter, Shift+Tab), xterm's modified keys and the keyboard protocol that reports
// every press and release with its modifiers (CSI code;modifiers:event u); also the terminal's
// focus reports. No terminal I/O here.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/input/key_modifiers.h"

namespace terminal {

// The keyboard protocol's key numbers, which name the physical key whatever the modifiers make of
// it: a key's Unicode code point unshifted (97 for the A key), or the protocol's own number from
// 57344 up for keys without one. The keys it reports in the older forms (cursor, editing and
// function keys) are numbered above those, by the scan code of their runtime code.
constexpr uint32_t legacy_keys = 0x110000;
constexpr uint32_t protocol_key_space = legacy_keys + 0x100;

enum class KeyAction {
    tap,          // a key pressed with its modifiers held: the terminal reports no release
    press,        // a press (or auto-repeat) from the keyboard protocol: modifiers come as keys
    release,      // a release from the keyboard protocol
    suspend,      // Ctrl+Z: stop the process as the shell's job control does
    protocol_on,  // the terminal answered the keyboard protocol's query: it speaks it
    attributes,   // the terminal answered the device-attributes query (every terminal does)
    focus_in,     // the terminal's window or tab took the keyboard (focus reporting, CSI I)
    focus_out,    // it lost the keyboard: the releases of the keys down go elsewhere (CSI O)
};

struct DecodedKey {
    KeyAction action = KeyAction::tap;
    // The runtime key code of a tap or press. A release has none: it releases whatever its
    // physical key pressed, which the modifiers held now may name otherwise.
    int32_t code = 0;
    rt::KeyModifiers modifiers;  // held around a tap
    uint32_t key = 0;            // the physical key of a press or release: a protocol key number
    bool operator==(const DecodedKey&) const = default;
};

class KeyDecoder {
public:
    // A sequence longer than this is no key: it is dropped rather than waited for, so no more
    // bytes than this are ever held.
    static constexpr size_t longest_sequence = 48;

    // Decodes what it can of the bytes read so far; a sequence cut off at the end is kept for the
    // next call.
    void feed(std::string_view bytes, std::vector<DecodedKey>& out);
    // True while bytes are held that a following byte may complete: the caller waits a short time
    // for more, then calls timeout().
    bool waiting() const { return !pending_.empty(); }
    // The bytes held for a sequence not yet complete; never more than longest_sequence.
    size_t held_bytes() const { return pending_.size(); }
    // No more bytes came: a lone Escape is the Escape key (Alt+Escape after two); anything else
    // held is a cut-off sequence and gives nothing.
    void timeout(std::vector<DecodedKey>& out);
    // Once the keyboard protocol is switched on, sequences are presses and releases of their own;
    // while it is off, a release sequence (a terminal left reporting them) is no key.
    void set_protocol(bool on) { protocol_ = on; }

private:
    std::string pending_;
    bool protocol_ = false;
};

}  // namespace terminal
