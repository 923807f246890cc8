/*
 * Converts between IEEE floats and MBF bytes by moving the sign bit, re-biasing the exponent from
 * 127 or 1023 to 129, and packing the mantissa little-endian with its leading 1 left implicit. MBF
 * exponent byte 0 means zero, so IEEE zero maps to all zeros and back. Conversion to MBF yields
 * nullopt when the re-biased exponent falls outside 1..255. Conversion back always gives a value
 * and rounds only once.
 */
#include "runtime/strings/mbf_format.h"

#include <cmath>

#include "runtime/core/std_fill_ins.h"

namespace rt {

namespace {

constexpr int mbf_bias = 129;  // value = 1.m x 2^(exponent - 129)

}  // namespace

std::optional<std::array<uint8_t, 4>> single_to_mbf(float value) {
    const auto bits = bit_cast<uint32_t>(value);
    const uint32_t sign = bits >> 31;
    int exponent = static_cast<int>((bits >> 23) & 0xFF);
    uint32_t mantissa = bits & 0x7FFFFF;
    if (exponent == 0 && mantissa == 0) return std::array<uint8_t, 4>{};
    if (exponent == 0xFF) return std::nullopt;
    if (exponent == 0) {
        // A denormal: normalise it, so that the leading 1 becomes implicit as in MBF.
        exponent = 1;
        while (!(mantissa & 0x800000)) {
            mantissa <<= 1;
            --exponent;
        }
        mantissa &= 0x7FFFFF;
    }
    // 1.0f has IEEE exponent 127, which becomes MBF exponent 129; 0.5f becomes 128.
    const int mbf_exponent = exponent - 127 + mbf_bias;
    if (mbf_exponent < 1 || mbf_exponent > 255) return std::nullopt;
    // The low mantissa bytes come first, then the top 7 mantissa bits with the sign in bit 7, then
    // the exponent.
    return std::array<uint8_t, 4>{
        static_cast<uint8_t>(mantissa),
        static_cast<uint8_t>(mantissa >> 8),
        static_cast<uint8_t>(((mantissa >> 16) & 0x7F) | (sign << 7)),
        static_cast<uint8_t>(mbf_exponent),
    };
}

std::optional<std::array<uint8_t, 8>> double_to_mbf(double value) {
    const auto bits = bit_cast<uint64_t>(value);
    const uint64_t sign = bits >> 63;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const uint64_t mantissa = bits & 0xFFFFFFFFFFFFFull;
    if (exponent == 0 && mantissa == 0) return std::array<uint8_t, 8>{};
    // Denormals lie far below 2^-128, so exponent 0 falls out here along with the rest.
    const int mbf_exponent = exponent - 1023 + mbf_bias;
    if (exponent == 0x7FF || mbf_exponent < 1 || mbf_exponent > 255) return std::nullopt;
    // The 52 IEEE bits are shifted up 3 to fill MBF's 55-bit field, and the sign lands in bit 55,
    // the top bit of byte 6.
    const uint64_t mbf_mantissa = (mantissa << 3) | (sign << 55);
    std::array<uint8_t, 8> bytes{};
    for (int i = 0; i < 7; ++i) bytes[i] = static_cast<uint8_t>(mbf_mantissa >> (8 * i));
    bytes[7] = static_cast<uint8_t>(mbf_exponent);
    return bytes;
}

float mbf_to_single(const std::array<uint8_t, 4>& bytes) {
    if (bytes[3] == 0) return 0.0f;
    const uint32_t mantissa = bytes[0] | (bytes[1] << 8) | ((bytes[2] & 0x7Fu) << 16);
    // Exact in double; the one conversion to float rounds once.
    const double magnitude = std::ldexp(static_cast<double>(mantissa | 0x800000), bytes[3] - mbf_bias - 23);
    const auto single = static_cast<float>(magnitude);
    return (bytes[2] & 0x80) ? -single : single;
}

double mbf_to_double(const std::array<uint8_t, 8>& bytes) {
    if (bytes[7] == 0) return 0.0;
    uint64_t mantissa = 0;
    for (int i = 6; i >= 0; --i) mantissa = (mantissa << 8) | bytes[i];
    // Keeps 55 stored bits and puts the implicit 1 back at bit 55.
    mantissa = (mantissa & 0x7FFFFFFFFFFFFFull) | (uint64_t{1} << 55);
    // 56 significant bits to 53: round half to even.
    uint64_t rounded = mantissa >> 3;
    const uint64_t dropped = mantissa & 7;
    // Dropped bits 5..7 round up; exactly 4 rounds up only when the kept value is odd. A carry up
    // to 2^53 is still exact in the ldexp below.
    if (dropped > 4 || (dropped == 4 && (rounded & 1))) ++rounded;
    const double magnitude = std::ldexp(static_cast<double>(rounded), bytes[7] - mbf_bias - 52);
    return (bytes[6] & 0x80) ? -magnitude : magnitude;
}

}  // namespace rt
