#pragma once
// Sizes of long test runs that a developer raises through the environment for a local soak.
#include <cstdint>
#include <cstdlib>

namespace test_support {

// The variable's value as a number, or the fallback when it is unset or empty.
inline uint64_t from_environment(const char* name, uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

}  // namespace test_support
