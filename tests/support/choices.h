#pragma once
// Where a seeded model test or a fuzz target takes its decisions from: a seeded generator or the
// fuzzer's bytes, behind one interface so that the same statement machine serves both.
#include <cstddef>
#include <cstdint>
#include <random>

namespace test_support {

// Where the machine's decisions come from.
class Choices {
public:
    virtual ~Choices() = default;
    // A number in 0..bound-1 (0 when bound is 0).
    virtual uint32_t below(uint32_t bound) = 0;
    virtual bool exhausted() const = 0;
    bool one_in(uint32_t n) { return below(n) == 0; }
};

class RandomChoices final : public Choices {
public:
    explicit RandomChoices(uint64_t seed) : random_(seed) {}
    uint32_t below(uint32_t bound) override {
        return bound ? static_cast<uint32_t>(random_() % bound) : 0;
    }
    bool exhausted() const override { return false; }

private:
    std::mt19937_64 random_;
};

// Reads as few bytes as the bound needs; an exhausted input reads zeros.
class ByteChoices final : public Choices {
public:
    ByteChoices(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint32_t below(uint32_t bound) override {
        if (bound <= 1) return 0;
        uint32_t value = 0;
        for (uint64_t range = 1; range < bound; range <<= 8) value = (value << 8) | next_byte();
        return value % bound;
    }
    bool exhausted() const override { return position_ >= size_; }

private:
    uint8_t next_byte() { return position_ < size_ ? data_[position_++] : 0; }
    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
};

}  // namespace test_support
