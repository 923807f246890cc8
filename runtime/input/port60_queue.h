#pragma once
// Raw scan codes for reads of keyboard port 0x60: a press stores its scan code, a release the scan
// code + 128. Written by key intake only (its threads take turns).
#include <array>
#include <cstdint>
#include <vector>

namespace rt {

class Port60Queue {
public:
    static constexpr uint32_t capacity = 256;

    // A byte equal to the last one stored is auto-repeat and is not stored again; a full queue
    // loses its oldest byte first.
    void push(uint8_t byte);
    // The bytes held, oldest first.
    std::vector<uint8_t> bytes() const;
    void clear() { count_ = 0; }

private:
    std::array<uint8_t, capacity> bytes_{};
    uint32_t count_ = 0;
};

}  // namespace rt
