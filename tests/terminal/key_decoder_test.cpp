/*
 * Checks that KeyDecoder turns terminal input bytes into DecodedKey values. With the protocol off
 * it gives taps with the runtime's key codes; with the keyboard protocol on it gives presses and
 * releases of physical keys; in both it gives non-key entries for query replies, focus reports and
 * suspend. Most tests use decode, which feeds a whole string to a fresh decoder and calls timeout
 * only while it is still waiting, so a trailing lone Escape resolves as it would when the wait
 * runs out. Other tests feed byte by byte or in two reads, to show that partial sequences are held
 * across feed calls and that held_bytes stays bounded.
 */
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace terminal {
namespace {

// A local mirror of the modifier set, in the order shift, ctrl, alt, so rows can read tap('Z',
// shift); tap copies the three flags in that same order.
struct Mods {
    bool shift, ctrl, alt;
};
constexpr Mods none{false, false, false};
constexpr Mods shift{true, false, false};
constexpr Mods ctrl{false, true, false};
constexpr Mods alt{false, false, true};
constexpr Mods ctrl_shift{true, true, false};
constexpr Mods alt_shift{true, false, true};

// An expected legacy tap: the action is tap, the code is the runtime key code, and the physical
// key number is left at its default because taps carry none.
DecodedKey tap(int32_t code, Mods m = none) { return {KeyAction::tap, code, {m.shift, m.ctrl, m.alt}}; }
// The protocol's presses and releases carry the physical key: its key number (Unicode unshifted,
// or the protocol's own), or 0x110000 plus the scan code for the cursor, editing and function keys.
DecodedKey press(uint32_t key, int32_t code) { return {KeyAction::press, code, {}, key}; }
// A release carries only the physical key number; its code is 0, since the code to release is the
// one its press recorded, which key_events_test relies on.
DecodedKey release(uint32_t key) { return {KeyAction::release, 0, {}, key}; }

// A fresh decoder per call keeps rows independent. Bytes still held at the end, such as a lone
// "\x1b", are flushed by timeout; without that call a lone Escape would give no key at all.
std::vector<DecodedKey> decode(const std::string& bytes, bool protocol = false) {
    KeyDecoder decoder;
    decoder.set_protocol(protocol);
    std::vector<DecodedKey> out;
    decoder.feed(bytes, out);
    if (decoder.waiting()) decoder.timeout(out);
    return out;
}

// terminal only labels the failure message; it plays no part in decoding.
struct Row {
    const char* terminal;
    std::string bytes;
    DecodedKey key;  // nothing decoded when empty
};

// The row's bytes give its one key, or no key at all.
void expect_row(const Row& row, bool protocol) {
    const std::vector<DecodedKey> keys = decode(row.bytes, protocol);
    // A default DecodedKey is the row's sign for "no key expected", so no row can expect a
    // default-valued key itself.
    if (row.key == DecodedKey{}) {
        EXPECT_TRUE(keys.empty()) << row.terminal;
        return;
    }
    // ASSERT rather than EXPECT, so keys[0] is never read from an empty vector.
    ASSERT_EQ(keys.size(), 1u) << row.terminal;
    EXPECT_EQ(keys[0], row.key) << row.terminal << ": got code " << keys[0].code;
}

// Key codes as the runtime's key table names them: characters are themselves, extended keys
// their scan code times 256 (F1 0x3B00 ... F10 0x4400, F11 0x8500, F12 0x8600, Up 0x4800,
// Down 0x5000, Left 0x4B00, Right 0x4D00, Home 0x4700, End 0x4F00, Page Up 0x4900,
// Page Down 0x5100, Insert 0x5200, Delete 0x5300); Break 100318, Pause 100019.
const Row rows[] = {
    {"any", "a", tap('a')},
    {"any", "Z", tap('Z', shift)},
    {"any", "7", tap('7')},
    {"any", "!", tap('!', shift)},
    {"any", ",", tap(',')},
    {"any", "\"", tap('"', shift)},
    {"any", " ", tap(' ')},
    {"any", "\r", tap(13)},
    {"any", "\t", tap(9)},
    {"xterm, VTE, console", "\x7f", tap(8)},
    {"Backspace as ^H", "\x08", tap(8)},
    {"any", "\x01", tap('a', ctrl)},
    {"any", "\x1a" "", DecodedKey{KeyAction::suspend, 0, {}}},
    {"any: Ctrl+C is Break", "\x03", tap(100318)},
    {"any: Ctrl+S is Pause", "\x13", tap(100019)},
    {"any: Ctrl+J", "\n", tap(13, ctrl)},
    {"any: Ctrl+]", "\x1d", tap(']', ctrl)},
    {"lone Escape", "\x1b", tap(27)},
    {"Alt+letter", "\x1bx", tap('x', alt)},
    {"Alt+capital", "\x1bX", tap('X', alt_shift)},
    {"Alt+digit", "\x1b" "5", tap('5', alt)},
    {"Alt+Ctrl+A", "\x1b\x01", tap('a', {false, true, true})},
    {"Alt+Escape", "\x1b\x1b", tap(27, alt)},
    {"Shift+Tab", "\x1b[Z", tap(9, shift)},
    {"xterm Up", "\x1b[A", tap(0x4800)},
    {"xterm Down", "\x1b[B", tap(0x5000)},
    {"xterm Right", "\x1b[C", tap(0x4D00)},
    {"xterm Left", "\x1b[D", tap(0x4B00)},
    {"application cursor Up", "\x1bOA", tap(0x4800)},
    {"xterm Home", "\x1b[H", tap(0x4700)},
    {"xterm End", "\x1b[F", tap(0x4F00)},
    {"VTE Home", "\x1bOH", tap(0x4700)},
    {"VTE End", "\x1bOF", tap(0x4F00)},
    {"console/tmux Home", "\x1b[1~", tap(0x4700)},
    {"console/tmux End", "\x1b[4~", tap(0x4F00)},
    {"rxvt Home", "\x1b[7~", tap(0x4700)},
    {"rxvt End", "\x1b[8~", tap(0x4F00)},
    {"Insert", "\x1b[2~", tap(0x5200)},
    {"Delete", "\x1b[3~", tap(0x5300)},
    {"Page Up", "\x1b[5~", tap(0x4900)},
    {"Page Down", "\x1b[6~", tap(0x5100)},
    {"xterm F1", "\x1bOP", tap(0x3B00)},
    {"xterm F2", "\x1bOQ", tap(0x3C00)},
    {"xterm F3", "\x1bOR", tap(0x3D00)},
    {"xterm F4", "\x1bOS", tap(0x3E00)},
    {"rxvt F1", "\x1b[11~", tap(0x3B00)},
    {"F5", "\x1b[15~", tap(0x3F00)},
    {"F6", "\x1b[17~", tap(0x4000)},
    {"F7", "\x1b[18~", tap(0x4100)},
    {"F8", "\x1b[19~", tap(0x4200)},
    {"F9", "\x1b[20~", tap(0x4300)},
    {"F10", "\x1b[21~", tap(0x4400)},
    {"F11", "\x1b[23~", tap(0x8500)},
    {"F12", "\x1b[24~", tap(0x8600)},
    {"Linux console F1", "\x1b[[A", tap(0x3B00)},
    {"Linux console F5", "\x1b[[E", tap(0x3F00)},
    {"xterm Ctrl+Up", "\x1b[1;5A", tap(0x4800, ctrl)},
    {"xterm Shift+Right", "\x1b[1;2C", tap(0x4D00, shift)},
    {"xterm Alt+Left", "\x1b[1;3D", tap(0x4B00, alt)},
    {"xterm Ctrl+Shift+Home", "\x1b[1;6H", tap(0x4700, ctrl_shift)},
    {"xterm Ctrl+F1", "\x1b[1;5P", tap(0x3B00, ctrl)},
    {"xterm Shift+F5", "\x1b[15;2~", tap(0x3F00, shift)},
    {"xterm Ctrl+Delete", "\x1b[3;5~", tap(0x5300, ctrl)},
    {"Alt as Escape before a sequence", "\x1b\x1b[A", tap(0x4800, alt)},
    {"application keypad Enter", "\x1bOM", tap(13)},
    {"application keypad 5", "\x1bOu", tap('5')},
    {"xterm modified keys Ctrl+Shift+A", "\x1b[27;6;65~", tap('A', ctrl_shift)},
    {"xterm modified keys Ctrl+C", "\x1b[27;5;99~", tap(100318, ctrl)},
    {"xterm modified keys Ctrl+S is Pause", "\x1b[27;5;115~", tap(100019, ctrl)},
    {"UTF-8 e acute is code 130", "\xc3\xa9", tap(130)},
    {"UTF-8 pound sign is code 156", "\xc2\xa3", tap(156)},
    {"UTF-8 box corner is code 201", "\xe2\x95\x94", tap(201)},
};

// Every row of the table is decoded with the protocol off. Examples: "\x1b[1;5A" gives Up, 0x4800,
// with ctrl, and "\x1b\x1b[A" gives Up with alt, because the leading Escape adds Alt to the
// sequence after it.
TEST(KeyDecoder, CommonTerminalSequencesGiveTheWindowsKeyCodes) {
    for (const Row& row : rows) expect_row(row, false);
}

// The keyboard protocol: CSI number[:shifted];modifiers[:event] u, and the legacy forms with an
// event type after the modifiers; modifier keys are keys of their own.
const Row protocol_rows[] = {
    {"press a", "\x1b[97u", press(97, 'a')},
    {"press a, event 1", "\x1b[97;1:1u", press(97, 'a')},
    {"repeat a", "\x1b[97;1:2u", press(97, 'a')},
    {"release a", "\x1b[97;1:3u", release(97)},
    {"Shift+a with its shifted key", "\x1b[97:65;2u", press(97, 'A')},
    {"Shift+a without it", "\x1b[97;2u", press(97, 'A')},
    {"Shift+a released: the A key", "\x1b[97:65;2:3u", release(97)},
    {"Shift+1 as !", "\x1b[49:33;2u", press(49, '!')},
    {"Enter", "\x1b[13u", press(13, 13)},
    {"Enter released", "\x1b[13;1:3u", release(13)},
    {"Tab", "\x1b[9u", press(9, 9)},
    {"Backspace", "\x1b[127u", press(127, 8)},
    {"Escape", "\x1b[27u", press(27, 27)},
    {"left Shift", "\x1b[57441;2u", press(57441, 100304)},
    {"left Shift released", "\x1b[57441;1:3u", release(57441)},
    {"right Shift", "\x1b[57447;2u", press(57447, 100303)},
    {"left Ctrl", "\x1b[57442;5u", press(57442, 100306)},
    {"right Ctrl", "\x1b[57448;5u", press(57448, 100305)},
    {"left Alt", "\x1b[57443;3u", press(57443, 100308)},
    {"right Alt", "\x1b[57449;3u", press(57449, 100307)},
    {"Pause key", "\x1b[57362u", press(57362, 100019)},
    {"Ctrl+C is Break", "\x1b[99;5u", press(99, 100318)},
    {"Ctrl+C released: the C key", "\x1b[99;5:3u", release(99)},
    {"Ctrl+S is Pause, as its control character", "\x1b[115;5u", press(115, 100019)},
    {"Ctrl+Shift+S is Pause", "\x1b[115:83;6u", press(115, 100019)},
    {"Ctrl+S released: the S key", "\x1b[115;5:3u", release(115)},
    {"Ctrl+Z released: the Z key", "\x1b[122;5:3u", release(122)},
    {"Ctrl+a", "\x1b[97;5u", press(97, 'a')},
    {"keypad 7", "\x1b[57406u", press(57406, '7')},
    {"keypad Enter", "\x1b[57414u", press(57414, 13)},
    {"keypad Up", "\x1b[57419u", press(57419, 0x4800)},
    {"Up pressed", "\x1b[A", press(0x110048, 0x4800)},
    {"Up released", "\x1b[1;1:3A", release(0x110048)},
    {"Ctrl+Up released", "\x1b[1;5:3A", release(0x110048)},
    {"F1 released", "\x1b[1;1:3P", release(0x11003B)},
    {"F5 pressed", "\x1b[15~", press(0x11003F, 0x3F00)},
    {"F5 released", "\x1b[15;1:3~", release(0x11003F)},
    {"Delete repeated", "\x1b[3;1:2~", press(0x110053, 0x5300)},
    {"Home as 1~ released", "\x1b[1;1:3~", release(0x110047)},
    {"Home as 7~ released: the same key", "\x1b[7;1:3~", release(0x110047)},
    {"Shift+Tab", "\x1b[9;2u", press(9, 9)},
    {"Caps Lock is no key of ours", "\x1b[57358u", DecodedKey{}},
    {"its release is left to the front end, which saw no press", "\x1b[57358;1:3u", release(57358)},
    {"no key number", "\x1b[0:65;2u", DecodedKey{}},
    {"a number beyond Unicode", "\x1b[1114112:65;2u", DecodedKey{}},
    {"its release", "\x1b[1114112;1:3u", DecodedKey{}},
    {"an unknown ~ key released", "\x1b[99;1:3~", DecodedKey{}},
};

// The same row check with the protocol on. A press's code follows its modifiers (97 with Shift
// gives 'A'; 99 with Ctrl gives Break 100318), while its release is just the key number with code
// 0.
TEST(KeyDecoder, KeyboardProtocolReportsPressesAndReleases) {
    for (const Row& row : protocol_rows) expect_row(row, true);
}

// Presses and repeats still become taps; only the release event type is dropped, and this holds
// for u, cursor and ~ forms alike.
TEST(KeyDecoder, WithoutTheProtocolAReleaseIsNoKey) {
    // A terminal left reporting releases by another program: presses and repeats are taps, the
    // releases give nothing (they are no second tap of the key).
    const Row rows[] = {
        {"press a", "\x1b[97;1:1u", tap('a')},
        {"repeat a", "\x1b[97;1:2u", tap('a')},
        {"release a", "\x1b[97;1:3u", DecodedKey{}},
        {"Shift+a released", "\x1b[97:65;2:3u", DecodedKey{}},
        {"Up released", "\x1b[1;1:3A", DecodedKey{}},
        {"F5 released", "\x1b[15;1:3~", DecodedKey{}},
        {"left Shift released", "\x1b[57441;1:3u", DecodedKey{}},
        {"Ctrl+Z released", "\x1b[122;5:3u", DecodedKey{}},
        {"Alt+a released", "\x1b\x1b[97;1:3u", DecodedKey{}},
    };
    // Protocol off here, which is what turns these rows into taps or nothing.
    for (const Row& row : rows) expect_row(row, false);
}

// decode defaults to protocol off, yet the reply to the protocol query still comes out as a
// protocol_on entry, and both device attribute forms come out as attributes.
TEST(KeyDecoder, RepliesToTheQueriesAreNoKeys) {
    const DecodedKey protocol_on{KeyAction::protocol_on, 0, {}};
    const DecodedKey attributes{KeyAction::attributes, 0, {}};
    EXPECT_EQ(decode("\x1b[?15u"), std::vector<DecodedKey>{protocol_on});
    EXPECT_EQ(decode("\x1b[?62;22c"), std::vector<DecodedKey>{attributes});
    EXPECT_EQ(decode("\x1b[?6c"), std::vector<DecodedKey>{attributes});
}

TEST(KeyDecoder, FocusReportsAreNoKeys) {
    // Focus reporting (mode 1004): CSI I when the terminal takes the keyboard, CSI O when it loses
    // it, the same with the keyboard protocol on or off, whole or byte by byte.
    const DecodedKey in{KeyAction::focus_in, 0, {}};
    // For each row the test decodes the bytes both whole and one byte at a time, so the result
    // must not depend on how the reads are cut.
    const DecodedKey out{KeyAction::focus_out, 0, {}};
    const struct {
        const char* what;
        std::string bytes;
        std::vector<DecodedKey> keys;
    } rows[] = {
        {"focus in", "\x1b[I", {in}},
        {"focus out", "\x1b[O", {out}},
        {"between keys", "a\x1b[O\x1b[Ib", {tap('a'), out, in, tap('b')}},
        {"after an Escape", "\x1b\x1b[O", {out}},
        {"with a parameter it is no report", "\x1b[1O\x1b[2;5I", {}},
        {"the keypad's SS3 form is no report", "\x1bOI", {}},
    };
    // Each row is checked with the protocol both off and on.
    for (const bool protocol : {false, true}) {
        for (const auto& row : rows) {
            EXPECT_EQ(decode(row.bytes, protocol), row.keys) << row.what << ", protocol " << protocol;
            KeyDecoder decoder;
            decoder.set_protocol(protocol);
            std::vector<DecodedKey> keys;
            for (char c : row.bytes) decoder.feed(std::string(1, c), keys);
            // timeout is called even when nothing is held. Rows that end on a complete report
            // still match, so a timeout with nothing pending adds no entry.
            decoder.timeout(keys);
            EXPECT_EQ(keys, row.keys) << row.what << " byte by byte, protocol " << protocol;
        }
    }
}

TEST(KeyDecoder, UnknownAndCutOffSequencesGiveNothing) {
    // Every string here is cut off, unknown, or a malformed or unmapped UTF-8 sequence. decode
    // ends with timeout, so a held prefix such as "\x1b[" is dropped rather than read as Escape
    // plus '['.
    for (const std::string bytes : {"\x1b[", "\x1b[1;5", "\x1bO", "\x1b[99~", "\x1b[1;5X", "\x1b[?1;2$y", "\xc3", "\xe2\x95",
                                    "\x80", "\xff", "\x1b[200~", "\x1b[57376u", "\xe2\x82\xac"}) {
        EXPECT_TRUE(decode(bytes).empty()) << "bytes of length " << bytes.size();
    }
    // A sequence that never ends is given up after a bounded length, and what follows is read.
    std::string endless = "\x1b[" + std::string(100, '1') + "q";
    const std::vector<DecodedKey> keys = decode(endless);
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.back(), tap('q'));
}

TEST(KeyDecoder, RepeatedEscapesAreReadAsTheyCome) {
    // A held Escape key repeats faster than the Escape wait: each pair is Alt+Escape at once, as
    // two Escapes are after the wait, and at most the last lone one is held.
    const struct {
        std::string bytes;
        std::vector<DecodedKey> keys;
    } rows[] = {
        {"\x1b\x1b\x1b", {tap(27, alt), tap(27)}},
        {"\x1b\x1b\x1b\x1b", {tap(27, alt), tap(27, alt)}},
        {"\x1b\x1b\x1b[A", {tap(27, alt), tap(0x4800)}},
        {"\x1b\x1b\x1b\x1bx", {tap(27, alt), tap('x', alt)}},
    };
    // Each row is checked whole and byte by byte; both ways must give the same keys.
    for (const auto& row : rows) {
        EXPECT_EQ(decode(row.bytes), row.keys) << "bytes of length " << row.bytes.size();
        KeyDecoder decoder;
        std::vector<DecodedKey> out;
        for (char c : row.bytes) decoder.feed(std::string(1, c), out);
        decoder.timeout(out);
        EXPECT_EQ(out, row.keys) << "byte by byte, bytes of length " << row.bytes.size();
    }
    // Trace: the first two Escapes are held, because a third byte of '[' would make them Alt plus
    // a sequence. The third Escape settles the first pair as Alt+Escape and is held alone, and the
    // fourth makes two held again. After 1000 Escapes, 499 pairs are out and 2 bytes are held, so
    // a held key never grows the buffer.
    KeyDecoder decoder;
    std::vector<DecodedKey> out;
    for (int i = 0; i < 1000; ++i) decoder.feed("\x1b", out);
    EXPECT_EQ(out.size(), 499u);
    EXPECT_EQ(decoder.held_bytes(), 2u);
}

// The first read ends inside a CSI sequence, so nothing comes out and waiting() is true until the
// second read completes it as Ctrl+Up.
TEST(KeyDecoder, ASequenceSplitAcrossReadsIsJoined) {
    KeyDecoder decoder;
    std::vector<DecodedKey> out;
    decoder.feed("\x1b[1", out);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(decoder.waiting());
    decoder.feed(";5A", out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], tap(0x4800, ctrl));
    EXPECT_FALSE(decoder.waiting());
}

// The carriage return cannot belong to the CSI sequence begun by "\x1b[1". That sequence is
// dropped, and the return is read as Enter, followed by 'b'.
TEST(KeyDecoder, AByteOutOfPlaceEndsASequenceAndIsReadAsItself) {
    const std::vector<DecodedKey> keys = decode("\x1b[1\rb");
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], tap(13));
    EXPECT_EQ(keys[1], tap('b'));
}

// All keys in one read come out in input order, with the cursor key among plain characters.
TEST(KeyDecoder, SeveralKeysInOneRead) {
    const std::vector<DecodedKey> keys = decode("go\x1b[Dx\r");
    const std::vector<DecodedKey> expected = {tap('g'), tap('o'), tap(0x4B00), tap('x'), tap(13)};
    EXPECT_EQ(keys, expected);
}

}  // namespace
}  // namespace terminal
