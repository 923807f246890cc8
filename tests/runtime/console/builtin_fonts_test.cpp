// The built-in fonts and palettes against the ROM bytes and the standard colour values.
#include <gtest/gtest.h>

#include "fonts/builtin_fonts.h"
#include "fonts/default_palettes.h"

namespace {

// Each test starts with the built-in font and palette tables loaded, and reads glyphs back through
// row.
class BuiltinTables : public ::testing::Test {
protected:
    void SetUp() override {
        rt::load_builtin_fonts();
        rt::load_default_palettes();
    }
    // A glyph row as eight characters, '#' for foreground pixels.
    static std::string row(const uint8_t* glyph, int r) {
        std::string text;
        // A glyph holds one byte per pixel, eight per row, so row r starts at r * 8. '?' marks any
        // value other than 255 or 0, so a partly set pixel fails every comparison.
        for (int x = 0; x < 8; ++x) text += glyph[r * 8 + x] == 255 ? '#' : glyph[r * 8 + x] == 0 ? '.' : '?';
        return text;
    }
};

TEST_F(BuiltinTables, MetricsOfEveryBuiltInFont) {
    struct Case {
        uint32_t font;
        int32_t width, height;
    };
    // Fonts 8, 14 and 16 are 8 pixels wide, each with its own height. The odd number after each
    // has the same height at 16 pixels wide.
    for (const Case& c : {Case{8, 8, 8}, Case{9, 16, 8}, Case{14, 8, 14}, Case{15, 16, 14}, Case{16, 8, 16}, Case{17, 16, 16}}) {
        const rt::FontMetrics m = rt::builtin_font_metrics(c.font);
        EXPECT_EQ(m.width, c.width) << c.font;
        EXPECT_EQ(m.height, c.height) << c.font;
        // Every built-in font reports flags 16.
        EXPECT_EQ(m.flags, 16u) << c.font;
        EXPECT_NE(rt::builtin_glyph(c.font, 'A'), nullptr);
    }
    // The numbers around and between the built-in fonts are not fonts and give no glyph.
    for (uint32_t font : {0u, 7u, 10u, 13u, 18u, 32u}) {
        EXPECT_FALSE(rt::is_builtin_font(font)) << font;
        EXPECT_EQ(rt::builtin_glyph(font, 'A'), nullptr);
    }
}

TEST_F(BuiltinTables, The8x8LetterAMatchesTheRom) {
    // 'A' in the ROM: 30 78 CC CC FC CC CC 00.
    const char* expected[8] = {"..##....", ".####...", "##..##..", "##..##..", "######..", "##..##..", "##..##..", "........"};
    const uint8_t* glyph = rt::builtin_glyph(8, 'A');
    for (int r = 0; r < 8; ++r) EXPECT_EQ(row(glyph, r), expected[r]) << r;
    // Font 9 returns the very pointer of the 8 x 8 glyph rather than a table of its own.
    EXPECT_EQ(rt::builtin_glyph(9, 'A'), glyph);
}

TEST_F(BuiltinTables, BlankAndSolidGlyphsInBothFonts) {
    // Codes 0x00, 0x20 and 0xFF are blank in every row, and 0xDB is solid in every row, in both
    // the 8-row and the 16-row font.
    for (uint32_t font : {8u, 16u}) {
        const int height = rt::builtin_font_metrics(font).height;
        for (uint8_t code : {0x00, 0x20, 0xFF}) {
            for (int r = 0; r < height; ++r) EXPECT_EQ(row(rt::builtin_glyph(font, code), r), "........");
        }
        for (int r = 0; r < height; ++r) EXPECT_EQ(row(rt::builtin_glyph(font, 0xDB), r), "########");
    }
}

TEST_F(BuiltinTables, Font14IsRowsOneToFourteenOfThe16RowGlyph) {
    for (int code : {int{'A'}, 0x01, 0xC9}) {
        const uint8_t* tall = rt::builtin_glyph(16, static_cast<uint8_t>(code));
        const uint8_t* medium = rt::builtin_glyph(14, static_cast<uint8_t>(code));
        // Skipping one row of eight bytes drops the tall glyph's row 0. Font 14 therefore reads
        // rows 1 to 14 of the 16-row glyph in place, and font 15 shares the same bytes.
        EXPECT_EQ(medium, tall + 8);
        EXPECT_EQ(rt::builtin_glyph(15, static_cast<uint8_t>(code)), medium);
    }
    // 'A' in the 8 x 16 ROM: 00 00 10 38 6C C6 C6 FE C6 C6 C6 C6 00 00 00 00.
    const uint8_t* a = rt::builtin_glyph(16, 'A');
    // Rows are indexed in the 16-row glyph itself. Row 12 is the first blank row below the letter.
    EXPECT_EQ(row(a, 2), "...#....");
    EXPECT_EQ(row(a, 7), "#######.");
    EXPECT_EQ(row(a, 11), "##...##.");
    EXPECT_EQ(row(a, 12), "........");
}

TEST_F(BuiltinTables, DefaultPaletteHasTheStandardColoursWithOpaqueAlpha) {
    const uint32_t first16[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                  0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    // Each entry is 0xFF000000 OR the colour, which gives opaque alpha in the top byte followed by
    // red, green and blue.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(rt::default_palette_256[i], 0xFF000000u | first16[i]) << i;
    // The grey ramp: 6-bit 0 5 8 11 14 17 20 24 28 32 36 40 45 50 56 63.
    const uint32_t ramp[16] = {0x00, 0x14, 0x20, 0x2D, 0x39, 0x45, 0x51, 0x61, 0x71, 0x82, 0x92, 0xA2, 0xB6, 0xCA, 0xE3, 0xFF};
    // Multiplying by 0x010101 copies the ramp byte into red, green and blue, so 0x14 becomes
    // 0x141414.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(rt::default_palette_256[16 + i], 0xFF000000u | ramp[i] * 0x010101u) << i;
    EXPECT_EQ(rt::default_palette_256[32], 0xFF0000FFu);  // the first ring starts at full blue
    // The last eight entries are opaque black.
    for (int i = 248; i < 256; ++i) EXPECT_EQ(rt::default_palette_256[i], 0xFF000000u) << i;
}

TEST_F(BuiltinTables, DacValuesRoundToTheNearest) {
    // A 6-bit value v becomes v * 255 / 63, rounded to the nearest. For 11 this is about 44.52,
    // which rounds to 45 (0x2D). 21 and 42 land exactly on 0x55 and 0xAA.
    EXPECT_EQ(rt::dac_to_8bit(0), 0x00u);
    EXPECT_EQ(rt::dac_to_8bit(11), 0x2Du);
    EXPECT_EQ(rt::dac_to_8bit(21), 0x55u);
    EXPECT_EQ(rt::dac_to_8bit(42), 0xAAu);
    EXPECT_EQ(rt::dac_to_8bit(63), 0xFFu);
}

TEST_F(BuiltinTables, EgaPaletteFromItsBits) {
    // Indexes 1, 2 and 4 each give one channel at 0xAA, index 8 gives blue at 0x55, and 63, with
    // every bit set, gives white.
    EXPECT_EQ(rt::ega_palette_64[0], 0xFF000000u);
    EXPECT_EQ(rt::ega_palette_64[1], 0xFF0000AAu);
    EXPECT_EQ(rt::ega_palette_64[2], 0xFF00AA00u);
    EXPECT_EQ(rt::ega_palette_64[4], 0xFFAA0000u);
    EXPECT_EQ(rt::ega_palette_64[8], 0xFF000055u);
    EXPECT_EQ(rt::ega_palette_64[20], 0xFFAA5500u);  // brown: red 0xAA, green 0x55
    EXPECT_EQ(rt::ega_palette_64[63], 0xFFFFFFFFu);
}

}  // namespace
