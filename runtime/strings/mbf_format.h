#pragma once
// Conversion between IEEE floating point and the Microsoft Binary Format: 4 bytes (single) or
// 8 bytes (double), little-endian mantissa without its leading 1, the sign in the top bit of the
// byte before the last, the exponent (bias 129 for a mantissa 1.m) in the last byte; exponent 0
// is zero. Plain byte arithmetic, no storage.
#include <array>
#include <cstdint>
#include <optional>

namespace rt {

// nullopt when the value has no MBF form: infinities, NaN, and finite values whose exponent falls
// outside MBF's range (magnitudes from 2^127 up, or below 2^-128). Zero of either sign is all zeros.
std::optional<std::array<uint8_t, 4>> single_to_mbf(float value);
std::optional<std::array<uint8_t, 8>> double_to_mbf(double value);

// Every MBF value has an IEEE form. The double's 55 mantissa bits are rounded to 52, ties to
// even; the single's exponents below IEEE's normal range become denormals.
float mbf_to_single(const std::array<uint8_t, 4>& bytes);
double mbf_to_double(const std::array<uint8_t, 8>& bytes);

}  // namespace rt
