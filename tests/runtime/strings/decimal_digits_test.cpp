// The fast digit conversions against the straightforward one: printf's exact expansion, read back
// character by character as the engine's digit string.
#include "runtime/strings/decimal_digits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "runtime/core/std_fill_ins.h"
#include "runtime/strings/extended_format.h"

namespace {

using rt::DecimalDigits;

struct Digits {
    std::string digits;
    int32_t exponent = 0;
    bool negative = false;
    bool operator==(const Digits&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Digits& d) {
    return os << (d.negative ? "-" : "+") << d.digits << "e" << d.exponent;
}

Digits from(const DecimalDigits& d) {
    return {std::string(d.digits, static_cast<size_t>(d.count)), d.exponent, d.negative != 0};
}

// Reads printf's text: a sign character, digits, a point, digits, and for the exponent forms an
// exponent letter and a signed decimal exponent.
Digits read_text(const std::string& text) {
    Digits d;
    d.negative = text[0] == '-';
    size_t i = 1;
    while (std::isdigit(static_cast<unsigned char>(text[i]))) d.digits += text[i++];
    if (text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            d.digits += text[i++];
            --d.exponent;
        }
    }
    if (i < text.size()) d.exponent += std::stoi(text.substr(i + 1));
    return d;
}

// Big enough for the fixed form of the largest extended value (4,933 integer digits).
std::string print(const char* format, auto value) {
    std::string text(6000, '\0');
    text.resize(static_cast<size_t>(std::snprintf(text.data(), text.size(), format, value)));
    return text;
}

Digits reference_double(double v) { return read_text(print("% .255E", v)); }

Digits reference_extended(long double v) {
    Digits d = read_text(print("% .255Lf", v));
    const int32_t integer_digits = static_cast<int32_t>(d.digits.size()) + d.exponent;
    if (integer_digits > 769) return read_text(print("% .255LE", v));
    const size_t first = d.digits.find_first_not_of('0');
    if (first != std::string::npos) d.digits.erase(0, first);
    return d;
}

Digits reference_int64(int64_t v) { return read_text(print("% " PRId64, v)); }

Digits reference_uint64(uint64_t v) { return read_text(" " + print("%" PRIu64, v)); }

Digits fast_double(double v) {
    DecimalDigits d;
    EXPECT_TRUE(rt::decimal_digits_from_double(v, d));
    return from(d);
}

Digits fast_single(float v) {
    DecimalDigits d;
    EXPECT_TRUE(rt::decimal_digits_from_single(v, d));
    return from(d);
}

Digits fast_extended(long double v) {
    DecimalDigits d;
    EXPECT_TRUE(rt::decimal_digits_from_extended(v, d));
    return from(d);
}

long double make_extended(uint64_t mantissa, uint16_t sign_exponent) {
    return rt::extended80_value({mantissa, sign_exponent});
}

// The 80-bit format's limits, which a wider long double's LDBL_ constants are not.
const long double extended_max = make_extended(~uint64_t{0}, 0x7FFE);
const long double extended_min = make_extended(uint64_t{1} << 63, 0x0001);
const long double extended_true_min = make_extended(1, 0x0000);

TEST(DecimalDigits, SingleMatchesPrintfOnRandomBitPatternsAndDecimals) {
    std::mt19937_64 random(20240601);
    std::vector<float> values;
    for (int i = 0; i < 20000; ++i) {
        const float v = rt::bit_cast<float>(static_cast<uint32_t>(random()));
        if (std::isfinite(v)) values.push_back(v);
    }
    // The clock's values: minutes and seconds with three decimals.
    for (int i = 0; i < 5000; ++i) values.push_back(static_cast<float>(random() % 1800000) / 1000.0f - 30.0f);
    for (float v : values) ASSERT_EQ(fast_single(v), reference_double(v)) << print("%a", static_cast<double>(v));
}

TEST(DecimalDigits, DoubleMatchesPrintfOnRandomBitPatternsAndDecimals) {
    std::mt19937_64 random(7);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        const double v = rt::bit_cast<double>(random());
        if (std::isfinite(v)) values.push_back(v);
    }
    for (int i = 0; i < 5000; ++i) values.push_back(static_cast<double>(random() % 100000000) / 1e4);
    // Values near the limits of the 64-bit, 128-bit and big-number paths.
    for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(static_cast<double>(random() >> 11), e - 52));
    // An integer part beside a fraction whose bits reach the last place of the mantissa.
    for (int i = 0; i < 5000; ++i) {
        const auto mantissa = static_cast<double>((random() >> 11) | 1);
        values.push_back(std::ldexp(mantissa, -static_cast<int>(1 + random() % 52)));
    }
    for (double v : values) ASSERT_EQ(fast_double(v), reference_double(v)) << print("%a", v);
}

TEST(DecimalDigits, ExtendedMatchesPrintfOnRandomValuesOverTheWholeRange) {
    std::mt19937_64 random(99);
    std::vector<long double> values;
    for (int i = 0; i < 1500; ++i) {
        const uint64_t mantissa = random() | (uint64_t{1} << 63);
        const auto biased = static_cast<uint16_t>(1 + random() % 0x7FFE);
        values.push_back(make_extended(mantissa, static_cast<uint16_t>(biased | ((random() & 1) << 15))));
    }
    // Subnormals (the integer bit clear), and ordinary magnitudes where most values are.
    for (int i = 0; i < 300; ++i) values.push_back(make_extended(random() >> (1 + random() % 63), 0));
    for (int i = 0; i < 3000; ++i) {
        const auto biased = static_cast<uint16_t>(16383 - 300 + random() % 600);
        values.push_back(make_extended(random() | (uint64_t{1} << 63), biased));
    }
    for (long double v : values) ASSERT_EQ(fast_extended(v), reference_extended(v)) << print("%La", v);
}

