#pragma once
// A field of a plain record that one thread writes while another reads it without a lock: every
// access is a relaxed atomic one, which costs a plain move and keeps the record trivially copyable
// (records are zero-filled and copied as bytes).
#include <type_traits>

namespace rt {

template <class T>
struct SharedField {
    static_assert(std::is_integral_v<T>);
    T value;

    operator T() const { return __atomic_load_n(&value, __ATOMIC_RELAXED); }
    SharedField& operator=(T v) {
        __atomic_store_n(&value, v, __ATOMIC_RELAXED);
        return *this;
    }
    // A field copied from another record must be read as a value first, not copied as bytes.
    SharedField& operator=(const SharedField&) = delete;
    // The writer's own read-modify-writes: only one thread writes, so a load and a store suffice.
    T operator++() { return store(static_cast<T>(*this + 1)); }
    T operator--() { return store(static_cast<T>(*this - 1)); }

private:
    T store(T v) {
        *this = v;
        return v;
    }
};

}  // namespace rt
