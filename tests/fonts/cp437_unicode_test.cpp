/*
 * Checks the CP437-to-Unicode mapping from three sides: the printable codes against the C
 * library's IBM437 converter, the control range and codes 127 and 255 against fixed glyphs, and
 * every code's UTF-8 against its code point through a hand-written decoder. The last test converts
 * whole strings byte by byte.
 */
#include "fonts/cp437_unicode.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <set>
#include <string>

namespace {

// The C library's own IBM437 converter, an independent source for the printable half of the page.
std::string iconv_cp437_to_utf8(uint8_t code) {
    // iconv_open returns (iconv_t)-1 when the pair is unsupported; the empty result then trips the
    // first test's assertion once, instead of failing on every code.
    iconv_t converter = iconv_open("UTF-8", "IBM437");
    if (converter == reinterpret_cast<iconv_t>(-1)) return {};
    char in[1] = {static_cast<char>(code)};
    // Eight bytes hold any UTF-8 sequence, which is at most four bytes long.
    char out[8] = {};
    char* in_ptr = in;
    char* out_ptr = out;
    size_t in_left = 1;
    size_t out_left = sizeof out;
    const size_t done = iconv(converter, &in_ptr, &in_left, &out_ptr, &out_left);
    iconv_close(converter);
    if (done == static_cast<size_t>(-1)) return {};
    // iconv has moved out_ptr past the bytes it wrote, so the range from out to out_ptr is exactly
    // the converted character.
    return std::string(out, out_ptr);
}

TEST(Cp437Unicode, PrintableCodesAgreeWithTheCLibrarysConverter) {
    ASSERT_FALSE(iconv_cp437_to_utf8('A').empty()) << "the C library has no IBM437 converter";
    // Codes 0 to 31, 127 and 255 are left out here; the next test fixes their characters.
    for (int code = 32; code < 255; ++code) {
        if (code == 127) continue;
        EXPECT_EQ(rt::cp437_utf8(static_cast<uint8_t>(code)), iconv_cp437_to_utf8(static_cast<uint8_t>(code)))
            << "code " << code;
    }
}

TEST(Cp437Unicode, ControlRangeShowsTheFontsGlyphs) {
    const struct {
        uint8_t code;
        char32_t code_point;
        const char* utf8;
    } cases[] = {
        {0, U' ', " "},          {1, U'☺', "☺"},  {2, U'☻', "☻"},  {3, U'♥', "♥"},  {7, U'•', "•"},
        {8, U'◘', "◘"},          {10, U'◙', "◙"}, {13, U'♪', "♪"}, {16, U'►', "►"}, {19, U'‼', "‼"},
        {24, U'↑', "↑"},         {27, U'←', "←"}, {28, U'∟', "∟"}, {31, U'▼', "▼"}, {127, U'⌂', "⌂"},
        {255, U'\u00A0', "\u00A0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::cp437_code_point(c.code), c.code_point) << "code " << int(c.code);
        EXPECT_EQ(rt::cp437_utf8(c.code), c.utf8) << "code " << int(c.code);
    }
}

TEST(Cp437Unicode, EveryCodeIsOneWellFormedCharacterAndOnlyTheBlanksRepeat) {
    std::set<char32_t> seen;
    for (int code = 0; code < 256; ++code) {
        const std::string_view text = rt::cp437_utf8(static_cast<uint8_t>(code));
        ASSERT_FALSE(text.empty()) << "code " << code;
        // Decode by hand: the lead byte gives the length, the rest are continuation bytes.
        const auto lead = static_cast<uint8_t>(text[0]);
        // Only lengths one to three are recognised, so a code point above U+FFFF would fail the
        // size check below; ╔ (U+2554, lead 0xE2) takes three bytes.
        const size_t length = lead < 0x80 ? 1 : lead >= 0xE0 ? 3 : 2;
        ASSERT_EQ(text.size(), length) << "code " << code;
        char32_t decoded = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
        for (size_t i = 1; i < length; ++i) {
            ASSERT_EQ(static_cast<uint8_t>(text[i]) & 0xC0, 0x80) << "code " << code;
            // For ☺ (E2 98 BA): 0xE2 & 0x0F = 2, then 2 << 6 | 0x18 = 0x98, then 0x98 << 6 | 0x3A
            // = 0x263A.
            decoded = decoded << 6 | (static_cast<uint8_t>(text[i]) & 0x3F);
        }
        EXPECT_EQ(decoded, rt::cp437_code_point(static_cast<uint8_t>(code))) << "code " << code;
        seen.insert(decoded);
    }
    // 256 codes and 255 distinct characters: one pair shares a character.
    EXPECT_EQ(seen.size(), 255u) << "codes 0 and 32 are both a space; every other code is its own character";
}

TEST(Cp437Unicode, AStringBecomesEachCodesCharacterInTurn) {
    EXPECT_EQ(rt::cp437_to_utf8(""), "");
    EXPECT_EQ(rt::cp437_to_utf8("LOOK"), "LOOK");
    EXPECT_EQ(rt::cp437_to_utf8("A\xC9\x01"), "A╔☺") << "A, a box's double corner, a smiley";
    // The explicit length of 3 keeps the leading NUL in the view instead of ending the string
    // there.
    EXPECT_EQ(rt::cp437_to_utf8(std::string_view("\0\xCD\xBB", 3)), " ═╗") << "blank, double rule, corner";
}

}  // namespace