TEST(DecimalDigits, IntegersMatchPrintf) {
    std::mt19937_64 random(3);
    std::vector<uint64_t> values = {0, 1, 9, 10, 99, 100, UINT64_MAX, uint64_t{INT64_MAX}, uint64_t{1} << 63};
    for (int i = 0; i < 20000; ++i) values.push_back(random() >> (random() % 64));
    DecimalDigits d;
    for (uint64_t v : values) {
        rt::decimal_digits_from_uint64(v, d);
        ASSERT_EQ(from(d), reference_uint64(v)) << v;
        const auto s = static_cast<int64_t>(v);
        rt::decimal_digits_from_int64(s, d);
        ASSERT_EQ(from(d), reference_int64(s)) << s;
    }
    rt::decimal_digits_from_int64(INT64_MIN, d);
    EXPECT_EQ(from(d), (Digits{"9223372036854775808", 0, true}));
}

TEST(DecimalDigits, LimitsZerosAndTiesMatchPrintf) {
    const std::vector<double> doubles = {
        0.0, -0.0, DBL_MAX, -DBL_MAX, DBL_MIN, DBL_TRUE_MIN, FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 0.1, 1e23,
        // 2^-367 has 257 significant digits ending in 5: the 256-digit rounding is a tie.
        std::ldexp(1.0, -367), std::ldexp(3.0, -367), 9.999999999999999e22, 5e-324 * 3};
    for (double v : doubles) EXPECT_EQ(fast_double(v), reference_double(v)) << print("%a", v);

    const std::vector<long double> extended = {
        // 0.001 and 1e-300 as the 80-bit format rounds them, written out exactly.
        0.0L, -0.0L, extended_max, -extended_max, extended_min, extended_true_min, 0.5L, -0.5L,
        0x83126E978D4FDF3Bp-73L, 0xAB70FE17C79AC6CAp-1060L,
        // 3 x 2^-256 ends in 5 at the 256th fraction digit: the 255-digit rounding is a tie.
        std::ldexp(3.0L, -256), std::ldexp(1.0L, -256), std::ldexp(5.0L, -257),
        // Either side of 10^769, where the fixed form stops fitting: 1e768, 9.99999999999999999e768,
        // 1e769, 1.0000000000000001e769 and 1e4000 as the 80-bit format rounds them.
        0x973F9CA8CD00A68Cp2488L, 0xBD0F83D30040D022p2491L, 0xBD0F83D30040D030p2491L, 0xBD0F83D30040D582p2491L,
        0xD1BA8323FE558C61p13224L};
    for (long double v : extended) EXPECT_EQ(fast_extended(v), reference_extended(v)) << print("%La", v);

    // A pseudo-denormal (integer bit set, exponent field 0) is the number of the smallest normal.
    EXPECT_EQ(fast_extended(make_extended(uint64_t{1} << 63, 0x8000)), fast_extended(-extended_min));
}

TEST(DecimalDigits, FixedFormOfExtendedHasNoLeadingZerosAndFitsTheDigitString) {
    EXPECT_EQ(fast_extended(0.5L), (Digits{"5" + std::string(254, '0'), -255, false}));
    EXPECT_EQ(fast_extended(-0.0L), (Digits{std::string(256, '0'), -255, true}));
    EXPECT_EQ(fast_extended(12.25L), (Digits{"1225" + std::string(253, '0'), -255, false}));
    DecimalDigits d;
    for (long double v : {1e768L, 1e769L, extended_max}) {
        ASSERT_TRUE(rt::decimal_digits_from_extended(v, d));
        EXPECT_LE(d.count, DecimalDigits::capacity);
    }
    ASSERT_TRUE(rt::decimal_digits_from_extended(extended_max, d));
    EXPECT_EQ(d.count, 256);
    EXPECT_EQ(d.count + d.exponent, 4933);
}

TEST(DecimalDigits, InfinitiesAndNanHaveNoDigits) {
    DecimalDigits d;
    const float inf_f = std::numeric_limits<float>::infinity();
    const double inf_d = std::numeric_limits<double>::infinity();
    const long double inf_l = std::numeric_limits<long double>::infinity();
    EXPECT_FALSE(rt::decimal_digits_from_single(inf_f, d));
    EXPECT_FALSE(rt::decimal_digits_from_single(-std::numeric_limits<float>::quiet_NaN(), d));
    EXPECT_FALSE(rt::decimal_digits_from_double(-inf_d, d));
    EXPECT_FALSE(rt::decimal_digits_from_double(std::numeric_limits<double>::quiet_NaN(), d));
    EXPECT_FALSE(rt::decimal_digits_from_extended(inf_l, d));
    EXPECT_FALSE(rt::decimal_digits_from_extended(std::numeric_limits<long double>::quiet_NaN(), d));
}

}  // namespace
