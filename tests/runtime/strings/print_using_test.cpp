// PRINT USING through its converters, as a statement does it: one output string, the format
// position carried from value to value.
#include "runtime/strings/print_using.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "runtime/core/errors.h"
#include "runtime/strings/temporary_list.h"
#include "string_storage_checks.h"
#include "string_test_fixture.h"

namespace {

struct Value {
    enum Kind { single, double_value, extended, int64, uint64, text } kind;
    long double number = 0;
    int64_t signed_integer = 0;
    uint64_t unsigned_integer = 0;
    std::string string;
};

Value S(float v) { return {Value::single, v, 0, 0, {}}; }
Value D(double v) { return {Value::double_value, v, 0, 0, {}}; }
Value X(long double v) { return {Value::extended, v, 0, 0, {}}; }

// The 80-bit format's largest and smallest values, which a wider long double's LDBL_ constants are not.
constexpr long double extended_max = 0xFFFFFFFFFFFFFFFFp16320L;
constexpr long double extended_true_min = 0x1p-16445L;
Value I(int64_t v) { return {Value::int64, 0, v, 0, {}}; }
Value U(uint64_t v) { return {Value::uint64, 0, 0, v, {}}; }
Value T(std::string v) { return {Value::text, 0, 0, 0, std::move(v)}; }

int32_t place(const rt::RtString* format, const Value& v, int32_t position, rt::RtString* output) {
    switch (v.kind) {
        case Value::single: return rt::print_using_single(format, static_cast<float>(v.number), position, output);
        case Value::double_value:
            return rt::print_using_double(format, static_cast<double>(v.number), position, output);
        case Value::extended: return rt::print_using_extended(format, v.number, position, output);
        case Value::int64: return rt::print_using_int64(format, v.signed_integer, position, output);
        case Value::uint64: return rt::print_using_uint64(format, v.unsigned_integer, position, output);
        case Value::text: return rt::print_using_string(format, literal(v.string), position, output);
    }
    return 0;
}

struct Case {
    std::string format;
    std::vector<Value> values;
    std::string expected;
    uint32_t error = 0;
};

class PrintUsingTest : public StringTest {
protected:
    struct Outcome {
        std::string text;
        uint32_t error;
        std::vector<int32_t> positions;
    };

    static uint32_t live_temporaries_from(uint32_t position) {
        const rt::StringStorageView view = rt::string_storage_view();
        uint32_t live = 0;
        for (uint32_t i = position; i < view.temp_count; ++i) live += view.temporaries[i] != nullptr;
        return live;
    }

    // Runs one statement and checks that it leaves the string storage as it found it: no temporary
    // listed by the converters, every descriptor back in the pool once the statement is over.
    Outcome run(const std::string& format_text, const std::vector<Value>& values, int32_t start = 0) {
        const uint64_t descriptors_before = string_checks::descriptors_in_use();
        const uint32_t mark = rt::temporary_list.count;
        rt::RtString* format = literal(format_text);
        rt::RtString* output = rt::string_new(0, false);
        Outcome outcome;
        int32_t position = start;
        for (const Value& v : values) {
            const uint32_t temps_before = rt::temporary_list.count + (v.kind == Value::text);
            position = place(format, v, position, output);
            outcome.positions.push_back(position);
            EXPECT_EQ(live_temporaries_from(temps_before), 0u);
        }
        outcome.text = text_of(output);
        outcome.error = take_error();
        rt::string_free(output);
        rt::release_temporaries(mark);
        EXPECT_EQ(string_checks::descriptors_in_use(), descriptors_before);
        EXPECT_EQ(string_checks::storage_problem(), "");
        return outcome;
    }

    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            const Outcome outcome = run(c.format, c.values);
            EXPECT_EQ(outcome.text, c.expected) << "format \"" << c.format << "\"";
            EXPECT_EQ(outcome.error, c.error) << "format \"" << c.format << "\"";
        }
    }
};

