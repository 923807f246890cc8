#pragma once
// A string array with its bounds, as DIM name(lower TO upper) AS STRING makes it. An element is
// found by rounding the index to the nearest whole number (ties to even); an index outside the
// bounds raises error 9 "Subscript out of range" and stands for a spare element that is empty
// and takes no assignment while the error is pending.
#include <cmath>
#include <cstdint>
#include <memory>

#include "runtime/core/errors.h"
#include "runtime/strings/basic_strings.h"

namespace game {

class StringArray {
public:
    StringArray(int32_t lower, int32_t upper)
        : lower_(lower), upper_(upper), elements_(std::make_unique<rt::StringVariable[]>(upper - lower + 1)) {}

    rt::StringVariable& operator()(double index) {
        const double whole = std::nearbyint(index);
        if (!(whole >= lower_ && whole <= upper_)) {
            rt::raise_error(9);
            return spare_;
        }
        return elements_[static_cast<size_t>(whole - lower_)];
    }

private:
    int32_t lower_, upper_;
    std::unique_ptr<rt::StringVariable[]> elements_;
    rt::StringVariable spare_;
};

}  // namespace game
