/*
 * Tests HandleList, which hands out 1-based indices to fixed-size, zero-filled elements. list_add
 * gives either a fresh index or the most recently freed one. list_get answers null for any index
 * that is not currently live. list_remove returns -1 when it frees an element and 0 otherwise.
 * Elements keep their address as the list grows, and a list built with true as its second argument
 * is used from two threads at once.
 */
#include "runtime/core/handle_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

TEST(HandleList, IndicesStartAtOneAndElementsAreZeroFilledWithTheirIndexWord) {
    rt::HandleList list(24);
    for (uint32_t expected = 1; expected <= 5; ++expected) {
        const uint32_t index = list.list_add();
        ASSERT_EQ(index, expected);
        auto* element = static_cast<uint8_t*>(list.list_get(index));
        ASSERT_NE(element, nullptr);
        for (int i = 0; i < 24; ++i) EXPECT_EQ(element[i], 0);
        uint64_t word;
        // Right after the element's bytes sits a 64-bit word holding the element's own index;
        // memcpy reads it without assuming anything about the pointer's alignment.
        std::memcpy(&word, element + 24, sizeof word);
        EXPECT_EQ(word, index);
    }
    EXPECT_EQ(list.highest_index(), 5u);
}

TEST(HandleList, IndicesOutsideTheListAnswerNothing) {
    rt::HandleList list(8);
    EXPECT_EQ(list.list_get(1), nullptr);
    list.list_add();
    list.list_add();
    // Both calls must refuse zero, negatives, one past the highest index and values beyond 32
    // bits, instead of folding them into range.
    for (int64_t index : {int64_t{0}, int64_t{-1}, int64_t{3}, int64_t{INT32_MIN}, int64_t{UINT32_MAX},
                          int64_t{INT64_MAX}, int64_t{INT64_MIN}}) {
        EXPECT_EQ(list.list_get(index), nullptr) << index;
        EXPECT_EQ(list.list_remove(index), 0) << index;
    }
}

TEST(HandleList, FreedIndicesAreReusedLastFreedFirstAndZeroFilled) {
    rt::HandleList list(16);
    for (int i = 0; i < 4; ++i) list.list_add();
    std::memset(list.list_get(2), 0xAB, 16);
    EXPECT_EQ(list.list_remove(2), -1);
    // Removing an index twice is harmless: the second call finds nothing and returns 0.
    EXPECT_EQ(list.list_remove(2), 0);
    EXPECT_EQ(list.list_get(2), nullptr);
    EXPECT_EQ(list.list_remove(4), -1);

    // Freed indices come back last-freed first, 4 before 2, and only after that does the list grow
    // to 5.
    EXPECT_EQ(list.list_add(), 4u);
    EXPECT_EQ(list.list_add(), 2u);
    auto* reused = static_cast<uint8_t*>(list.list_get(2));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(reused[i], 0);
    EXPECT_EQ(list.list_add(), 5u);
}

TEST(HandleList, ElementsNeverMoveWhileTheListGrows) {
    rt::HandleList list(40);
    std::vector<void*> addresses;
    for (int i = 0; i < 5000; ++i) {
        const uint32_t index = list.list_add();
        addresses.push_back(list.list_get(index));
        // Each element gets its own byte pattern, so a moved or overlapping element would show up
        // in the last-byte check below.
        std::memset(addresses.back(), i & 0xFF, 40);
    }
    for (uint32_t index = 1; index <= 5000; ++index) {
        ASSERT_EQ(list.list_get(index), addresses[index - 1]);
        EXPECT_EQ(static_cast<uint8_t*>(addresses[index - 1])[39], (index - 1) & 0xFF);
    }
}

TEST(HandleList, TheSharedListHandsOutEachIndexOnceAcrossThreads) {
    rt::HandleList list(80, true);
    std::vector<uint32_t> a, b;
    auto worker = [&list](std::vector<uint32_t>& out) {
        for (int i = 0; i < 2000; ++i) {
            const uint32_t index = list.list_add();
            out.push_back(index);
            if (i % 3 == 0) list.list_remove(index);
        }
    };
    std::thread first(worker, std::ref(a));
    std::thread second(worker, std::ref(b));
    first.join();
    second.join();
    std::set<uint32_t> live;
    for (const auto* out : {&a, &b}) {
        for (size_t i = 0; i < out->size(); ++i) {
            // Each worker removed every third index it got, so only the others must still be live
            // and unique.
            if (i % 3 == 0) continue;
            EXPECT_TRUE(live.insert((*out)[i]).second) << "index handed out twice: " << (*out)[i];
        }
    }
    for (uint32_t index : live) EXPECT_NE(list.list_get(index), nullptr);
}

}  // namespace