TEST_F(PrintUsingTest, TheGameClockFillsTwoFieldsAndReturnsTheSecondFieldsPosition) {
    const Outcome clock = run(" ###:##.###", {S(29), S(59.123f)});
    EXPECT_EQ(clock.text, "  29:59.123");
    EXPECT_EQ(clock.positions, (std::vector<int32_t>{5, 0}));
    EXPECT_EQ(clock.error, 0u);
    // The last half second before a whole minute: the next minute and a small negative second.
    EXPECT_EQ(run(" ###:##.###", {S(1), S(-0.4f)}).text, "   1:-0.400");
    EXPECT_EQ(run(" ###:##.###", {S(30), S(-0.25f)}).text, "  30:-0.250");
}

// The exact decimal expansion of a float's magnitude, as printf writes it.
std::string exact_expansion(float value) {
    char exact[200];
    std::snprintf(exact, sizeof exact, "%.160f", std::fabs(static_cast<double>(value)));
    return exact;
}

// The clock's seconds field "##.###" by a model: the exact expansion, rounded half away from zero
// at the third decimal by hand.
std::string seconds_model(float seconds) {
    const std::string exact = exact_expansion(seconds);
    const size_t point = exact.find('.');
    int64_t thousandths = std::atoll(exact.c_str()) * 1000 + std::atoll(exact.substr(point + 1, 3).c_str());
    if (exact[point + 4] >= '5') ++thousandths;
    char text[32];
    const int64_t whole = thousandths / 1000;
    if (seconds < 0) {
        // The minus sign takes one of the two places; below one second the zero keeps the other.
        std::snprintf(text, sizeof text, "-%" PRId64 ".%03" PRId64, whole, thousandths % 1000);
        return whole >= 10 ? "%" + std::string(text) : std::string(text);
    }
    std::snprintf(text, sizeof text, "%2" PRId64 ".%03" PRId64, whole, thousandths % 1000);
    return text;
}

TEST_F(PrintUsingTest, TheClockMatchesADecimalModelOverTheWholeGame) {
    std::mt19937 random(1806);
    // Seconds in ten-thousandths: the first digit beyond the field takes every value, and near a
    // tie the float lies a little above or below it, so both sides of every rounding are reached.
    int rounded_down_from_4 = 0, rounded_up_from_5 = 0, carried_over_9 = 0;
    for (int i = 0; i < 20000; ++i) {
        const auto minutes = static_cast<float>(random() % 31);
        const float seconds = static_cast<float>(static_cast<int32_t>(random() % 605000) - 5000) / 10000.0f;
        char minutes_text[12];
        std::snprintf(minutes_text, sizeof minutes_text, "%3d", static_cast<int>(minutes));
        const std::string expected = " " + std::string(minutes_text) + ":" + seconds_model(seconds);
        ASSERT_EQ(run(" ###:##.###", {S(minutes), S(seconds)}).text, expected) << seconds;

        const std::string exact = exact_expansion(seconds);
        const size_t point = exact.find('.');
        const char last_printed = exact[point + 3], first_dropped = exact[point + 4];
        rounded_down_from_4 += first_dropped == '4';
        rounded_up_from_5 += first_dropped == '5';
        carried_over_9 += last_printed == '9' && first_dropped >= '5';
    }
    EXPECT_GT(rounded_down_from_4, 0);
    EXPECT_GT(rounded_up_from_5, 0);
    EXPECT_GT(carried_over_9, 0);
}

TEST_F(PrintUsingTest, NumericFieldsLayDigitsSignsFillAndCommas) {
    check({
        {"##.##", {S(123.456f)}, "%123.46"},
        {"#.##", {S(0.5f)}, "0.50"},
        {"#.##", {S(-0.5f)}, "-.50"},
        {"###", {S(2.5f)}, "  3"},
        {"###", {S(999.5f)}, "%1000"},
        {"**#.##", {S(1.5f)}, "**1.50"},
        {"$$#.##", {S(1.5f)}, " $1.50"},
        {"**$##.##", {S(12.5f)}, "**$12.50"},
        {"+#.##", {S(-1.5f)}, "-1.50"},
        {"#.##-", {S(1.5f)}, "1.50 "},
        {"#,###", {S(1234)}, "1,234"},
        {"#,###,###", {S(1234567)}, "1,234,567"},
        {"#,###", {S(12)}, "   12"},
        {"###,###", {I(123456)}, "123,456"},  // six digits fill the seven places exactly
        {"###,###", {I(1234567)}, "%1,234,567"},
        {"_###", {S(5)}, "# 5"},
        // Signs before and after the field, fill and '$' beside a minus sign.
        {"+###", {S(5)}, "+  5"},
        {"+###", {S(-5)}, "-  5"},
        {"###-", {S(-5)}, "  5-"},
        {"###-", {S(5)}, "  5 "},
        {"###+", {S(5)}, "  5+"},
        {"###+", {S(-5)}, "  5-"},
        {"**###", {S(-5)}, "***-5"},
        {"$$###", {S(-5)}, "  -$5"},
        {"**$###", {S(-5)}, "***-$5"},
        {"##,###", {S(-1234)}, "-1,234"},
        {"#,###", {S(-1234)}, "%-1,234"},
        {"#,###", {I(1234567)}, "%1,234,567"},
        {"#,###.##", {D(1234.567)}, "1,234.57"},
        // Zero: its integer digit prints only where there is a place for it.
        {"##.##", {S(0)}, " 0.00"},
        {".##", {S(0)}, ".00"},
        {"#", {I(0)}, "0"},
        {".#", {I(0)}, ".0"},
        {".##", {S(-0.5f)}, "%-.50"},
    });
}

