#include "runtime/core/std_fill_ins.h"

#include <cstdio>
#include <string>
#include <system_error>

namespace rt {

std::to_chars_result to_chars_fixed(char* first, char* last, double value, int precision) {
    // The C library's %f prints the exact digits with both C libraries we build with; the program
    // never changes the C locale, so the point is '.'.
    const int length = std::snprintf(nullptr, 0, "%.*f", precision, value);
    if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
    std::string text(static_cast<size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", precision, value);
    text.copy(first, text.size());
    return {first + length, std::errc{}};
}

}  // namespace rt
