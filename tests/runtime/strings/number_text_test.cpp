// STR$ and the number form of PRINT.
#include "runtime/strings/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>

#include "runtime/core/errors.h"
#include "string_test_fixture.h"

namespace {

// Each helper runs one converter and checks its result is a temporary before reading the text.
class NumberTextTest : public StringTest {
protected:
    // The text of a result, which must be a temporary for the statement to release.
    static std::string taken(rt::RtString* s) {
        EXPECT_TRUE(s->is_temporary);
        return text_of(s);
    }
    static std::string single(float v) { return taken(rt::number_text_single(v)); }
    static std::string double_text(double v) { return taken(rt::number_text_double(v)); }
};

// A non-negative value gets a leading space, and a value below one drops its leading zero (" .5").
// -0.0 prints as " 0". With more than seven integer digits the exponent form takes over, rounded
// to seven digits: 12345678 gives 1.234568E+07. 1e-7 still prints fixed but 1e-8 does not, and the
// exponent keeps at least two digits.
TEST_F(NumberTextTest, SinglesShowSevenSignificantDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {12.5f, " 12.5"},
        {0.5f, " .5"},
        {1e7f, " 1E+07"},
        {1e-8f, " 1E-08"},
        {0.0f, " 0"},
        {-2.5f, "-2.5"},
        {-0.0f, " 0"},
        {-0.5f, "-.5"},
        {0.1f, " .1"},
        {100.0f, " 100"},
        {1234567.0f, " 1234567"},
        {12345678.0f, " 1.234568E+07"},
        {1e-7f, " .0000001"},
        {1.5e-10f, " 1.5E-10"},
        {1e20f, " 1E+20"},
        {FLT_MAX, " 3.402823E+38"},
        {FLT_TRUE_MIN, " 1.401298E-45"},
        {59.123f, " 59.123"},
    };
    for (const auto& c : cases) EXPECT_EQ(single(c.value), c.text) << c.value;
}

// Doubles use the letter D and stay fixed up to 16 integer digits (1e15) or down to 1e-16. The
// exponent widens to three digits when needed, as in D+308.
TEST_F(NumberTextTest, DoublesShowSixteenSignificantDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, " .1"},
        {1.0 / 3.0, " .3333333333333333"},
        {0.1 + 0.2, " .3"},
        {1e15, " 1000000000000000"},
        {1e16, " 1D+16"},
        {123456789012345678.0, " 1.234567890123457D+17"},
        {-1e-300, "-1D-300"},
        {DBL_MAX, " 1.797693134862316D+308"},
        {DBL_TRUE_MIN, " 4.940656458412465D-324"},
        {-12.25, "-12.25"},
        {1e-16, " .0000000000000001"},
        {1e-17, " 1D-17"},
    };
    for (const auto& c : cases) EXPECT_EQ(double_text(c.value), c.text) << c.value;
}

// 0.1 + 0.7 is 0.7999999999999999. Its 16th digit is 9, so 15 digits are used, giving
// .800000000000000, printed as .8; 1 - 1e-16 rounds the same way up to 1.
TEST_F(NumberTextTest, ASixteenthDigitNineFallsBackToFifteenDigits) {
    EXPECT_EQ(double_text(0.1 + 0.7), " .8");  // 0.7999999999999999
    EXPECT_EQ(double_text(1.0 - 1e-16), " 1");  // rounding to 15 digits carries into a new digit
    EXPECT_EQ(double_text(99.99999999999999), " 100");
    EXPECT_EQ(double_text(9.999999999999999e22), " 1D+23");
    EXPECT_EQ(double_text(-9.999999999999999e-5), "-.0001");
}

// Even INT64_MIN prints in full, with no overflow in taking its magnitude.
TEST_F(NumberTextTest, IntegersHaveASpaceForTheirSign) {
    EXPECT_EQ(taken(rt::number_text_int(0)), " 0");
    EXPECT_EQ(taken(rt::number_text_int(-5)), "-5");
    EXPECT_EQ(taken(rt::number_text_int(INT64_MIN)), "-9223372036854775808");
    EXPECT_EQ(taken(rt::number_text_int(INT64_MAX)), " 9223372036854775807");
    EXPECT_EQ(taken(rt::number_text_uint(0)), " 0");
    EXPECT_EQ(taken(rt::number_text_uint(UINT64_MAX)), " 18446744073709551615");
}

TEST_F(NumberTextTest, InfinitiesAndNanShowTheirName) {
    EXPECT_EQ(single(std::numeric_limits<float>::infinity()), " INF");
    EXPECT_EQ(single(-std::numeric_limits<float>::infinity()), "-INF");
    EXPECT_EQ(double_text(std::numeric_limits<double>::quiet_NaN()), " NAN");
    EXPECT_EQ(double_text(-std::numeric_limits<double>::infinity()), "-INF");
}

// With error 6 pending, every converter still returns a temporary, but an empty one. The error
// stays pending until take_error reads it back unchanged.
TEST_F(NumberTextTest, APendingErrorGivesTheEmptyString) {
    rt::raise_error(6);
    EXPECT_EQ(single(1.5f), "");
    EXPECT_EQ(double_text(1.5), "");
    EXPECT_EQ(taken(rt::number_text_int(1)), "");
    EXPECT_EQ(taken(rt::number_text_uint(1)), "");
    EXPECT_EQ(take_error(), 6u);
}

}  // namespace
