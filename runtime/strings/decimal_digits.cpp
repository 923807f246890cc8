#include "runtime/strings/decimal_digits.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cstring>

#include "runtime/core/std_fill_ins.h"
#include "runtime/strings/extended_format.h"

namespace rt {

namespace {

// A finite binary floating-point value is m x 2^e exactly. For e >= 0 its decimal digits are those
// of the integer m x 2^e; for e < 0 they are those of m x 5^-e, with the point -e places from the
// right. Everything below is integer arithmetic on that, so no digit is ever approximated: most
// values fit 64 or 128 bits, the rest go through a small big-number type.

constexpr int32_t kSignificantDigits = 256;  // "% .255E": one digit before the point, 255 after
constexpr int32_t kFractionDigits = 255;     // "% .255Lf"
constexpr int32_t kMaxFixedIntegerDigits = DecimalDigits::capacity - kFractionDigits;

// The longest exact integer met: the integer part of the largest extended value (4,933 digits).
constexpr int32_t kMaxIntegerDigits = LDBL_MAX_10_EXP + 64;

using Uint128 = unsigned __int128;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the digits of v backwards, ending just before `end`; returns the first digit.
char* write_backwards(uint64_t v, char* end) {
    while (v >= 100) {
        const uint64_t pair = (v % 100) * 2;
        v /= 100;
        *--end = kDigitPairs[pair + 1];
        *--end = kDigitPairs[pair];
    }
    if (v >= 10) {
        *--end = kDigitPairs[v * 2 + 1];
        *--end = kDigitPairs[v * 2];
    } else {
        *--end = static_cast<char>('0' + v);
    }
    return end;
}

// Writes exactly `width` digits of v (v < 10^width) backwards, with leading zeros.
char* write_backwards_padded(uint64_t v, int32_t width, char* end) {
    for (int32_t i = 0; i < width; ++i) {
        *--end = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    return end;
}

char* write_backwards(Uint128 v, char* end) {
    constexpr uint64_t kTen19 = 10000000000000000000ull;
    while (v >> 64) {
        const Uint128 quotient = v / kTen19;
        end = write_backwards_padded(static_cast<uint64_t>(v - quotient * kTen19), 19, end);
        v = quotient;
    }
    return write_backwards(static_cast<uint64_t>(v), end);
}

constexpr Uint128 power_of_five(int32_t k) {
    Uint128 p = 1;
    for (int32_t i = 0; i < k; ++i) p *= 5;
    return p;
}

// 5^55 is the largest power of five below 2^128.
constexpr int32_t kMaxPow5In128 = 55;
struct Pow5Table {
    Uint128 value[kMaxPow5In128 + 1];
    int32_t bits[kMaxPow5In128 + 1];
};
constexpr Pow5Table make_pow5_table() {
    Pow5Table t{};
    for (int32_t k = 0; k <= kMaxPow5In128; ++k) {
        t.value[k] = power_of_five(k);
        const uint64_t high = static_cast<uint64_t>(t.value[k] >> 64);
        t.bits[k] = high ? 64 + std::bit_width(high) : std::bit_width(static_cast<uint64_t>(t.value[k]));
    }
    return t;
}
constexpr Pow5Table kPow5 = make_pow5_table();

// Unsigned integer of up to 16,640 bits, least significant 32-bit limb first.
class BigNumber {
public:
    explicit BigNumber(uint64_t v) {
        limbs_[0] = static_cast<uint32_t>(v);
        limbs_[1] = static_cast<uint32_t>(v >> 32);
        size_ = limbs_[1] ? 2 : (limbs_[0] ? 1 : 0);
    }

    bool is_zero() const { return size_ == 0; }

    void multiply(uint32_t factor) {
        uint64_t carry = 0;
        for (int32_t i = 0; i < size_; ++i) {
            const uint64_t t = uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        if (carry) limbs_[size_++] = static_cast<uint32_t>(carry);
    }

    void multiply_pow5(int32_t k) {
        constexpr uint32_t kPow5_13 = 1220703125u;  // the largest power of five in 32 bits
        for (; k >= 13; k -= 13) multiply(kPow5_13);
        if (k > 0) multiply(static_cast<uint32_t>(kPow5.value[k]));
    }

    void shift_left(int32_t bits) {
        if (size_ == 0) return;
        const int32_t limb_shift = bits / 32;
        const int32_t bit_shift = bits % 32;
        limbs_[size_] = 0;
        for (int32_t i = size_; i >= 0; --i) {
            uint32_t v = limbs_[i] << bit_shift;
            if (bit_shift && i > 0) v |= limbs_[i - 1] >> (32 - bit_shift);
            limbs_[i + limb_shift] = v;
        }
        for (int32_t i = 0; i < limb_shift; ++i) limbs_[i] = 0;
        size_ += limb_shift + 1;
        trim();
    }

    // Divides by 2^bits, rounding to nearest with ties to even (printf's rounding).
    void shift_right_rounded(int32_t bits) {
        const bool half = bit(bits - 1);
        const bool below_half = any_bit_below(bits - 1);
        const int32_t limb_shift = bits / 32;
        const int32_t bit_shift = bits % 32;
        if (limb_shift >= size_) {
            size_ = 0;
        } else {
            const int32_t new_size = size_ - limb_shift;
            for (int32_t i = 0; i < new_size; ++i) {
                uint32_t v = limbs_[i + limb_shift] >> bit_shift;
                if (bit_shift && i + limb_shift + 1 < size_) v |= limbs_[i + limb_shift + 1] << (32 - bit_shift);
                limbs_[i] = v;
            }
            size_ = new_size;
            trim();
        }
        if (half && (below_half || (size_ > 0 && (limbs_[0] & 1)))) add_one();
    }

    // Writes the decimal digits backwards ending before `end` and returns the first; the value is
    // consumed.
    char* take_decimal(char* end) {
        constexpr uint32_t kBillion = 1000000000u;
        if (size_ == 0) {
            *--end = '0';
            return end;
        }
        while (size_ > 0) {
            uint64_t remainder = 0;
            for (int32_t i = size_ - 1; i >= 0; --i) {
                const uint64_t current = (remainder << 32) | limbs_[i];
                limbs_[i] = static_cast<uint32_t>(current / kBillion);
                remainder = current % kBillion;
            }
            trim();
            end = size_ > 0 ? write_backwards_padded(remainder, 9, end) : write_backwards(remainder, end);
        }
        return end;
    }

    // For a value below 1 with its binary point `point_limbs` limbs up: multiplies by factor and
    // returns the integer part that carries out, leaving the fraction.
    uint32_t multiply_fraction(uint32_t factor, int32_t point_limbs) {
        for (int32_t i = size_; i < point_limbs; ++i) limbs_[i] = 0;
        uint64_t carry = 0;
        for (int32_t i = 0; i < point_limbs; ++i) {
            const uint64_t t = uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        size_ = point_limbs;
        trim();
        return static_cast<uint32_t>(carry);
    }

private:
    static constexpr int32_t kLimbs = 520;

    bool bit(int32_t index) const {
        if (index < 0 || index / 32 >= size_) return false;
        return (limbs_[index / 32] >> (index % 32)) & 1;
    }

    bool any_bit_below(int32_t index) const {
        const int32_t whole = index / 32 < size_ ? index / 32 : size_;
        for (int32_t i = 0; i < whole; ++i)
            if (limbs_[i]) return true;
        if (index / 32 < size_ && index % 32) return (limbs_[index / 32] & ((1u << (index % 32)) - 1)) != 0;
        return false;
    }

    void add_one() {
        for (int32_t i = 0; i < size_; ++i)
            if (++limbs_[i] != 0) return;
        limbs_[size_++] = 1;
    }

    void trim() {
        while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
    }

    uint32_t limbs_[kLimbs];
    int32_t size_;
};

// Digits of an exact integer, as a run inside a caller's buffer.
struct DigitRun {
    const char* first;
    int32_t count;
};

struct IntegerText {
    char text[kMaxIntegerDigits];
    char* end() { return text + kMaxIntegerDigits; }
};

// The digits N of m x 2^e (m odd or zero) with value = N x 10^power: power is 0 for e >= 0 and e for
// e < 0.
DigitRun exact_digits(uint64_t m, int32_t e, IntegerText& scratch) {
    char* first;
    const int32_t m_bits = std::bit_width(m);
    if (e >= 0) {
        if (m_bits + e <= 64) {
            first = write_backwards(m << e, scratch.end());
        } else if (m_bits + e <= 128) {
            first = write_backwards(Uint128{m} << e, scratch.end());
        } else {
            BigNumber n(m);
            n.shift_left(e);
            first = n.take_decimal(scratch.end());
        }
    } else {
        const int32_t k = -e;
        if (k <= kMaxPow5In128 && m_bits + kPow5.bits[k] <= 64) {
            first = write_backwards(m * static_cast<uint64_t>(kPow5.value[k]), scratch.end());
        } else if (k <= kMaxPow5In128 && m_bits + kPow5.bits[k] <= 128) {
            first = write_backwards(Uint128{m} * kPow5.value[k], scratch.end());
        } else {
            BigNumber n(m);
            n.multiply_pow5(k);
            first = n.take_decimal(scratch.end());
        }
    }
    return {first, static_cast<int32_t>(scratch.end() - first)};
}

// The first significant digits of m x 2^-k for a k too large for 128 bits, made from the top down:
// the fraction times 10^9 gives the next nine digits as its integer part, which is cheaper than
// turning all of m x 5^k (up to 751 digits) into decimal by division. The run stops once it has
// a digit beyond the kept ones; a '1' after it then stands for a nonzero rest, which is all the
// rounding needs to know. value = run x 10^power.
DigitRun leading_fraction_digits(uint64_t m, int32_t k, char (&text)[320], int32_t& power) {
    constexpr int32_t kWanted = kSignificantDigits + 1;
    char* end = text;
    uint64_t fraction = m;
    int32_t scale = 0;  // the value's power of ten taken out before the digits are made
    if (k < 64 && m >> k) {
        char integer[20];
        const char* first = write_backwards(m >> k, integer + sizeof integer);
        end = std::copy(first, static_cast<const char*>(integer + sizeof integer), end);
        fraction = m & ((uint64_t{1} << k) - 1);
    } else {
        // value x 10^scale stays below 1 for scale <= (k - bits of m) x log10 2; 78913 / 2^18 is
        // just below log10 2. At most two leading zero digits are left to skip.
        scale = static_cast<int32_t>((static_cast<int64_t>(k - std::bit_width(m)) * 78913) >> 18);
    }
    // value x 10^scale = fraction x 5^scale / 2^(k - scale), with the point moved up to a limb edge.
    const int32_t point_bits = k - scale;
    const int32_t point_limbs = (point_bits + 31) / 32;
    BigNumber n(fraction);
    n.multiply_pow5(scale);
    n.shift_left(point_limbs * 32 - point_bits);
    const char* first = end > text ? text : nullptr;
    int32_t passes = 0;
    while (!n.is_zero() && (!first || end - first < kWanted)) {
        end = write_backwards_padded(n.multiply_fraction(1000000000u, point_limbs), 9, end + 9) + 9;
        ++passes;
        if (!first) {
            first = end - 9;
            while (first < end && *first == '0') ++first;
            if (first == end) first = nullptr;
        }
    }
    power = -scale - 9 * passes;
    if (!n.is_zero()) {
        *end++ = '1';
        --power;
    }
    return {first, static_cast<int32_t>(end - first)};
}

void set_zero(DecimalDigits& out) {
    std::memset(out.digits, '0', kSignificantDigits);
    out.count = kSignificantDigits;
    out.exponent = -kFractionDigits;
}

// 256 significant digits of run x 10^power, rounded to nearest with ties to even.
void fill_exponent_form(DigitRun run, int32_t power, DecimalDigits& out) {
    int32_t leading_exponent = run.count - 1 + power;
    if (run.count <= kSignificantDigits) {
        std::memcpy(out.digits, run.first, run.count);
        std::memset(out.digits + run.count, '0', kSignificantDigits - run.count);
    } else {
        std::memcpy(out.digits, run.first, kSignificantDigits);
        const char next = run.first[kSignificantDigits];
        bool up = next > '5';
        if (next == '5') {
            bool beyond = false;
            for (int32_t i = kSignificantDigits + 1; i < run.count && !beyond; ++i) beyond = run.first[i] != '0';
            up = beyond || ((out.digits[kSignificantDigits - 1] - '0') & 1);
        }
        if (up) {
            int32_t i = kSignificantDigits - 1;
            while (i >= 0 && out.digits[i] == '9') out.digits[i--] = '0';
            if (i >= 0) {
                ++out.digits[i];
            } else {
                out.digits[0] = '1';
                ++leading_exponent;
            }
        }
    }
    out.count = kSignificantDigits;
    out.exponent = leading_exponent - kFractionDigits;
}

bool split_double(double value, uint64_t& m, int32_t& e, int32_t& negative) {
    const uint64_t bits = bit_cast<uint64_t>(value);
    const int32_t biased = static_cast<int32_t>((bits >> 52) & 0x7FF);
    if (biased == 0x7FF) return false;
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    negative = static_cast<int32_t>(bits >> 63);
    m = biased ? fraction | (uint64_t{1} << 52) : fraction;
    e = (biased ? biased : 1) - 1075;
    return true;
}

// Trailing zero bits of m go into e, which keeps the integers small.
void make_odd(uint64_t& m, int32_t& e) {
    if (m == 0) return;
    const int32_t zeros = std::countr_zero(m);
    m >>= zeros;
    e += zeros;
}

}  // namespace

bool decimal_digits_from_double(double value, DecimalDigits& out) {
    uint64_t m;
    int32_t e;
    if (!split_double(value, m, e, out.negative)) return false;
    if (m == 0) {
        set_zero(out);
        return true;
    }
    make_odd(m, e);
    if (e < 0 && (-e > kMaxPow5In128 || std::bit_width(m) + kPow5.bits[-e] > 128)) {
        char text[320];
        int32_t power;
        const DigitRun run = leading_fraction_digits(m, -e, text, power);
        fill_exponent_form(run, power, out);
        return true;
    }
    IntegerText scratch;
    fill_exponent_form(exact_digits(m, e, scratch), e < 0 ? e : 0, out);
    return true;
}

bool decimal_digits_from_single(float value, DecimalDigits& out) {
    return decimal_digits_from_double(static_cast<double>(value), out);
}

bool decimal_digits_from_extended(long double value, DecimalDigits& out) {
    // The digits of the value in the 80-bit format: a 64-bit mantissa with an explicit integer bit,
    // then 15 exponent bits and the sign.
    const Extended80 bits = extended80_from(value);
    uint64_t m = bits.mantissa;
    const uint16_t sign_exponent = bits.sign_exponent;
    const int32_t biased = sign_exponent & 0x7FFF;
    if (biased == 0x7FFF) return false;
    out.negative = sign_exponent >> 15;
    if (m == 0) {
        set_zero(out);
        return true;
    }
    int32_t e = (biased ? biased : 1) - 16383 - 63;
    make_odd(m, e);

    IntegerText scratch;
    DigitRun run;
    int32_t power;
    if (e >= -kFractionDigits) {
        run = exact_digits(m, e, scratch);
        power = e < 0 ? e : 0;
    } else {
        // More than 255 fraction digits: round m x 2^e x 10^255 = m x 5^255 / 2^(-e-255) to an
        // integer, which leaves exactly the digits the fixed form keeps.
        BigNumber n(m);
        n.multiply_pow5(kFractionDigits);
        n.shift_right_rounded(-e - kFractionDigits);
        if (n.is_zero()) {
            set_zero(out);
            return true;
        }
        const char* first = n.take_decimal(scratch.end());
        run = {first, static_cast<int32_t>(scratch.end() - first)};
        power = -kFractionDigits;
    }
    if (run.count + power > kMaxFixedIntegerDigits) {
        fill_exponent_form(run, power, out);
        return true;
    }
    std::memcpy(out.digits, run.first, run.count);
    std::memset(out.digits + run.count, '0', power + kFractionDigits);
    out.count = run.count + power + kFractionDigits;
    out.exponent = -kFractionDigits;
    return true;
}

void decimal_digits_from_uint64(uint64_t value, DecimalDigits& out) {
    char text[20];
    const char* first = write_backwards(value, text + sizeof text);
    out.count = static_cast<int32_t>(text + sizeof text - first);
    std::memcpy(out.digits, first, out.count);
    out.exponent = 0;
    out.negative = 0;
}

void decimal_digits_from_int64(int64_t value, DecimalDigits& out) {
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    decimal_digits_from_uint64(magnitude, out);
    out.negative = value < 0;
}

}  // namespace rt
