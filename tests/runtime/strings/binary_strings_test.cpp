// MK...$ / CV... and the Microsoft Binary Format conversions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "runtime/core/std_fill_ins.h"

#include "runtime/strings/binary_strings.h"
#include "runtime/strings/mbf_format.h"
#include "string_test_fixture.h"

namespace {

using rt::RtString;
using namespace std::string_literals;
using Bytes = std::vector<uint8_t>;

// This copies exactly length bytes, so zeros inside the string are kept.
Bytes bytes_of(const RtString* s) { return Bytes(s->data, s->data + s->length); }

// The literal is built from a std::string made from the bytes, so embedded zeros and bytes above
// 127 survive.
RtString* literal_bytes(const Bytes& bytes) { return literal(std::string(bytes.begin(), bytes.end())); }

class BinaryStrings : public StringTest {};

// The MK forms write the value's bytes low byte first, as many as the type has. -2 as int16_t is
// FE FF, and 1.0f, whose bits are 0x3F800000, becomes 00 00 80 3F. The result is a temporary.
TEST_F(BinaryStrings, MkFormsHoldTheRawLittleEndianBytes) {
    EXPECT_EQ(bytes_of(rt::string_mk<int16_t>(-2)), (Bytes{0xFE, 0xFF}));
    EXPECT_EQ(bytes_of(rt::string_mk<int32_t>(0x01020304)), (Bytes{4, 3, 2, 1}));
    EXPECT_EQ(bytes_of(rt::string_mk(1.0f)), (Bytes{0, 0, 0x80, 0x3F}));
    EXPECT_EQ(bytes_of(rt::string_mk(1.0)), (Bytes{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    EXPECT_EQ(bytes_of(rt::string_mk<int8_t>(-1)), (Bytes{0xFF}));
    EXPECT_EQ(bytes_of(rt::string_mk<uint64_t>(0x8000000000000001ull)), (Bytes{1, 0, 0, 0, 0, 0, 0, 0x80}));
    EXPECT_TRUE(rt::string_mk<int16_t>(1)->is_temporary);
}

// The CV forms read only the first bytes of the type's size, so {1, 2, 3} as int16_t gives 0x0201
// and the 3 is ignored. A string shorter than the type gives 0 and raises 5, as the one-byte "A",
// the seven bytes for a double and the empty string show.
TEST_F(BinaryStrings, CvFormsReadTheFirstBytesOrRaiseErrorFive) {
    EXPECT_EQ(rt::string_cv<int16_t>(literal_bytes({1, 2, 3})), 0x0201);
    EXPECT_EQ(rt::string_cv<int32_t>(literal_bytes({0xFF, 0xFF, 0xFF, 0xFF})), -1);
    EXPECT_EQ(rt::string_cv<double>(literal_bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})), 1.0);
    EXPECT_EQ(rt::string_cv<uint8_t>(literal_bytes({0xAB})), 0xAB);
    EXPECT_EQ(rt::errors.new_error, 0u);
    EXPECT_EQ(rt::string_cv<int16_t>(literal("A")), 0);
    EXPECT_EQ(take_error(), 5u);
    EXPECT_EQ(rt::string_cv<double>(literal_bytes({0, 0, 0, 0, 0, 0, 0xF0})), 0.0);
    EXPECT_EQ(take_error(), 5u);
    EXPECT_EQ(rt::string_cv<float>(literal("")), 0.0f);
    EXPECT_EQ(take_error(), 5u);
}

// The extended string is 32 bytes long, but only the first ten hold the value: eight of mantissa,
// then two of sign and exponent, with the rest zero. Setting the top bit of byte 9 flips the sign.
// Thirty-one bytes are too short, giving 0 and error 5.
TEST_F(BinaryStrings, ExtendedFloatTakesThirtyTwoBytesOfWhichTenCount) {
    Bytes one(32, 0);
    one[7] = 0x80;  // the explicit integer bit of the 64-bit mantissa
    one[8] = 0xFF;  // exponent 0x3FFF
    one[9] = 0x3F;
    EXPECT_EQ(bytes_of(rt::string_mk_extended(1.0L)), one);
    EXPECT_EQ(rt::string_cv_extended(literal_bytes(one)), 1.0L);
    one[9] = 0xBF;
    EXPECT_EQ(rt::string_cv_extended(literal_bytes(one)), -1.0L);
    EXPECT_EQ(rt::string_cv_extended(literal_bytes(Bytes(31, 0))), 0.0L);
    EXPECT_EQ(take_error(), 5u);
}

// Values and the ten bytes the 80-bit format gives them: the mantissa with its explicit integer
// bit, then the sign and the exponent biased by 16383, little-endian. Every build, whatever its
// own long double, writes and reads these bytes.
TEST_F(BinaryStrings, ExtendedValuesHaveTheirEightyBitBytes) {
    // mantissa and sign_exponent are the two parts of the ten expected bytes, with the sign in bit
    // 15 of sign_exponent.
    struct Case {
        long double value;
        uint64_t mantissa;
        uint16_t sign_exponent;
    };
    const long double infinity = std::numeric_limits<long double>::infinity();
    // A worked case: 3.0 is 1.1 binary x 2^1, so the mantissa is 0xC000000000000000 and the
    // exponent is 16383 + 1 = 0x4000. For -65536.5 = -2^16 x (1 + 2^-17), bits 63 and 46 are set
    // and the exponent is 16383 + 16 = 0x400F, which becomes 0xC00F with the sign. The cases with
    // exponent 0 are denormals, whose integer bit is clear.
    const Case cases[] = {
        {0.0L, 0, 0x0000},
        {-0.0L, 0, 0x8000},
        {1.0L, 0x8000000000000000, 0x3FFF},
        {-2.0L, 0x8000000000000000, 0xC000},
        {0.5L, 0x8000000000000000, 0x3FFE},
        {3.0L, 0xC000000000000000, 0x4000},
        {-65536.5L, 0x8000400000000000, 0xC00F},
        {1e19L, 0x8AC7230489E80000, 0x403E},
        // 1.6 x 2^-4 and 1.333.. x 2^-2: the bits beyond the 64th are 1100.. and 1010.., so both round up.
        {0.1L, 0xCCCCCCCCCCCCCCCD, 0x3FFB},
        {1.0L / 3.0L, 0xAAAAAAAAAAAAAAAB, 0x3FFD},
        {0x1.fffffffffffffffep16383L, 0xFFFFFFFFFFFFFFFF, 0x7FFE},
        {0x1p-16382L, 0x8000000000000000, 0x0001},
        {0x0.fffffffffffffffep-16382L, 0x7FFFFFFFFFFFFFFF, 0x0000},
        {0x1p-16445L, 0x0000000000000001, 0x0000},
        {-0x3p-16445L, 0x0000000000000003, 0x8000},
        {infinity, 0x8000000000000000, 0x7FFF},
        {-infinity, 0x8000000000000000, 0xFFFF},
    };
    for (const Case& c : cases) {
        // The expected bytes are 32 long, zero past the tenth, matching the size MKX$ writes.
        Bytes expected(32, 0);
        for (int i = 0; i < 8; ++i) expected[i] = static_cast<uint8_t>(c.mantissa >> (8 * i));
        expected[8] = static_cast<uint8_t>(c.sign_exponent);
        expected[9] = static_cast<uint8_t>(c.sign_exponent >> 8);
        EXPECT_EQ(bytes_of(rt::string_mk_extended(c.value)), expected) << static_cast<double>(c.value);
        // Back comes the number the bytes stand for: the mantissa x 2^(exponent - 16383 - 63),
        // the exponent 0 counting as 1.
        const int biased = c.sign_exponent & 0x7FFF;
        // Exponent 0 scales like exponent 1, hence the max. For example, mantissa 1 with exponent
        // 0 gives 1 x 2^(1 - 16383 - 63) = 2^-16445, the smallest case in the list.
        const long double magnitude = biased == 0x7FFF ? infinity
                                                       : std::ldexp(static_cast<long double>(c.mantissa), std::max(biased, 1) - 16383 - 63);
        const long double back = rt::string_cv_extended(literal_bytes(expected));
        EXPECT_EQ(back, c.sign_exponent & 0x8000 ? -magnitude : magnitude) << static_cast<double>(c.value);
        // This is checked apart from the value because == treats -0.0 and 0.0 as equal.
        EXPECT_EQ(std::signbit(back), std::signbit(c.value)) << static_cast<double>(c.value);
    }
    // The quiet NaN written for quiet_NaN() is positive, with exponent 0x7FFF and the top two
    // mantissa bits set (0xC0 in byte 7). Reading it back only needs to give some NaN.
    Bytes quiet_nan(32, 0);
    quiet_nan[7] = 0xC0;
    quiet_nan[8] = 0xFF;
    quiet_nan[9] = 0x7F;
    EXPECT_EQ(bytes_of(rt::string_mk_extended(std::numeric_limits<long double>::quiet_NaN())), quiet_nan);
    EXPECT_TRUE(std::isnan(rt::string_cv_extended(literal_bytes(quiet_nan))));
}

// Patterns that are no number of the format's own (a NaN's payload, an unnormal, a pseudo-denormal,
// a pseudo-infinity, an unnormal zero) come back from CVX to MKX$ byte for byte.
TEST_F(BinaryStrings, EveryExtendedPatternComesBackUnchanged) {
    std::vector<Bytes> patterns = {
        {0x01, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F},           // a quiet NaN with a payload
        {0x01, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF},           // a signalling NaN
        {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F},              // unnormal: 0.5 with exponent 0
        {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x80},              // pseudo-denormal
        {0, 0, 0, 0, 0, 0, 0, 0x00, 0xFF, 0x7F},              // pseudo-infinity
        {0, 0, 0, 0, 0, 0, 0, 0x00, 0x34, 0x12},              // unnormal zero
        {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0x70, 0x01, 0xC0},
    };
    // The fixed seed gives the same 2000 random ten-byte patterns on every run, adding mixes of
    // sign, exponent and mantissa that the named list lacks.
    std::mt19937_64 random(80);
    for (int i = 0; i < 2000; ++i) {
        Bytes bytes(10);
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
        patterns.push_back(bytes);
    }
    // The pattern is taken by value so it can be padded to the 32 bytes MKX$ writes, which the
    // round trip must reproduce exactly.
    for (Bytes pattern : patterns) {
        pattern.resize(32, 0);
        EXPECT_EQ(bytes_of(rt::string_mk_extended(rt::string_cv_extended(literal_bytes(pattern)))), pattern);
    }
}

// With a bit count, MK keeps only the low bits and writes enough whole bytes to hold them: 0xFFFF
// at 9 bits is 0x1FF, written FF 01, and 13 at 3 bits is 5. The signed CV form sign-extends from
// the top bit: 0x1FF at 9 bits is -1. With FF FE, bit 8 is clear and the higher bits are dropped,
// which gives 255.
TEST_F(BinaryStrings, BitFieldsAreMaskedAndTheSignedFormSignExtends) {
    EXPECT_EQ(bytes_of(rt::string_mk_bits(0x1FF, 9)), (Bytes{0xFF, 0x01}));
    EXPECT_EQ(bytes_of(rt::string_mk_bits(0xFFFF, 9)), (Bytes{0xFF, 0x01}));
    EXPECT_EQ(bytes_of(rt::string_mk_bits(13, 3)), (Bytes{5}));
    EXPECT_EQ(bytes_of(rt::string_mk_bits(~0ull, 64)), Bytes(8, 0xFF));
    EXPECT_EQ(rt::string_cv_bits(literal_bytes({0xFF, 0x01}), 9), -1);
    EXPECT_EQ(rt::string_cv_unsigned_bits(literal_bytes({0xFF, 0x01}), 9), 511u);
    EXPECT_EQ(rt::string_cv_bits(literal_bytes({0xFF, 0xFE}), 9), 255);
    EXPECT_EQ(rt::string_cv_bits(literal_bytes(Bytes(8, 0xFF)), 64), -1);
    EXPECT_EQ(rt::string_cv_unsigned_bits(literal_bytes(Bytes(8, 0xFF)), 64), ~0ull);
    EXPECT_EQ(rt::errors.new_error, 0u);
    // Counts outside 1 to 64 give an empty string or 0, and error 5.
    for (int32_t bits : {0, -1, 65, INT32_MIN}) {
        EXPECT_EQ(rt::string_mk_bits(1, bits)->length, 0) << bits;
        EXPECT_EQ(take_error(), 5u) << bits;
        EXPECT_EQ(rt::string_cv_bits(literal_bytes(Bytes(8, 1)), bits), 0) << bits;
        EXPECT_EQ(take_error(), 5u) << bits;
    }
    // A single byte is too short to hold 9 bits.
    EXPECT_EQ(rt::string_cv_bits(literal_bytes({0xFF}), 9), 0);
    EXPECT_EQ(take_error(), 5u);
}

// Each case holds a float and its four MBF bytes, with the exponent byte last.
struct SingleCase {
    float value;
    std::array<uint8_t, 4> mbf;
};

TEST(MbfFormat, SinglesConvertBothWays) {
    const SingleCase cases[] = {
        {1.0f, {0, 0, 0, 0x81}},
        {-1.0f, {0, 0, 0x80, 0x81}},
        {0.5f, {0, 0, 0, 0x80}},
        {10.0f, {0, 0, 0x20, 0x84}},
        {0.1f, {0xCD, 0xCC, 0x4C, 0x7D}},
        {0.0f, {0, 0, 0, 0}},
        {std::ldexp(1.0f, 126), {0, 0, 0, 0xFF}},
        {std::ldexp(1.0f, -126), {0, 0, 0, 0x03}},
        {std::ldexp(1.0f, -128), {0, 0, 0, 0x01}},  // a denormal single, a normal MBF value
        {std::ldexp(3.0f, -129), {0, 0, 0x40, 0x01}},
    };
    for (const SingleCase& c : cases) {
        EXPECT_EQ(rt::single_to_mbf(c.value), c.mbf) << c.value;
        EXPECT_EQ(rt::mbf_to_single(c.mbf), c.value) << c.value;
    }
    // -0.0 is written as plain zero, with all four bytes 0.
    EXPECT_EQ(rt::single_to_mbf(-0.0f), (std::array<uint8_t, 4>{}));
}

// MBF reaches from 2^-128 (exponent 0x01) to below 2^127 (exponent 0xFF is 2^126). Infinities,
// NaN, float max, 2^127, 2^-129 and the smallest denormal fall outside that range and give an
// empty optional.
TEST(MbfFormat, SinglesWithoutAnMbfExponentAreRefused) {
    for (float value : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::max(),
                        std::ldexp(1.0f, 127), std::ldexp(1.0f, -129), std::numeric_limits<float>::denorm_min()}) {
        EXPECT_FALSE(rt::single_to_mbf(value).has_value()) << value;
    }
}

TEST(MbfFormat, MbfSinglesBelowTheNormalRangeRoundOnceIntoDenormals) {
    // (2 - 2^-23) x 2^-128 is 4194303.75 units of 2^-149: it rounds up to 2^-127.
    EXPECT_EQ(rt::mbf_to_single({0xFF, 0xFF, 0x7F, 0x01}), std::ldexp(1.0f, -127));
    // When the exponent byte is 0 the value is zero, whatever the mantissa bytes hold.
    EXPECT_EQ(rt::mbf_to_single({0x12, 0x34, 0xD6, 0x00}), 0.0f) << "exponent 0 is zero";
}

// The mask 0x807FFFFF keeps random sign and fraction bits, and the exponent field 1 to 253 covers
// 2^-126 up to below 2^127. The fixed seed repeats the run, and ASSERT stops at the first failure.
TEST(MbfFormat, EveryNormalSingleInRangeSurvivesTheRoundTrip) {
    std::mt19937 random(7);
    for (int i = 0; i < 100'000; ++i) {
        const uint32_t exponent = 1 + random() % 253;  // 2^-126 .. below 2^127
        const auto value = rt::bit_cast<float>(static_cast<uint32_t>((random() & 0x807FFFFF) | (exponent << 23)));
        const auto mbf = rt::single_to_mbf(value);
        ASSERT_TRUE(mbf.has_value()) << value;
        ASSERT_EQ(rt::mbf_to_single(*mbf), value);
    }
}

// Each case holds a double and its eight MBF bytes, with the exponent byte last.
struct DoubleCase {
    double value;
    std::array<uint8_t, 8> mbf;
};

TEST(MbfFormat, DoublesConvertBothWays) {
    const DoubleCase cases[] = {
        {1.0, {0, 0, 0, 0, 0, 0, 0, 0x81}},
        {-2.5, {0, 0, 0, 0, 0, 0, 0xA0, 0x82}},
        {0.1, {0xD0, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0x4C, 0x7D}},
        {1e-30, {0x00, 0x15, 0x5E, 0xF7, 0x5F, 0x42, 0x22, 0x1D}},
        {0.0, {}},
        {std::ldexp(1.0, -128), {0, 0, 0, 0, 0, 0, 0, 0x01}},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(rt::double_to_mbf(c.value), c.mbf) << c.value;
        EXPECT_EQ(rt::mbf_to_double(c.mbf), c.value) << c.value;
    }
    // The same limits apply as for singles: 2^127 and above, and below 2^-128, are refused.
    for (double value : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                         std::ldexp(1.0, 127), 1e300, std::ldexp(1.0, -129), std::numeric_limits<double>::denorm_min()}) {
        EXPECT_FALSE(rt::double_to_mbf(value).has_value()) << value;
    }
}

