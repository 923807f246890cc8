// The 80-bit extended format against IEEE binary128, bit pattern against bit pattern, both
// written out from the two formats' definitions: a sign bit, 15 exponent bits biased by 16383,
// then binary128's 112 fraction bits after an implicit integer bit, or the 80-bit format's 64-bit
// mantissa with its integer bit explicit.
#include "runtime/strings/extended_format.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using rt::Extended80;

// A binary128 value spelled out as its fields; bits_of puts the sign at bit 127, the biased
// exponent at bit 112, fraction_high at bit 64 and fraction_low at bit 0. fraction_high is not
// masked there, so the cases keep it within 48 bits.
struct Binary128 {
    unsigned sign;
    unsigned exponent;
    uint64_t fraction_high;  // the fraction's top 48 bits
    uint64_t fraction_low;   // its low 64 bits
};

unsigned __int128 bits_of(Binary128 b) {
    return static_cast<unsigned __int128>(b.sign) << 127 | static_cast<unsigned __int128>(b.exponent) << 112 |
           static_cast<unsigned __int128>(b.fraction_high) << 64 | b.fraction_low;
}

// Writes the 128 bits as 32 hex digits, high half first, so a failed comparison shows the whole
// pattern; 32 digits and the terminator fit in 40 bytes.
std::string text(unsigned __int128 bits) {
    char out[40];
    std::snprintf(out, sizeof out, "%016llx%016llx", static_cast<unsigned long long>(bits >> 64),
                  static_cast<unsigned long long>(bits));
    return out;
}

// Four hex digits of sign and exponent, a colon, then the 16 of the mantissa. Comparing both
// formats as text lets a failure print readable hex.
std::string text(Extended80 x) {
    char out[40];
    std::snprintf(out, sizeof out, "%04x:%016llx", x.sign_exponent, static_cast<unsigned long long>(x.mantissa));
    return out;
}

// The explicit integer bit of the 80-bit mantissa. In these cases top >> 1, the highest fraction
// bit, is the quiet-NaN bit.
constexpr uint64_t top = uint64_t{1} << 63;

TEST(ExtendedFormat, Binary128RoundsToTheNearestEightyBitValueTiesToEven) {
    struct Case {
        const char* what;
        Binary128 from;
        Extended80 to;
    };
    // The 80-bit mantissa keeps 63 fraction bits, so binary128 fraction_low bit 48 (2^-64 above 1)
    // is half a last place. For subnormals, exponent 0 scales the fraction by 2^-16494, so bit 48
    // is 2^-16446, half the smallest 80-bit subnormal 2^-16445. A payload of 2 lies below the bits
    // the mantissa can hold, so that NaN comes back as the plain quiet NaN.
    const Case cases[] = {
        {"1", {0, 0x3FFF, 0, 0}, {top, 0x3FFF}},
        {"-1", {1, 0x3FFF, 0, 0}, {top, 0xBFFF}},
        {"1 + 2^-64, a tie, stays even", {0, 0x3FFF, 0, uint64_t{1} << 48}, {top, 0x3FFF}},
        {"1 + 2^-63 + 2^-64, a tie, goes up to even", {0, 0x3FFF, 0, uint64_t{3} << 48}, {top | 2, 0x3FFF}},
        {"1 + 2^-64 + 2^-112, above the tie", {0, 0x3FFF, 0, (uint64_t{1} << 48) | 1}, {top | 1, 0x3FFF}},
        {"1 + 2^-63 + 2^-112, below the tie", {0, 0x3FFF, 0, (uint64_t{1} << 49) | 1}, {top | 1, 0x3FFF}},
        {"2 - 2^-64 carries into the exponent", {0, 0x3FFF, 0xFFFFFFFFFFFF, ~uint64_t{0} << 48}, {top, 0x4000}},
        {"the largest binary128 overflows", {0, 0x7FFE, 0xFFFFFFFFFFFF, ~uint64_t{0}}, {top, 0x7FFF}},
        {"-infinity", {1, 0x7FFF, 0, 0}, {top, 0xFFFF}},
        {"the quiet NaN", {0, 0x7FFF, uint64_t{1} << 47, 0}, {top | top >> 1, 0x7FFF}},
        {"a NaN whose payload does not fit stays a NaN", {0, 0x7FFF, 0, 2}, {top | top >> 1, 0x7FFF}},
        {"2^-16446, a tie between 0 and the smallest subnormal", {0, 0, 0, uint64_t{1} << 48}, {0, 0}},
        {"2^-16446 + 2^-16494 rounds up", {0, 0, 0, (uint64_t{1} << 48) | 1}, {1, 0}},
        {"3 x 2^-16446, a tie, goes up to even", {0, 0, 0, uint64_t{3} << 48}, {2, 0}},
        {"the largest binary128 subnormal becomes the smallest normal", {0, 0, 0xFFFFFFFFFFFF, ~uint64_t{0}}, {top, 0x0001}},
        {"-2^-16494 rounds to -0", {1, 0, 0, 1}, {0, 0x8000}},
        {"a carried unnormal", {0, 0x7FFF, uint64_t{1} << 47, (0x3FFF << 1) | 1}, {top >> 1, 0x3FFF}},
        {"a carried pseudo-denormal", {1, 0x7FFF, 0, 1}, {top, 0x8000}},
    };
    // Each case names itself in the failure message, so a broken rounding rule shows which
    // boundary it crossed.
    for (const Case& c : cases) {
        EXPECT_EQ(text(rt::extended80_from_binary128(bits_of(c.from))), text(c.to)) << c.what;
    }
}

