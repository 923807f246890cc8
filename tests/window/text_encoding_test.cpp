/*
 * Checks latin1_to_utf8: bytes below 0x80 pass unchanged, each higher byte becomes two UTF-8 bytes
 * (0xE9 to C3 A9), and embedded NUL bytes are kept.
 */
#include "window/text_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(Latin1ToUtf8, AsciiStaysAndHighBytesBecomeTwoBytes) {
    EXPECT_EQ(display::latin1_to_utf8(""), "");
    EXPECT_EQ(display::latin1_to_utf8("Critical Error #1"), "Critical Error #1");
    EXPECT_EQ(display::latin1_to_utf8("caf\xE9"), "caf\xC3\xA9");
    EXPECT_EQ(display::latin1_to_utf8("\x80\xFF"), "\xC2\x80\xC3\xBF");
    EXPECT_EQ(display::latin1_to_utf8(std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
