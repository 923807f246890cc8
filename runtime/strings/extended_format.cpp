/*
 * Converts between long double and the 80-bit layout, and between that layout and ten bytes. With
 * the x87 format, extended80_from and extended80_value copy the first ten bytes; otherwise they go
 * through the two binary128 conversions. Those conversions are inverses on every 80-bit pattern,
 * including the ones that break the integer bit's rule.
 */
#include "runtime/strings/extended_format.h"

#include <bit>
#include <cfloat>
#include <cstring>

namespace rt {

namespace {

static_assert(LDBL_MANT_DIG == 64 || LDBL_MANT_DIG == 113, "long double is neither the 80-bit format nor binary128");

constexpr uint64_t integer_bit = uint64_t{1} << 63;
constexpr uint64_t quiet_bit = uint64_t{1} << 62;
constexpr uint16_t exponent_mask = 0x7FFF;
constexpr int fraction_bits = 112;
constexpr int dropped_bits = fraction_bits - 63;  // binary128's fraction bits the 80-bit one lacks
constexpr unsigned __int128 one = 1;
// A carried pattern's low fraction bits: a marker bit, then its biased exponent; its mantissa
// without the integer bit sits where a NaN's payload does.
constexpr uint32_t carried_marker = 1;
constexpr int carried_exponent_shift = 1;
// The low 16 bits: the marker bit and the 15 exponent bits above it.
constexpr unsigned __int128 carried_field_mask = (one << (carried_exponent_shift + 15)) - 1;

// True when the explicit integer bit disagrees with the exponent: a nonzero exponent needs it set,
// a zero exponent needs it clear. Exponent 0x7FFF counts as nonzero, so an infinity or NaN with
// the bit clear is caught too.
bool breaks_integer_bit_rule(uint32_t biased, uint64_t mantissa) { return (biased != 0) != ((mantissa & integer_bit) != 0); }

}  // namespace

Extended80 extended80_from_binary128(unsigned __int128 bits) {
    const uint16_t sign = static_cast<uint16_t>(bits >> 127 << 15);
    const uint16_t exponent = static_cast<uint16_t>(bits >> fraction_bits) & exponent_mask;
    const unsigned __int128 fraction = bits & ((one << fraction_bits) - 1);
    if (exponent == exponent_mask) {
        if (fraction == 0) return {integer_bit, static_cast<uint16_t>(sign | exponent_mask)};
        const unsigned __int128 low = fraction & ((one << dropped_bits) - 1);
        // Only a pattern made by binary128_from_extended80 for a rule breaker has the marker set;
        // an ordinary NaN from it has all 49 low bits zero.
        if ((low & carried_marker) && (low & ~carried_field_mask) == 0) {
            const auto biased = static_cast<uint16_t>(low >> carried_exponent_shift);
            // The integer bit was the broken part, so it is set exactly when the carried exponent
            // is zero.
            const uint64_t mantissa = static_cast<uint64_t>(fraction >> dropped_bits) | (biased ? 0 : integer_bit);
            return {mantissa, static_cast<uint16_t>(sign | biased)};
        }
        const uint64_t kept = static_cast<uint64_t>(fraction >> dropped_bits);
        // A NaN whose payload lay only in the 49 dropped bits would read as infinity, so it gets
        // the quiet bit instead.
        return {integer_bit | (kept ? kept : quiet_bit), static_cast<uint16_t>(sign | exponent_mask)};
    }
    // Both formats have the same exponent bias and the same smallest normal exponent, so the
    // exponent field carries over and only the significand is rounded.
    const unsigned __int128 significand = exponent ? fraction | (one << fraction_bits) : fraction;
    unsigned __int128 mantissa = significand >> dropped_bits;
    const unsigned __int128 rest = significand & ((one << dropped_bits) - 1), half = one << (dropped_bits - 1);
    // Ties to even over the 49 dropped bits, with half = 2^48: a rest of exactly 2^48 rounds up
    // only when the kept mantissa is odd.
    if (rest > half || (rest == half && (mantissa & 1))) ++mantissa;
    uint32_t biased = exponent;
    // Only an all-ones significand reaches 2^64 here; it becomes 2^63 one exponent higher.
    if (mantissa >> 64) {
        mantissa >>= 1;
        ++biased;
    } else if (biased == 0 && (mantissa & integer_bit)) {
        biased = 1;  // a subnormal rounded up to the smallest normal
    }
    // The largest finite binary128 values round up past the 80-bit range and become infinity.
    if (biased >= exponent_mask) return {integer_bit, static_cast<uint16_t>(sign | exponent_mask)};
    return {static_cast<uint64_t>(mantissa), static_cast<uint16_t>(sign | biased)};
}

unsigned __int128 binary128_from_extended80(Extended80 x) {
    const unsigned __int128 sign = static_cast<unsigned __int128>(x.sign_exponent >> 15) << 127;
    const int32_t biased = x.sign_exponent & exponent_mask;
    const uint64_t m = x.mantissa;
    const unsigned __int128 infinity = sign | static_cast<unsigned __int128>(exponent_mask) << fraction_bits;
    const uint64_t fraction = m & ~integer_bit;
    if (breaks_integer_bit_rule(static_cast<uint32_t>(biased), m)) {
        // The exponent sits above the marker bit, and the mantissa without its integer bit sits
        // where a NaN's payload goes.
        return infinity | static_cast<unsigned __int128>(fraction) << dropped_bits |
               static_cast<unsigned __int128>(biased) << carried_exponent_shift | carried_marker;
    }
    // An infinity or NaN carries its 63 fraction bits, whose low 49 stay zero, so it is never read
    // back as a carried pattern.
    if (biased == exponent_mask) {
        return infinity | static_cast<unsigned __int128>(fraction) << dropped_bits;
    }
    // A zero mantissa passes the rule only with exponent zero, so this is a signed zero.
    if (m == 0) return sign;
    // value = m x 2^(max(biased, 1) - 16383 - 63)
    const int32_t scale = biased ? biased : 1;
    const int32_t leading_zeros = std::countl_zero(m);
    // For a normal number the integer bit is set, so leading_zeros is 0 and the exponent carries
    // over. For biased 0 and m = 1 it gives 1 - 63 = -62, which goes to the subnormal branch.
    const int32_t exponent = scale - leading_zeros;
    if (exponent >= 1) {
        const uint64_t fraction = (m << leading_zeros) & ~integer_bit;
        return sign | static_cast<unsigned __int128>(exponent) << fraction_bits |
               static_cast<unsigned __int128>(fraction) << dropped_bits;
    }
    // Below binary128's smallest normal: its subnormals are finer than 2^-16445, so exact.
    return sign | static_cast<unsigned __int128>(m) << (scale + dropped_bits - 1);
}

Extended80 extended80_from(long double value) {
    if constexpr (LDBL_MANT_DIG == 64) {
        Extended80 x;
        std::memcpy(&x.mantissa, &value, sizeof x.mantissa);
        // On the x87 layout the mantissa fills the first eight bytes and the sign and exponent the
        // next two; any bytes past the tenth are not read.
        std::memcpy(&x.sign_exponent, reinterpret_cast<const char*>(&value) + sizeof x.mantissa, sizeof x.sign_exponent);
        return x;
    } else {
        unsigned __int128 bits;
        static_assert(sizeof bits == sizeof value);
        std::memcpy(&bits, &value, sizeof bits);
        return extended80_from_binary128(bits);
    }
}

long double extended80_value(Extended80 x) {
    // Starting from zero leaves any bytes past the tenth zero rather than indeterminate.
    long double value = 0;
    if constexpr (LDBL_MANT_DIG == 64) {
        std::memcpy(&value, &x.mantissa, sizeof x.mantissa);
        std::memcpy(reinterpret_cast<char*>(&value) + sizeof x.mantissa, &x.sign_exponent, sizeof x.sign_exponent);
    } else {
        const unsigned __int128 bits = binary128_from_extended80(x);
        std::memcpy(&value, &bits, sizeof bits);
    }
    return value;
}

std::array<uint8_t, extended80_bytes> extended80_to_bytes(Extended80 x) {
    std::array<uint8_t, extended80_bytes> bytes;
    // Little-endian whatever the host order, so both builds produce the same bytes.
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(x.mantissa >> (8 * i));
    bytes[8] = static_cast<uint8_t>(x.sign_exponent);
    bytes[9] = static_cast<uint8_t>(x.sign_exponent >> 8);
    return bytes;
}

Extended80 extended80_from_bytes(const uint8_t* bytes) {
    Extended80 x;
    // bytes must point at ten readable bytes; reading from byte 7 down leaves byte 0 as the least
    // significant.
    for (int i = 7; i >= 0; --i) x.mantissa = x.mantissa << 8 | bytes[i];
    x.sign_exponent = static_cast<uint16_t>(bytes[8] | bytes[9] << 8);
    return x;
}

}  // namespace rt
