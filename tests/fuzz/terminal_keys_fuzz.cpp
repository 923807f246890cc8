// Arbitrary bytes from the terminal into the key decoder, in reads whose sizes and the pauses
// between them come from the input. A pause longer than the Escape wait times the decoder out, as
// the front end's poll does. Besides what the sanitizers catch, the decoder must hold no more than
// its longest sequence, give the same keys whether the bytes came in those reads, in one read
// between pauses or byte by byte, read a printable character outside any sequence as its own key,
// hold nothing once timed out, name only keys the runtime knows, and give presses and releases
// only while the keyboard protocol is on, each naming its physical key; every tap's key events
// release exactly what they press, and once the protocol's presses and releases are taken through
// the physical keys down as the front end does, no code is left held that those keys do not still
// hold, nor any at all once the terminal reports the keyboard gone elsewhere (focus out), whose
// reports carry no key.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/input/key_codes.h"
#include "runtime/input/key_table.h"
#include "runtime/input/physical_keys.h"
#include "terminal/key_decoder.h"
#include "terminal/key_events.h"

namespace {

using terminal::DecodedKey;
using terminal::KeyAction;
using terminal::KeyDecoder;

[[noreturn]] void fail(const char* what, int32_t code = 0) {
    std::fprintf(stderr, "%s (code %d)\n", what, static_cast<int>(code));
    std::abort();
}

// Characters, extended keys that have a row with a scan code in the key table, and the modifier,
// Pause and Break keys.
bool known_code(int32_t code) {
    if (code >= 1 && code <= 255) return true;
    if (code >= 256 && code <= 0xFFFF) {
        return code % 256 == 0 && rt::key_table[rt::extended_rows + static_cast<size_t>(code >> 8)].scan != 0;
    }
    switch (code) {
    case rt::key::left_shift: case rt::key::right_shift:
    case rt::key::left_ctrl: case rt::key::right_ctrl:
    case rt::key::left_alt: case rt::key::right_alt:
    case rt::key::pause: case rt::key::break_key: return true;
    default: return false;
    }
}

// One read: its bytes, and whether a pause longer than the Escape wait came before it.
struct Read {
    std::string_view bytes;
    bool after_pause = false;
};

// After the first byte (the keyboard protocol on or off) the input is reads, each a header byte
// (length 1 to 32 in the low five bits, the pause in the top bit) and its bytes.
std::vector<Read> reads_of(std::string_view input) {
    std::vector<Read> reads;
    while (!input.empty()) {
        const auto header = static_cast<uint8_t>(input[0]);
        input.remove_prefix(1);
        const size_t length = std::min<size_t>((header & 0x1F) + 1u, input.size());
        reads.push_back({input.substr(0, length), (header & 0x80) != 0});
        input.remove_prefix(length);
    }
    return reads;
}

void feed(KeyDecoder& decoder, std::string_view bytes, std::vector<DecodedKey>& out) {
    decoder.feed(bytes, out);
    if (decoder.held_bytes() > KeyDecoder::longest_sequence) fail("the decoder holds more than its longest sequence");
}

void finish(KeyDecoder& decoder, std::vector<DecodedKey>& out) {
    decoder.timeout(out);
    if (decoder.waiting()) fail("the decoder still waits after a timeout");
}

// The reads as they came. A read that starts outside any sequence with a printable character has
// that character read alone first: it must be that character's key, with neither Ctrl nor Alt.
std::vector<DecodedKey> decode_reads(const std::vector<Read>& reads, bool protocol) {
    KeyDecoder decoder;
    decoder.set_protocol(protocol);
    std::vector<DecodedKey> out;
    for (const Read& read : reads) {
        if (read.after_pause) finish(decoder, out);
        std::string_view bytes = read.bytes;
        if (!decoder.waiting() && !bytes.empty() && bytes[0] >= 0x20 && bytes[0] < 0x7F) {
            std::vector<DecodedKey> alone;
            feed(decoder, bytes.substr(0, 1), alone);
            if (alone.size() != 1 || alone[0].action != KeyAction::tap || alone[0].code != bytes[0] ||
                alone[0].modifiers.ctrl || alone[0].modifiers.alt) {
                fail("a printable character outside a sequence is not its own key", bytes[0]);
            }
            out.push_back(alone[0]);
            bytes.remove_prefix(1);
        }
        feed(decoder, bytes, out);
    }
    finish(decoder, out);
    return out;
}

// The bytes between two pauses in one read each, or every byte in a read of its own.
std::vector<DecodedKey> decode_joined(const std::vector<Read>& reads, bool protocol, bool byte_by_byte) {
    KeyDecoder decoder;
    decoder.set_protocol(protocol);
    std::vector<DecodedKey> out;
    std::string joined;
    const auto flush = [&] {
        if (byte_by_byte) {
            for (char c : joined) feed(decoder, std::string_view(&c, 1), out);
        } else {
            feed(decoder, joined, out);
        }
        joined.clear();
    };
    for (const Read& read : reads) {
        if (read.after_pause) {
            flush();
            finish(decoder, out);
        }
        joined.append(read.bytes);
    }
    flush();
    finish(decoder, out);
    return out;
}

void check_keys(const std::vector<DecodedKey>& keys, bool protocol) {
    rt::PhysicalKeys down(terminal::protocol_key_space);
    // The codes the runtime holds: a press holds its code once however often it repeats (and two
    // physical keys may share one), a release lets it go.
    std::set<int32_t> held;
    const auto release_all = [&] {
        for (const int32_t code : down.release_all()) held.erase(code);
    };
    for (const DecodedKey& key : keys) {
        if (key.action == KeyAction::focus_in || key.action == KeyAction::focus_out) {
            if (key.code != 0 || key.key != 0) fail("a focus report carries a key", key.code);
            if (key.action == KeyAction::focus_out) {
                release_all();
                if (!held.empty()) fail("a key left held after focus out", *held.begin());
            }
            continue;
        }
        if (key.action != KeyAction::tap && key.action != KeyAction::press && key.action != KeyAction::release) continue;
        if (key.action != KeyAction::release && !known_code(key.code)) fail("a key the runtime does not know", key.code);
        if (key.action != KeyAction::tap) {
            if (!protocol) fail("a press or release without the keyboard protocol", key.code);
            if (key.key == 0 || key.key >= terminal::protocol_key_space) fail("no physical key", static_cast<int32_t>(key.key));
        }
        std::set<int32_t> tapped;
        for (const terminal::KeyEvent& event : terminal::key_events(key, down)) {
            if (event.press) held.insert(event.code);
            else held.erase(event.code);
            if (key.action != KeyAction::tap) continue;
            if (event.press && !tapped.insert(event.code).second) fail("a tap presses a key it already holds", event.code);
            if (!event.press && tapped.erase(event.code) == 0) fail("a tap releases a key it does not hold", event.code);
        }
        if (!tapped.empty()) fail("a tap leaves a key held", *tapped.begin());
    }
    release_all();
    if (!held.empty()) fail("a key left held that no physical key holds", *held.begin());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool protocol = (data[0] & 1) != 0;
    const std::vector<Read> reads = reads_of(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    const std::vector<DecodedKey> keys = decode_reads(reads, protocol);
    if (decode_joined(reads, protocol, false) != keys) fail("one read between pauses gives other keys");
    if (decode_joined(reads, protocol, true) != keys) fail("byte by byte gives other keys");
    check_keys(keys, protocol);
    return 0;
}