TEST_F(PrintUsingTest, RoundingIsHalfAwayFromZeroOnTheExactBinaryValue) {
    check({
        {"#.##", {S(0.125f)}, "0.13"},   // an exact tie
        {"#.##", {S(-0.125f)}, "-.13"},
        {"#.##", {D(2.675)}, "2.67"},    // 2.67499999999999982...
        {"##.##", {S(9.995f)}, " 9.99"},  // 9.99499988...
        {".##", {S(0.009f)}, ".01"},     // no digit printed: the carry makes the first one
        {"#", {S(0.5f)}, "1"},
        {"#", {S(0.4f)}, "0"},
        {"#", {S(-0.5f)}, "%-1"},        // rounded up, the digit no longer fits beside the minus
        {"##.#", {S(99.96f)}, "%100.0"},
        {"##.##^^^^", {S(99999)}, " 1.00E+05"},
    });
}

TEST_F(PrintUsingTest, ExponentFieldsReserveASignPlaceAndNameTheType) {
    check({
        {"##.##^^^^", {S(12345)}, " 1.23E+04"},
        {"##.##^^^^", {D(12345)}, " 1.23D+04"},
        {"##.##^^^^", {X(12345)}, " 1.23F+04"},
        {"##.##^^^^", {I(12345)}, " 1.23E+04"},
        {"##.##^^^^", {U(UINT64_MAX)}, " 1.84E+19"},
        {"##.##^^^^^", {S(12345)}, " 1.23E+004"},
        {"##.##^^^^", {D(1e100)}, "% 1.00D+100"},
        {"##.##^^^^^", {D(1e100)}, " 1.00D+100"},
        {"##.##^^^^", {S(-12345)}, "-1.23E+04"},
        {"##.##^^^^", {S(0.00012345f)}, " 1.23E-04"},
        {"##.##^^^^", {S(0)}, " 0.00E+00"},
        {"+#.##^^^^", {S(12345)}, "+1.23E+04"},
        {"#.##^^^^-", {S(-12345)}, "1.23E+04-"},
        {"#.##^^^^+", {S(12345)}, "1.23E+04+"},
        {"#.##^^^^+", {S(-12345)}, "1.23E+04-"},
        {"#^^^^", {S(5)}, "5E+00"},
        {"#^^^^", {S(-5)}, "%-5E+00"},
        {"#.##^^^^", {S(0.5f)}, "0.50E+00"},
        {".##^^^^", {S(0.5f)}, "0.5E+00"},
        {".##^^^^", {S(-0.5f)}, "-.5E+00"},
        {".#^^^^", {S(0.5f)}, " 5E-01"},
        {".#^^^^", {S(-0.5f)}, "-5E-01"},
        {"#.#^^^^", {I(INT64_MIN)}, "-.9E+19"},
    });
}

TEST_F(PrintUsingTest, StringFieldsAndLiterals) {
    check({
        {"!", {T("Word")}, "W"},
        {"!", {T("")}, " "},
        {"\\  \\", {T("Hi")}, "Hi  "},
        {"\\  \\", {T("Marrowgate")}, "Marr"},
        {"\\\\", {T("Hello")}, "He"},
        {"&", {T("Marrowgate")}, "Marrowgate"},
        {"&", {T("")}, ""},
        {"[&]", {T(std::string("a\0b", 3))}, std::string("[a\0b]", 5)},
        {"& is #", {T("x"), I(5)}, "x is 5"},
        {"_&_!_\\&", {T("y")}, "&!\\y"},
    });
}