TEST(ExtendedFormat, EightyBitValuesAreExactBinary128Values) {
    struct Case {
        const char* what;
        Extended80 from;
        Binary128 to;
    };
    // The last four cases show the layout for non-canonical patterns. The binary128 exponent is
    // all ones. The sign and the mantissa's 63 fraction bits sit in the top of the fraction, with
    // mantissa bit 0 at fraction_low bit 49. The low bits hold the 80-bit exponent field shifted
    // left by one, with bit 0 set; for example, 0x3FFF becomes 0x7FFF.
    const Case cases[] = {
        {"1", {top, 0x3FFF}, {0, 0x3FFF, 0, 0}},
        {"-3", {top | top >> 1, 0xC000}, {1, 0x4000, uint64_t{1} << 47, 0}},
        {"-0", {0, 0x8000}, {1, 0, 0, 0}},
        {"the largest value", {~uint64_t{0}, 0x7FFE}, {0, 0x7FFE, 0xFFFFFFFFFFFF, ~uint64_t{0} << 49}},
        {"the smallest normal", {top, 0x0001}, {0, 0x0001, 0, 0}},
        {"2^-16383, a subnormal in both", {top >> 1, 0x0000}, {0, 0, uint64_t{1} << 47, 0}},
        {"the smallest subnormal, 2^-16445", {1, 0x0000}, {0, 0, 0, uint64_t{1} << 49}},
        {"infinity", {top, 0x7FFF}, {0, 0x7FFF, 0, 0}},
        {"a NaN keeps its payload", {top | top >> 1 | 1, 0xFFFF}, {1, 0x7FFF, uint64_t{1} << 47, uint64_t{1} << 49}},
        {"an unnormal is carried in a NaN", {top >> 1, 0x3FFF}, {0, 0x7FFF, uint64_t{1} << 47, (0x3FFF << 1) | 1}},
        {"a pseudo-denormal is carried", {top, 0x0000}, {0, 0x7FFF, 0, 1}},
        {"a pseudo-infinity is carried", {0, 0x7FFF}, {0, 0x7FFF, 0, (0x7FFF << 1) | 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(rt::binary128_from_extended80(c.from)), text(bits_of(c.to))) << c.what;
    }
}

// A random 16-bit sign and exponent rarely hits field 0 or 0x7FFF. Every third pattern is
// therefore forced to one of them, keeping its sign: odd i get 0x7FFF and even i get 0. This
// brings pseudo-denormals, pseudo-infinities, unnormals and NaNs into the round trip.
TEST(ExtendedFormat, EveryEightyBitPatternSurvivesTheWayThroughBinary128) {
    std::mt19937_64 random(128);
    for (int i = 0; i < 100000; ++i) {
        Extended80 x{random(), static_cast<uint16_t>(random())};
        // A third of them with the exponents at the edges of the format.
        if (i % 3 == 0) x.sign_exponent = static_cast<uint16_t>((x.sign_exponent & 0x8000) | (i % 2 ? 0x7FFF : 0));
        ASSERT_EQ(text(rt::extended80_from_binary128(rt::binary128_from_extended80(x))), text(x));
    }
}

// Ten bytes: the mantissa little-endian in the first eight, then sign_exponent's low byte and high
// byte, so 0x8A09 gives 0x09, 0x8A. Both directions are checked against the same array.
TEST(ExtendedFormat, BytesAreLittleEndianMantissaThenSignAndExponent) {
    const Extended80 x{0x0102030405060708, 0x8A09};
    const std::array<uint8_t, 10> bytes = {8, 7, 6, 5, 4, 3, 2, 1, 0x09, 0x8A};
    EXPECT_EQ(rt::extended80_to_bytes(x), bytes);
    EXPECT_EQ(rt::extended80_from_bytes(bytes.data()), x);
}

}  // namespace
