/*
 * Gives a fixed-length string variable zero-filled bytes from the static area, taking a negative
 * length as zero.
 */
#include <cstring>

#include "runtime/strings/basic_strings.h"
#include "runtime/strings/static_area.h"

namespace rt {

FixedStringVariable::FixedStringVariable(int32_t length) {
    if (length < 0) length = 0;
    auto* bytes = static_cast<uint8_t*>(static_alloc(static_cast<size_t>(length)));
    std::memset(bytes, 0, static_cast<size_t>(length));
    descriptor_ = string_new_fixed(bytes, length);
}

}  // namespace rt
