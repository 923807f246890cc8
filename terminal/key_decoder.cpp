#include "terminal/key_decoder.h"

#include "fonts/cp437_unicode.h"
#include "runtime/input/key_codes.h"

namespace terminal {

namespace {

namespace key = rt::key;

constexpr char esc = 0x1B;
constexpr size_t longest_sequence = KeyDecoder::longest_sequence;
// Ctrl+S, the terminal's old "stop output" key, is the Pause key here, since terminals have none.
constexpr uint8_t pause_byte = 0x13;

// The character a Unicode code point types on the page, or 0 when code page 437 has none.
int32_t page_character(char32_t code_point) {
    if (code_point >= 32 && code_point < 127) return static_cast<int32_t>(code_point);
    // 0 and 255 are the font's blank glyphs, whose code points are the space and the no-break space.
    for (int code = 128; code < 255; ++code) {
        if (rt::cp437_code_point(static_cast<uint8_t>(code)) == code_point) return code;
    }
    return code_point == 0x00A0 ? 255 : 0;
}

// A US keyboard types these with Shift held, as the window would report it.
bool shifted_character(int32_t c) {
    static constexpr std::string_view shifted = "~!@#$%^&*()_+{}|:\"<>?";
    return (c >= 'A' && c <= 'Z') || (c < 128 && shifted.find(static_cast<char>(c)) != std::string_view::npos);
}

DecodedKey tap(int32_t code, rt::KeyModifiers modifiers = {}) { return {KeyAction::tap, code, modifiers}; }

// A printable character typed alone.
DecodedKey character_tap(int32_t c) { return tap(c, {shifted_character(c), false, false}); }

// A control character: Ctrl with the key that types it, or the key of its own (Enter, Tab,
// Backspace, Escape). Break, Pause and suspend are the terminal's Ctrl+C, Ctrl+S and Ctrl+Z.
DecodedKey control_tap(uint8_t byte) {
    switch (byte) {
    case 0x00: return tap(' ', {false, true, false});
    case 0x03: return tap(key::break_key);
    case 0x08: return tap(8);
    case 0x09: return tap(9);
    case 0x0A: return tap(13, {false, true, false});
    case 0x0D: return tap(13);
    case pause_byte: return tap(key::pause);
    case 0x1A: return {KeyAction::suspend, 0, {}};
    case 0x1B: return tap(27);
    case 0x1C: return tap('\\', {false, true, false});
    case 0x1D: return tap(']', {false, true, false});
    case 0x1E: return tap('6', {false, true, false});
    case 0x1F: return tap('-', {false, true, false});
    case 0x7F: return tap(8);
    default: return tap('a' + byte - 1, {false, true, false});
    }
}

// The modifiers of a parameter as the terminals send it: 1 + bits for Shift, Alt, Ctrl, and Meta,
// which is Alt too.
rt::KeyModifiers parameter_modifiers(int value) {
    const int bits = value > 1 ? value - 1 : 0;
    return {(bits & 1) != 0, (bits & 4) != 0, (bits & 2) != 0 || (bits & 32) != 0};
}

// A CSI sequence's parameters: fields split by ';', each split by ':'; missing numbers are 0.
struct Parameters {
    bool private_marker = false;  // '?', '>', '<' or '=' before the numbers
    std::vector<std::vector<int>> fields;
    int at(size_t field, size_t part = 0, int absent = 0) const {
        if (field >= fields.size() || part >= fields[field].size()) return absent;
        return fields[field][part];
    }
};

Parameters parse_parameters(std::string_view text) {
    Parameters p;
    if (!text.empty() && (text[0] == '?' || text[0] == '>' || text[0] == '<' || text[0] == '=')) {
        p.private_marker = true;
        text.remove_prefix(1);
    }
    p.fields.emplace_back();
    p.fields.back().push_back(0);
    for (char c : text) {
        if (c == ';') {
            p.fields.emplace_back();
            p.fields.back().push_back(0);
        } else if (c == ':') {
            p.fields.back().push_back(0);
        } else if (c >= '0' && c <= '9') {
            int& n = p.fields.back().back();
            if (n < 10'000'000) n = n * 10 + (c - '0');
        }
    }
    return p;
}

// The key of a "number ~" sequence; 0 for none.
int32_t tilde_key(int number) {
    switch (number) {
    case 1: case 7: return key::home;
    case 2: return key::insert;
    case 3: return key::del;
    case 4: case 8: return key::end;
    case 5: return key::page_up;
    case 6: return key::page_down;
    case 11: case 12: case 13: case 14: case 15: return key::f1 + 256 * (number - 11);
    case 17: case 18: case 19: case 20: case 21: return key::f1 + 256 * (number - 12);
    case 23: return key::f11;
    case 24: return key::f12;
    default: return 0;
    }
}

// The key of a sequence's final letter (CSI or SS3): cursor keys, Home, End, F1 to F4.
int32_t letter_key(char final) {
    switch (final) {
    case 'A': return key::up;
    case 'B': return key::down;
    case 'C': return key::right;
    case 'D': return key::left;
    case 'H': return key::home;
    case 'F': return key::end;
    case 'P': case 'Q': case 'R': case 'S': return key::f1 + 256 * (final - 'P');
    default: return 0;
    }
}

// A Unicode number or one of the protocol's own key numbers: below the numbers this decoder gives
// the legacy keys.
bool key_number(int number) { return number > 0 && number < static_cast<int>(legacy_keys); }

// A key of the keyboard protocol or of xterm's modified keys by its Unicode number (or the
// protocol's numbers for keys without one), as the window reports the same key; 0 for none.
int32_t unicode_key(int number, int shifted, bool shift) {
    if (!key_number(number)) return 0;
    switch (number) {
    case 13: return 13;
    case 9: return 9;
    case 8: case 127: return 8;
    case 27: return 27;
    case 57362: return key::pause;
    case 57441: return key::left_shift;
    case 57447: return key::right_shift;
    case 57442: return key::left_ctrl;
    case 57448: return key::right_ctrl;
    case 57443: return key::left_alt;
    case 57449: return key::right_alt;
    case 57409: return '.';
    case 57410: return '/';
    case 57411: return '*';
    case 57412: return '-';
    case 57413: return '+';
    case 57414: return 13;
    case 57415: return '=';
    case 57417: return key::left;
    case 57418: return key::right;
    case 57419: return key::up;
    case 57420: return key::down;
    case 57421: return key::page_up;
    case 57422: return key::page_down;
    case 57423: return key::home;
    case 57424: return key::end;
    case 57425: return key::insert;
    case 57426: return key::del;
    default: break;
    }
    if (number >= 57399 && number <= 57408) return '0' + (number - 57399);
    if (number >= 57344 && number <= 63743) return 0;  // the protocol's other keys: none of ours
    int code = number;
    if (shift && shifted > 0) code = shifted;
    else if (shift && code >= 'a' && code <= 'z') code -= 32;
    return page_character(static_cast<char32_t>(code));
}

// A key of a sequence, with the physical key it came from (0 for none). While the keyboard
// protocol is on, the event type says press, repeat or release (absent: press), and the modifiers
// come as keys of their own; otherwise the key is a tap with its modifiers, and a release is
// dropped: it is no new press. Ctrl+C is Break, Ctrl+S Pause and Ctrl+Z the suspend, as their
// control characters are.
void sequence_key(int32_t code, uint32_t physical, rt::KeyModifiers modifiers, int event, bool protocol,
                  std::vector<DecodedKey>& out) {
    if (event == 3) {
        if (protocol && physical != 0) out.push_back({KeyAction::release, 0, {}, physical});
        return;
    }
    if (code == 0) return;
    if (modifiers.ctrl && (code == 'c' || code == 'C')) code = key::break_key;
    if (modifiers.ctrl && (code == 's' || code == 'S')) code = key::pause;
    if (modifiers.ctrl && (code == 'z' || code == 'Z')) {
        out.push_back({KeyAction::suspend, 0, {}});
        return;
    }
    if (!protocol) {
        out.push_back(tap(code, modifiers));
        return;
    }
    out.push_back({KeyAction::press, code, {}, physical});
}

// A complete CSI sequence: text between "ESC [" and the final byte.
void csi_sequence(std::string_view text, char final, bool protocol, std::vector<DecodedKey>& out) {
    const Parameters p = parse_parameters(text);
    if (p.private_marker) {
        if (final == 'u' && !text.empty() && text[0] == '?') out.push_back({KeyAction::protocol_on, 0, {}});
        if (final == 'c' && !text.empty() && text[0] == '?') out.push_back({KeyAction::attributes, 0, {}});
        return;
    }
    // Focus reports, whichever the protocol: CSI I and CSI O with no parameters.
    if (text.empty() && (final == 'I' || final == 'O')) {
        out.push_back({final == 'I' ? KeyAction::focus_in : KeyAction::focus_out, 0, {}});
        return;
    }
    const rt::KeyModifiers modifiers = parameter_modifiers(p.at(1, 0, 1));
    // The keyboard protocol adds the event type after the modifiers (1 press, 2 repeat, 3 release).
    const int event = p.at(1, 1);
    if (final == 'Z') {
        out.push_back(tap(9, {true, false, false}));
        return;
    }
    if (final == 'u') {
        const int number = p.at(0);
        const uint32_t physical = key_number(number) ? static_cast<uint32_t>(number) : 0;
        sequence_key(unicode_key(number, p.at(0, 1), modifiers.shift), physical, modifiers, event, protocol, out);
        return;
    }
    if (final == '~' && p.at(0) == 27) {  // xterm's modified keys: 27;modifiers;code~, a press
        sequence_key(unicode_key(p.at(2), 0, false), 0, modifiers, 1, false, out);
        return;
    }
    const int32_t code = final == '~' ? tilde_key(p.at(0)) : letter_key(final);
    sequence_key(code, code != 0 ? legacy_keys + static_cast<uint32_t>(code >> 8) : 0, modifiers, event, protocol, out);
}

// The keypad's keys in application mode: ESC O j to ESC O y, and Enter as ESC O M.
int32_t application_keypad(char final) {
    static constexpr std::string_view keys = "*+,-./0123456789";
    if (final == 'M') return 13;
    if (final >= 'j' && final <= 'y') return keys[final - 'j'];
    return letter_key(final);
}

// The length of a UTF-8 sequence from its first byte, 0 for a byte that cannot start one.
size_t utf8_length(uint8_t first) {
    if (first >= 0xC2 && first <= 0xDF) return 2;
    if (first >= 0xE0 && first <= 0xEF) return 3;
    if (first >= 0xF0 && first <= 0xF4) return 4;
    return 0;
}

// Each parser returns how many bytes it consumed: 0 when the key is incomplete and more bytes are
// waited for.
size_t parse(std::string_view s, bool protocol, std::vector<DecodedKey>& out);

// After "ESC [": parameters, intermediates, the final byte. A byte out of place ends the sequence
// there, giving nothing.
size_t csi(std::string_view s, bool protocol, std::vector<DecodedKey>& out) {
    size_t i = 2;
    if (s.size() > 2 && s[2] == '[') {  // the Linux console's F1 to F5: ESC [ [ A to E
        if (s.size() < 4) return 0;
        if (s[3] >= 'A' && s[3] <= 'E') out.push_back(tap(key::f1 + 256 * (s[3] - 'A')));
        return 4;
    }
    while (i < s.size() && i < longest_sequence) {
        const uint8_t c = static_cast<uint8_t>(s[i]);
        if (c >= 0x40 && c <= 0x7E) {
            csi_sequence(s.substr(2, i - 2), static_cast<char>(c), protocol, out);
            return i + 1;
        }
        if (c < 0x20 || c > 0x7E) return i;
        ++i;
    }
    return i >= longest_sequence ? i : 0;
}

size_t escape(std::string_view s, bool protocol, std::vector<DecodedKey>& out) {
    if (s.size() < 2) return 0;
    if (s[1] == '[') return csi(s, protocol, out);
    if (s[1] == 'O') {
        if (s.size() < 3) return 0;
        const int32_t code = application_keypad(s[2]);
        if (code != 0) out.push_back(tap(code));
        return 3;
    }
    // Two Escapes before a third are Alt+Escape: Alt does not stack, so a held Escape key's
    // repeats neither pile up unread nor nest the parse deeper with every one.
    if (s[1] == esc && s.size() > 2 && s[2] == esc) {
        out.push_back(tap(27, {false, false, true}));
        return 2;
    }
    // Alt: the key after the Escape, with Alt held.
    std::vector<DecodedKey> keys;
    const size_t rest = parse(s.substr(1), protocol, keys);
    if (rest == 0) return 0;
    for (DecodedKey& k : keys) {
        if (k.action == KeyAction::tap && k.code != key::break_key && k.code != key::pause) k.modifiers.alt = true;
        out.push_back(k);
    }
    return rest + 1;
}

size_t parse(std::string_view s, bool protocol, std::vector<DecodedKey>& out) {
    const uint8_t first = static_cast<uint8_t>(s[0]);
    if (first == esc) return escape(s, protocol, out);
    if (first < 0x20 || first == 0x7F) {
        out.push_back(control_tap(first));
        return 1;
    }
    if (first < 0x80) {
        out.push_back(character_tap(first));
        return 1;
    }
    const size_t length = utf8_length(first);
    if (length == 0) return 1;
    if (s.size() < length) {
        for (size_t i = 1; i < s.size(); ++i) {
            if ((static_cast<uint8_t>(s[i]) & 0xC0) != 0x80) return i;
        }
        return 0;
    }
    char32_t point = first & (0xFF >> (length + 1));
    for (size_t i = 1; i < length; ++i) {
        const uint8_t c = static_cast<uint8_t>(s[i]);
        if ((c & 0xC0) != 0x80) return i;
        point = point << 6 | (c & 0x3F);
    }
    if (const int32_t code = page_character(point)) out.push_back(character_tap(code));
    return length;
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, std::vector<DecodedKey>& out) {
    pending_.append(bytes);
    std::string_view rest = pending_;
    while (!rest.empty()) {
        const size_t step = parse(rest, protocol_, out);
        if (step == 0) break;
        rest.remove_prefix(step);
    }
    pending_.erase(0, pending_.size() - rest.size());
}

void KeyDecoder::timeout(std::vector<DecodedKey>& out) {
    if (pending_ == "\x1b") out.push_back(tap(27));
    if (pending_ == "\x1b\x1b") out.push_back(tap(27, {false, false, true}));
    pending_.clear();
}

}  // namespace terminal