TEST_F(PrintUsingTest, TheFormatIsReusedForFurtherValues) {
    check({
        {"##", {S(1), S(2), S(3)}, " 1 2 3"},
        {"(#)", {I(1), I(2)}, "(1)(2)"},
        {"# and #", {I(1), I(2), I(3)}, "1 and 23 and "},
    });
    EXPECT_EQ(run("# and #", {I(1), I(2), I(3)}).positions, (std::vector<int32_t>{6, 0, 6}));
}

TEST_F(PrintUsingTest, MismatchesAndFormatsWithoutFieldsFail) {
    check({
        {"no field", {S(5)}, "no field", 5},
        {"", {S(5)}, "", 5},
        {"#", {T("a")}, "", 13},
        {"x&", {I(5)}, "x", 13},
        {"# &", {I(1), I(2)}, "1 ", 13},
        {"x&#", {I(5), I(6)}, "x", 13},  // after the error the next value does nothing
    });
    const Outcome failed = run("x&", {I(5), I(6)});
    EXPECT_EQ(failed.positions, (std::vector<int32_t>{0, 0}));
}

TEST_F(PrintUsingTest, FormatsCutShortOrMalformedGiveTheirLiteralText) {
    check({
        {"##.", {S(1.5f)}, " 2."},
        {"#_", {S(5)}, "5_"},
        {"_", {S(5)}, "_", 5},
        {"\\ #", {S(5)}, "\\ 5"},
        {"\\", {T("ab")}, "\\", 5},
        {"\\  ", {T("ab")}, "\\  ", 5},
        {"+", {S(5)}, "+", 5},
        {".", {S(5)}, ".", 5},
        {"-#", {S(5)}, "-5"},
        {"$$", {S(5)}, "$5"},
        {"**", {S(5)}, "*5"},
        {"**$", {S(5)}, "*$5"},
        {"^^^^", {S(5)}, "^^^^", 5},
        {"+.", {S(5)}, "+.", 5},
    });
}

TEST_F(PrintUsingTest, RunsOfCaretsOfEveryLength) {
    for (size_t carets = 0; carets <= 12; ++carets) {
        std::string expected;
        if (carets >= 5) {
            expected = "5E+000" + std::string(carets - 5, '^');
        } else if (carets == 4) {
            expected = "5E+00";
        } else {
            expected = "5" + std::string(carets, '^');
        }
        EXPECT_EQ(run("#" + std::string(carets, '^'), {S(5)}).text, expected) << carets << " carets";
    }
}

TEST_F(PrintUsingTest, PositionsOutsideTheFormatStartAtItsBeginning) {
    EXPECT_EQ(run("#", {S(5)}, 1000).text, "5");
    EXPECT_EQ(run("#", {S(5)}, -3).text, "5");
    // Entered behind the last field: the walk goes on from the start of the format.
    EXPECT_EQ(run("#ab", {S(5)}, 1).text, "ab5ab");
    // Entered inside a format that has no field from its start: one more walk, then error 5.
    const Outcome none = run("ab", {S(5)}, 1);
    EXPECT_EQ(none.text, "bab");
    EXPECT_EQ(none.error, 5u);
}

TEST_F(PrintUsingTest, InfinitiesAndNanAreIllegalAndAddNothing) {
    const float f_inf = std::numeric_limits<float>::infinity();
    const double d_inf = std::numeric_limits<double>::infinity();
    const long double x_inf = std::numeric_limits<long double>::infinity();
    for (const Value& v : {S(f_inf), S(-f_inf), S(std::numeric_limits<float>::quiet_NaN()), D(d_inf), D(-d_inf),
                           D(std::numeric_limits<double>::quiet_NaN()), X(x_inf), X(-x_inf),
                           X(std::numeric_limits<long double>::quiet_NaN())}) {
        const Outcome outcome = run("x #", {v});
        EXPECT_EQ(outcome.text, "");
        EXPECT_EQ(outcome.error, 5u);
        EXPECT_EQ(outcome.positions, (std::vector<int32_t>{0}));
    }
}

