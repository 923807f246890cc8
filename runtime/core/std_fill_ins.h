#pragma once
// Stand-ins for three pieces of the standard library that not every C++ library we build with has
// (the WebAssembly toolchain's lacks them): std::bit_cast, std::atomic_ref and the floating-point
// std::to_chars. Everything in the project uses these, so both builds run the same code.
#include <atomic>
#include <charconv>
#include <type_traits>

namespace rt {

// std::bit_cast: the bits of from read as a To of the same size.
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

// std::atomic_ref, the loads and stores we use: atomic access to an object that is not a
// std::atomic (a byte of the emulated memory, a word beside a list element). The compiler's atomic
// built-ins take the same memory orders as std::memory_order, value for value.
template <class T>
    requires(std::is_trivially_copyable_v<T> && (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8))
class AtomicRef {
public:
    explicit AtomicRef(T& object) noexcept : object_(&object) {}

    T load(std::memory_order order = std::memory_order_seq_cst) const noexcept {
        return __atomic_load_n(object_, static_cast<int>(order));
    }
    void store(T value, std::memory_order order = std::memory_order_seq_cst) const noexcept {
        __atomic_store_n(object_, value, static_cast<int>(order));
    }

private:
    T* object_;
};

static_assert(static_cast<int>(std::memory_order_relaxed) == __ATOMIC_RELAXED &&
              static_cast<int>(std::memory_order_acquire) == __ATOMIC_ACQUIRE &&
              static_cast<int>(std::memory_order_release) == __ATOMIC_RELEASE &&
              static_cast<int>(std::memory_order_seq_cst) == __ATOMIC_SEQ_CST);

// std::to_chars(first, last, value, std::chars_format::fixed, precision): the exact decimal
// digits of value with precision fraction digits, rounded to nearest; value_too_large (and last)
// when [first, last) cannot hold them.
std::to_chars_result to_chars_fixed(char* first, char* last, double value, int precision);

}  // namespace rt