// The MBF double keeps three fraction bits more than a double, held in bits 0 to 2 of the first
// byte, while bit 3 is the double's last bit. 0x04 is exactly half with an even last bit, so it
// stays 1.0. 0x0C is half with an odd last bit, so it rounds up to 1 + 2^-51. 0x05 is above half
// and 0x03 below, so they go up and down. All ones, sign set, is -(2 - 2^-55), which rounds to -2.
TEST(MbfFormat, FiftyFiveMantissaBitsRoundToFiftyTwoHalfToEven) {
    EXPECT_EQ(rt::mbf_to_double({0x04, 0, 0, 0, 0, 0, 0, 0x81}), 1.0) << "tie, even stays";
    EXPECT_EQ(rt::mbf_to_double({0x0C, 0, 0, 0, 0, 0, 0, 0x81}), 1.0 + std::ldexp(1.0, -51)) << "tie, odd goes up";
    EXPECT_EQ(rt::mbf_to_double({0x05, 0, 0, 0, 0, 0, 0, 0x81}), 1.0 + std::ldexp(1.0, -52));
    EXPECT_EQ(rt::mbf_to_double({0x03, 0, 0, 0, 0, 0, 0, 0x81}), 1.0);
    EXPECT_EQ(rt::mbf_to_double({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x81}), -2.0) << "carry into the exponent";
}