TEST_F(PrintUsingTest, APendingErrorMakesEveryConverterDoNothing) {
    rt::RtString* format = literal("ab #");
    rt::RtString* output = rt::string_new(0, false);
    rt::raise_error(7);
    EXPECT_EQ(rt::print_using_single(format, 1, 0, output), 0);
    EXPECT_EQ(rt::print_using_double(format, 1, 0, output), 0);
    EXPECT_EQ(rt::print_using_extended(format, 1, 0, output), 0);
    EXPECT_EQ(rt::print_using_int64(format, 1, 0, output), 0);
    EXPECT_EQ(rt::print_using_uint64(format, 1, 0, output), 0);
    EXPECT_EQ(rt::print_using_string(format, literal("x"), 0, output), 0);
    EXPECT_EQ(output->length, 0);
    EXPECT_EQ(take_error(), 7u);
}

// The digits of printf's exact expansion, for the expectations on the extreme values.
std::string mantissa_digits(const char* format, auto value) {
    std::string text(1000, '\0');
    text.resize(static_cast<size_t>(std::snprintf(text.data(), text.size(), format, value)));
    std::string digits;
    for (char c : text.substr(0, text.find('E')))
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

std::string with_commas(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

TEST_F(PrintUsingTest, ExtremeValuesWidenTheFieldWithoutLimit) {
    // Singles are exact; doubles keep 256 significant digits, the rest of the integer prints zeros.
    EXPECT_EQ(run("#", {S(FLT_MAX)}).text, "%340282346638528859811704183484516925440");
    const std::string dbl_max = mantissa_digits("%.255E", DBL_MAX) + std::string(309 - 256, '0');
    EXPECT_EQ(run("#", {D(DBL_MAX)}).text, "%" + dbl_max);
    EXPECT_EQ(run("#,###", {D(-DBL_MAX)}).text, "%-" + with_commas(dbl_max));
    // Beyond 769 integer digits an extended value keeps 256 significant digits too.
    const std::string ldbl_max = mantissa_digits("%.255LE", extended_max) + std::string(4933 - 256, '0');
    EXPECT_EQ(run("#", {X(extended_max)}).text, "%" + ldbl_max);
    EXPECT_EQ(run("##.##^^^^", {X(extended_max)}).text, "% 1.19F+4932");
    // 1e768 as the 80-bit format rounds it.
    const long double near_1e768 = 0x973F9CA8CD00A68Cp2488L;
    EXPECT_EQ(run("#", {X(near_1e768)}).text, "%" + mantissa_digits("%.0Lf", near_1e768));
    EXPECT_EQ(run("#", {I(INT64_MIN)}).text, "%-9223372036854775808");
    EXPECT_EQ(run("+#", {I(INT64_MIN)}).text, "%-9223372036854775808");
    EXPECT_EQ(run("#", {I(INT64_MAX)}).text, "%9223372036854775807");
    EXPECT_EQ(run("#", {U(UINT64_MAX)}).text, "%18446744073709551615");
}

TEST_F(PrintUsingTest, TheSmallestValuesAndLongFractions) {
    EXPECT_EQ(run("##.##^^^^", {S(FLT_TRUE_MIN)}).text, " 1.40E-45");
    EXPECT_EQ(run("##.##^^^^", {D(DBL_TRUE_MIN)}).text, "% 4.94D-324");
    EXPECT_EQ(run("#.##", {D(DBL_TRUE_MIN)}).text, "0.00");
    // Extended values keep 255 decimals, below which they are zero.
    EXPECT_EQ(run("##.##^^^^", {X(extended_true_min)}).text, " 0.00F+00");
    EXPECT_EQ(run("##.##^^^^", {X(0.001L)}).text, " 1.00F-03");
    EXPECT_EQ(run(".##", {X(0.5L)}).text, ".50");
    EXPECT_EQ(run("#.##", {X(-0.5L)}).text, "-.50");
    // More fraction places than digits: the digits run out into zeros.
    const std::string tenth = mantissa_digits("%.255E", 0.1);
    EXPECT_EQ(run("." + std::string(300, '#'), {D(0.1)}).text, "." + tenth + std::string(300 - 256, '0'));
}

}  // namespace
