// Cell writes and the display's copy against a plain byte model, at every alignment and length
// around the 8-byte words, with and without a display thread that may be reading.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include "runtime/console/page_cells.h"
#include "runtime/console/screen_change.h"
#include "support/runtime_reset.h"

namespace {

class PageCells : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        test_support::reset_core_state();
        rt::display_thread_running = GetParam();
    }
    void TearDown() override { rt::display_thread_running = false; }
};

TEST_P(PageCells, WritesAndCopiesChangeExactlyTheirBytes) {
    // A block with guard bytes around the cells, which no write may touch.
    alignas(8) uint8_t memory[96];
    std::vector<uint8_t> model(sizeof memory);
    std::mt19937 random(3);
    for (uint8_t& b : model) b = static_cast<uint8_t>(random());
    std::memcpy(memory, model.data(), sizeof memory);
    for (size_t start = 8; start < 24; start += 2) {
        for (size_t cells = 0; cells <= 20; ++cells) {
            const uint16_t value = static_cast<uint16_t>(random());
            rt::fill_cells(memory + start, static_cast<int64_t>(cells), value);
            for (size_t i = 0; i < cells; ++i) {
                model[start + 2 * i] = static_cast<uint8_t>(value);
                model[start + 2 * i + 1] = static_cast<uint8_t>(value >> 8);
            }
            ASSERT_EQ(std::vector<uint8_t>(memory, memory + sizeof memory), model) << "fill " << start << " " << cells;

            std::vector<uint8_t> source(cells * 2);
            for (uint8_t& b : source) b = static_cast<uint8_t>(random());
            rt::store_cells(memory + start, source.data(), source.size());
            std::copy(source.begin(), source.end(), model.begin() + static_cast<std::ptrdiff_t>(start));
            ASSERT_EQ(std::vector<uint8_t>(memory, memory + sizeof memory), model) << "store " << start << " " << cells;

            std::vector<uint8_t> copy(cells * 2 + 2, 0xEE);
            rt::load_cells(copy.data(), memory + start, cells * 2);
            EXPECT_TRUE(std::equal(copy.begin(), copy.end() - 2, model.begin() + static_cast<std::ptrdiff_t>(start)));
            EXPECT_EQ(copy[cells * 2], 0xEE);

            if (cells > 0) {
                rt::store_cell(memory + start + 2 * (cells - 1), 0xA55A);
                model[start + 2 * (cells - 1)] = 0x5A;
                model[start + 2 * (cells - 1) + 1] = 0xA5;
                ASSERT_EQ(std::vector<uint8_t>(memory, memory + sizeof memory), model) << "cell " << start << " " << cells;
            }
        }
    }
}

TEST_P(PageCells, ScrollingUpMovesOverlappingRows) {
    for (size_t row_bytes : {2u, 6u, 10u, 160u}) {
        std::vector<uint8_t> memory(row_bytes * 5 + 16);
        for (size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<uint8_t>(i * 7);
        std::vector<uint8_t> model = memory;
        uint8_t* top = memory.data() + 2;
        rt::store_cells(top, top + row_bytes, 3 * row_bytes);
        std::memmove(model.data() + 2, model.data() + 2 + row_bytes, 3 * row_bytes);
        EXPECT_EQ(memory, model) << row_bytes;
    }
}

TEST_P(PageCells, EveryStoreIsCountedOnceAndACopyIsNot) {
    alignas(8) uint8_t memory[64] = {};
    const uint8_t source[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    uint8_t copy[10];
    struct Case {
        const char* what;
        std::function<void()> run;
        uint64_t counted;
    };
    const Case cases[] = {
        {"one cell", [&] { rt::store_cell(memory + 6, 0x0741); }, 1},
        {"a fill", [&] { rt::fill_cells(memory + 2, 9, 0x1F20); }, 1},
        {"a copy in", [&] { rt::store_cells(memory + 4, source, sizeof source); }, 1},
        {"a scroll", [&] { rt::store_cells(memory, memory + 8, 32); }, 1},
        {"an empty fill", [&] { rt::fill_cells(memory, 0, 0x0720); }, 0},
        {"an empty copy", [&] { rt::store_cells(memory, nullptr, 0); }, 0},
        {"the display's copy", [&] { rt::load_cells(copy, memory + 2, sizeof copy); }, 0},
    };
    for (const Case& c : cases) {
        const uint64_t before = rt::cell_stores.load();
        c.run();
        EXPECT_EQ(rt::cell_stores.load() - before, c.counted) << c.what;
    }
}

// Block writes of whole pages of one value (alone, or two under one scroll) while another thread
// copies the page: every copied word holds four cells of one write, and the copies end (a reader
// held out by a plain write is let in again). Under ThreadSanitizer this is also the check that
// plain writes and copies never overlap.
TEST(PageCellsShared, CopiesBesideBlockWritesSeeWholeWords) {
    test_support::reset_core_state();
    rt::display_thread_running = true;
    constexpr size_t page_bytes = 4000;
    alignas(8) static uint8_t page[page_bytes];
    std::memset(page, 0, sizeof page);
    std::atomic<bool> done{false};
    std::atomic<int> torn_words{0};
    std::atomic<int> copies{0};
    std::thread reader([&] {
        std::vector<uint8_t> copy(page_bytes);
        while (!done.load()) {
            rt::load_cells(copy.data(), page, page_bytes);
            for (size_t word = 0; word < page_bytes; word += 8) {
                if (std::memcmp(&copy[word], &copy[word + 2], 6) != 0) torn_words.fetch_add(1);
            }
            copies.fetch_add(1);
        }
    });
    std::vector<uint8_t> source(page_bytes);
    for (uint16_t round = 1; round <= 2000; ++round) {
        const auto value = static_cast<uint16_t>(round * 0x0101 + 1);
        for (size_t i = 0; i < page_bytes; i += 2) std::memcpy(&source[i], &value, 2);
        if (round % 3 == 0) {
            rt::store_cells(page, source.data(), page_bytes);
        } else if (round % 3 == 1) {
            rt::fill_cells(page, page_bytes / 2, value);
        } else {
            // A scroll's two writes under one hand-over.
            const rt::ScrollWrite scroll;
            rt::store_cells(page, source.data(), page_bytes / 2);
            rt::fill_cells(page + page_bytes / 2, page_bytes / 4, value);
        }
    }
    // At least one copy after the last write, so that the reader is seen to finish its work.
    const int before = copies.load();
    for (int i = 0; i < 2000 && copies.load() == before; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    done = true;
    reader.join();
    rt::display_thread_running = false;
    EXPECT_GT(copies.load(), before) << "the reader made no copy within 10 s";
    EXPECT_EQ(torn_words.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(DisplayMayRead, PageCells, ::testing::Bool());

}  // namespace
