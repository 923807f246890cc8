// The stand-ins for std::bit_cast, std::atomic_ref and the fixed form of std::to_chars.
#include "runtime/core/std_fill_ins.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <thread>

namespace {

TEST(StdFillIns, BitCastGivesTheIeeeBits) {
    // 1.0f has sign 0, biased exponent 127 and an empty fraction, hence 0x3F800000; -2.0 sets the
    // sign bit and exponent 1024, hence 0xC00 in the top twelve bits.
    EXPECT_EQ(rt::bit_cast<uint32_t>(1.0f), 0x3F800000u);
    EXPECT_EQ(rt::bit_cast<uint64_t>(-2.0), 0xC000000000000000u);
    EXPECT_EQ(rt::bit_cast<float>(uint32_t{0x7F7FFFFF}), FLT_MAX);
    // bit_cast must also work in a constant expression.
    static_assert(rt::bit_cast<uint32_t>(0.5f) == 0x3F000000u);
}

TEST(StdFillIns, AtomicRefReadsAndWritesThePlainObject) {
    uint64_t word = 7;
    // AtomicRef wraps an existing plain object: plain reads see stores made through it, and its
    // loads see plain writes.
    rt::AtomicRef<uint64_t>(word).store(0x0123456789ABCDEF, std::memory_order_release);
    EXPECT_EQ(word, 0x0123456789ABCDEFu);
    word = 42;
    EXPECT_EQ(rt::AtomicRef<uint64_t>(word).load(std::memory_order_acquire), 42u);
    // A byte published by one thread and seen by another.
    uint8_t flag = 0;
    // join orders the writer's store before the load below, which the release and acquire pair
    // then reads.
    std::thread writer([&flag] { rt::AtomicRef<uint8_t>(flag).store(1, std::memory_order_release); });
    writer.join();
    EXPECT_EQ(rt::AtomicRef<uint8_t>(flag).load(std::memory_order_acquire), 1);
}

// Writes value into a buffer of room bytes prefilled with '#' and returns only the written prefix,
// or "too large" when to_chars_fixed reports an error. The default 400 bytes hold the 309 digits
// of DBL_MAX.
std::string fixed(double value, int precision, size_t room = 400) {
    std::string out(room, '#');
    const auto [end, error] = rt::to_chars_fixed(out.data(), out.data() + out.size(), value, precision);
    if (error != std::errc{}) return "too large";
    return out.substr(0, static_cast<size_t>(end - out.data()));
}

TEST(StdFillIns, FixedTextHasTheExactDigitsRoundedToNearest) {
    EXPECT_EQ(fixed(0, 0), "0");
    EXPECT_EQ(fixed(59, 0), "59");
    EXPECT_EQ(fixed(-3.25, 1), "-3.2");  // exactly a tie: to even
    // 2.5 and 3.5 are exact ties, so they go to the even neighbours 2 and 4.
    EXPECT_EQ(fixed(2.5, 0), "2");
    EXPECT_EQ(fixed(3.5, 0), "4");
    // The digits are those of the exact binary value, not the shortest text that reads back as
    // 0.1.
    EXPECT_EQ(fixed(0.1, 20), "0.10000000000000000555");
    EXPECT_EQ(fixed(1e23, 0), "99999999999999991611392");
    const std::string max = fixed(DBL_MAX, 0);
    EXPECT_EQ(max.size(), 309u);
    EXPECT_EQ(max.substr(0, 20), "17976931348623157081");
    EXPECT_EQ(max.substr(289), "50404026184124858368");
}

TEST(StdFillIns, FixedTextThatDoesNotFitIsRefused) {
    EXPECT_EQ(fixed(12345, 0, 5), "12345");
    // The text must fit in room: 12345 fills 5 bytes exactly, 123456 needs 6, and 1.500 needs 5
    // against 4.
    EXPECT_EQ(fixed(123456, 0, 5), "too large");
    EXPECT_EQ(fixed(1.5, 3, 4), "too large");
}

}  // namespace