// The MBF string forms wrap the conversions. A refused value gives an empty temporary and error 5.
// Reading uses only the first 4 or 8 bytes, so the fifth byte here is ignored, while fewer bytes
// give 0 and error 5.
TEST_F(BinaryStrings, MbfStringsRaiseErrorFiveForUnrepresentableValuesAndShortStrings) {
    EXPECT_EQ(bytes_of(rt::string_mksmbf(10.0f)), (Bytes{0, 0, 0x20, 0x84}));
    EXPECT_EQ(bytes_of(rt::string_mkdmbf(-2.5)), (Bytes{0, 0, 0, 0, 0, 0, 0xA0, 0x82}));
    EXPECT_EQ(rt::string_cvsmbf(literal_bytes({0, 0, 0x20, 0x84, 0x99})), 10.0f);
    EXPECT_EQ(rt::string_cvdmbf(literal_bytes({0, 0, 0, 0, 0, 0, 0xA0, 0x82})), -2.5);
    EXPECT_EQ(rt::errors.new_error, 0u);

    RtString* refused = rt::string_mksmbf(std::numeric_limits<float>::infinity());
    EXPECT_EQ(refused->length, 0);
    EXPECT_TRUE(refused->is_temporary);
    EXPECT_EQ(take_error(), 5u);
    EXPECT_EQ(rt::string_mkdmbf(std::numeric_limits<double>::quiet_NaN())->length, 0);
    EXPECT_EQ(take_error(), 5u);
    EXPECT_EQ(rt::string_cvsmbf(literal_bytes({0, 0, 0x20})), 0.0f);
    EXPECT_EQ(take_error(), 5u);
    EXPECT_EQ(rt::string_cvdmbf(literal_bytes(Bytes(7, 0x81))), 0.0);
    EXPECT_EQ(take_error(), 5u);
}

}  // namespace
