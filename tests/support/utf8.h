#pragma once
// Strict UTF-8 decoding for the checks that read what the program writes.
#include <cstddef>
#include <optional>
#include <string_view>

namespace test_support {

// The character starting at `at`, moving `at` past it; nothing for a stray or missing byte, an
// overlong form, a surrogate or a point above U+10FFFF.
inline std::optional<char32_t> next_utf8(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    char32_t point = lead;
    size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) point = lead & 0x1F, length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) point = lead & 0x0F, length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) point = lead & 0x07, length = 4;
    else if (lead >= 0x80) return std::nullopt;
    if (at + length > text.size()) return std::nullopt;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        point = point << 6 | (next & 0x3F);
    }
    static constexpr char32_t shortest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < shortest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
    at += length;
    return point;
}

}  // namespace test_support
