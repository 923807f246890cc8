#pragma once
// The extended type's 80-bit format, the one MKX$ strings hold and PRINT USING's digits read: a
// 64-bit mantissa with an explicit integer bit, then 15 exponent bits (bias 16383) and the sign,
// 10 bytes little-endian. Where long double is that format these are plain copies; where it is
// IEEE binary128 (WebAssembly) they convert, rounding to nearest with ties to even, so that both
// builds give the same bytes and the same digits.
#include <array>
#include <cstdint>

namespace rt {

struct Extended80 {
    uint64_t mantissa = 0;
    uint16_t sign_exponent = 0;  // sign in bit 15, biased exponent below
    bool operator==(const Extended80&) const = default;
};

constexpr int32_t extended80_bytes = 10;

Extended80 extended80_from(long double value);
long double extended80_value(Extended80 bits);

std::array<uint8_t, extended80_bytes> extended80_to_bytes(Extended80 bits);
Extended80 extended80_from_bytes(const uint8_t* bytes);

// The conversions to and from IEEE binary128, given as its bit pattern (sign in bit 127, 15
// exponent bits, 112 fraction bits). Every 80-bit number is exactly a binary128 number, and a NaN
// keeps its payload. The patterns that break the integer bit's rule (clear with a nonzero
// exponent, set with a zero one), which the x87 mostly refuses as invalid operands, become NaNs
// whose low fraction bits carry them, so that they come back unchanged: MKX$, CVX and PRINT USING
// then give the same bytes and digits for all 2^80 patterns.
Extended80 extended80_from_binary128(unsigned __int128 bits);
unsigned __int128 binary128_from_extended80(Extended80 bits);

}  // namespace rt
